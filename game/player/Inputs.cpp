/*
 * Registers the references to the on-screen controls by name; the includes supply the full types
 * that the header only declares ahead.
 */
#include "game/player/Inputs.h"

#include "game/player/FP_Button.h"
#include "game/player/FP_Joystick.h"
#include "game/player/FP_Lookpad.h"

CASA_REFLECT(Inputs, "Inputs") {
  t.field("moveJoystick", &Inputs::moveJoystick);
  t.field("lookPad", &Inputs::lookPad);
  t.field("runButton", &Inputs::runButton);
  t.field("jumpButton", &Inputs::jumpButton);
  t.field("crouchButton", &Inputs::crouchButton);
  t.field("shotButton", &Inputs::shotButton);
  t.field("reloadButton", &Inputs::reloadButton);
}
