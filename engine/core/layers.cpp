/*
 * Keeps the layer names and a 32 by 32 bit matrix in which bit b of row a says whether a and b
 * collide. Writes set both rows, so a query reads just one. Out-of-range layers are ignored by the
 * setters and read as an empty name or as not colliding.
 */
#include "engine/core/layers.h"

namespace engine {

LayerTable::LayerTable() {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
  resetCollisions();
}

const std::string& LayerTable::name(int layer) const {
  static const std::string none;
  return (layer >= 0 && layer < count) ? names_[layer] : none;
}

int LayerTable::index(std::string_view name) const {
  // Unnamed layers hold empty strings, so an empty query would otherwise match layer 3 in a new
  // table.
  if (name.empty()) return -1;
  for (int i = 0; i < count; ++i)
    if (names_[i] == name) return i;
  return -1;
}

void LayerTable::setName(int layer, std::string name) {
  if (layer >= 0 && layer < count) names_[layer] = std::move(name);
}

std::uint32_t LayerTable::mask(std::initializer_list<std::string_view> names) const {
  std::uint32_t m = 0;
  for (auto n : names) {
    const int i = index(n);
    // With the default names, "Default" and "UI" give 1 | 32 = 33.
    if (i >= 0) m |= 1u << i;
  }
  return m;
}

bool LayerTable::collides(int a, int b) const {
  if (a < 0 || a >= count || b < 0 || b >= count) return false;
  return (matrix_[a] >> b) & 1u;
}

void LayerTable::setCollides(int a, int b, bool value) {
  if (a < 0 || a >= count || b < 0 || b >= count) return;
  if (value) {
    matrix_[a] |= 1u << b;
    matrix_[b] |= 1u << a;
  } else {
    matrix_[a] &= ~(1u << b);
    matrix_[b] &= ~(1u << a);
  }
}

void LayerTable::resetCollisions() { matrix_.fill(0xffffffffu); }

}  // namespace engine
