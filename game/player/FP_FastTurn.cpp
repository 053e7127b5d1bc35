/*
 * Carries out quick turns in two steps: a tap stores a target rotation and raises the flag, and
 * update then rotates towards the target until it is reached. The flag is static, so it is shared
 * by all instances and outlives a scene, which is why a scene load clears it.
 */
#include "game/player/FP_FastTurn.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"

namespace {
// Marks a world whose scene loads already clear the running-turn flag.
struct FastTurnReset : engine::Service {};
}  // namespace

CASA_REFLECT(FP_FastTurn, "FP_FastTurn") {
  t.field("turnSpeed", &FP_FastTurn::turnSpeed);
  t.field("turnAngle", &FP_FastTurn::turnAngle);
  t.field("leftTurn", &FP_FastTurn::leftTurn);
  t.field("rightTurn", &FP_FastTurn::rightTurn);
  t.op("LeftTurn", &FP_FastTurn::LeftTurn);
  t.op("RightTurn", &FP_FastTurn::RightTurn);
}

void FP_FastTurn::awake() {
  engine::World& w = world();
  // The marker service makes this run once per world; otherwise each new instance would add
  // another handler.
  if (w.findService<FastTurnReset>()) return;
  w.addService(std::make_unique<FastTurnReset>());
  w.sceneLoaded.add([](engine::Scene&) { turn = false; });
}

void FP_FastTurn::start() {
  jugador = &transform();
  // Starting at the target means nothing turns before the first tap.
  targetRotation = transform().rotation();
  Bind(leftTurn, &FP_FastTurn::LeftTurn, leftListener);
  Bind(rightTurn, &FP_FastTurn::RightTurn, rightListener);
}

void FP_FastTurn::Bind(const engine::Ref<engine::Button>& button, void (FP_FastTurn::*action)(),
                       int& id) {
  if (!button) return;
  // The button may outlive this component: the listener checks that it is still there.
  engine::Ref<FP_FastTurn> self = this;
  id = button->onClick.addListener([self, action] {
    if (FP_FastTurn* t = self.get()) (t->*action)();
  });
}

void FP_FastTurn::onDestroy() {
  if (leftTurn) leftTurn->onClick.removeListener(leftListener);
  if (rightTurn) rightTurn->onClick.removeListener(rightListener);
}

void FP_FastTurn::LeftTurn() { TurnBy(turnAngle); }

void FP_FastTurn::RightTurn() { TurnBy(-turnAngle); }

void FP_FastTurn::TurnBy(float degrees) {
  const engine::Transform& t = transform();
  // Measured from the present rotation, so a tap during a turn sets a new target from there and
  // does not add to the old one.
  targetRotation = engine::Quaternion::angleAxis(degrees, t.up()) * t.rotation();
  turn = true;
}

void FP_FastTurn::update() {
  const auto& input = engine::Input::of(world());
  if (input.getKeyDown(engine::KeyCode::q))
    LeftTurn();
  else if (input.getKeyDown(engine::KeyCode::e))
    RightTurn();
  engine::Transform& t = jugador ? *jugador : transform();
  if (t.rotation() == targetRotation) {
    turn = false;
  } else if (turn) {
    // At turnSpeed 5.5 and a 0.02 s frame the step is 11 degrees, so 180 degrees take 17 frames.
    const float step = turnSpeed * 100.0f * time().deltaTime();
    t.setRotation(engine::Quaternion::rotateTowards(t.rotation(), targetRotation, step));
  }
}
