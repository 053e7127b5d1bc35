#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The 32 named layers and which pairs collide. Filled from a scene's settings.
class LayerTable {
 public:
  static constexpr int count = 32;
  LayerTable();

  const std::string& name(int layer) const;
  int index(std::string_view name) const;  // -1 when unknown
  void setName(int layer, std::string name);
  // Mask of the named layers; unknown names add nothing.
  std::uint32_t mask(std::initializer_list<std::string_view> names) const;

  bool collides(int a, int b) const;
  void setCollides(int a, int b, bool value);
  void resetCollisions();

 private:
  std::array<std::string, count> names_;
  std::array<std::uint32_t, count> matrix_{};
};

}  // namespace engine
