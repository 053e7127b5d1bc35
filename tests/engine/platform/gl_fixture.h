/*
 * Gives rendering tests a world whose frames are drawn through OpenGL and can be read back as
 * pixels. The window outlives single tests, while each test has its own world and its own backend,
 * which SetUp installs in the render system and TearDown takes out again. Tests add cameras and
 * shapes, step the world and compare pixels with near().
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/platform/gl_render_backend.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "tests/support/headless_world.h"

namespace casa::test {

// A headless world drawn by the real OpenGL renderer into an offscreen window (Mesa's
// software rasteriser on CI). One window serves the whole program; without it every test
// fails with the reason, never skips.
class GlTest : public ::testing::Test {
 protected:
  static constexpr int width = 160;
  static constexpr int height = 120;

  static void SetUpTestSuite() {
    // This runs once per suite, so a window opened for an earlier suite is kept. After a failed
    // attempt the pointer is still null, and the next suite tries again.
    if (window()) return;
    engine::WindowSettings s;
    s.offscreen = true;
    s.width = width;
    s.height = height;
    window() = engine::Window::open(s, openError());
  }

  void SetUp() override {
    ASSERT_TRUE(window()) << "no OpenGL 3.3 context: " << openError();
    // pixel() computes its index from the same width, so the engine's screen has to match these
    // constants.
    engine::Screen::of(w.world()).setSize(width, height);
    std::string error;
    auto backend = engine::GlRenderBackend::create(w.world(), error);
    ASSERT_TRUE(backend) << error;
    // The plain pointer is taken before the move, after which the render system owns the backend.
    // It is good for reading pixels only until TearDown.
    renderer = backend.get();
    engine::RenderSystem::of(w.world()).setBackend(std::move(backend));
    // Lights alone, unless a test wants ambient light.
    engine::RenderSettings::of(w.world()).ambientLight = engine::Color::black();
  }

  void TearDown() override {
    // GoogleTest calls TearDown even when SetUp stopped at a failed ASSERT, so the render system
    // may not exist yet. Where it does, the backend is dropped while the world it was created with
    // is still alive.
    if (auto* system = w.world().findService<engine::RenderSystem>()) system->setBackend(nullptr);
  }

  engine::Camera& camera(engine::Vector3 at = {0, 0, -5}, engine::Color background = {0, 0, 1, 1}) {
    auto& cam = w.add<engine::Camera>("camera");
    cam.transform().setPosition(at);
    cam.clearFlags = engine::CameraClearFlags::solidColor;
    cam.backgroundColor = background;
    return cam;
  }

  // An unlit shape in one colour.
  engine::MeshRenderer& shape(engine::PrimitiveType type, engine::Color color,
                              engine::Vector3 at = {0, 0, 0}, const char* shader = "Unlit") {
    auto& go = w.create("shape");
    go.transform().setPosition(at);
    go.addComponent<engine::MeshFilter>().primitive = type;
    auto& r = go.addComponent<engine::MeshRenderer>();
    // Each shape gets a material of its own, so recolouring one leaves the others alone.
    auto m = std::make_shared<engine::Material>(engine::Shader::find(shader));
    m->setColor(color);
    r.setSharedMaterial(m);
    return r;
  }

  // Screen pixels, bottom-left origin, of the last frame.
  std::vector<engine::Color32> screen() {
    return renderer->readPixels(engine::RenderSystem::of(w.world()).screenTexture());
  }
  engine::Color32 pixel(int x, int y) {
    // Every call reads back the whole frame. The centre (80, 60) is index 60 * 160 + 80 = 9680. An
    // index past the end throws, but an x beyond the width just runs on into the next row.
    const auto p = screen();
    return p.at(static_cast<std::size_t>(y) * width + x);
  }
  engine::Color32 centre() { return pixel(width / 2, height / 2); }

  static std::unique_ptr<engine::Window>& window() {
    static std::unique_ptr<engine::Window> w;
    return w;
  }
  static std::string& openError() {
    static std::string e;
    return e;
  }

  HeadlessWorld w;
  engine::GlRenderBackend* renderer = nullptr;
};

// Channels within `tolerance` steps of each other (alpha ignored).
inline ::testing::AssertionResult near(engine::Color32 got, engine::Color32 want,
                                       int tolerance = 3) {
  // The channels are widened to int first, so a difference can go negative and not wrap round.
  auto off = [&](int a, int b) { return a - b > tolerance || b - a > tolerance; };
  if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
    return ::testing::AssertionFailure()
           << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << "), want ("
           << int(want.r) << ", " << int(want.g) << ", " << int(want.b) << ")";
  return ::testing::AssertionSuccess();
}

}  // namespace casa::test
