#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_hit.h"

namespace engine {

class Canvas;
class Graphic;
class Shadow;

// One graphic to draw, in order: what the window renderer walks each frame.
struct UiDrawItem {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;          // its root canvas
  Camera* camera = nullptr;          // none for screen-space canvases
  std::array<Vector3, 4> corners{};  // world space: bottom-left, top-left, top-right, bottom-right
  Color color;                       // drawColor times the canvas groups' alpha
  const Shadow* shadow = nullptr;    // an enabled shadow on the graphic's object
};

// The world's canvases: layout, draw order and pointer hits. Canvases draw by kind (world and
// camera canvases first, overlays on top), then sorting order, then hierarchy order; inside a
// canvas, depth-first by sibling index, later on top.
class UiSystem : public Service {
 public:
  // Installs the input service and the pointer dispatch with it.
  static UiSystem& of(World& world);
  explicit UiSystem(World& world) : world_(world) {}

  void addCanvas(Canvas& canvas);
  void removeCanvas(Canvas& canvas);
  // Enabled root canvases on active objects, bottom first.
  std::vector<Canvas*> rootCanvases() const;

  // Places every element from its anchors (screen size changes, writes to Transforms).
  void layout();
  // Lays out first. Bottom first.
  std::vector<UiDrawItem> drawList();
  // Graphics that take the pointer at a screen point, top first.
  std::vector<PointerHit> raycastAll(Vector2 screen) const;
  std::optional<PointerHit> raycast(Vector2 screen) const;

 private:
  using Visitor = std::function<void(GameObject&, const CanvasGroup::State&)>;
  void visit(Canvas& root, const Visitor& visitor) const;

  World& world_;
  std::vector<Ref<Canvas>> canvases_;
};

}  // namespace engine
