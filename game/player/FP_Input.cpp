/*
 * Answers gameplay's questions about movement, look and actions by asking the matching on-screen
 * control. Nothing is cached, so each call gives the control's state at that moment.
 */
#include "game/player/FP_Input.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/player/FP_Button.h"
#include "game/player/FP_Joystick.h"
#include "game/player/FP_Lookpad.h"

CASA_REFLECT(FP_Input, "FP_Input") {
  t.field("UseMobileInput", &FP_Input::UseMobileInput);
  t.field("mobileInputs", &FP_Input::mobileInputs);
}

// The stick is the one control whose absence is logged; the others fall back to zero or false in
// silence.
engine::Vector3 FP_Input::MoveInput() const {
  if (const auto& stick = mobileInputs.moveJoystick) return stick->MoveInput();
  logErrorOnce("joystick", "mobileInputs.moveJoystick is not set; the player does not walk");
  return engine::Vector3::zero();
}

// Already the movement of one frame, not a rate, so a caller must not scale it by the frame time
// again.
engine::Vector2 FP_Input::LookInput() const {
  const auto& pad = mobileInputs.lookPad;
  return pad ? pad->LookInput() : engine::Vector2::zero();
}

engine::Vector2 FP_Input::ShotInput() const {
  const auto& button = mobileInputs.shotButton;
  return button ? button->MoveDelta() : engine::Vector2::zero();
}

bool FP_Input::Shoot() const {
  const auto& button = mobileInputs.shotButton;
  return button && button->IsHeld();
}

bool FP_Input::Run() const {
  const auto& button = mobileInputs.runButton;
  return button && button->IsHeld();
}

// Crouch follows the button's toggle and Reload its release, while Shoot, Run and Jump follow
// IsHeld.
bool FP_Input::Crouch() const {
  const auto& button = mobileInputs.crouchButton;
  return button && button->IsToggled();
}

bool FP_Input::Reload() const {
  const auto& button = mobileInputs.reloadButton;
  return button && button->IsReleased();
}

bool FP_Input::Jump() const {
  const auto& button = mobileInputs.jumpButton;
  return button && button->IsHeld();
}
