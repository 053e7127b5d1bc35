/*
 * Keeps a material's properties in one map per kind, keyed by name, and answers reads of absent
 * names with a fallback. Setters finish with touch(), which raises the version that tells a GPU
 * copy it is stale. Texture, offset and scale of one name share a slot, so they can be set in any
 * order.
 */
#include "engine/render/material.h"

#include <cmath>

#include "engine/render/texture.h"

namespace engine {

namespace {
// The maps compare with std::less<>, so find() takes the string_view without building a
// std::string.
template <class Map, class T>
T lookUp(const Map& map, std::string_view name, T fallback) {
  auto it = map.find(name);
  return it == map.end() ? fallback : it->second;
}
}  // namespace

Material::Material() : Material(Shader::defaultShader()) {}

// Replacing null here and in setShader() is what lets renderQueue() dereference shader_ without a
// check.
Material::Material(const Shader* shader) : shader_(shader ? shader : Shader::defaultShader()) {
  colors_.emplace(mainColorName, Color::white());
}

void Material::setShader(const Shader* shader) {
  shader_ = shader ? shader : Shader::defaultShader();
  touch();
}

void Material::setRenderQueue(int queue) {
  // Every negative value is stored as -1, the mark for "use the shader's queue"; 0 is a real
  // setting.
  renderQueue_ = queue < 0 ? -1 : queue;
  touch();
}

bool Material::hasProperty(std::string_view name) const {
  // A texture slot counts even if only its offset or scale was set and it holds no texture.
  return colors_.contains(name) || floats_.contains(name) || vectors_.contains(name) ||
         textures_.contains(name);
}

Color Material::getColor(std::string_view name) const {
  return lookUp(colors_, name, Color::black());
}

void Material::setColor(std::string_view name, Color c) {
  colors_.insert_or_assign(std::string(name), c);
  touch();
}

float Material::getFloat(std::string_view name) const { return lookUp(floats_, name, 0.0f); }

void Material::setFloat(std::string_view name, float v) {
  floats_.insert_or_assign(std::string(name), v);
  touch();
}

int Material::getInt(std::string_view name) const {
  // Ints are stored as floats, so they are exact only up to 2^24: 16777217 comes back as 16777216.
  // Rounding goes to the nearest, halves away from zero, so 2.5 reads as 3.
  return static_cast<int>(std::lround(getFloat(name)));
}

Vector4 Material::getVector(std::string_view name) const {
  return lookUp(vectors_, name, Vector4::zero());
}

void Material::setVector(std::string_view name, Vector4 v) {
  vectors_.insert_or_assign(std::string(name), v);
  touch();
}

// Adds a default slot on first use. Only setters may call it; the getters use find(), so that
// reading does not create a property.
TextureSlot& Material::slot(std::string_view name) {
  auto it = textures_.find(name);
  if (it == textures_.end()) it = textures_.emplace(std::string(name), TextureSlot{}).first;
  return it->second;
}

std::shared_ptr<Texture> Material::getTexture(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second.texture;
}

void Material::setTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  slot(name).texture = std::move(texture);
  touch();
}

Vector2 Material::getTextureOffset(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? Vector2::zero() : it->second.offset;
}

void Material::setTextureOffset(std::string_view name, Vector2 offset) {
  slot(name).offset = offset;
  touch();
}

Vector2 Material::getTextureScale(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? Vector2::one() : it->second.scale;
}

void Material::setTextureScale(std::string_view name, Vector2 scale) {
  slot(name).scale = scale;
  touch();
}

void Material::enableKeyword(std::string_view keyword) {
  // Enabling a keyword that is already on leaves the version alone, so GPU copies are not marked
  // stale for nothing.
  if (keywords_.emplace(keyword).second) touch();
}

void Material::disableKeyword(std::string_view keyword) {
  if (auto it = keywords_.find(keyword); it != keywords_.end()) {
    keywords_.erase(it);
    touch();
  }
}

bool Material::isKeywordEnabled(std::string_view keyword) const {
  return keywords_.contains(keyword);
}

void Material::copyPropertiesFrom(const Material& other) {
  if (&other == this) return;
  renderQueue_ = other.renderQueue_;
  colors_ = other.colors_;
  floats_ = other.floats_;
  vectors_ = other.vectors_;
  textures_ = other.textures_;
  keywords_ = other.keywords_;
  // The version is raised, not copied: the other material's number could equal one already seen
  // for this material and hide the change.
  touch();
}

}  // namespace engine
