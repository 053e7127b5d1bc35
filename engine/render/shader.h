#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How a shader's output meets what is already drawn.
enum class BlendMode { opaque, cutout, alphaBlend, additive };

// A named drawing program. Materials keep their properties whatever shader they point at; a
// renderer picks its program by the name and the flags here. Built in: "Standard" (lit,
// default), "Unlit", "Cutout", "Transparent" (lit, alpha blended), "Unlit/Transparent",
// "Additive", "Skybox" and "Hidden/Blit" (copies _MainTex, for image effects).
class Shader {
 public:
  static constexpr int geometryQueue = 2000;
  static constexpr int alphaTestQueue = 2450;
  static constexpr int transparentQueue = 3000;
  // Queues from here on draw back to front with blending.
  static constexpr int firstTransparentQueue = 2501;

  struct Desc {
    std::string name;
    int renderQueue = geometryQueue;
    BlendMode blend = BlendMode::opaque;
    bool lit = true;
  };

  // Never null: an unknown name logs one warning per name and gives the default shader.
  static const Shader* find(std::string_view name);
  // Null when unknown, without a warning.
  static const Shader* findExact(std::string_view name);
  static const Shader* defaultShader();
  // Registers a shader (or replaces the flags of one already known) and returns it.
  static const Shader* add(Desc desc);
  static std::vector<const Shader*> all();

  const std::string& name() const { return desc_.name; }
  int renderQueue() const { return desc_.renderQueue; }
  BlendMode blend() const { return desc_.blend; }
  bool isLit() const { return desc_.lit; }

  explicit Shader(Desc desc) : desc_(std::move(desc)) {}

 private:
  Desc desc_;
};

}  // namespace engine
