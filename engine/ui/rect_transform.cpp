/*
 * Places an element inside the nearest rect above it from anchors, pivot, offset and size, then
 * lays out the rects below. The result goes into the Transform's local x and y, and a copy is kept
 * in written_. Code may also move the Transform directly; the difference from written_ is folded
 * back into the anchored position before the next layout. Setters follow one order: absorb,
 * change, lay out.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

namespace engine {

CASA_REFLECT(RectTransform, "RectTransform") {
  t.field("anchorMin", &RectTransform::anchorMin_);
  t.field("anchorMax", &RectTransform::anchorMax_);
  t.field("pivot", &RectTransform::pivot_);
  t.field("anchoredPosition", &RectTransform::anchoredPosition_);
  t.field("sizeDelta", &RectTransform::sizeDelta_);
  // Layout runs on the placed element; the written position is not scene data.
  t.executionOrder(-900);
}

RectTransform& RectTransform::of(GameObject& object) {
  if (auto* r = object.getComponent<RectTransform>()) return *r;
  return object.addComponent<RectTransform>();
}

void RectTransform::awake() { place(); }

Vector2 RectTransform::anchoredPosition() const {
  // Without a placement there is no written position to compare with, so the stored value stands.
  if (!placed_) return anchoredPosition_;
  const Vector3 local = transform().localPosition();
  // With a stored offset of (5, 0) and a written position of (50, 20), a Transform moved to (60,
  // 20) reads as (15, 0).
  return anchoredPosition_ + (Vector2(local.x, local.y) - written_);
}

void RectTransform::setAnchorMin(Vector2 value) { setAnchors(value, anchorMax_); }
void RectTransform::setAnchorMax(Vector2 value) { setAnchors(anchorMin_, value); }

void RectTransform::setAnchors(Vector2 min, Vector2 max) {
  absorbTransformWrite();
  anchorMin_ = min;
  anchorMax_ = max;
  layout();
}

void RectTransform::setPivot(Vector2 value) {
  absorbTransformWrite();
  pivot_ = value;
  layout();
}

void RectTransform::setSizeDelta(Vector2 value) {
  absorbTransformWrite();
  sizeDelta_ = value;
  layout();
}

void RectTransform::setAnchoredPosition(Vector2 value) {
  anchoredPosition_ = value;
  if (placed_) {
    const Vector3 local = transform().localPosition();
    // Taking the current position as the written one discards any direct move, so place does not
    // add it on top of the new value.
    written_ = {local.x, local.y};
  }
  place();
}

void RectTransform::stretchToParent() {
  // Brings written_ up to date first; the offset is then zeroed, so an earlier direct move is
  // dropped and not absorbed again by layout.
  absorbTransformWrite();
  anchorMin_ = Vector2::zero();
  anchorMax_ = Vector2::one();
  sizeDelta_ = Vector2::zero();
  anchoredPosition_ = Vector2::zero();
  layout();
}

RectTransform* RectTransform::parentRect() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* r = t->gameObject().getComponent<RectTransform>()) return r;
  return nullptr;
}

Rect RectTransform::rect() const {
  // A canvas that drives its root sets the size itself, which also ends the recursion through the
  // parents.
  if (const auto* canvas = ownCanvas(); canvas && canvas->drivesRoot()) return canvas->rootRect();
  const RectTransform* parent = parentRect();
  return boxIn(parent ? parent->rect().size() : Vector2::zero());
}

Rect RectTransform::boxIn(Vector2 parentSize) const {
  // The anchors take a share of the parent and sizeDelta adds to it. For a 200 by 100 parent,
  // full-stretch anchors and a delta of (-20, -10), the size is 180 by 90; a centred pivot puts
  // the low corner at (-90, -45).
  const Vector2 size = Vector2::scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
  const Vector2 min = -Vector2::scale(size, pivot_);
  return {min.x, min.y, size.x, size.y};
}

// Corners run from low x and low y to high y, then high x, then back to low y.
std::array<Vector3, 4> RectTransform::worldCorners() const {
  const Rect r = rect();
  const Transform& t = transform();
  return {
      t.transformPoint({r.xMin(), r.yMin(), 0.0f}), t.transformPoint({r.xMin(), r.yMax(), 0.0f}),
      t.transformPoint({r.xMax(), r.yMax(), 0.0f}), t.transformPoint({r.xMax(), r.yMin(), 0.0f})};
}

Canvas* RectTransform::ownCanvas() const {
  // The lookup is repeated only when the object's component version changes, since rect and
  // layoutIn ask for the canvas on each call.
  const std::uint64_t version = gameObject().componentsVersion();
  if (version != canvasLookup_) {
    canvasLookup_ = version;
    canvas_ = gameObject().getComponent<Canvas>();
  }
  return canvas_;
}

void RectTransform::absorbTransformWrite() {
  if (!placed_) return;
  anchoredPosition_ = anchoredPosition();
  const Vector3 local = transform().localPosition();
  written_ = {local.x, local.y};
}

void RectTransform::place() {
  const RectTransform* parent = parentRect();
  // Children are left out because moving this element does not change its box in its own space,
  // which is what they are placed against.
  layoutIn(parent, parent ? parent->rect() : Rect{}, false);
}

// A plain object in between passes its children on to the nearest box above.
void RectTransform::layoutBelow(Transform& parent, const Rect& box) {
  for (Transform* child : parent.children()) {
    if (auto* r = child->gameObject().getComponent<RectTransform>()) {
      r->layoutIn(this, box);
    } else {
      layoutBelow(*child, box);
    }
  }
}

void RectTransform::layoutIn(const RectTransform* parent, const Rect& p, bool children) {
  Rect own;
  if (auto* canvas = ownCanvas(); canvas && canvas->drivesRoot()) {
    canvas->placeRoot();
    // Turns absorption off, so the position given by the canvas is not mistaken for a direct move.
    placed_ = false;
    own = canvas->rootRect();
  } else if (!parent) {
    // A world-space root (or a stray element) keeps whatever pose its Transform has.
    placed_ = false;
    // With no parent size the anchors add nothing, so the box is sizeDelta alone.
    own = boxIn(Vector2::zero());
  } else {
    absorbTransformWrite();
    const Vector2 anchorLow = p.position() + Vector2::scale(p.size(), anchorMin_);
    const Vector2 anchorHigh = p.position() + Vector2::scale(p.size(), anchorMax_);
    // The pivot picks a point between the anchors. In a parent spanning x -100 to 100, anchors 0
    // and 1 with pivot 0.5 give 0; if both anchors are 0 it is -100 whatever the pivot.
    const Vector2 reference = anchorLow + Vector2::scale(anchorHigh - anchorLow, pivot_);
    const Vector2 xy = reference + anchoredPosition_;
    Transform& t = transform();
    const Vector3 local = t.localPosition();
    // Depth is left as it was, and the Transform is not written when x and y already match.
    if (local.x != xy.x || local.y != xy.y) t.setLocalPosition({xy.x, xy.y, local.z});
    written_ = xy;
    placed_ = true;
    own = boxIn(p.size());
  }
  if (children) layoutBelow(transform(), own);
}

void RectTransform::layout() {
  const RectTransform* parent = parentRect();
  layoutIn(parent, parent ? parent->rect() : Rect{});
}

}  // namespace engine
