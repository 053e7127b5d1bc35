/*
 * Checks when the floating hint icon is lit, where it is drawn and how long it lives. HintScene
 * sets up an item, a player, a camera and a template icon; on its first frame the hint makes its
 * own copy of the template in uiUse, so the tests step once before they look at it. Visibility
 * then depends on the player's distance, on what the line towards the player meets and on whether
 * the item is held.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/ES_Tags.h"
#include "game/hud/FloatingUINew.h"
#include "tests/support/headless_world.h"

namespace {

using engine::Vector3;

constexpr int kEstatico = 8;
constexpr int kCuerpo = 10;

// An item at the origin with its hint, the player on +z, a camera behind the item and the HUD.
struct HintScene {
  // iconStartsShown is set on the template before the first frame, and the copy starts from that
  // state.
  explicit HintScene(float distance, bool iconStartsShown) {
    w.world().layers().setName(kEstatico, ES_Tags::Estatico);
    w.world().layers().setName(kCuerpo, "Cuerpo");
    auto& camera = w.create("Camara");
    camera.tag = engine::Camera::mainCameraTag;
    camera.transform().setPosition({0, 0, -5});
    camera.addComponent<engine::Camera>();
    auto& canvasObject = w.create("HUD");
    canvasObject.tag = "Canvas";
    canvasObject.addComponent<engine::Canvas>();
    plantilla = &w.create("Plantilla", &canvasObject).addComponent<engine::Image>();
    plantilla->setEnabled(iconStartsShown);
    player = &w.create("Jugador");
    player->tag = ES_Tags::Jugador;
    player->setLayer(kCuerpo);
    player->transform().setPosition({0, 0, distance});
    player->addComponent<engine::SphereCollider>().radius = 0.3f;
    item = &w.create("Llave");
    hint = &item->addComponent<FloatingUINew>();
    hint->plantillaUI = plantilla;
    hint->d1 = 0;
    hint->d2 = 4;
    // A mask has one bit per layer: 8 and 10 give 256 + 1024 = 1280, so the line can meet both
    // walls and the player.
    hint->layerMask = (1 << kEstatico) | (1 << kCuerpo);
  }
  // Stands at z 0.5, between the item at 0 and a player at distance 1.
  void wall() {
    auto& go = w.create("Pared");
    go.setLayer(kEstatico);
    go.transform().setPosition({0, 0, 0.5f});
    go.addComponent<engine::BoxCollider>().size = {2, 2, 0.1f};
  }
  // uiUse is empty before the copy is made and after it is destroyed, so it is tested before use.
  bool shown() const { return hint->uiUse && hint->uiUse->enabled(); }

  casa::test::HeadlessWorld w;
  engine::Image* plantilla = nullptr;
  engine::GameObject* player = nullptr;
  engine::GameObject* item = nullptr;
  FloatingUINew* hint = nullptr;
};

TEST(FloatingUINew, ShowsOnlyInTheDistanceBandAndInClearSight) {
  struct Case {
    const char* name;
    float distance;
    bool wall, held, seesPlayer;
    bool startShown, shown;
  };
  // In every row but the last the icon starts in the opposite state to the expected one, so a hint
  // that did nothing would fail. With d2 at 4, a player 2 away is already too far.
  const Case cases[] = {
      {"in range and in sight", 1, false, false, true, false, true},
      {"too near", 0.15f, false, false, true, true, false},
      {"at half the far limit", 2, false, false, true, true, false},
      {"behind a wall", 1, true, false, true, true, false},
      {"held", 1, false, true, true, true, false},
      {"the line reaches nothing: unchanged", 1, false, false, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HintScene s(c.distance, c.startShown);
    if (c.wall) s.wall();
    // Leaves the player's layer out of the mask; with no wall there either, the line meets nothing
    // and the icon must stay as it was.
    if (!c.seesPlayer) s.hint->layerMask = 1 << kEstatico;
    s.w.step();
    ASSERT_TRUE(s.hint->uiUse);
    EXPECT_NE(s.hint->uiUse.get(), s.plantilla) << "a copy";
    EXPECT_EQ(s.hint->uiUse->transform().parent(), s.plantilla->transform().parent());
    // Comes after the first frame, when the copy exists; the frames that follow must not light it
    // again.
    if (c.held) s.hint->disableImage();
    s.w.step(3);
    EXPECT_EQ(s.shown(), c.shown);
    EXPECT_EQ(s.w.log().warningsAndErrors(), 0) << s.w.log().dump();
  }
}

TEST(FloatingUINew, FollowsTheObjectOnScreen) {
  HintScene s(1, false);
  s.w.step();
  const Vector3 expected = engine::Camera::main(s.w.world())->worldToScreenPoint({0, 0, 0});
  const Vector3 at = s.hint->uiUse->transform().position();
  EXPECT_NEAR(at.x, expected.x, 1e-3f);
  EXPECT_NEAR(at.y, expected.y, 1e-3f);
  s.item->transform().setPosition({0.5f, 0.25f, 0});
  s.w.step();
  const Vector3 moved = engine::Camera::main(s.w.world())->worldToScreenPoint({0.5f, 0.25f, 0});
  EXPECT_NEAR(s.hint->uiUse->transform().position().x, moved.x, 1e-3f);
  EXPECT_NEAR(s.hint->uiUse->transform().position().y, moved.y, 1e-3f);
}

TEST(FloatingUINew, IconGoesWithItsObject) {
  HintScene s(1, false);
  s.w.step(2);
  ASSERT_TRUE(s.shown());
  // No frame runs before the check, so the icon has to go out during the switch-off itself.
  s.item->setActive(false);
  EXPECT_FALSE(s.shown()) << "an object switched off leaves no icon lit";
  s.item->setActive(true);
  s.w.step();
  EXPECT_TRUE(s.shown());
  // Keeps a reference of its own, because the hint that holds uiUse is destroyed along with the
  // item.
  const engine::Ref<engine::Image> icon = s.hint->uiUse;
  s.w.world().destroy(*s.item);
  s.w.step();
  EXPECT_FALSE(icon);
}

TEST(FloatingUINew, MissingPlayerIsReportedAndNothingRuns) {
  HintScene s(1, false);
  // The tag goes before the first frame, so the hint never finds a player and makes no copy.
  s.player->tag = "Untagged";
  s.w.step(3);
  EXPECT_FALSE(s.hint->uiUse);
  EXPECT_TRUE(s.w.log().contains(engine::LogLevel::error, "FloatingUINew"));
}

}  // namespace
