#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/asset.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/render/shader.h"

namespace engine {

class Texture;

// A texture slot of a material: the texture and how its uv are placed.
struct TextureSlot {
  std::shared_ptr<Texture> texture;
  Vector2 offset = Vector2::zero();
  Vector2 scale = Vector2::one();
};

// A bag of named properties and the shader that reads them. The bag does not depend on the
// shader: swapping shaders keeps every property. Conventions the built-in shaders read:
// "_Color" (main colour, white in a new material), "_MainTex" (main texture), "_Cutoff"
// (alpha-test threshold), "_EmissionColor". Reading a property that was never set gives
// black, 0, a zero vector or no texture (with offset 0 and scale 1).
//
// Loaded from JSON files (kind "Material"):
//   {"shader": "Standard", "renderQueue": 2000,
//    "colors": {"_Color": [1, 0.5, 0.5, 1]}, "floats": {"_Cutoff": 0.5},
//    "vectors": {"_Wind": [0, 0, 1, 0]}, "keywords": ["_EMISSION"],
//    "textures": {"_MainTex": {"texture": "textures/wall.png", "offset": [0, 0],
//                              "scale": [2, 2]}}}
class Material : public Asset {
 public:
  static const char* assetKind() { return "Material"; }
  static constexpr const char* mainTextureName = "_MainTex";
  static constexpr const char* mainColorName = "_Color";

  Material();
  explicit Material(const Shader* shader);
  // Copies the shader and every property; the copy is a separate material.
  Material(const Material& other) = default;
  Material& operator=(const Material& other) = default;

  const Shader* shader() const { return shader_; }
  void setShader(const Shader* shader);  // null gives the default shader
  void setShader(std::string_view name) { setShader(Shader::find(name)); }

  // The shader's queue unless set; -1 goes back to the shader's.
  int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue(); }
  void setRenderQueue(int queue);
  bool isTransparent() const { return renderQueue() >= Shader::firstTransparentQueue; }

  Color color() const { return getColor(mainColorName); }
  void setColor(Color c) { setColor(mainColorName, c); }
  std::shared_ptr<Texture> mainTexture() const { return getTexture(mainTextureName); }
  void setMainTexture(std::shared_ptr<Texture> t) { setTexture(mainTextureName, std::move(t)); }
  Vector2 mainTextureOffset() const { return getTextureOffset(mainTextureName); }
  void setMainTextureOffset(Vector2 o) { setTextureOffset(mainTextureName, o); }
  Vector2 mainTextureScale() const { return getTextureScale(mainTextureName); }
  void setMainTextureScale(Vector2 s) { setTextureScale(mainTextureName, s); }

  bool hasProperty(std::string_view name) const;
  Color getColor(std::string_view name) const;
  void setColor(std::string_view name, Color c);
  float getFloat(std::string_view name) const;
  void setFloat(std::string_view name, float v);
  int getInt(std::string_view name) const;
  void setInt(std::string_view name, int v) { setFloat(name, static_cast<float>(v)); }
  Vector4 getVector(std::string_view name) const;
  void setVector(std::string_view name, Vector4 v);
  std::shared_ptr<Texture> getTexture(std::string_view name) const;
  void setTexture(std::string_view name, std::shared_ptr<Texture> texture);
  Vector2 getTextureOffset(std::string_view name) const;
  void setTextureOffset(std::string_view name, Vector2 offset);
  Vector2 getTextureScale(std::string_view name) const;
  void setTextureScale(std::string_view name, Vector2 scale);

  void enableKeyword(std::string_view keyword);
  void disableKeyword(std::string_view keyword);
  bool isKeywordEnabled(std::string_view keyword) const;

  // Copies the properties of another material, keeping this one's shader.
  void copyPropertiesFrom(const Material& other);

  // For renderers that walk the bag.
  const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
  const std::map<std::string, Vector4, std::less<>>& vectors() const { return vectors_; }
  const std::map<std::string, TextureSlot, std::less<>>& textures() const { return textures_; }
  const std::set<std::string, std::less<>>& keywords() const { return keywords_; }
  // Bumped by every change, so a GPU copy knows when it is stale.
  std::uint64_t version() const { return version_; }

 private:
  TextureSlot& slot(std::string_view name);
  void touch() { ++version_; }

  const Shader* shader_;
  int renderQueue_ = -1;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Vector4, std::less<>> vectors_;
  std::map<std::string, TextureSlot, std::less<>> textures_;
  std::set<std::string, std::less<>> keywords_;
  std::uint64_t version_ = 1;
};

}  // namespace engine
