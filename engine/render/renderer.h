#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"

namespace engine {

class Material;
class Mesh;

// Something drawn with materials. Slots hold shared materials: assigning shares, and a change
// to a shared material shows on every renderer that uses it. The first read of material() or
// materials() replaces a slot's shared material with a copy of its own, once; later reads give
// the same copy.
class Renderer : public Behaviour {
  CASA_TYPE(Renderer, Behaviour)

 public:
  std::vector<std::shared_ptr<Material>> sharedMaterials;
  bool castShadows = true;
  bool receiveShadows = true;

  // Slot 0; null when there are no slots.
  std::shared_ptr<Material> sharedMaterial() const;
  void setSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy of slot 0 (a new default material when the slot is empty).
  std::shared_ptr<Material> material();
  // Assigning shares, like setSharedMaterial.
  void setMaterial(std::shared_ptr<Material> material) { setSharedMaterial(std::move(material)); }
  // Own copies of every slot.
  const std::vector<std::shared_ptr<Material>>& materials();
  void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

  // World-space box around what is drawn.
  virtual Bounds bounds() const;
  // The mesh drawn and the matrix that places it; null mesh draws nothing.
  virtual std::shared_ptr<const Mesh> renderMesh() const { return nullptr; }
  virtual Matrix4x4 renderMatrix() const;

  // Seen by at least one camera in the last rendered frame.
  bool isVisible() const { return visible_; }

  void awake() override;
  void onDestroy() override;

 protected:
  // A local box taken to world space by a matrix: the box around the moved box.
  static Bounds transformBounds(const Bounds& local, const Matrix4x4& toWorld);

 private:
  friend class RenderSystem;
  const std::shared_ptr<Material>& ownSlot(std::size_t index);

  // Per slot, the copy this renderer made; the slot is its own while it still holds it.
  std::vector<std::shared_ptr<Material>> instances_;
  bool visible_ = false;
};

}  // namespace engine
