/*
 * Checks the overlay's sequence: Aparecer lights the background and the image, holds, optionally
 * fades the image out, and then plays the hiding state. After a fade the background is switched
 * off a little later; without one it stays on. The tests count frames of 1/64 s to see each stage
 * on both sides of its boundary.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "game/hud/UI_Canvas_Dinamico.h"
#include "tests/support/headless_world.h"

namespace {

// The two states loop and have no transitions, so the animator changes state only when the overlay
// tells it to.
constexpr const char* kFondo = R"({"layers": [{"name": "Base Layer", "defaultState": "Mostrar",
  "states": [{"name": "Mostrar", "loop": true}, {"name": "Ocultar", "loop": true}]}]})";

// The overlay on the HUD root; its background (off at first) holds the animator and the black
// image. 1/64 s frames keep the holds whole numbers of frames.
class OverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& hud = w.create("HUD");
    fondo = &w.create("Fondo", &hud);
    auto& animator = fondo->addComponent<engine::Animator>();
    std::string error;
    animator.controller = engine::AnimatorController::parse(kFondo, "fondo", error);
    ASSERT_TRUE(animator.controller) << error;
    negro = &w.create("Negro", fondo).addComponent<engine::Image>();
    negro->setEnabled(false);
    // Switched off before the overlay is added, so that Aparecer has to turn it on.
    fondo->setActive(false);
    overlay = &hud.addComponent<UI_Canvas_Dinamico>();
    overlay->fondoNegro = negro;
    overlay->Backgr = fondo;
    overlay->Backgrou = &animator;
    anim = &animator;
  }
  bool hiding() const { return anim->currentStateInfo().isName("Ocultar"); }
  casa::test::HeadlessWorld w{1.0 / 64};
  engine::GameObject* fondo = nullptr;
  engine::Image* negro = nullptr;
  engine::Animator* anim = nullptr;
  UI_Canvas_Dinamico* overlay = nullptr;
};

TEST_F(OverlayTest, DeathSequenceHoldsFadesAndSwitchesTheBackgroundOff) {
  EXPECT_EQ(UI_Canvas_Dinamico::canvas_dinamico.get(), overlay);
  overlay->Aparecer(negro, 1.75f, true, 3);
  EXPECT_TRUE(fondo->activeSelf());
  EXPECT_TRUE(negro->enabled());
  EXPECT_EQ(negro->color.a, 1.0f);
  // 1.75 s are 112 frames and the 3 s fade is 192, so half of it is reached at frame 208 and its
  // end at 304. The steps below look at frames 302 and 305.
  w.step(112);  // the 1.75 s hold
  EXPECT_EQ(negro->color.a, 1.0f);
  EXPECT_FALSE(hiding());
  w.step(96);  // half the fade
  EXPECT_NEAR(negro->color.a, 0.5f, 0.01f);
  EXPECT_EQ(negro->color.r, 0.0f);
  w.step(94);
  EXPECT_TRUE(negro->enabled());
  w.step(3);
  EXPECT_FALSE(negro->enabled());
  EXPECT_TRUE(hiding());
  // 0.2 s are 12.8 frames, so the background is still on 10 frames later and off after 4 more.
  w.step(10);
  EXPECT_TRUE(fondo->activeSelf()) << "0.2 s after the image goes";
  w.step(4);
  EXPECT_FALSE(fondo->activeSelf());
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

TEST_F(OverlayTest, WithoutFadeTheImageGoesAfterTheHoldAndTheBackgroundStays) {
  // A colour that is neither black nor opaque shows whether it was touched: a fade would have
  // painted it black. The fade time of 5 has no effect here.
  negro->color = {0.2f, 0.2f, 0.2f, 0.7f};
  overlay->Aparecer(negro, 0, false, 5);
  EXPECT_TRUE(negro->enabled());
  w.step();
  EXPECT_TRUE(hiding());
  EXPECT_FALSE(negro->enabled());
  EXPECT_TRUE(fondo->activeSelf());
  EXPECT_EQ(negro->color.a, 0.7f) << "keeps its colour";
}

TEST_F(OverlayTest, NegativeOrMissingHoldIsIgnored) {
  // NaN answers false to every comparison, so a plain check for hold < 0 would let it through.
  for (const float hold : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    overlay->Aparecer(negro, hold, true, 1);
    w.step(5);
    EXPECT_FALSE(fondo->activeSelf()) << hold;
    EXPECT_FALSE(negro->enabled()) << hold;
  }
}

TEST_F(OverlayTest, ZeroFadeTakesOneFrameAndPauseFreezesIt) {
  overlay->Aparecer(negro, 0, true, 0);
  w.step();
  EXPECT_TRUE(negro->enabled()) << "the hold's frame";
  w.step();
  EXPECT_FALSE(negro->enabled());
  // Lets the first sequence's 0.2 s background delay run out before the next one starts.
  w.step(20);

  overlay->Aparecer(negro, 0.5f, true, 1);
  // The hold takes 32 frames, so 8 of the fade's 64 have passed and alpha is near 0.875 when time
  // stops.
  w.step(40);
  w.world().time().timeScale = 0;
  w.step();  // paints the fraction reached before the pause
  const float alpha = negro->color.a;
  w.step(200);
  EXPECT_EQ(negro->color.a, alpha);
  EXPECT_TRUE(negro->enabled());
  w.world().time().timeScale = 1;
  w.stepSeconds(1.5);
  EXPECT_FALSE(negro->enabled());
}

}  // namespace
