/*
 * Draws a frame with OpenGL into the framebuffers the cache holds for render textures, then copies
 * the finished screen to the window. beginFrame blackens the screen texture and takes the UI draw
 * list; drawView draws from that list, and endFrame draws the screen canvases from it and empties
 * it, so both need a beginFrame before them. Clears, views and composites confine themselves to an
 * area with the scissor test and switch it off again, because GL state outlives the call and would
 * crop the next pass.
 */
#include "engine/platform/gl_render_backend.h"

#include <cmath>
#include <cstring>

#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/platform/detail/blit_pass.h"
#include "engine/platform/detail/gpu_cache.h"
#include "engine/platform/detail/surface_pass.h"
#include "engine/platform/detail/ui_pass.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// Prunes the GPU copies this often.
constexpr std::uint64_t pruneEvery = 120;

struct PixelArea {
  GLint x, y;
  GLsizei w, h;
};

// Rounds the two edges and takes the size between them, so rectangles that share an edge meet
// without gap or overlap. With x 100.6 and width 50.6 the edges round to 101 and 151 and w is 50;
// rounding the width alone would give 51. An inverted rectangle gets size 0, as GL rejects a
// negative viewport.
PixelArea pixels(const Rect& r) {
  const int x0 = mathf::roundToInt(r.x), y0 = mathf::roundToInt(r.y);
  return {x0, y0, std::max(0, mathf::roundToInt(r.xMax()) - x0),
          std::max(0, mathf::roundToInt(r.yMax()) - y0)};
}

// glClear ignores the viewport and obeys the scissor box, so both are set. The scissor test stays
// on for the caller to switch off.
void useArea(const PixelArea& a) {
  glViewport(a.x, a.y, a.w, a.h);
  glEnable(GL_SCISSOR_TEST);
  glScissor(a.x, a.y, a.w, a.h);
}

}  // namespace

struct GlRenderBackend::Impl {
  explicit Impl(World& w) : world(w) {}

  World& world;
  gl::GpuCache cache;
  std::unique_ptr<gl::SurfacePass> surface;
  std::unique_ptr<gl::BlitPass> blits;
  std::unique_ptr<gl::UiPass> ui;
  std::vector<UiDrawItem> uiItems;
  int presentWidth = 0;
  int presentHeight = 0;
  std::uint64_t frames = 0;

  gl::GpuCache::Target& bind(RenderTexture& texture) {
    gl::GpuCache::Target& t = cache.target(texture);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer.get());
    return t;
  }
  // A copy of what a blit reads, when it would read the texture it writes.
  void blitThrough(const Texture& source, RenderTexture& target, const Material* material);
};

std::unique_ptr<GlRenderBackend> GlRenderBackend::create(World& world, std::string& error) {
  auto impl = std::make_unique<Impl>(world);
  impl->surface = gl::SurfacePass::create(error);
  // Each pass is built only if the one before it was, so error keeps the message of the first
  // failure and a null ui stands for any of the three failing.
  if (impl->surface) impl->blits = gl::BlitPass::create(error);
  if (impl->blits) impl->ui = gl::UiPass::create(error);
  if (!impl->ui) return nullptr;
  return std::unique_ptr<GlRenderBackend>(new GlRenderBackend(std::move(impl)));
}

GlRenderBackend::GlRenderBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GlRenderBackend::~GlRenderBackend() = default;

void GlRenderBackend::setPresentSize(int width, int height) {
  impl_->presentWidth = std::max(0, width);
  impl_->presentHeight = std::max(0, height);
}

void GlRenderBackend::beginFrame(const RenderFrame& /*frame*/) {
  // The count goes up before use, so the first frame is 1 and the first prune comes at the end of
  // frame 120.
  impl_->cache.beginFrame(++impl_->frames);
  // What no camera covers shows black, and the UI never draws over the last frame's.
  impl_->bind(RenderSystem::of(impl_->world).screenTexture());
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  auto* ui = impl_->world.findService<UiSystem>();
  impl_->uiItems = ui ? ui->drawList() : std::vector<UiDrawItem>{};
}

void GlRenderBackend::clear(RenderTexture& target, const Rect& area, CameraClearFlags flags,
                            Color color) {
  impl_->bind(target);
  if (flags == CameraClearFlags::nothing) return;
  useArea(pixels(area));
  // glClear leaves depth untouched while depth writes are masked off, so they are switched on
  // first.
  glDepthMask(GL_TRUE);
  glClearDepth(1.0);
  if (flags == CameraClearFlags::depth) {
    glClear(GL_DEPTH_BUFFER_BIT);
  } else {
    // No sky is drawn: a skybox camera shows its background colour, like a solid one.
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  glDisable(GL_SCISSOR_TEST);
}

void GlRenderBackend::drawView(const RenderFrame& frame, const CameraView& view,
                               RenderTexture& target) {
  impl_->bind(target);
  const PixelArea area = pixels(view.pixelRect);
  if (area.w == 0 || area.h == 0) return;
  useArea(area);
  impl_->surface->draw(frame, view, impl_->cache);
  Camera* camera = view.camera;
  impl_->ui->draw(
      impl_->uiItems,
      [camera](const UiDrawItem& item) {
        // The null test on camera matters because screen items have no camera either: with a null
        // view camera the two would compare equal.
        return item.camera == camera && item.canvas && camera &&
               camera->seesLayer(item.canvas->gameObject().layer());
      },
      view.projection * view.worldToCamera, area.w, area.h, true, impl_->cache);
  glDisable(GL_SCISSOR_TEST);
}

void GlRenderBackend::Impl::blitThrough(const Texture& source, RenderTexture& target,
                                        const Material* material) {
  const GLuint from = cache.texture(source);
  const bool fromTarget = dynamic_cast<const RenderTexture*>(&source) != nullptr;
  gl::GpuCache::Target& to = bind(target);
  glDisable(GL_SCISSOR_TEST);
  // Without a material a render texture needs no shader: its framebuffer is copied straight over,
  // with linear filtering only when the sizes differ. Everything else goes through the blit pass
  // below.
  if (!material && fromTarget) {
    const auto& src =
        cache.target(const_cast<RenderTexture&>(static_cast<const RenderTexture&>(source)));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, src.framebuffer.get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer.get());
    const bool same = src.width == to.width && src.height == to.height;
    glBlitFramebuffer(0, 0, src.width, src.height, 0, 0, to.width, to.height, GL_COLOR_BUFFER_BIT,
                      same ? GL_NEAREST : GL_LINEAR);
    // The copy split the read and draw bindings; this joins them on the target again.
    glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer.get());
    return;
  }
  glViewport(0, 0, to.width, to.height);
  blits->draw(from, source.width(), source.height(), material, cache,
              static_cast<float>(world.time().gameTime));
}

void GlRenderBackend::blit(const Texture& source, RenderTexture& target, const Material* material) {
  // GL leaves the result undefined when a shader samples the texture it is drawing to, so the
  // image goes first into a temporary of the same size and comes back through the material.
  if (&source == &target) {
    auto copy = RenderTexture::getTemporary(target.width(), target.height());
    impl_->blitThrough(source, *copy, nullptr);
    impl_->blitThrough(*copy, target, material);
    RenderTexture::releaseTemporary(copy);
    return;
  }
  impl_->blitThrough(source, target, material);
}

void GlRenderBackend::composite(const Texture& source, RenderTexture& target, const Rect& area) {
  const PixelArea a = pixels(area);
  if (a.w == 0 || a.h == 0) return;
  if (const auto* rt = dynamic_cast<const RenderTexture*>(&source)) {
    const auto& src = impl_->cache.target(const_cast<RenderTexture&>(*rt));
    const auto& to = impl_->bind(target);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, src.framebuffer.get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer.get());
    const bool same = src.width == a.w && src.height == a.h;
    glBlitFramebuffer(0, 0, src.width, src.height, a.x, a.y, a.x + a.w, a.y + a.h,
                      GL_COLOR_BUFFER_BIT, same ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer.get());
    return;
  }
  // A texture that is no render texture is drawn by the blit pass, and the viewport set by useArea
  // is what places it in the area.
  const GLuint from = impl_->cache.texture(source);
  impl_->bind(target);
  useArea(a);
  impl_->blits->draw(from, source.width(), source.height(), nullptr, impl_->cache, 0.0f);
  glDisable(GL_SCISSOR_TEST);
}

void GlRenderBackend::endFrame(RenderTexture& screen) {
  auto& s = impl_->bind(screen);
  glViewport(0, 0, s.width, s.height);
  // Maps canvas pixels to clip space with y upwards: (0, 0) lands on the bottom left corner (-1,
  // -1) and (width, height) on (1, 1).
  const Matrix4x4 toClip = Matrix4x4::orthographic(0.0f, static_cast<float>(s.width), 0.0f,
                                                   static_cast<float>(s.height), -1.0f, 1.0f);
  impl_->ui->draw(
      impl_->uiItems,
      [](const UiDrawItem& item) {
        // Items with a camera belong to drawView; this takes the rest, except world canvases that
        // have no camera.
        return !item.camera && item.canvas && item.canvas->renderMode != RenderMode::world;
      },
      toClip, s.width, s.height, false, impl_->cache);
  impl_->ui->endFrame();
  impl_->uiItems.clear();
  if (impl_->presentWidth > 0 && impl_->presentHeight > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.framebuffer.get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const bool same = s.width == impl_->presentWidth && s.height == impl_->presentHeight;
    glBlitFramebuffer(0, 0, s.width, s.height, 0, 0, impl_->presentWidth, impl_->presentHeight,
                      GL_COLOR_BUFFER_BIT, same ? GL_NEAREST : GL_LINEAR);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (impl_->frames % pruneEvery == 0) impl_->cache.prune();
}

std::vector<Color32> GlRenderBackend::readPixels(const RenderTexture& texture) {
  const auto bytes = impl_->cache.readPixels(texture);
  std::vector<Color32> out(bytes.size() / 4);
  if (!out.empty()) std::memcpy(out.data(), bytes.data(), out.size() * sizeof(Color32));
  return out;
}

void GlRenderBackend::readPixels(const RenderTexture& source, Texture& destination) {
  const std::vector<Color32> pixels = readPixels(source);
  // No GPU image means nothing was read, so the base class answers instead.
  if (pixels.empty()) return RenderBackend::readPixels(source, destination);
  if (destination.width() == source.width() && destination.height() == source.height()) {
    destination.setPixels(pixels);
    return;
  }
  // The pixels are laid out for the source's size, so a destination of another size is filled
  // through a texture that matches the source.
  Texture drawn(source.width(), source.height());
  drawn.setPixels(pixels);
  destination.copyFrom(drawn);
}

}  // namespace engine
