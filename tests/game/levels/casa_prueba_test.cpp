/*
 * Drives a level with simulated keys, mouse moves and touches, and reads back positions, view,
 * sounds and component state. Casa adds to LevelPlayer a record of the clips heard on the way. The
 * usual round is to walk to a point, aim with lookAt, tap a key and step the world long enough for
 * the result. Each test loads the level anew and ends by checking that no warning or error was
 * logged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_DoorAnim.h"
#include "game/interaction/IT_Puerta.h"
#include "game/interaction/IT_Recogible.h"
#include "game/interaction/OJ_ParaTirar.h"
#include "game/player/FP_Controller.h"
#include "game/player/FP_FootSteps.h"
#include "game/player/FP_Input.h"
#include "game/player/FP_Joystick.h"
#include "game/player/JG_Vision.h"
#include "tests/support/level_player.h"

// The first playable level, played through the keys, the mouse and the touch controls only.
namespace {

using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;
using Clip = std::shared_ptr<engine::AudioClip>;

// The level with an ear on the player's sources: every clip started there is kept.
struct Casa : casa::test::LevelPlayer {
  std::vector<Clip> heard;

  // Sees just what is playing at the moment of the call, so it has to run again and again during a
  // walk. A clip is compared with the last one kept, so one sound lasting many frames is entered
  // once.
  void listen() {
    for (engine::AudioSource* s : player->getComponents<engine::AudioSource>())
      if (s->clip && s->isPlaying() && (heard.empty() || heard.back() != s->clip))
        heard.push_back(s->clip);
  }
  // Passes listen as the callback of walkTo, which is how steps made on the way get into heard.
  // The result is false when the point is not reached, as in front of a closed door.
  bool walk(Vector3 to, float radius = 0.25f) {
    return walkTo(to, radius, 15.0, [this] { listen(); });
  }
  // The clips of the footstep set for a surface tag.
  std::set<Clip> steps(const std::string& tag) const {
    const auto* set = player->getComponent<FP_FootSteps>();
    for (const auto& f : set->footsteps)
      if (f.SurfaceTag == tag) return {f.stepSounds.begin(), f.stepSounds.end()};
    // An unknown tag gives an empty set; heardFrom then counts 0 and the check on the steps fails.
    return {};
  }
  int heardFrom(const std::set<Clip>& clips) const {
    return static_cast<int>(
        std::count_if(heard.begin(), heard.end(), [&](const Clip& c) { return clips.count(c); }));
  }
  // Degrees about the vertical, from -180 to 180: 0 looks along +z, 90 along +x. Compare two
  // values through angleGap, because they jump by 360 where the range ends.
  float yaw() const {
    const Vector3 f = player->transform().forward();
    return std::atan2(f.x, f.z) * 57.29578f;
  }
  // The named object must exist and carry a T, since the component is dereferenced.
  template <class T>
  T& get(const std::string& name) {
    engine::GameObject* o = w.world().find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o->getComponent<T>();
  }
};

// Smallest turn between two headings, from 0 to 180 and without a sign. For 170 and -170 the
// difference of 340 folds to 20.
float angleGap(float a, float b) {
  float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180.0f ? 360.0f - d : d;
}

TEST(CasaPruebaJugando, WalksByKeysAndStickTurnsByQEMouseAndPadAndStepsAreHeard) {
  Casa c;
  ASSERT_TRUE(c.load("casa_prueba"));
  EXPECT_FALSE(c.fpInput->UseMobileInput) << "the desktop's keys and mouse";
  const Vector3 start = c.position();

  c.input().keyDown(KeyCode::w);
  for (int i = 0; i < 60; ++i) {
    c.w.step();
    c.listen();
  }
  c.input().keyUp(KeyCode::w);
  c.w.step(20);
  const Vector3 walked = c.position() - start;
  EXPECT_GT(walked.z, 2.5f) << "W walks ahead at the level's pace";
  EXPECT_NEAR(walked.x, 0, 0.05f);
  EXPECT_GE(c.heardFrom(c.steps("Suelo")), 2) << "footsteps on the floor";

  const float before = c.yaw();
  c.tap(KeyCode::q);
  c.w.stepSeconds(0.6);
  EXPECT_LT(angleGap(c.yaw(), before + 180), 1.0f) << "Q turns half round";
  c.tap(KeyCode::e);
  c.w.stepSeconds(0.6);
  EXPECT_LT(angleGap(c.yaw(), before), 1.0f) << "E turns back";

  c.input().mouseMotion({200, 0});
  c.w.step(30);
  EXPECT_GT(angleGap(c.yaw(), before), 20.0f) << "the mouse turns the body";
  // Faces +z again, so that pulling the stick back shows as a falling z below.
  ASSERT_TRUE(c.lookAt(c.camera->position() + Vector3{0, 0, 1}));

  // The touch stick, once the input is set to the mobile controls.
  c.fpInput->UseMobileInput = true;
  auto* stick = c.w.world().findObjectOfType<FP_Joystick>();
  ASSERT_NE(stick, nullptr);
  const Vector3 at = stick->transform().position();
  // The stick's transform position serves as its screen position, so the finger lands on it before
  // being dragged down by 120 in two moves.
  const Vector2 centre{at.x, at.y};
  const Vector3 from = c.position();
  c.input().press(0, centre);
  c.input().dragPath(0, std::vector<Vector2>{centre + Vector2(0, -50), centre + Vector2(0, -120)});
  c.w.stepSeconds(0.5);
  c.input().release(0);
  c.w.stepSeconds(0.5);
  EXPECT_LT(c.position().z - from.z, -0.8f) << "the stick pulled back walks backwards";

  // A finger dragged across the look pad turns the body.
  const auto& screen = engine::Screen::of(c.w.world());
  // Three quarters across and half the height: (960, 360) on a screen of 1280 by 720. The finger
  // then moves 120 sideways in three parts.
  const Vector2 pad{screen.width() * 0.75f, screen.height() * 0.5f};
  const float facing = c.yaw();
  c.input().press(1, pad);
  c.input().dragPath(
      1, std::vector<Vector2>{pad + Vector2(40, 0), pad + Vector2(80, 0), pad + Vector2(120, 0)});
  c.w.step(6);
  c.input().release(1);
  c.w.step(20);
  EXPECT_GT(angleGap(c.yaw(), facing), 10.0f) << "the look pad turns the body";
  EXPECT_EQ(c.w.log().warningsAndErrors(), 0) << c.w.log().dump();
}

TEST(CasaPruebaJugando, FOpensTheKitchenDoorThePlayerWalksThroughAndClimbsTheStairs) {
  Casa c;
  ASSERT_TRUE(c.load("casa_prueba"));
  auto& door = c.get<IT_Puerta>("Puerta Cocina");
  ASSERT_TRUE(c.walk({0, 0, 2.8f}));
  ASSERT_TRUE(c.lookAt({0, 1.4f, 4}));
  EXPECT_EQ(c.vision->ElementoEnVista.get(), &door);
  EXPECT_FALSE(c.walk({0, 0, 5.5f})) << "the closed door blocks the way";
  EXPECT_LT(c.position().z, 4.0f);

  // The blocked walk has moved the player, so the door is aimed at again before F.
  ASSERT_TRUE(c.lookAt({0, 1.4f, 4}));
  c.tap(KeyCode::f);
  EXPECT_TRUE(door._abierta) << "F opens what is in view";
  // _abierta changes with the key press; the wait gives the door time to swing out of the way
  // before the walk.
  c.w.stepSeconds(3.6);
  ASSERT_TRUE(c.walk({0, 0, 5.5f})) << "through the open doorway";

  // Up the stair to the landing, to steps of wood.
  c.heard.clear();
  // Measured before the climb, so the heights below are relative: 0.9 up on the landing and 0
  // again after coming down.
  const float floor = c.feet();
  ASSERT_TRUE(c.walk({2.5f, 0, 7.0f}));
  ASSERT_TRUE(c.walk({2.5f, 0, 10.8f}, 0.4f));
  EXPECT_NEAR(c.feet() - floor, 0.9f, 0.02f) << "on the landing";
  auto& jammed = c.get<IT_Puerta>("Puerta Atascada");
  ASSERT_TRUE(c.walk({2.5f, 0, 11.2f}));
  ASSERT_TRUE(c.lookAt({2.5f, 2.0f, 12}));
  c.tap(KeyCode::f);
  c.w.stepSeconds(0.3);
  EXPECT_EQ(c.get<engine::Text>("Texto").text, "La puerta está atascada.")
      << "the jammed door speaks";
  EXPECT_FALSE(jammed._abierta);
  ASSERT_TRUE(c.walk({2.5f, 0, 7.0f})) << "and down again";
  EXPECT_NEAR(c.feet(), floor, 0.02f);
  // heard was emptied before the climb, so this covers the stair in both directions.
  EXPECT_GE(c.heardFrom(c.steps("Escalera")), 1) << "steps on the stair";
  EXPECT_EQ(c.w.log().warningsAndErrors(), 0) << c.w.log().dump();
}

TEST(CasaPruebaJugando, FPicksUpTheItemInViewAndZThrowsItAlongTheView) {
  Casa c;
  ASSERT_TRUE(c.load("casa_prueba"));
  OJ_ParaTirar* item = nullptr;  // one that the start placed in the hall
  for (auto* i : c.w.world().findObjectsOfType<OJ_ParaTirar>()) {
    const engine::Transform* spot = i->transform().parent();
    // rfind at position 0 tests for a prefix. An item without a spot has no parent and is passed
    // over; of several matches the last one stays.
    if (spot && spot->gameObject().name.rfind("Lugar Entrada", 0) == 0) item = i;
  }
  ASSERT_NE(item, nullptr) << "the level's seed puts a throwable in the hall";

  const Vector3 at = item->transform().position();
  // Stops 1.2 short of the item on the player's side. With the item at (2, 0, 0) and the player at
  // the origin, away is (-2, 0, 0) and the goal (0.8, 0, 0). The height is dropped first, or it
  // would take up part of the 1.2.
  Vector3 away = c.position() - at;
  away.y = 0;
  ASSERT_TRUE(c.walk(at + away.normalized() * 1.2f));
  ASSERT_TRUE(c.lookAt(at));
  EXPECT_EQ(c.vision->ElementoEnVista.get(), item);
  c.tap(KeyCode::f);
  ASSERT_TRUE(IT_Cartera::cartera);
  EXPECT_EQ(IT_Cartera::cartera->ElementoEnCartera(), item) << "F takes it in hand";

  // Towards the middle of the hall, a little up.
  ASSERT_TRUE(c.lookAt({-2, 2.2f, -2}));
  // View and eye are kept from before the throw. The dot product below counts just the part of the
  // flight along the view, so the hand's offset to the side adds nothing.
  const Vector3 view = c.facing();
  const Vector3 eye = c.camera->position();
  c.tap(KeyCode::z);
  EXPECT_EQ(IT_Cartera::cartera->ElementoEnCartera(), nullptr) << "Z lets go of it";
  c.w.stepSeconds(0.2);
  const Vector3 flight = item->transform().position() - eye;
  EXPECT_GT(Vector3::dot(flight, view), 1.0f) << "thrown along the view";
  c.w.stepSeconds(2.0);
  EXPECT_FALSE(item->Cayendo()) << "it landed";
  EXPECT_LT(item->transform().position().y, 0.4f) << "on the floor";
  EXPECT_GT((item->transform().position() - at).magnitude(), 2.0f);
  EXPECT_EQ(c.w.log().warningsAndErrors(), 0) << c.w.log().dump();
}

// The key from the kitchen table opens the closet in the bedroom; the chest's drawer brings out
// the diskette; the key thrown down is heard by the enemy.
TEST(CasaPruebaJugando, TheKeyFromTheTableOpensTheClosetAndTheDrawerShowsTheDiskette) {
  Casa c;
  ASSERT_TRUE(c.load("casa_prueba"));
  auto& key = c.get<IT_Recogible>("Llave");
  const engine::Transform* spot = key.transform().parent();
  ASSERT_TRUE(spot && spot->gameObject().name == "Lugar Mesa") << "the level's seed";

  ASSERT_TRUE(c.walk({0, 0, 2.8f}));
  ASSERT_TRUE(c.lookAt({0, 1.4f, 4}));
  c.tap(KeyCode::f);
  c.w.stepSeconds(3.6);
  // Goes straight on through the doorway at x = 0 first; the turn towards the table comes after
  // it.
  ASSERT_TRUE(c.walk({0, 0, 6.0f}));
  ASSERT_TRUE(c.walk({-2, 0, 7.7f}));
  ASSERT_TRUE(c.lookAt(key.transform().position()));
  c.tap(KeyCode::f);
  EXPECT_EQ(IT_Cartera::cartera->ElementoEnCartera(), &key);

  // Back to the hall, through the bedroom's animated door.
  ASSERT_TRUE(c.walk({0, 0, 5.0f}));
  ASSERT_TRUE(c.walk({0, 0, 2.0f}));
  ASSERT_TRUE(c.walk({2.9f, 0, 0}));
  auto& bedroom = c.get<IT_DoorAnim>("Puerta Dormitorio");
  ASSERT_TRUE(c.lookAt({4, 1.4f, 0}));
  EXPECT_EQ(c.vision->ElementoEnVista.get(), &bedroom);
  c.tap(KeyCode::f);
  c.w.stepSeconds(2);
  // The test reads the angle the animation has given the transform, 90 about axis 1, after 2 s for
  // it to play.
  EXPECT_NEAR(IT_Puerta::AnguloEnEje(bedroom.transform(), 1), 90, 1e-3);
  ASSERT_TRUE(c.walk({7, 0, 0}));

  // The closet opens to the key in hand, which stays there.
  auto& closet = c.get<IT_Puerta>("Puerta Armario");
  ASSERT_TRUE(c.walk({8.9f, 0, 0}));
  ASSERT_TRUE(c.lookAt({10, 1.4f, 0}));
  EXPECT_EQ(c.vision->ElementoEnVista.get(), &closet);
  c.tap(KeyCode::f);
  EXPECT_TRUE(closet._abierta);
  // Read before the wait: the obstacle goes off with the opening itself, not at the end of the
  // swing.
  EXPECT_FALSE(closet.navMeshObstacle->enabled());
  EXPECT_EQ(IT_Cartera::cartera->ElementoEnCartera(), &key);
  c.w.stepSeconds(3.6);
  ASSERT_TRUE(c.walk({11, 0, 0})) << "into the closet";

  // The key thrown down lands and the enemy hears it.
  ASSERT_TRUE(c.lookAt({11.5f, 0.5f, 0.5f}));
  c.tap(KeyCode::z);
  EXPECT_EQ(IT_Cartera::cartera->ElementoEnCartera(), nullptr);
  c.w.stepSeconds(2);
  EXPECT_FALSE(key.Cayendo()) << "it reached a floor";
  // Exactly one entry: at this point the doors and the walk have left no further noise in the
  // list.
  EXPECT_EQ(c.get<EN_Enemigo>("Enemigo").RuidosOidos().size(), 1u);

  // The drawer of the chest by the bedroom's north wall.
  IT_Recogible* diskette = nullptr;
  for (auto* i : c.w.world().findObjectsOfType<IT_Recogible>(true))
    if (i->name() == "Disquete") diskette = i;
  ASSERT_TRUE(diskette && !diskette->gameObject().activeSelf());
  ASSERT_TRUE(c.walk({8.5f, 0, 0}));
  ASSERT_TRUE(c.walk({7, 0, 2.3f}));
  ASSERT_TRUE(c.lookAt({7, 0.6f, 3.37f}));
  c.tap(KeyCode::f);
  EXPECT_TRUE(diskette->gameObject().activeSelf()) << "F on the drawer brings it out";
  EXPECT_EQ(c.w.log().warningsAndErrors(), 0) << c.w.log().dump();
}

}  // namespace
