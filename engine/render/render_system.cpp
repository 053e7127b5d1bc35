/*
 * Draws a world's cameras through a replaceable backend, once per frame from a hook in the render
 * slot. Cameras, renderers and lights sit in lists of handles that are pruned as the frame starts.
 * Each camera then gets a culled and sorted view, is cleared and drawn, and runs its image
 * effects, which end in the screen or in its target texture. Culling also marks the renderers that
 * were seen, and those marks become visibility messages once the backend has finished the frame.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

// A renderer without a material is sorted with ordinary geometry.
int queueOf(const Renderer& r) {
  const auto m = r.sharedMaterial();
  return m ? m->renderQueue() : Shader::geometryQueue;
}

// Behaviours that are off at this moment miss the message: a change is reported once, not repeated
// when they are enabled.
void sendToObject(World& world, GameObject& object, bool visible) {
  for (auto* b : object.getComponents<Behaviour>()) {
    if (!b->isActiveAndEnabled()) continue;
    world.guarded(*b, visible ? "onBecameVisible" : "onBecameInvisible", [b, visible] {
      if (visible)
        b->onBecameVisible();
      else
        b->onBecameInvisible();
    });
  }
}

}  // namespace

// The hook is added only when the service is created, so calling this often does not render a
// frame twice. The hook refers to the service directly and relies on it staying where it is.
RenderSystem& RenderSystem::of(World& world) {
  if (auto* s = world.findService<RenderSystem>()) return *s;
  auto& s = world.addService(std::make_unique<RenderSystem>(world));
  world.addHook(FrameSlot::render, 0, [&s] { s.render(); });
  return s;
}

RenderSystem::RenderSystem(World& world)
    : world_(world),
      backend_(std::make_unique<HeadlessBackend>()),
      screen_(std::make_shared<RenderTexture>(Screen::defaultWidth, Screen::defaultHeight)) {
  screen_->name = "screen";
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::setBackend(std::unique_ptr<RenderBackend> backend) {
  // Has to be read before the move below empties `backend`. Null brings back the default backend;
  // a HeadlessBackend passed in explicitly does not set the flag and still gets full draw lists.
  plainHeadless_ = !backend;
  backend_ = backend ? std::move(backend) : std::make_unique<HeadlessBackend>();
}

// Removal compares raw pointers: by the time onDestroy runs, the handles already read empty.
void RenderSystem::addCamera(Camera& camera) { cameras_.push_back({Ref<Camera>(camera), nullptr}); }

void RenderSystem::removeCamera(Camera& camera) {
  std::erase_if(cameras_, [&](const CameraSlot& s) { return s.camera.rawUnchecked() == &camera; });
}

void RenderSystem::addRenderer(Renderer& renderer) {
  renderers_.push_back({Ref<Renderer>(renderer), false});
}

void RenderSystem::removeRenderer(Renderer& renderer) {
  std::erase_if(renderers_,
                [&](const RendererSlot& s) { return s.renderer.rawUnchecked() == &renderer; });
}

void RenderSystem::addLight(Light& light) { lights_.emplace_back(light); }

void RenderSystem::removeLight(Light& light) {
  std::erase_if(lights_, [&](const Ref<Light>& l) { return l.rawUnchecked() == &light; });
}

// Drops the slots whose object is gone. The loops elsewhere test their handles as well, since
// objects can disappear between two prunes.
void RenderSystem::prune() {
  std::erase_if(cameras_, [](const CameraSlot& s) { return !s.camera; });
  std::erase_if(renderers_, [](const RendererSlot& s) { return !s.renderer; });
  std::erase_if(lights_, [](const Ref<Light>& l) { return !l; });
}

std::vector<Camera*> RenderSystem::cameras() const {
  std::vector<Camera*> out;
  for (const auto& s : cameras_)
    if (Camera* c = s.camera.get(); c && c->isActiveAndEnabled()) out.push_back(c);
  // Lower depth draws first; cameras of equal depth keep the order in which they were added.
  std::stable_sort(out.begin(), out.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

// `first` is the earliest added match, regardless of depth, and null when the count is 0.
int RenderSystem::countTagged(std::string_view tag, Camera*& first) const {
  int count = 0;
  first = nullptr;
  for (const auto& s : cameras_) {
    Camera* c = s.camera.get();
    if (!c || !c->isActiveAndEnabled() || !c->compareTag(tag)) continue;
    if (!first) first = c;
    ++count;
  }
  return count;
}

std::vector<Renderer*> RenderSystem::renderers() const {
  std::vector<Renderer*> out;
  for (const auto& s : renderers_)
    if (Renderer* r = s.renderer.get(); r && r->isActiveAndEnabled()) out.push_back(r);
  return out;
}

std::vector<Light*> RenderSystem::lights() const {
  std::vector<Light*> out;
  for (const auto& l : lights_)
    if (Light* light = l.get(); light && light->isActiveAndEnabled()) out.push_back(light);
  return out;
}

// Besides building the view, this marks the slots of visible renderers as seen. Marks left by a
// renderOnce between frames are wiped when the next frame begins.
CameraView RenderSystem::buildView(Camera& camera) {
  CameraView view;
  view.camera = &camera;
  view.worldToCamera = camera.worldToCameraMatrix();
  view.projection = camera.projectionMatrix();
  view.pixelRect = camera.pixelRect();
  view.clearFlags = camera.clearFlags;
  view.background = camera.backgroundColor;
  // The combined matrix starts from world space, so the renderers' world bounds can be tested as
  // they are.
  const Frustum frustum = Frustum::fromMatrix(view.projection * view.worldToCamera);
  // The default backend draws no geometry: visibility is all it needs.
  const bool lists = !plainHeadless_;
  std::vector<std::pair<float, Renderer*>> opaque, transparent;
  for (auto& slot : renderers_) {
    Renderer* r = slot.renderer.get();
    if (!r || !r->isActiveAndEnabled() || !camera.seesLayer(r->gameObject().layer())) continue;
    const Bounds b = r->bounds();
    if (!frustum.intersects(b)) continue;
    // Set before the draw lists are skipped, so visibility messages work with the default backend
    // too.
    slot.seen = true;
    if (!lists) continue;
    // Depth of the bounds' centre along the camera's z axis, not its distance from the camera.
    const float depth = view.worldToCamera.multiplyPoint3x4(b.center).z;
    const auto material = r->sharedMaterial();
    (material && material->isTransparent() ? transparent : opaque).emplace_back(depth, r);
  }
  // Queue decides first, then depth. In one queue, depths 2, 5 and 9 draw in that order when
  // opaque, so near surfaces can hide far ones early, and as 9, 5, 2 when transparent, because
  // blending needs what lies behind to be there already.
  auto byQueue = [](bool nearFirst) {
    return [nearFirst](const auto& a, const auto& b) {
      const int qa = queueOf(*a.second), qb = queueOf(*b.second);
      if (qa != qb) return qa < qb;
      return nearFirst ? a.first < b.first : a.first > b.first;
    };
  };
  std::stable_sort(opaque.begin(), opaque.end(), byQueue(true));
  std::stable_sort(transparent.begin(), transparent.end(), byQueue(false));
  for (auto& [d, r] : opaque) view.opaque.push_back(r);
  for (auto& [d, r] : transparent) view.transparent.push_back(r);
  return view;
}

void RenderSystem::render() {
  prune();
  const Screen& screen = Screen::of(world_);
  if (screen_->width() != screen.width() || screen_->height() != screen.height())
    screen_->resize(screen.width(), screen.height());

  RenderFrame frame;
  frame.frame = world_.time().frameCount;
  frame.lights = lights();
  frame.settings = &RenderSettings::of(world_);
  frame.screenWidth = screen.width();
  frame.screenHeight = screen.height();

  // Reset once per frame rather than per camera: a renderer counts as visible when at least one
  // camera saw it.
  for (auto& slot : renderers_) slot.seen = false;
  // Lasts until the function returns, so image effects and visibility messages also run inside it.
  Graphics::BackendScope scope(*backend_);
  backend_->beginFrame(frame);
  for (Camera* camera : cameras()) {
    // The sorted list holds plain cameras; the slot is looked up because the camera's image is
    // kept in it between frames.
    auto slot = std::find_if(cameras_.begin(), cameras_.end(),
                             [camera](const CameraSlot& s) { return s.camera.get() == camera; });
    renderCamera(*camera, *slot, frame);
  }
  backend_->endFrame(*screen_);
  ++frames_;
  sendVisibility();
}

// Draws one camera outside the frame's sequence: no beginFrame or endFrame, no frame counted and
// no visibility messages sent.
bool RenderSystem::renderOnce(Camera& camera) {
  if (!camera.targetTexture || camera.targetTexture->empty()) {
    camera.logWarning("no target texture to draw into once; the screen is drawn by the frame");
    return false;
  }
  RenderFrame frame;
  frame.frame = world_.time().frameCount;
  frame.lights = lights();
  frame.settings = &RenderSettings::of(world_);
  const Screen& screen = Screen::of(world_);
  frame.screenWidth = screen.width();
  frame.screenHeight = screen.height();
  Graphics::BackendScope scope(*backend_);
  // A throwaway slot is enough, since a camera with a target texture never uses the slot's buffer.
  CameraSlot slot{Ref<Camera>(camera), nullptr};
  renderCamera(camera, slot, frame);
  return true;
}

void RenderSystem::readPixels(const RenderTexture& source, Texture& destination) {
  backend_->readPixels(source, destination);
}

void RenderSystem::renderCamera(Camera& camera, CameraSlot& slot, const RenderFrame& frame) {
  CameraView view = buildView(camera);
  const bool toScreen = !camera.targetTexture || camera.targetTexture->empty();
  RenderTexture* image = camera.targetTexture.get();
  if (toScreen) {
    // A screen camera draws into an image of its own that outlives the frame, so a camera
    // that clears nothing keeps what it drew before.
    const int w = std::max(1, camera.pixelWidth()), h = std::max(1, camera.pixelHeight());
    if (!slot.buffer) {
      slot.buffer = std::make_shared<RenderTexture>(w, h);
      slot.buffer->name = camera.gameObject().name + " image";
    } else if (slot.buffer->width() != w || slot.buffer->height() != h) {
      slot.buffer->resize(w, h);
    }
    image = slot.buffer.get();
    // The buffer covers just the camera's own area, so drawing starts at its origin. For the right
    // half of a 1280 x 720 screen, (640, 0, 640, 720) becomes (0, 0, 640, 720), and compositing
    // puts it back at x = 640.
    view.pixelRect = Rect(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h));
  }
  backend_->clear(*image, view.pixelRect, view.clearFlags, view.background);
  backend_->drawView(frame, view, *image);
  runImageEffects(camera, *image, toScreen);
}

void RenderSystem::runImageEffects(Camera& camera, RenderTexture& image, bool toScreen) {
  // Asked from the camera again, because the view's rectangle was moved to the origin for screen
  // cameras.
  const Rect onScreen = camera.pixelRect();
  std::vector<Behaviour*> effects;
  for (auto* b : camera.getComponents<Behaviour>())
    if (b->isActiveAndEnabled() && b->hasRenderImage()) effects.push_back(b);
  if (effects.empty()) {
    if (toScreen) backend_->composite(image, *screen_, onScreen);
    return;
  }
  const int w = image.width(), h = image.height();
  std::vector<std::shared_ptr<RenderTexture>> temporaries;
  auto temporary = [&] {
    temporaries.push_back(RenderTexture::getTemporary(w, h));
    return temporaries.back().get();
  };
  // The chain must not read and write one texture: a target texture is read from a copy.
  RenderTexture* source = &image;
  if (!toScreen) {
    source = temporary();
    backend_->blit(image, *source, nullptr);
  }
  // At full screen size the last effect writes straight into the screen image and the composite is
  // skipped. A smaller image ends in a temporary that is composited onto its area.
  const bool fillsScreen = toScreen && w == screen_->width() && h == screen_->height();
  RenderTexture* last = nullptr;
  for (std::size_t i = 0; i < effects.size(); ++i) {
    RenderTexture* target = nullptr;
    if (i + 1 < effects.size())
      target = temporary();
    else if (!toScreen)
      target = &image;
    else
      target = fillsScreen ? screen_.get() : temporary();
    Behaviour* effect = effects[i];
    world_.guarded(*effect, "onRenderImage",
                   [effect, source, target] { effect->onRenderImage(*source, *target); });
    // Each output is the next input. Two effects on a target texture run copy -> temporary ->
    // target texture.
    source = last = target;
  }
  if (toScreen && !fillsScreen) backend_->composite(*last, *screen_, onScreen);
  // Released only now, as the composite above may still read the last one.
  for (const auto& t : temporaries) RenderTexture::releaseTemporary(t);
}

void RenderSystem::sendVisibility() {
  // Copied first: a visibility step may add or destroy renderers.
  std::vector<std::pair<Ref<Renderer>, bool>> changes;
  for (auto& slot : renderers_) {
    Renderer* r = slot.renderer.get();
    // Only differences from the last report go on, so a renderer that stays in view causes no
    // messages.
    if (!r || r->visible_ == slot.seen) continue;
    r->visible_ = slot.seen;
    changes.emplace_back(slot.renderer, slot.seen);
  }
  // Each handle is resolved again, as an earlier message may have destroyed the renderer.
  for (auto& [renderer, visible] : changes)
    if (Renderer* r = renderer.get()) sendToObject(world_, r->gameObject(), visible);
}

}  // namespace engine
