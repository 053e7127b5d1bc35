#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/math/vector2.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/pointer_hit.h"

namespace engine {

struct PointerState;

// Turns the frame's pointers into pointer steps. The topmost UI graphic under a pointer wins;
// with none, a ray from the main camera finds a 3D object's collider. Up, drag and end-drag
// go to the object that took the down or begin-drag, per pointer, even if it was hidden or
// left meanwhile. A drag begins once the pointer moves `dragThreshold` pixels from the press;
// a click is a down and an up over the same object with no drag between.
class PointerEvents : public Service {
 public:
  using WorldRaycaster = std::function<std::optional<PointerHit>(World&, Vector2 screen)>;

  // Installed with the UI system.
  static PointerEvents& of(World& world);
  explicit PointerEvents(World& world);

  float dragThreshold = 10.0f;  // pixels
  double multiClickSeconds = 0.3;

  // What 3D objects the pointer reaches; the physics ray from the main camera by default.
  void setWorldRaycaster(WorldRaycaster raycaster) { worldRaycaster_ = std::move(raycaster); }

  // The control last pressed (an input field being edited); a press on nothing clears it.
  GameObject* selectedObject() const { return selected_.get(); }
  void setSelectedObject(GameObject* object) { selected_.reset(object); }

  // The pointer is over a UI graphic (this frame's hit).
  bool isPointerOverUi(int pointerId) const;
  bool isAnyPointerOverUi() const;
  const PointerEventData* eventData(int pointerId) const;

  // The frame's dispatch; the UI system's input hook calls it.
  void process();

 private:
  struct Track {
    PointerEventData data;
    std::vector<Ref<GameObject>> hovered;  // the object under the pointer and its parents
    Ref<GameObject> clickAtPress;
  };
  void processPointer(const PointerState& pointer);
  std::optional<PointerHit> hitAt(Vector2 screen) const;
  void hover(Track& track, GameObject* object);
  void press(Track& track, GameObject* object);
  void move(Track& track);
  void release(Track& track, GameObject* object);

  World& world_;
  std::map<int, Track> tracks_;
  Ref<GameObject> selected_;
  WorldRaycaster worldRaycaster_;
};

}  // namespace engine
