/*
 * Keeps a renderer's material slots, supplies the default matrix and bounds, and registers the
 * renderer with the world's RenderSystem from awake until onDestroy. Material reads go through
 * sharedMaterials; instances_ only remembers which copies were made here, so a slot that is later
 * assigned another material is copied afresh by the next material() or materials() call.
 */
#include "engine/render/renderer.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"

namespace engine {

CASA_REFLECT(Renderer, "Renderer") {
  t.field("materials", &Renderer::sharedMaterials);
  t.field("castShadows", &Renderer::castShadows);
  t.field("receiveShadows", &Renderer::receiveShadows);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
  if (sharedMaterials.empty())
    sharedMaterials.push_back(std::move(material));
  else
    sharedMaterials.front() = std::move(material);
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  sharedMaterials = std::move(materials);
}

const std::shared_ptr<Material>& Renderer::ownSlot(std::size_t index) {
  if (instances_.size() < sharedMaterials.size()) instances_.resize(sharedMaterials.size());
  auto& slot = sharedMaterials[index];
  // An empty slot would equal its null entry in instances_, hence the separate test. With material
  // A in the slot, the first read stores copy A1 in both lists; the next read finds them equal and
  // returns A1.
  if (!slot || slot != instances_[index]) {
    auto copy = slot ? std::make_shared<Material>(*slot) : std::make_shared<Material>();
    copy->name = (slot ? slot->name : std::string("Default")) + " (Instance)";
    copy->path.clear();
    slot = instances_[index] = std::move(copy);
  }
  return slot;
}

std::shared_ptr<Material> Renderer::material() {
  // ownSlot indexes without a check, so a renderer with no slots gains an empty one first.
  if (sharedMaterials.empty()) sharedMaterials.emplace_back();
  return ownSlot(0);
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  for (std::size_t i = 0; i < sharedMaterials.size(); ++i) ownSlot(i);
  return sharedMaterials;
}

Matrix4x4 Renderer::renderMatrix() const { return transform().localToWorldMatrix(); }

Bounds Renderer::bounds() const { return Bounds(transform().position(), Vector3::zero()); }

Bounds Renderer::transformBounds(const Bounds& local, const Matrix4x4& m) {
  const Vector3 centre = m.multiplyPoint3x4(local.center);
  Vector3 extents;
  // Absolute values keep the extents from going negative or cancelling out: (2, 1, 0) turned 90
  // degrees about z becomes (1, 2, 0), while signed terms would give -1 in x.
  for (int row = 0; row < 3; ++row)
    extents[row] = std::fabs(m(row, 0)) * local.extents.x + std::fabs(m(row, 1)) * local.extents.y +
                   std::fabs(m(row, 2)) * local.extents.z;
  Bounds b;
  b.center = centre;
  b.extents = extents;
  return b;
}

void Renderer::awake() { RenderSystem::of(world()).addRenderer(*this); }

void Renderer::onDestroy() {
  // The world may have no render system at this point, and then there is nothing to leave.
  if (auto* system = world().findService<RenderSystem>()) system->removeRenderer(*this);
}

}  // namespace engine
