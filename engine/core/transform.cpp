/*
 * Keeps the object hierarchy and converts positions, rotations and scales between local and world
 * space. Local values are what is stored; world values are derived by walking up the parents, and
 * the world matrix is cached. Changes to the local values end in touch(), which stamps a new
 * version and marks the caches of the whole subtree stale. Objects without a parent are listed in
 * their scene's roots_, so reparenting has to keep that list and children_ in step.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {
// Shared by all transforms, so that versions of different transforms can be compared.
std::uint64_t versionCounter = 1;
}

CASA_REFLECT(Transform, "Transform") {}

void Transform::touch() {
  version_ = ++versionCounter;
  dirtyCaches();
}

// Stops early when both caches are already stale: refreshing a child's cache refreshes its
// ancestors' too, so below a node with both stale there is nothing fresh left. Code that caches a
// child's value without its parent's would break this.
void Transform::dirtyCaches() {
  if (worldMatrixDirty_ && chainVersionDirty_) return;
  worldMatrixDirty_ = true;
  chainVersionDirty_ = true;
  for (Transform* child : children_) child->dirtyCaches();
}

// While this stays the same, no transform has been touched.
std::uint64_t Transform::latestVersion() { return versionCounter; }

// The highest version on the way up to the root, so it rises when an ancestor moves: own version 5
// under a parent touched at 9 gives 9.
std::uint64_t Transform::chainVersionFromParents() const {
  chainVersion_ = parent_ ? std::max(version_, parent_->version()) : version_;
  chainVersionDirty_ = false;
  return chainVersion_;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

// A transform counts as a child of itself, which setParent relies on to refuse itself as a parent.
bool Transform::isChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

Transform* Transform::child(std::size_t index) const {
  return index < children_.size() ? children_[index] : nullptr;
}

// Takes names separated by slashes, such as "arm/hand", one level at a time. An empty path gives
// this transform and a missing name gives null. With equal names the first living child is taken,
// and the search does not go back to try the next.
Transform* Transform::find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty() && current) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (auto* c : current->children_)
      if (c->isAlive() && c->gameObject().name == part) {
        next = c;
        break;
      }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

// Does not put the object into a scene's roots_; setParent does that itself.
void Transform::detachFromParent() {
  if (parent_) {
    std::erase(parent_->children_, this);
    parent_ = nullptr;
    dirtyCaches();
  }
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->isChildOf(*this)) return;  // would make a cycle
  // Read before the links change, since these values depend on the old parent.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();
  Scene* oldScene = gameObject().scene();
  if (parent_) {
    detachFromParent();
  } else if (oldScene) {
    // Objects are made as roots and then parented: the one to find is most often the last.
    auto& roots = oldScene->roots_;
    // The search runs backwards, and next(it).base() is the forward iterator to the same element,
    // which erase needs.
    if (auto it = std::find(roots.rbegin(), roots.rend(), &gameObject()); it != roots.rend())
      roots.erase(std::next(it).base());
  }
  parent_ = newParent;
  if (parent_) {
    parent_->children_.push_back(this);
  } else {
    Scene& target = oldScene ? *oldScene : world().activeScene();
    target.roots_.push_back(&gameObject());
    gameObject().scene_ = &target;
  }
  if (worldPositionStays) {
    setPosition(worldPos);
    setRotation(worldRot);
    // World scale 6 under a parent scale of 2 becomes local scale 3; an axis on which the parent
    // has scale 0 gets 0 instead of a division by zero.
    const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one();
    auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    localScale_ =
        Vector3(safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                safeDiv(worldScale.z, parentScale.z));
  }
  // Needed even after the setters above, as localScale_ was written directly and the plain case
  // has not been stamped yet.
  touch();
  world().onParentChanged(gameObject(), oldScene);
}

int Transform::siblingIndex() const {
  const std::vector<Transform*>* list = nullptr;
  if (parent_) {
    list = &parent_->children_;
    auto it = std::find(list->begin(), list->end(), this);
    return static_cast<int>(it - list->begin());
  }
  if (Scene* s = gameObject().scene()) {
    auto it = std::find(s->roots_.begin(), s->roots_.end(), &gameObject());
    return static_cast<int>(it - s->roots_.begin());
  }
  return 0;
}

// The index applies to the list without the item: moving A to 2 in A B C D gives B C A D. A
// negative or too large index means last. No touch() is needed, since order does not affect the
// pose.
void Transform::setSiblingIndex(int index) {
  auto move = [index](auto& list, auto* item) {
    std::erase(list, item);
    const int n = static_cast<int>(list.size());
    const int at = (index < 0 || index > n) ? n : index;
    list.insert(list.begin() + at, item);
  };
  if (parent_) {
    move(parent_->children_, this);
  } else if (Scene* s = gameObject().scene()) {
    move(s->roots_, &gameObject());
  }
}

void Transform::setLocalPosition(const Vector3& p) {
  localPosition_ = p;
  touch();
}
void Transform::setLocalRotation(const Quaternion& q) {
  // Normalised so that repeated products do not drift away from unit length.
  localRotation_ = q.normalized();
  touch();
}
void Transform::setLocalScale(const Vector3& s) {
  localScale_ = s;
  touch();
}

Vector3 Transform::position() const {
  return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

// Multiplies scales per axis and ignores rotation, so it is inexact under a rotated, unevenly
// scaled chain. A child turned 90 degrees about z under scale (2, 1, 1) reports x as 2, though its
// x axis lies along the parent's unscaled y.
Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::setPosition(const Vector3& p) {
  localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
  touch();
}

void Transform::setRotation(const Quaternion& q) {
  // Undoes the parent's world rotation, so that rotation(), which multiplies it back in, returns
  // q.
  localRotation_ = (parent_ ? Quaternion::inverse(parent_->rotation()) * q : q).normalized();
  touch();
}

void Transform::setPositionAndRotation(const Vector3& p, const Quaternion& q) {
  setPosition(p);
  setRotation(q);
}

// Computed from u alone, so the present rotation is replaced and not adjusted.
void Transform::setUp(const Vector3& u) {
  setRotation(Quaternion::fromToRotation(Vector3::up(), u));
}

void Transform::setRight(const Vector3& r) {
  setRotation(Quaternion::fromToRotation(Vector3::right(), r));
}

Matrix4x4 Transform::localToWorldMatrix() const {
  if (worldMatrixDirty_) {
    const Matrix4x4 local = Matrix4x4::trs(localPosition_, localRotation_, localScale_);
    worldMatrix_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    worldMatrixDirty_ = false;
  }
  return worldMatrix_;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

// Scales, rotates, then moves, level by level up to the root. With position (10, 0, 0), scale 2
// and no rotation or parent, (1, 0, 0) becomes (12, 0, 0).
Vector3 Transform::transformPoint(const Vector3& p) const {
  const Vector3 local = localRotation_ * Vector3::scale(localScale_, p) + localPosition_;
  return parent_ ? parent_->transformPoint(local) : local;
}

// Undoes those steps in reverse, starting from the root: 12 - 10 = 2, and 2 / 2 = 1. An axis with
// scale 0 cannot be undone and gives 0.
Vector3 Transform::inverseTransformPoint(const Vector3& p) const {
  const Vector3 inParent = parent_ ? parent_->inverseTransformPoint(p) : p;
  const Vector3 unrotated = Quaternion::inverse(localRotation_) * (inParent - localPosition_);
  auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
  return Vector3(safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
                 safeDiv(unrotated.z, localScale_.z));
}

// Applies rotation only, so scale does not change the length.
Vector3 Transform::transformDirection(const Vector3& d) const { return rotation() * d; }

Vector3 Transform::inverseTransformDirection(const Vector3& d) const {
  return Quaternion::inverse(rotation()) * d;
}

// Subtracting the transformed origin cancels the position but keeps rotation and scale.
Vector3 Transform::transformVector(const Vector3& v) const {
  return transformPoint(v) - transformPoint(Vector3::zero());
}

Vector3 Transform::inverseTransformVector(const Vector3& v) const {
  return inverseTransformPoint(v) - inverseTransformPoint(Vector3::zero());
}

// In self space the delta is turned but not scaled, so its length is in world units.
void Transform::translate(const Vector3& delta, Space space) {
  setPosition(position() + (space == Space::self ? transformDirection(delta) : delta));
}

void Transform::rotate(const Vector3& eulerDegrees, Space space) {
  const Quaternion q = Quaternion::euler(eulerDegrees);
  if (space == Space::self) {
    // Multiplying on the right turns about the object's own axes; on the left, as below, about the
    // world's.
    setLocalRotation(localRotation_ * q);
  } else {
    setRotation(q * rotation());
  }
}

void Transform::rotate(const Vector3& axis, float degrees, Space space) {
  if (space == Space::self) {
    setLocalRotation(localRotation_ * Quaternion::angleAxis(degrees, axis));
  } else {
    setRotation(Quaternion::angleAxis(degrees, axis) * rotation());
  }
}

// Moves the position around the point and turns the object by the same angle: 180 degrees about
// the y axis through (1, 0, 0) takes (3, 0, 0) to (-1, 0, 0).
void Transform::rotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  const Quaternion q = Quaternion::angleAxis(degrees, axis);
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::lookAt(const Vector3& target, const Vector3& worldUp) {
  const Vector3 dir = target - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation is kept.
  if (dir.sqrMagnitude() < 1e-12f) return;
  setRotation(Quaternion::lookRotation(dir, worldUp));
}

}  // namespace engine
