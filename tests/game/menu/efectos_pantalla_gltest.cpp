/*
 * Draws a simple picture with real rendering and reads single pixels back, to show what the tape
 * and television effects do to it. The fixture sets up the camera and the square; a test then adds
 * one effect to that camera, gives it a material, steps a frame and compares colours at chosen
 * points.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/random.h"
#include "game/menu/TV_Effect.h"
#include "game/menu/VHS_Effect.h"
#include "tests/engine/platform/gl_fixture.h"

namespace {

using casa::test::near;
using engine::Color32;

const Color32 rojo(255, 0, 0), azul(0, 0, 255), magenta(255, 0, 255), negro(0, 0, 0);

// A red square in the middle of a blue picture, seen plain and through each effect. The
// square spans about x 59..101 and y 39..81 of the 160 x 120 screen.
class EfectosPantalla : public casa::test::GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it is tested here
    // before the camera is used.
    if (HasFatalFailure()) return;
    camara = &camera();
    auto& cuadro = shape(engine::PrimitiveType::quad, engine::Color::red());
    cuadro.transform().setLocalScale({2, 2, 1});
  }
  engine::Camera* camara = nullptr;
};

TEST_F(EfectosPantalla, TheTapeSplitsTheColourChannelsAtEdgesAndLeavesPlainAreasAlone) {
  // A frame without the effect first, to prove that the sample points lie on the expected sides of
  // the square's edges.
  w.step();
  ASSERT_TRUE(near(centre(), rojo));
  ASSERT_TRUE(near(pixel(55, 60), azul)) << "just left of the square";
  ASSERT_TRUE(near(pixel(98, 60), rojo)) << "just inside its right edge";

  auto& vhs = camara->gameObject().addComponent<VHS_Effect>();
  vhs.VHS_Material = std::make_shared<engine::Material>();
  vhs._textureIntensity = 0;
  // 0.05 of the 160 pixel width. Red is read 8 pixels further right: pixel 55 takes it from 63,
  // inside the square, and pixel 98 from 106, outside it.
  vhs.offsetColor = 0.05f;  // 8 pixels
  vhs._verticalOffset = 0;
  engine::Random& azar = w.world().random();
  // Queued in the order in which the effect draws them. The integer is drawn because the vertical
  // offset is 0.
  azar.queueFloat(0);  // no grain
  azar.queueFloat(0);  // no drift
  azar.queueInt(2);    // no jump
  w.step();
  EXPECT_TRUE(near(centre(), rojo, 8)) << "inside the square nothing moves";
  EXPECT_TRUE(near(pixel(20, 60), azul, 8)) << "nor in the open background";
  EXPECT_TRUE(near(pixel(55, 60), magenta, 8)) << "red pulled left over the blue";
  EXPECT_TRUE(near(pixel(98, 60), negro, 8)) << "red pulled out and blue pulled in";
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

TEST_F(EfectosPantalla, TheTelevisionBulgesThePictureOnItsTube) {
  auto& tv = camara->gameObject().addComponent<TV_Effect>();
  tv.TV_Material = std::make_shared<engine::Material>();
  w.step();
  EXPECT_TRUE(near(centre(), rojo, 8));
  EXPECT_TRUE(near(pixel(1, 1), negro, 8)) << "the corners fall off the curved tube";
  EXPECT_TRUE(near(pixel(30, 60), azul, 8));
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

}  // namespace
