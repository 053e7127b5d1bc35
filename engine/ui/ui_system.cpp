/*
 * Keeps the registered canvases and derives both drawing and pointer hits from one order.
 * rootCanvases sorts them and visit walks each tree, applying hidden branches and canvas group
 * state, so the two agree on what is there. drawList collects bottom first, while raycastAll
 * reverses that order to put the topmost hit first. raycastAll does not lay out by itself: it uses
 * the boxes as the last layout left them, which the input hook refreshes before pointers are
 * processed.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"
#include "engine/ui/ui_space.h"

namespace engine {
namespace {

// Scene index, root index, then sibling indices: compares like the search order.
std::vector<int> hierarchyKey(const World& world, const GameObject& object) {
  // Built from the object up and reversed at the end, so comparison starts at the scene. The
  // second child of the first root in the first scene gives {0, 0, 1}. A parent's key is a prefix
  // of its child's and so sorts before it.
  std::vector<int> path;
  const Transform* t = &object.transform();
  for (; t->parent(); t = t->parent()) path.push_back(t->siblingIndex());
  const GameObject& root = t->gameObject();
  const Scene* scene = root.scene();
  // Starts one past the last index, so an object in none of the world's scenes sorts after the
  // others.
  int sceneIndex = static_cast<int>(world.scenes().size());
  for (std::size_t i = 0; i < world.scenes().size(); ++i)
    if (world.scenes()[i].get() == scene) sceneIndex = static_cast<int>(i);
  int rootIndex = 0;
  if (scene) {
    const auto& roots = scene->roots();
    rootIndex = static_cast<int>(std::find(roots.begin(), roots.end(), &root) - roots.begin());
  }
  path.push_back(rootIndex);
  path.push_back(sceneIndex);
  std::reverse(path.begin(), path.end());
  return path;
}

int kindRank(const Canvas& c) { return c.renderMode == RenderMode::screenOverlay ? 1 : 0; }

}  // namespace

UiSystem& UiSystem::of(World& world) {
  if (auto* s = world.findService<UiSystem>()) return *s;
  Input::of(world);
  auto& ui = world.addService(std::make_unique<UiSystem>(world));
  auto& pointers = world.addService(std::make_unique<PointerEvents>(world));
  // Layout comes first because pointers are tested against the boxes it places. The lambda holds
  // both services by reference, so they must outlive the hook.
  world.addHook(FrameSlot::input, 0, [&ui, &pointers] {
    ui.layout();
    pointers.process();
  });
  return ui;
}

void UiSystem::addCanvas(Canvas& canvas) {
  // Adding the same canvas twice keeps one entry, so it is not drawn or hit twice.
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
    canvases_.emplace_back(&canvas);
}

void UiSystem::removeCanvas(Canvas& canvas) {
  std::erase_if(canvases_, [&canvas](const Ref<Canvas>& c) { return c.empty() || c == &canvas; });
}

std::vector<Canvas*> UiSystem::rootCanvases() const {
  struct Entry {
    Canvas* canvas;
    std::vector<int> key;
  };
  std::vector<Entry> roots;
  for (const auto& ref : canvases_) {
    Canvas* c = ref.get();
    if (c && c->isActiveAndEnabled() && c->isRootCanvas())
      roots.push_back({c, hierarchyKey(world_, c->gameObject())});
  }
  // Kind outweighs sortingOrder: an overlay at -5 still comes after a camera canvas at 10. The
  // keys are worked out once per canvas beforehand, as each may be compared many times.
  std::stable_sort(roots.begin(), roots.end(), [](const Entry& a, const Entry& b) {
    if (kindRank(*a.canvas) != kindRank(*b.canvas))
      return kindRank(*a.canvas) < kindRank(*b.canvas);
    if (a.canvas->sortingOrder != b.canvas->sortingOrder)
      return a.canvas->sortingOrder < b.canvas->sortingOrder;
    return a.key < b.key;
  });
  std::vector<Canvas*> out;
  for (const auto& e : roots) out.push_back(e.canvas);
  return out;
}

void UiSystem::layout() {
  for (Canvas* c : rootCanvases()) RectTransform::of(c->gameObject()).layout();
}

void UiSystem::visit(Canvas& root, const Visitor& visitor) const {
  // Groups above the root canvas count too, so the walk starts from the parent's state; the root's
  // own group is applied inside it.
  const CanvasGroup::State above =
      root.transform().parent() ? CanvasGroup::effective(root.transform().parent()->gameObject())
                                : CanvasGroup::State{};
  std::function<void(GameObject&, CanvasGroup::State)> walk = [&](GameObject& go,
                                                                  CanvasGroup::State state) {
    if (!go.activeInHierarchy()) return;
    // A disabled nested canvas hides its whole subtree, even though its objects are still active.
    if (const auto* nested = go.getComponent<Canvas>(); nested && !nested->enabled()) return;
    state = CanvasGroup::apply(go, state);
    // Called before the children are walked, so a parent lands below them in draw order.
    visitor(go, state);
    const auto children = go.transform().children();
    for (Transform* child : children) walk(child->gameObject(), state);
  };
  walk(root.gameObject(), above);
}

std::vector<UiDrawItem> UiSystem::drawList() {
  layout();
  std::vector<UiDrawItem> items;
  for (Canvas* canvas : rootCanvases()) {
    Camera* camera = canvas->eventCamera();
    visit(*canvas, [&](GameObject& go, const CanvasGroup::State& state) {
      const Shadow* shadow = nullptr;
      // An item carries one shadow, so with several enabled the last one wins.
      for (const Shadow* s : go.getComponents<Shadow>())
        if (s->enabled()) shadow = s;
      for (Graphic* g : go.getComponents<Graphic>()) {
        if (!g->enabled()) continue;
        Color color = g->drawColor();
        // A drawColor alpha of 0.8 under a group state of 0.5 gives 0.4.
        color.a *= state.alpha;
        items.push_back({g, canvas, camera, g->rectTransform().worldCorners(), color, shadow});
      }
    });
  }
  return items;
}

std::vector<PointerHit> UiSystem::raycastAll(Vector2 screen) const {
  std::vector<PointerHit> hits;
  const auto canvases = rootCanvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Canvas& canvas = **it;
    Camera* camera = canvas.eventCamera();
    // Without a camera the ray is in screen pixels, which mean nothing to a canvas placed in the
    // world.
    if (canvas.renderMode == RenderMode::world && !camera) continue;
    const Ray ray = UiSpace::screenPointToRay(camera, screen);
    std::vector<PointerHit> inCanvas;
    visit(canvas, [&](GameObject& go, const CanvasGroup::State& state) {
      // Skips this object only; visit still goes on to its children with their own state.
      if (!state.blocksRaycasts) return;
      for (const Graphic* g : go.getComponents<Graphic>()) {
        if (!g->enabled() || !g->raycastTarget) continue;
        // Looked up directly because RectTransform::of would add a missing one during a query.
        const RectTransform* rt = go.getComponent<RectTransform>();
        Vector3 world;
        if (!rt || !UiSpace::screenPointToWorldPointInRectangle(*rt, screen, camera, world))
          continue;
        const Vector3 local = rt->transform().inverseTransformPoint(world);
        if (!rt->rect().contains({local.x, local.y})) continue;
        PointerHit hit;
        hit.object = &go;
        hit.camera = camera;
        hit.worldPosition = world;
        hit.worldNormal = -rt->transform().forward();
        // With no camera this counts from the ray's distant start, about 100000 for a box at z 0,
        // so it does not compare with distances from a camera.
        hit.distance = Vector3::distance(ray.origin, world);
        hit.screenPosition = screen;
        hit.isUi = true;
        inCanvas.push_back(hit);
        // One hit per object is enough, however many graphics it has.
        break;
      }
    });
    hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());
  }
  return hits;
}

std::optional<PointerHit> UiSystem::raycast(Vector2 screen) const {
  auto hits = raycastAll(screen);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

}  // namespace engine
