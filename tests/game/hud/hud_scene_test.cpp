/*
 * Loads the level test scene and exercises hint, caption and overlay with the references stored in
 * its data, where the other HUD tests wire them by hand.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_manager.h"
#include "engine/ui/text.h"
#include "game/hud/FloatingUINew.h"
#include "game/hud/UI_Canvas_Dinamico.h"
#include "game/hud/UI_Observacion.h"
#include "tests/support/headless_world.h"

namespace {

// The level test scene's HUD as a player meets it: the hint over the nearby item, a caption
// and the overlay.
TEST(NivelPrueba, HudWorksFromSceneData) {
  casa::test::HeadlessWorld w{1.0 / 64};
  ASSERT_TRUE(engine::SceneManager::of(w.world()).loadScene("nivel_prueba"));
  // The hint has no icon until it has run a frame.
  w.step(2);
  auto* hint = w.world().findObjectOfType<FloatingUINew>();
  ASSERT_TRUE(hint && hint->uiUse);
  EXPECT_TRUE(hint->uiUse->enabled()) << "the item is 1.2 m from the player, in plain sight";

  auto* caption = w.world().findObjectOfType<UI_Observacion>();
  ASSERT_NE(caption, nullptr);
  auto* text = caption->getComponentInChildren<engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_FALSE(text->enabled());
  caption->Observar("Esta cerrada");
  // 16 frames of 1/64 s are exactly the caption's 0.25 s delay.
  w.step(16);
  EXPECT_TRUE(text->enabled());
  EXPECT_EQ(text->text, "Esta cerrada");

  auto& overlay = *UI_Canvas_Dinamico::canvas_dinamico;
  overlay.Aparecer(overlay.fondoNegro.get(), 2, true, 1);
  EXPECT_TRUE(overlay.Backgr->activeInHierarchy());
  EXPECT_TRUE(overlay.fondoNegro->isActiveAndEnabled());
  // A 2 s hold, a 1 s fade and the 0.2 s before the background goes make 3.2 s, so 3.5 s leaves a
  // margin.
  w.stepSeconds(3.5);
  EXPECT_FALSE(overlay.Backgr->activeSelf());
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

}  // namespace
