#pragma once

#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/rect.h"

namespace engine {

class Canvas;
class GameObject;
class Transform;

// A UI element's box, laid out in its parent's box: anchors (fractions of the parent's size),
// a pivot (fraction of its own size), the pivot's offset from the anchors and the size beyond
// the anchors' span. It writes the object's local position, so the Transform stays the truth
// for world positions: on a screen-space canvas a world position is a screen pixel. A write
// to the Transform's position moves the anchored position with it. A plain object between two
// boxes passes its parent's box on and should keep an identity pose.
class RectTransform : public Component {
  CASA_TYPE(RectTransform, Component)

 public:
  // The object's rect transform, added when it has none.
  static RectTransform& of(GameObject& object);

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  Vector2 anchoredPosition() const;

  void setAnchorMin(Vector2 value);
  void setAnchorMax(Vector2 value);
  void setAnchors(Vector2 min, Vector2 max);
  void setPivot(Vector2 value);
  void setSizeDelta(Vector2 value);
  void setAnchoredPosition(Vector2 value);
  // Stretches over the whole parent: anchors 0..1, no size beyond them, centred.
  void stretchToParent();

  // The box in local space: x, y is the bottom-left corner relative to the pivot.
  Rect rect() const;
  // Bottom-left, top-left, top-right, bottom-right, in world space.
  std::array<Vector3, 4> worldCorners() const;
  // The nearest rect transform above this one, or none.
  RectTransform* parentRect() const;

  // Places this element and its descendants from their anchors.
  void layout();

  void awake() override;

 private:
  void place();
  // Places this element in its parent's box, already worked out, and then (when `children`)
  // the subtree below, handing each box down once.
  void layoutIn(const RectTransform* parent, const Rect& parentBox, bool children = true);
  void layoutBelow(Transform& parent, const Rect& box);
  Rect boxIn(Vector2 parentSize) const;
  void absorbTransformWrite();
  // The object's Canvas, looked up again only when its components change.
  Canvas* ownCanvas() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100.0f, 100.0f};
  Vector2 written_;  // the local x, y last written, to notice writes by others
  bool placed_ = false;
  mutable Canvas* canvas_ = nullptr;
  mutable std::uint64_t canvasLookup_ = ~std::uint64_t{0};  // components version it was for
};

}  // namespace engine
