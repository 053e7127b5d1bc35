/*
 * Checks when a caption appears and goes: Observar shows it after a quarter second, and it hides
 * itself three and a half seconds later. The fixture builds background, text and caption by hand,
 * and the tests step whole frames and read the result through shown.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/hud/UI_Observacion.h"
#include "tests/support/headless_world.h"

namespace {

// 1/64 s frames: 0.25 s is 16 frames and 3.5 s is 224, exactly.
class CaptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& go = w.create("Observacion");
    fondo = &go.addComponent<engine::Image>();
    texto = &w.create("Texto", &go).addComponent<engine::Text>();
    caption = &go.addComponent<UI_Observacion>();
    caption->textoEnReposo = "";
    // Starts from the hidden state, since the two graphics would otherwise keep the state they
    // were created in.
    caption->RestaurarTexto();
  }
  // What the player reads: nothing while hidden.
  std::string shown() const {
    // Background and text must both be on; one left lit alone still counts as hidden.
    return fondo->enabled() && texto->enabled() ? texto->text : std::string("<hidden>");
  }
  casa::test::HeadlessWorld w{1.0 / 64};
  engine::Image* fondo = nullptr;
  engine::Text* texto = nullptr;
  UI_Observacion* caption = nullptr;
};

TEST_F(CaptionTest, ShowsAfterAQuarterSecondForThreeAndAHalf) {
  caption->Observar("Una puerta cerrada");
  // 15 frames are 0.234 s, just short of the delay. The caption is up from frame 16 to 239 and
  // gone at 240.
  w.step(15);
  EXPECT_EQ(shown(), "<hidden>");
  w.step();
  EXPECT_EQ(shown(), "Una puerta cerrada");
  w.step(223);
  EXPECT_EQ(shown(), "Una puerta cerrada");
  w.step();
  EXPECT_EQ(shown(), "<hidden>");
  EXPECT_EQ(texto->text, "");
}

TEST_F(CaptionTest, SecondRequestReplacesTheFirstBeforeItShows) {
  caption->Observar("uno");
  w.step(6);  // about 0.1 s
  caption->Observar("dos");
  int frames = 0;
  for (int i = 1; i <= 300; ++i) {
    w.step();
    ASSERT_NE(shown(), "uno") << "frame " << i;
    if (shown() == "dos") {
      // Frames count from the second request. A delay still running from the first would show the
      // text 6 frames early, at i = 10.
      EXPECT_TRUE(frames > 0 || i == 16) << "first shown at frame " << i;
      ++frames;
    }
  }
  EXPECT_EQ(frames, 224);
}

TEST_F(CaptionTest, StopHidesAtOnceAndDoesNothingBeforeAnyCaption) {
  texto->text = "intacto";
  fondo->setEnabled(true);
  texto->setEnabled(true);
  caption->DetenerObservacion();
  EXPECT_EQ(shown(), "intacto") << "never asked: left alone";

  caption->RestaurarTexto();
  caption->Observar("pronto");
  w.step(8);
  caption->DetenerObservacion();
  w.step(300);
  EXPECT_EQ(shown(), "<hidden>") << "stopped in the first 0.25 s: never shown";

  caption->Observar("largo");
  w.step(100);
  ASSERT_EQ(shown(), "largo");
  caption->DetenerObservacion();
  EXPECT_EQ(shown(), "<hidden>");
  EXPECT_EQ(texto->text, "");
}

}  // namespace
