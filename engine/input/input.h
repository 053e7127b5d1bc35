#pragma once

#include <array>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/axis.h"
#include "engine/input/input_event.h"
#include "engine/input/key_code.h"
#include "engine/input/pointer_state.h"

namespace engine {

// The frame's keys, pointers and axes. Devices (the window front end) and tests queue events
// at any time; the input step at the top of each frame folds the queue into that frame's
// state. A key or pointer changes phase at most once per frame: a down and an up queued
// together are seen in two frames, so a quick tap is never lost.
class Input : public Service {
 public:
  static constexpr int mousePointerId = -1;

  static Input& of(World& world);
  explicit Input(World& world);

  // Device feed. Pointer ids >= 0 are touches; mousePointerId is the mouse, whose position
  // is tracked while hovering too.
  void pointerDown(int id, Vector2 position);
  void pointerMove(int id, Vector2 position);
  void pointerUp(int id, Vector2 position);
  void mouseButtonDown(int button);  // button 0 also presses the mouse pointer
  void mouseButtonUp(int button);
  // Relative motion when the cursor is captured; adds to the mouse axes only.
  void mouseMotion(Vector2 delta);
  void mouseWheel(float amount);
  void keyDown(KeyCode key);
  void keyUp(KeyCode key);
  void text(std::string utf8);
  // Everything queued after this waits for the following frame.
  void frameBreak();
  // Lets go of every held key and pointer (focus lost).
  void releaseAll();

  // Scripted input for tests and the headless runner: each call takes frames of its own.
  void press(int id, Vector2 position);                    // down, in the next frame
  void dragPath(int id, std::span<const Vector2> points);  // one point per frame
  void release(int id);                                    // up where the pointer is, next frame
  void tapKey(KeyCode key);                                // down one frame, up the next
  void typeText(std::string utf8);                         // typed in the next frame
  // An axis reads `value`, raw and smoothed, until cleared.
  void setAxis(std::string_view name, float value);
  void clearAxis(std::string_view name);
  void clearAxes();

  // This frame's keys.
  bool getKey(KeyCode key) const;
  bool getKeyDown(KeyCode key) const;
  bool getKeyUp(KeyCode key) const;
  bool anyKey() const;
  bool anyKeyDown() const;
  bool getMouseButton(int button) const { return getKey(mouseButtonKey(button)); }
  bool getMouseButtonDown(int button) const { return getKeyDown(mouseButtonKey(button)); }
  bool getMouseButtonUp(int button) const { return getKeyUp(mouseButtonKey(button)); }
  // The back key (Escape, or a phone's back button) went down this frame.
  bool backPressed() const { return getKeyDown(KeyCode::escape); }
  // Text typed this frame, UTF-8.
  const std::string& inputString() const { return typed_; }

  // Named axes: "Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel" and any
  // defined later. An unknown name reads 0 and is reported once.
  float getAxis(std::string_view name) const;
  float getAxisRaw(std::string_view name) const;
  void defineAxis(AxisDefinition definition);  // replaces an axis of the same name
  bool hasAxis(std::string_view name) const;

  // This frame's pointers: touches in the order they went down, the mouse where it first
  // appeared.
  const std::vector<PointerState>& pointers() const { return pointers_; }
  const PointerState* pointer(int id) const;
  // The earliest pressed pointer still listed, else the hovering mouse, else none.
  const PointerState* primaryPointer() const;
  // Pointers down or released this frame, the mouse included while its button is down.
  int touchCount() const;
  Vector2 mousePosition() const { return mousePosition_; }
  bool mousePresent() const { return mousePresent_; }
  Vector2 mouseDelta() const { return mouseDelta_; }
  float mouseScroll() const { return wheel_; }

  // The frame's input step; the service's hook calls it.
  void update();

 private:
  using KeySet = std::array<bool, static_cast<int>(KeyCode::count)>;
  void beginFrame();
  void applyQueue();
  bool apply(const InputEvent& event, std::unordered_set<int>& blocked);
  void applyPointer(const InputEvent& event);
  void applyKey(KeyCode key, bool down);
  void updateAxes();
  float readRaw(const AxisDefinition& definition) const;
  const Axis* findAxis(std::string_view name) const;
  void push(InputEvent event);
  PointerState* findPointer(int id);
  static std::size_t keyIndex(KeyCode key) { return static_cast<std::size_t>(key); }

  World& world_;
  std::deque<InputEvent> queue_;
  KeySet held_{};
  KeySet pressed_{};
  KeySet released_{};
  std::string typed_;
  std::vector<PointerState> pointers_;
  Vector2 mousePosition_;
  Vector2 mouseDelta_;
  Vector2 pendingMotion_;
  bool mousePresent_ = false;
  float wheel_ = 0.0f;
  std::vector<Axis> axes_;
  std::vector<std::pair<std::string, float>> forcedAxes_;
  mutable std::unordered_set<std::string> reportedAxes_;
};

}  // namespace engine
