#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

enum class Space { self, world };

// Position, rotation and scale relative to the parent, and the object's place in the
// hierarchy. World values are derived on demand from the parent chain.
class Transform : public Component {
  CASA_TYPE(Transform, Component)

 public:
  Transform* parent() const { return parent_; }
  Transform& root();
  // Keeps the world pose by default; a parent in another scene moves the object there.
  void setParent(Transform* parent, bool worldPositionStays = true);
  std::size_t childCount() const { return children_.size(); }
  Transform* child(std::size_t index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling() { setSiblingIndex(-1); }
  bool isChildOf(const Transform& other) const;  // true for itself
  // A child by name, or a path of names separated by '/'.
  Transform* find(std::string_view path) const;

  const Vector3& localPosition() const { return localPosition_; }
  const Quaternion& localRotation() const { return localRotation_; }
  const Vector3& localScale() const { return localScale_; }
  void setLocalPosition(const Vector3& p);
  void setLocalRotation(const Quaternion& q);
  void setLocalScale(const Vector3& s);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(const Vector3& e) { setLocalRotation(Quaternion::euler(e)); }

  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 lossyScale() const;
  void setPosition(const Vector3& p);
  void setRotation(const Quaternion& q);
  void setPositionAndRotation(const Vector3& p, const Quaternion& q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(const Vector3& e) { setRotation(Quaternion::euler(e)); }

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void setForward(const Vector3& f) { setRotation(Quaternion::lookRotation(f)); }
  void setUp(const Vector3& u);
  void setRight(const Vector3& r);

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 transformPoint(const Vector3& p) const;
  Vector3 inverseTransformPoint(const Vector3& p) const;
  Vector3 transformDirection(const Vector3& d) const;  // rotation only
  Vector3 inverseTransformDirection(const Vector3& d) const;
  Vector3 transformVector(const Vector3& v) const;  // rotation and scale
  Vector3 inverseTransformVector(const Vector3& v) const;

  void translate(const Vector3& delta, Space space = Space::self);
  void rotate(const Vector3& eulerDegrees, Space space = Space::self);
  void rotate(const Vector3& axis, float degrees, Space space = Space::self);
  void rotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void lookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());
  void lookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) {
    lookAt(target.position(), worldUp);
  }

  // Bumped by every write to this transform or any ancestor's; lets services skip clean poses.
  std::uint64_t version() const {
    return chainVersionDirty_ ? chainVersionFromParents() : chainVersion_;
  }
  // The newest version handed out to any transform: unchanged means no transform was written.
  static std::uint64_t latestVersion();

 private:
  friend class GameObject;
  friend class World;
  void detachFromParent();
  void touch();
  void dirtyCaches();
  std::uint64_t chainVersionFromParents() const;

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  std::uint64_t version_ = 1;
  // Caches of values derived from the parent chain. A dirty cache's descendants are all dirty
  // too, so marking stops where both already are.
  mutable Matrix4x4 worldMatrix_;
  mutable std::uint64_t chainVersion_ = 0;
  mutable bool worldMatrixDirty_ = true;
  mutable bool chainVersionDirty_ = true;
};

}  // namespace engine
