/*
 * Tracks each pointer across frames and sends its hover, press, drag and release steps to handler
 * components. process finds what lies under each pointer, then runs the steps in a fixed order.
 * Press records the targets in the pointer's track, and later moves and the release use those
 * records instead of searching afresh for a drag target. The helpers choose the receiving object
 * by walking up the parents, and send delivers to its components.
 */
#include "engine/ui/pointer_events.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/world_pointer_raycast.h"

namespace engine {
namespace {

// Captured events (up, drag, end-drag, exit) reach a handler as long as it exists; the rest
// need it enabled on an active object.
template <class H>
bool takes(const Component& c, bool captured) {
  if (!c.isAlive() || !dynamic_cast<const H*>(&c)) return false;
  if (captured) return true;
  const auto* b = dynamic_cast<const Behaviour*>(&c);
  // A handler that is not a Behaviour has no enabled state to test, so being alive is enough.
  return !b || b->isActiveAndEnabled();
}

template <class H>
bool hasHandler(const GameObject& go, bool captured) {
  return std::any_of(go.components().begin(), go.components().end(),
                     [captured](const auto& c) { return takes<H>(*c, captured); });
}

// The object itself or the nearest parent with a handler.
template <class H>
GameObject* findTarget(GameObject* from, bool captured) {
  for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
    GameObject& go = t->gameObject();
    if (!go.isAlive()) return nullptr;
    if (hasHandler<H>(go, captured)) return &go;
  }
  return nullptr;
}

// One of the three drag interfaces is enough to qualify; handling only onInitializePotentialDrag
// does not make an object a drag target.
GameObject* findDragTarget(GameObject* from) {
  for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
    GameObject& go = t->gameObject();
    if (hasHandler<DragHandler>(go, false) || hasHandler<BeginDragHandler>(go, false) ||
        hasHandler<EndDragHandler>(go, false))
      return &go;
  }
  return nullptr;
}

template <class H, class Call>
void send(World& world, GameObject* go, bool captured, const PointerEventData& data,
          const char* step, Call call) {
  if (!go || !go->isAlive()) return;
  // The used mark lives in data shared by successive steps, so one left by an earlier step must
  // not stop this one.
  data.reset();
  // Handlers may add components while running, so the loop walks a copy of the list. takes is
  // asked again just before each call, so a component disabled by an earlier handler is skipped
  // unless the event is captured.
  std::vector<Component*> components;
  for (const auto& c : go->components()) components.push_back(c.get());
  for (Component* c : components) {
    if (!takes<H>(*c, captured)) continue;
    H* handler = dynamic_cast<H*>(c);
    world.guarded(*c, step, [&] { call(*handler); });
    if (data.used()) break;
  }
}

bool contains(const std::vector<Ref<GameObject>>& list, const GameObject* go) {
  return std::any_of(list.begin(), list.end(), [go](const auto& r) { return r.get() == go; });
}

}  // namespace

PointerEvents& PointerEvents::of(World& world) {
  // Asking for the UI system first is what installs this service, which the next line
  // dereferences.
  UiSystem::of(world);
  return *world.findService<PointerEvents>();
}

PointerEvents::PointerEvents(World& world)
    : world_(world), worldRaycaster_(physicsPointerRaycaster()) {}

bool PointerEvents::isPointerOverUi(int pointerId) const {
  const auto it = tracks_.find(pointerId);
  return it != tracks_.end() && it->second.data.currentHit && it->second.data.currentHit->isUi;
}

bool PointerEvents::isAnyPointerOverUi() const {
  return std::any_of(tracks_.begin(), tracks_.end(), [](const auto& e) {
    return e.second.data.currentHit && e.second.data.currentHit->isUi;
  });
}

const PointerEventData* PointerEvents::eventData(int pointerId) const {
  const auto it = tracks_.find(pointerId);
  return it == tracks_.end() ? nullptr : &it->second.data;
}

std::optional<PointerHit> PointerEvents::hitAt(Vector2 screen) const {
  // UI wins over 3D objects whatever their distance. Setting an empty raycaster turns 3D hits off.
  if (auto hit = UiSystem::of(world_).raycast(screen)) return hit;
  if (worldRaycaster_) return worldRaycaster_(world_, screen);
  return std::nullopt;
}

void PointerEvents::process() {
  const Input& input = Input::of(world_);
  const std::vector<PointerState> pointers = input.pointers();
  for (const PointerState& p : pointers) processPointer(p);
  // A released touch is forgotten, but a mouse track stays, keeping its hover chain and the click
  // count that multi-clicks need.
  std::erase_if(tracks_, [&](const auto& entry) {
    const int id = entry.first;
    const auto it = std::find_if(pointers.begin(), pointers.end(),
                                 [id](const PointerState& p) { return p.id == id; });
    return it == pointers.end() || (it->released && !it->isMouse);
  });
}

void PointerEvents::processPointer(const PointerState& p) {
  Track& track = tracks_[p.id];
  PointerEventData& d = track.data;
  d.pointerId = p.id;
  d.isMouse = p.isMouse;
  d.position = p.position;
  d.delta = p.delta;
  d.currentHit = hitAt(p.position);
  GameObject* hit = d.currentHit ? d.currentHit->object.get() : nullptr;

  // Hover runs before press, so an object gets its enter before its down. Movement is handled
  // before release, so motion in the release frame can still start a drag and cancel the click.
  hover(track, hit);
  if (p.pressed) press(track, hit);
  if ((p.down || p.released) && p.delta.sqrMagnitude() > 0.0f) move(track);
  if (p.released) {
    release(track, hit);
    // A lifted touch is over nothing, and its track is dropped after this frame, so the exits are
    // sent now.
    if (!p.isMouse) hover(track, nullptr);
  }
}

void PointerEvents::hover(Track& track, GameObject* object) {
  // The chain holds the object and all its parents, and only differences are reported. Moving from
  // one button to its sibling sends exit to the first and enter to the second, while their shared
  // panel hears nothing.
  std::vector<Ref<GameObject>> chain;
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
    chain.emplace_back(&t->gameObject());
  const PointerEventData& d = track.data;
  for (const auto& old : track.hovered)
    if (GameObject* go = old.get(); go && !contains(chain, go))
      send<PointerExitHandler>(world_, go, true, d, "onPointerExit",
                               [&d](PointerExitHandler& h) { h.onPointerExit(d); });
  // Set between the two loops: exit handlers still see the old object, enter handlers the new one.
  track.data.pointerEnter = object;
  for (const auto& now : chain)
    if (GameObject* go = now.get(); go && !contains(track.hovered, go))
      send<PointerEnterHandler>(world_, go, false, d, "onPointerEnter",
                                [&d](PointerEnterHandler& h) { h.onPointerEnter(d); });
  track.hovered = std::move(chain);
}

void PointerEvents::press(Track& track, GameObject* object) {
  PointerEventData& d = track.data;
  d.pressPosition = d.position;
  d.pressHit = d.currentHit;
  d.eligibleForClick = true;
  d.dragging = false;
  d.useDragThreshold = true;
  d.rawPointerPress = object;

  GameObject* down = findTarget<PointerDownHandler>(object, false);
  // Searched separately from the down handler because the two may differ, as when a child takes
  // the down and its parent the click.
  GameObject* click = findTarget<PointerClickHandler>(object, false);
  GameObject* target = down ? down : click ? click : findTarget<PointerUpHandler>(object, false);
  d.pointerPress = target;
  track.clickAtPress = click;
  // Must precede the down event, whose handlers may select something themselves, as InputField
  // does. With no target this clears the selection, and a field being edited then ends on its next
  // update.
  selected_ = target;
  send<PointerDownHandler>(world_, down, false, d, "onPointerDown",
                           [&d](PointerDownHandler& h) { h.onPointerDown(d); });

  GameObject* drag = findDragTarget(object);
  d.pointerDrag = drag;
  send<InitializePotentialDragHandler>(
      world_, drag, false, d, "onInitializePotentialDrag",
      [&d](InitializePotentialDragHandler& h) { h.onInitializePotentialDrag(d); });
}

void PointerEvents::move(Track& track) {
  PointerEventData& d = track.data;
  GameObject* drag = d.pointerDrag.get();
  if (!drag) return;
  if (!d.dragging) {
    // Squares are compared to avoid a root. At the default 10 pixels, a move of (6, 7) gives 85
    // and waits, while (6, 8) gives 100 and starts the drag.
    if (d.useDragThreshold &&
        (d.position - d.pressPosition).sqrMagnitude() < dragThreshold * dragThreshold)
      return;
    d.dragging = true;
    d.eligibleForClick = false;
    send<BeginDragHandler>(world_, drag, true, d, "onBeginDrag",
                           [&d](BeginDragHandler& h) { h.onBeginDrag(d); });
  }
  send<DragHandler>(world_, drag, true, d, "onDrag", [&d](DragHandler& h) { h.onDrag(d); });
}

void PointerEvents::release(Track& track, GameObject* object) {
  PointerEventData& d = track.data;
  // The up handler is sought from the pressed object, not from what is now under the pointer.
  if (GameObject* pressed = d.pointerPress.get())
    send<PointerUpHandler>(world_, findTarget<PointerUpHandler>(pressed, true), true, d,
                           "onPointerUp", [&d](PointerUpHandler& h) { h.onPointerUp(d); });

  GameObject* click = findTarget<PointerClickHandler>(object, false);
  // Both searches must end at the same object, so pressing one child of a button and releasing
  // over another still clicks the button.
  if (d.eligibleForClick && click && track.clickAtPress.get() == click) {
    const double now = world_.time().unscaledTime;
    // With the default 0.3 seconds, clicks at 1.0, 1.2 and 1.6 count 1, 2 and 1, since the last
    // gap is 0.4. Unscaled time keeps this independent of the game's time scale.
    d.clickCount =
        (d.clickCount > 0 && now - d.clickTime <= multiClickSeconds) ? d.clickCount + 1 : 1;
    d.clickTime = now;
    send<PointerClickHandler>(world_, click, false, d, "onPointerClick",
                              [&d](PointerClickHandler& h) { h.onPointerClick(d); });
  }
  if (d.dragging)
    send<EndDragHandler>(world_, d.pointerDrag.get(), true, d, "onEndDrag",
                         [&d](EndDragHandler& h) { h.onEndDrag(d); });

  d.pointerPress.reset();
  d.rawPointerPress.reset();
  d.pointerDrag.reset();
  d.dragging = false;
  d.eligibleForClick = false;
  track.clickAtPress.reset();
}

}  // namespace engine
