/*
 * Collects device events in a queue and turns them, once per frame, into the key, pointer, text
 * and axis state the game reads. Front ends and scripted input use the same queue; update()
 * empties it up to the first frame break. A key or pointer changes state at most once per frame,
 * and whatever would break that rule waits for the next one, so short taps are not lost. The
 * mouse's main button is both the mouse0 key and the mouse pointer's press, and the two are kept
 * in step.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

// Subjects of the one-change-per-frame rule: keys by code, pointers by id, kept apart.
constexpr int kPointerSubject = 1 << 20;
int keySubject(KeyCode key) { return static_cast<int>(key); }
// The offset keeps the two ranges apart: pointer 3 becomes 1048579 and cannot be taken for key
// code 3.
int pointerSubject(int id) { return kPointerSubject + id; }

// Fields not set here keep the defaults of AxisDefinition. The mouse axes scale motion by 0.1, so
// 12 units in a frame read as 1.2.
std::vector<AxisDefinition> defaultAxes() {
  AxisDefinition horizontal{"Horizontal"};
  horizontal.positive = KeyCode::d;
  horizontal.negative = KeyCode::a;
  horizontal.altPositive = KeyCode::rightArrow;
  horizontal.altNegative = KeyCode::leftArrow;
  AxisDefinition vertical{"Vertical"};
  vertical.positive = KeyCode::w;
  vertical.negative = KeyCode::s;
  vertical.altPositive = KeyCode::upArrow;
  vertical.altNegative = KeyCode::downArrow;
  AxisDefinition mouseX{"Mouse X", AxisSource::mouseX};
  mouseX.sensitivity = 0.1f;
  AxisDefinition mouseY{"Mouse Y", AxisSource::mouseY};
  mouseY.sensitivity = 0.1f;
  AxisDefinition wheel{"Mouse ScrollWheel", AxisSource::mouseWheel};
  wheel.sensitivity = 0.1f;
  return {horizontal, vertical, mouseX, mouseY, wheel};
}

}  // namespace

Input& Input::of(World& world) {
  if (auto* s = world.findService<Input>()) return *s;
  // The hook is added only when the service is created, so asking for the input again does not
  // make update() run twice.
  auto& s = world.addService(std::make_unique<Input>(world));
  // Before the pointer dispatch, which reads this frame's pointers.
  world.addHook(FrameSlot::input, -100, [&s] { s.update(); });
  return s;
}

Input::Input(World& world) : world_(world) {
  for (auto& d : defaultAxes()) axes_.emplace_back(std::move(d));
}

void Input::push(InputEvent event) { queue_.push_back(std::move(event)); }

void Input::pointerDown(int id, Vector2 position) {
  if (id == mousePointerId) {
    // The move must be queued before the button, because the press takes its position from where
    // the mouse pointer is when the key applies.
    pointerMove(id, position);
    mouseButtonDown(0);
    return;
  }
  push({InputEvent::Kind::pointerDown, id, position});
}

void Input::pointerMove(int id, Vector2 position) {
  push({InputEvent::Kind::pointerMove, id, position});
}

void Input::pointerUp(int id, Vector2 position) {
  if (id == mousePointerId) {
    pointerMove(id, position);
    mouseButtonUp(0);
    return;
  }
  push({InputEvent::Kind::pointerUp, id, position});
}

void Input::mouseButtonDown(int button) {
  // Buttons that have no key code are ignored.
  if (mouseButtonKey(button) != KeyCode::none) keyDown(mouseButtonKey(button));
}

void Input::mouseButtonUp(int button) {
  if (mouseButtonKey(button) != KeyCode::none) keyUp(mouseButtonKey(button));
}

void Input::mouseMotion(Vector2 delta) { push({InputEvent::Kind::motion, 0, delta}); }

void Input::mouseWheel(float amount) { push({InputEvent::Kind::wheel, 0, {0.0f, amount}}); }

void Input::keyDown(KeyCode key) {
  // These two are not real keys. apply() indexes the key arrays without a bounds test, so they
  // have to be stopped before they are queued.
  if (key == KeyCode::none || key == KeyCode::count) return;
  push({InputEvent::Kind::keyDown, 0, {}, key});
}

void Input::keyUp(KeyCode key) {
  if (key == KeyCode::none || key == KeyCode::count) return;
  push({InputEvent::Kind::keyUp, 0, {}, key});
}

void Input::text(std::string utf8) {
  if (!utf8.empty()) push({InputEvent::Kind::text, 0, {}, KeyCode::none, std::move(utf8)});
}

// Whatever is queued after a break waits for a later frame.
void Input::frameBreak() { push({InputEvent::Kind::frameBreak}); }

void Input::releaseAll() { push({InputEvent::Kind::releaseAll}); }

void Input::press(int id, Vector2 position) {
  pointerDown(id, position);
  frameBreak();
}

// Plays one point per frame, so three points take three frames. For a pointer other than the mouse
// it has to be down already, since its moves are ignored otherwise.
void Input::dragPath(int id, std::span<const Vector2> points) {
  for (const Vector2& p : points) {
    pointerMove(id, p);
    frameBreak();
  }
}

void Input::release(int id) {
  // The position is taken when the event applies, after the moves queued before it.
  if (id == mousePointerId) {
    // The mouse needs no position here: applying the key leaves the pointer where its last move
    // put it.
    mouseButtonUp(0);
  } else {
    InputEvent up{InputEvent::Kind::pointerUp, id};
    up.whereItIs = true;
    push(std::move(up));
  }
  frameBreak();
}

// The up cannot apply in the same frame as the down, so the key reads as pressed in one frame and
// released in the next, even though both come before the break.
void Input::tapKey(KeyCode key) {
  keyDown(key);
  keyUp(key);
  frameBreak();
}

void Input::typeText(std::string utf8) {
  text(std::move(utf8));
  frameBreak();
}

// A forced value wins over the devices in getAxis and getAxisRaw until it is cleared, and no axis
// of that name has to exist.
void Input::setAxis(std::string_view name, float value) {
  for (auto& [n, v] : forcedAxes_)
    if (n == name) {
      v = value;
      return;
    }
  forcedAxes_.emplace_back(std::string(name), value);
}

void Input::clearAxis(std::string_view name) {
  std::erase_if(forcedAxes_, [name](const auto& e) { return e.first == name; });
}

void Input::clearAxes() { forcedAxes_.clear(); }

void Input::defineAxis(AxisDefinition definition) {
  for (auto& a : axes_)
    if (a.definition().name == definition.name) {
      // Replacing the whole Axis also drops its eased value, so a redefined axis starts again from
      // 0.
      a = Axis(std::move(definition));
      return;
    }
  axes_.emplace_back(std::move(definition));
}

bool Input::hasAxis(std::string_view name) const { return findAxis(name) != nullptr; }

const Axis* Input::findAxis(std::string_view name) const {
  for (const auto& a : axes_)
    if (a.definition().name == name) return &a;
  return nullptr;
}

float Input::getAxis(std::string_view name) const {
  for (const auto& [n, v] : forcedAxes_)
    if (n == name) return v;
  if (const Axis* a = findAxis(name)) return a->value();
  // insert() reports true only the first time a name is added, so a misspelt axis polled every
  // frame logs one warning.
  if (reportedAxes_.insert(std::string(name)).second)
    Log::warning("input: no axis named '" + std::string(name) + "'");
  return 0.0f;
}

float Input::getAxisRaw(std::string_view name) const {
  for (const auto& [n, v] : forcedAxes_)
    if (n == name) return v;
  if (const Axis* a = findAxis(name)) return a->raw();
  // Only an unknown name gets this far, so getAxis warns about it and returns 0.
  return getAxis(name);
}

// KeyCode::none never reads as held, because keyDown drops it, so an axis can leave its spare keys
// unset.
bool Input::getKey(KeyCode key) const {
  const auto i = keyIndex(key);
  return i < held_.size() && held_[i];
}

bool Input::getKeyDown(KeyCode key) const {
  const auto i = keyIndex(key);
  return i < pressed_.size() && pressed_[i];
}

bool Input::getKeyUp(KeyCode key) const {
  const auto i = keyIndex(key);
  return i < released_.size() && released_[i];
}

// Mouse buttons are keys as well, so they count.
bool Input::anyKey() const {
  return std::any_of(held_.begin(), held_.end(), [](bool b) { return b; });
}

bool Input::anyKeyDown() const {
  return std::any_of(pressed_.begin(), pressed_.end(), [](bool b) { return b; });
}

PointerState* Input::findPointer(int id) {
  for (auto& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}

const PointerState* Input::pointer(int id) const {
  for (const auto& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}

// Picks the pointer pressed earliest among those down or released this frame; on equal times the
// one listed first stays. With none active it falls back to the mouse, which is null until the
// mouse has moved or clicked.
const PointerState* Input::primaryPointer() const {
  const PointerState* best = nullptr;
  for (const auto& p : pointers_)
    if ((p.down || p.released) && (!best || p.pressTime < best->pressTime)) best = &p;
  if (best) return best;
  return pointer(mousePointerId);
}

// A pointer still counts in the frame of its release, and the mouse counts while its main button
// is down.
int Input::touchCount() const {
  return static_cast<int>(
      std::count_if(pointers_.begin(), pointers_.end(),
                    [](const PointerState& p) { return p.down || p.released; }));
}

void Input::update() {
  // The old frame's flags and finished pointers must go before the queue applies, or this frame's
  // changes would be wiped with them.
  beginFrame();
  std::vector<std::pair<int, Vector2>> start;
  for (const auto& p : pointers_) start.emplace_back(p.id, p.position);
  applyQueue();
  for (auto& p : pointers_) {
    p.delta = Vector2::zero();
    // A pointer that moved from (10, 5) to (14, 5) gets (4, 0). One pressed this frame gets zero,
    // so a jump to the press position does not look like a drag; a new one has no start entry and
    // gets zero too.
    for (const auto& [id, pos] : start)
      if (id == p.id && !p.pressed) p.delta = p.position - pos;
  }
  // Relative motion and the pointer's change of position are added together, so a front end may
  // report either.
  mouseDelta_ = pendingMotion_;
  if (const PointerState* m = pointer(mousePointerId)) mouseDelta_ += m->delta;
  pendingMotion_ = Vector2::zero();
  // Axes come last because they read the keys, mouse delta and wheel settled above.
  updateAxes();
}

void Input::beginFrame() {
  // This reads last frame's flags, so it must run before they are cleared. A lifted touch thus
  // stays listed for its release frame, while the mouse pointer stays for good.
  std::erase_if(pointers_, [](const PointerState& p) { return p.released && !p.isMouse; });
  for (auto& p : pointers_) p.pressed = p.released = false;
  pressed_.fill(false);
  released_.fill(false);
  typed_.clear();
  wheel_ = 0.0f;
}

void Input::applyQueue() {
  // Holds the subjects that changed in this call and is dropped at its end, which is what limits
  // the rule to one frame.
  std::unordered_set<int> blocked;
  std::deque<InputEvent> later;
  while (!queue_.empty()) {
    InputEvent event = std::move(queue_.front());
    queue_.pop_front();
    // The break itself is used up here. With no break queued, the loop runs through the whole
    // queue.
    if (event.kind == InputEvent::Kind::frameBreak) break;
    if (!apply(event, blocked)) later.push_back(std::move(event));
  }
  // Deferred events go back in front of whatever follows the break, in their order.
  for (auto it = later.rbegin(); it != later.rend(); ++it) queue_.push_front(std::move(*it));
}

// Returns false when the event has to wait for the next frame, and true when it was applied or
// needed no change.
bool Input::apply(const InputEvent& e, std::unordered_set<int>& blocked) {
  using Kind = InputEvent::Kind;
  switch (e.kind) {
    case Kind::pointerDown:
    case Kind::pointerMove:
    case Kind::pointerUp: {
      const int subject = pointerSubject(e.pointerId);
      if (blocked.count(subject)) return false;
      applyPointer(e);
      // Moves do not block, so several in one frame end at the last position. They are held back
      // once the pointer has been pressed or released, which keeps them in order with a deferred
      // release.
      if (e.kind != Kind::pointerMove) blocked.insert(subject);
      return true;
    }
    case Kind::keyDown:
    case Kind::keyUp: {
      const int subject = keySubject(e.key);
      const bool mouse = e.key == KeyCode::mouse0;
      // mouse0 and the mouse pointer block each other, so moves queued after a click wait and
      // cannot shift it within its frame.
      if (blocked.count(subject) || (mouse && blocked.count(pointerSubject(mousePointerId))))
        return false;
      const bool down = e.kind == Kind::keyDown;
      // An event that changes nothing is used up without blocking, so a real change later in the
      // queue can still apply this frame.
      if (held_[keyIndex(e.key)] == down) return true;  // key repeat, or a stray up
      applyKey(e.key, down);
      blocked.insert(subject);
      if (mouse) blocked.insert(pointerSubject(mousePointerId));
      return true;
    }
    case Kind::releaseAll: {
      // Both tests run before anything is released, so the event applies whole or waits whole. A
      // key or pointer pressed this frame makes it wait, and the press is then seen for a full
      // frame.
      for (std::size_t i = 0; i < held_.size(); ++i)
        if (held_[i] && blocked.count(keySubject(static_cast<KeyCode>(i)))) return false;
      for (const auto& p : pointers_)
        if (p.down && blocked.count(pointerSubject(p.id))) return false;
      for (std::size_t i = 0; i < held_.size(); ++i)
        if (held_[i]) {
          applyKey(static_cast<KeyCode>(i), false);
          blocked.insert(keySubject(static_cast<KeyCode>(i)));
        }
      // applyKey above has already let go of the mouse pointer if mouse0 was held, so this finds
      // the other pointers.
      for (auto& p : pointers_)
        if (p.down) {
          p.down = false;
          p.released = true;
          blocked.insert(pointerSubject(p.id));
        }
      return true;
    }
    case Kind::text:
      typed_ += e.text;
      return true;
    case Kind::wheel:
      wheel_ += e.position.y;
      return true;
    case Kind::motion:
      // Motion adds up here until update() moves it into mouseDelta_ and resets it.
      pendingMotion_ += e.position;
      return true;
    case Kind::frameBreak:
      return true;
  }
  return true;
}

void Input::applyPointer(const InputEvent& e) {
  using Kind = InputEvent::Kind;
  if (e.pointerId == mousePointerId) {
    // Only motion reaches here: the mouse pointer's presses go through the mouse0 key.
    mousePosition_ = e.position;
    if (PointerState* m = findPointer(mousePointerId)) {
      m->position = e.position;
    } else {
      PointerState p;
      p.id = mousePointerId;
      p.position = p.pressPosition = e.position;
      p.isMouse = true;
      pointers_.push_back(p);
    }
    mousePresent_ = true;
    return;
  }
  PointerState* p = findPointer(e.pointerId);
  switch (e.kind) {
    case Kind::pointerDown:
      if (p) return;  // already down: the front end repeated itself
      {
        PointerState s;
        s.id = e.pointerId;
        s.position = s.pressPosition = e.position;
        s.down = s.pressed = true;
        // The time decides which pointer is primary, and being unscaled it keeps advancing at time
        // scale 0.
        s.pressTime = world_.time().unscaledTime;
        pointers_.push_back(s);
      }
      return;
    case Kind::pointerMove:
      // Moves for a pointer that is not down are dropped, as only the mouse can hover.
      if (p && p->down) p->position = e.position;
      return;
    case Kind::pointerUp:
      if (!p || !p->down) return;
      // An up from release() carries no position of its own, so the last one stays.
      if (!e.whereItIs) p->position = e.position;
      p->down = false;
      p->released = true;
      return;
    default:
      return;
  }
}

// Callers make sure the state really changes, since the pressed or released flag is set without
// comparing.
void Input::applyKey(KeyCode key, bool down) {
  const auto i = keyIndex(key);
  held_[i] = down;
  (down ? pressed_ : released_)[i] = true;
  if (key != KeyCode::mouse0) return;
  PointerState* m = findPointer(mousePointerId);
  // A click can come before any motion, so the pointer is made here at the last known mouse
  // position. Its address is taken after push_back, which may move the list's elements.
  if (!m) {
    PointerState p;
    p.id = mousePointerId;
    p.position = mousePosition_;
    p.isMouse = true;
    pointers_.push_back(p);
    m = &pointers_.back();
    mousePresent_ = true;
  }
  m->down = down;
  if (down) {
    m->pressed = true;
    // Uses the position as it stands, which is why pointerDown queues its move ahead of the
    // button.
    m->pressPosition = m->position;
    m->pressTime = world_.time().unscaledTime;
  } else {
    m->released = true;
  }
}

float Input::readRaw(const AxisDefinition& d) const {
  switch (d.source) {
    case AxisSource::keys: {
      // Opposite keys cancel to 0, and holding both the main and the alternate key still gives 1,
      // not 2.
      float raw = 0.0f;
      if (getKey(d.positive) || getKey(d.altPositive)) raw += 1.0f;
      if (getKey(d.negative) || getKey(d.altNegative)) raw -= 1.0f;
      return raw;
    }
    case AxisSource::mouseX:
      return mouseDelta_.x * d.sensitivity;
    case AxisSource::mouseY:
      return mouseDelta_.y * d.sensitivity;
    case AxisSource::mouseWheel:
      return wheel_ * d.sensitivity;
  }
  return 0.0f;
}

void Input::updateAxes() {
  const float dt = static_cast<float>(world_.time().unscaledDelta);
  // Axes with a forced value are updated too, so clearing it shows the current reading at once.
  for (auto& a : axes_) a.update(readRaw(a.definition()), dt);
}

}  // namespace engine
