/*
 * Provides the world, boxes and recorders the UI tests share. UiWorld sets up a screen and a
 * canvas, adds boxes to it and attaches PointerLog components that write to its event list. A test
 * queues input, steps the world and then reads that list. VolumeTarget records the values a scene
 * binding passes to it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/headless_world.h"

namespace casa::test {

// Writes "name:event" for every pointer step it gets into a shared list.
class PointerLog : public engine::Behaviour,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler,
                   public engine::PointerClickHandler,
                   public engine::PointerEnterHandler,
                   public engine::PointerExitHandler,
                   public engine::BeginDragHandler,
                   public engine::DragHandler,
                   public engine::EndDragHandler {
 public:
  // Not owned. While it is null nothing is written, but drag positions are still kept and markUsed
  // still applies.
  std::vector<std::string>* out = nullptr;
  std::vector<engine::Vector2> dragPositions;
  // When set, each event this log receives is marked used, which keeps it from later handlers.
  bool markUsed = false;

  void onPointerDown(const engine::PointerEventData& d) override { note("down", d); }
  void onPointerUp(const engine::PointerEventData& d) override { note("up", d); }
  void onPointerClick(const engine::PointerEventData& d) override { note("click", d); }
  void onPointerEnter(const engine::PointerEventData& d) override { note("enter", d); }
  void onPointerExit(const engine::PointerEventData& d) override { note("exit", d); }
  void onBeginDrag(const engine::PointerEventData& d) override { note("beginDrag", d); }
  void onDrag(const engine::PointerEventData& d) override {
    dragPositions.push_back(d.position);
    note("drag", d);
  }
  void onEndDrag(const engine::PointerEventData& d) override { note("endDrag", d); }

 private:
  void note(const char* what, const engine::PointerEventData& d) {
    if (out) out->push_back(gameObject().name + ":" + what);
    if (markUsed) d.use();
  }
};

// A binding target with a float operation, as a volume setting would have.
class VolumeTarget : public engine::Behaviour {
  CASA_TYPE(VolumeTarget, engine::Behaviour)

 public:
  // Keeps each value in call order, so a test can check how often the operation ran as well as
  // what it got.
  std::vector<float> got;
  void setVolume(float v) { got.push_back(v); }
};

// A headless world with an 800 x 600 screen and one overlay canvas at scale 1.
class UiWorld {
 public:
  explicit UiWorld(double frameTime = 1.0 / 60.0) : w(frameTime) {
    engine::Screen::of(world()).setSize(800, 600);
    canvasObject = &w.create("Canvas");
    canvas = &canvasObject->addComponent<engine::Canvas>();
  }

  engine::World& world() { return w.world(); }
  engine::Input& input() { return engine::Input::of(world()); }

  // A box with an image, centred on `center` (canvas units from the parent's centre).
  engine::GameObject& box(const std::string& name, engine::Vector2 center, engine::Vector2 size,
                          engine::GameObject* parent = nullptr) {
    // A null parent means the canvas. The image added below gives the pointer something to hit,
    // since a bare rect has no graphic.
    engine::GameObject& go = w.create(name, parent ? parent : canvasObject);
    auto& rt = go.addComponent<engine::RectTransform>();
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(center);
    go.addComponent<engine::Image>();
    return go;
  }
  // Adds a new log on each call, so calling it twice gives one object two handlers. The log points
  // into this UiWorld's list, so the UiWorld must stay in place while the log is in use.
  PointerLog& log(engine::GameObject& go) {
    auto& l = go.addComponent<PointerLog>();
    l.out = &events;
    return l;
  }

  // Queues both actions, then gives each its own frame. Entries queued earlier would use up these
  // steps first.
  void tap(engine::Vector2 at, int id = 0) {
    input().press(id, at);
    input().release(id);
    w.step(2);
  }

  HeadlessWorld w;
  engine::GameObject* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
  std::vector<std::string> events;
};

}  // namespace casa::test
