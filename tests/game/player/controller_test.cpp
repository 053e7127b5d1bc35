/*
 * Drives the player's controller and footsteps on a flat floor and measures what comes out:
 * distance walked, capsule size, and the clips that were played. Each case builds its own rig,
 * lets it land, sets input or flags, and steps a fixed number of 0.02 s frames. Speeds are read as
 * the distance covered in one second, so the rig must be at a steady speed before the first
 * position is taken.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "game/core/ES_Tags.h"
#include "game/player/FP_CameraLook.h"
#include "game/player/FP_Controller.h"
#include "game/player/FP_FootSteps.h"
#include "game/player/FP_Input.h"
#include "tests/support/player_rig.h"

namespace {

using engine::Vector3;
using Clip = std::shared_ptr<engine::AudioClip>;

constexpr int kEstatico = casa::test::PlayerRig::kStaticLayer;
const auto makeClip = casa::test::makeTestClip;

// A desktop player on a floor; one physics step per frame.
struct Rig : casa::test::PlayerRig {
  // The capsule is 2 tall and centred on the player, so a spawn height of 1.1 starts the feet at
  // 0.1 and leaves a short drop to the floor.
  explicit Rig(Vector3 spawn = {0, 1.1f, 0}, const std::string& floorTag = ES_Tags::Suelo)
      : PlayerRig({.spawn = spawn, .floorTag = floorTag}) {}
};

TEST(FP_Controller, SpeedFollowsTheSnappedInputAndTheCrouch) {
  struct Case {
    const char* name;
    float horizontal, vertical;
    bool crouched;
    float valueOne, valueTwo;
    float velocityX, velocityZ;
  };
  // Straight input is scaled by valueTwo and diagonal input by valueOne, on a walking speed of 6.
  // The diagonal gives 0.7 x 6 x 0.8 = 3.36 on each axis, and 0.95 with 0.05 counts as a full 1
  // with 0, hence 6. A factor of zero stops the player altogether.
  const std::vector<Case> cases = {
      {"straight ahead", 0, 1, false, 0.8f, 1, 0, 6},
      {"almost straight snaps to straight", 0.95f, 0.05f, false, 0.8f, 1, 6, 0},
      {"diagonal takes the diagonal factor", 0.7f, 0.7f, false, 0.8f, 1, 3.36f, 3.36f},
      {"crouched", 0, 1, true, 0.8f, 1, 0, 2},
      {"factors left at zero", 0, 1, false, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.controller->valueOne = c.valueOne;
    rig.controller->valueTwo = c.valueTwo;
    rig.controller->crouch = c.crouched;
    rig.input().setAxis("Horizontal", c.horizontal);
    rig.input().setAxis("Vertical", c.vertical);
    rig.w.stepSeconds(1.0);  // lands, and the desktop input eases in
    const Vector3 from = rig.position();
    rig.w.stepSeconds(1.0);
    const Vector3 moved = rig.position() - from;
    EXPECT_NEAR(moved.x, c.velocityX, 0.05f);
    EXPECT_NEAR(moved.z, c.velocityZ, 0.05f);
    EXPECT_NEAR(moved.y, 0.0f, 0.01f);
  }
}

TEST(FP_Controller, CrouchEasesTheCapsuleDownAndBackUp) {
  Rig rig;
  // 25 frames are half a second, enough to land, so the feet height taken next is the resting one.
  rig.w.step(25);
  const float feet = rig.feet();
  rig.controller->ToggleCrouch();
  EXPECT_TRUE(rig.controller->crouch);
  rig.w.step();  // eases at 7 per second: 14 % of the way in a 0.02 s frame
  // The height goes from 2 towards 1 and the centre from 0 towards -0.5, both by the same 14 %.
  // The bottom stays put: -0.07 - 1.86 / 2 = -1. Easing the two at different rates would lift the
  // feet or push them into the floor.
  EXPECT_NEAR(rig.capsule->height, 1.86f, 1e-4f);
  EXPECT_NEAR(rig.capsule->center.y, -0.07f, 1e-4f);
  rig.w.stepSeconds(1.0);
  EXPECT_NEAR(rig.capsule->height, 1.0f, 1e-3f);
  EXPECT_NEAR(rig.capsule->center.y, -0.5f, 1e-3f);
  EXPECT_NEAR(rig.feet(), feet, 0.02f) << "the capsule shrinks towards the feet";

  rig.input().tapKey(engine::KeyCode::leftControl);
  rig.w.step();
  EXPECT_FALSE(rig.controller->crouch) << "the desktop key toggles the flag";
  // Standing up eases from the low end at the same rate: 1 + 0.14 = 1.14.
  EXPECT_NEAR(rig.capsule->height, 1.14f, 1e-3f);
  rig.w.stepSeconds(1.0);
  EXPECT_NEAR(rig.capsule->height, 2.0f, 1e-3f);
  EXPECT_NEAR(rig.feet(), feet, 0.02f);
}

TEST(FP_Controller, StandingUpNeedsRoomUnderAStaticCeiling) {
  struct Case {
    const char* name;
    int layer;
    bool canStand;
  };
  // Both ceilings hang at the same height, so only the layer decides whether there is room to
  // stand.
  const std::vector<Case> cases = {
      {"static ceiling", kEstatico, false},
      {"ceiling on another layer", 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.w.step(25);
    rig.controller->ToggleCrouch();
    rig.w.stepSeconds(1.0);
    // Crouched, the capsule ends about 1.1 above the floor; standing it would reach 2.1.
    rig.ceiling(1.3f, c.layer);
    rig.w.step();
    EXPECT_EQ(rig.controller->CanStand(), c.canStand);
    rig.controller->ToggleCrouch();
    EXPECT_EQ(rig.controller->crouch, !c.canStand) << "the crouch button stands only with room";
  }

  Rig rig;
  rig.w.step(25);
  rig.controller->ToggleCrouch();
  rig.w.stepSeconds(1.0);
  auto& ceiling = rig.ceiling(1.3f, kEstatico);
  // Clearing the flag directly skips the room check in ToggleCrouch, so here the capsule's own
  // growth has to be held back by the ceiling.
  rig.controller->crouch = false;
  rig.w.stepSeconds(1.0);
  EXPECT_NEAR(rig.capsule->height, 1.0f, 1e-3f) << "no head-room: the capsule stays low";
  rig.w.world().destroy(ceiling);
  // At 14 % of the remaining way per frame, two frames bring the height to about 1.26. The bounds
  // below leave room for a frame's delay but not for a jump to full height.
  rig.w.step(2);
  EXPECT_GT(rig.capsule->height, 1.05f);
  EXPECT_LT(rig.capsule->height, 1.5f) << "it grows over a few frames";

  rig.controller->crouch = true;
  rig.w.stepSeconds(1.0);
  // Unlike the toggle, this restores the full capsule without easing, so it is checked before
  // another frame runs.
  rig.controller->Cancel_Crouch();
  EXPECT_FALSE(rig.controller->crouch);
  EXPECT_EQ(rig.capsule->height, 2.0f) << "at once";
  EXPECT_EQ(rig.capsule->center, Vector3::zero());
}

TEST(FP_Controller, LandingSoundOnlyAfterARealFall) {
  struct Case {
    const char* name;
    Vector3 spawn;
    bool landing;
  };
  // A short drop onto the floor at spawn must stay silent. The last case does the same away from
  // the origin, so a fall measured from the world's zero point instead of the player's own height
  // or position would show up.
  const std::vector<Case> cases = {
      {"fall of four units", {0, 5, 0}, true},
      {"set down on the floor", {0, 1.2f, 0}, false},
      {"set down far from the world's origin", {10, 1.2f, 10}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig(c.spawn);
    rig.steps->landSound = makeClip("land");
    rig.w.stepSeconds(1.5);
    EXPECT_TRUE(rig.controller->IsGrounded());
    EXPECT_EQ(rig.heard(rig.steps->landSound), c.landing);
  }
}

TEST(FP_Controller, FrozenInMidAirUntilControlReturns) {
  Rig rig({0, 5, 0});
  // The player is already falling when control is taken away, so the freeze has to stop a movement
  // under way.
  rig.w.step(5);
  rig.controller->canControl = false;
  const Vector3 frozen = rig.position();
  rig.w.stepSeconds(1.0);
  EXPECT_EQ(rig.position(), frozen) << "no gravity while frozen";
  rig.controller->canControl = true;
  rig.w.step(5);
  EXPECT_LT(rig.position().y, frozen.y - 0.05f);
}

TEST(FP_FootSteps, WalkingPlaysTheSetOfTheFloorsTag) {
  struct Case {
    const char* name;
    std::string floorTag;
    // Index into both the clip lists and the footstep sets below, which are filled in the same
    // order.
    int set;  // -1: none matches
  };
  const std::vector<Case> cases = {
      {"floor", ES_Tags::Suelo, 0},
      {"stairs", ES_Tags::Escalera, 1},
      {"a surface with no set", ES_Tags::Estatico, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig({0, 1.1f, 0}, c.floorTag);
    const std::vector<std::vector<Clip>> sets = {
        {makeClip("suelo0"), makeClip("suelo1"), makeClip("suelo2")},
        {makeClip("escalera0"), makeClip("escalera1")}};
    rig.steps->footsteps.resize(2);
    rig.steps->footsteps[0].SurfaceTag = ES_Tags::Suelo;
    rig.steps->footsteps[0].stepSounds = sets[0];
    rig.steps->footsteps[1].SurfaceTag = ES_Tags::Escalera;
    rig.steps->footsteps[1].stepSounds = sets[1];
    rig.input().setAxis("Vertical", 1);

    // The source can be looked up only after this frame.
    rig.w.step();  // the sources come with the start steps
    auto* source = rig.player->getComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    std::vector<Clip> heard;
    // 150 frames are 3 seconds, about seven steps at one per 0.4 s. A step is noticed by the
    // change of clip, which works because the same clip is not played twice running.
    for (int frame = 0; frame < 150; ++frame) {
      rig.w.step();
      if (source->clip && (heard.empty() || heard.back() != source->clip))
        heard.push_back(source->clip);
    }
    // With no set for the floor's tag, the source must never have been given a clip.
    if (c.set < 0) {
      EXPECT_TRUE(heard.empty());
      continue;
    }
    EXPECT_GE(heard.size(), 4u) << "about one step every 0.4 s at walking speed";
    const auto& own = sets[static_cast<std::size_t>(c.set)];
    for (const Clip& clip : heard)
      EXPECT_NE(std::find(own.begin(), own.end(), clip), own.end()) << clip->name;
  }
}

TEST(FP_FootSteps, NeverTheSameClipTwiceInARowAndTheFirstAfterALandingRepeats) {
  Rig rig;
  // A fixed seed makes the sequence of random picks the same on each run.
  rig.w.world().random().seed(7);
  rig.w.step(25);
  Footsteps set;
  set.SurfaceTag = ES_Tags::Suelo;
  set.stepSounds = {makeClip("a"), makeClip("b"), makeClip("c")};
  rig.steps->footsteps = {set, Footsteps{}};  // the second set is empty and matches nothing
  // The empty set carries the floor's tag too, so it differs from the first only in having no
  // sounds. The clips must still come from the first set, and the many calls below may log one
  // error between them.
  rig.steps->footsteps[1].SurfaceTag = ES_Tags::Suelo;
  auto& source = *rig.player->getComponent<engine::AudioSource>();
  // Starts null, so the first clip passes the comparison and each later one is compared with the
  // clip before it.
  Clip last;
  for (int i = 0; i < 30; ++i) {
    rig.steps->PlayFootstepSounds(source);
    ASSERT_TRUE(source.clip);
    EXPECT_NE(source.clip, last);
    last = source.clip;
  }
  // The reset plays the last clip again rather than picking a new one, the one case where a repeat
  // is expected.
  rig.steps->ResetFootstepSounds(source);
  EXPECT_EQ(source.clip, last);
  EXPECT_EQ(rig.w.log().count(engine::LogLevel::error), 1) << "the empty set is told once";
}

}  // namespace
