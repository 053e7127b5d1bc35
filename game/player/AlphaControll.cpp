/*
 * Registers the stick's two opacities by name for reflection.
 */
#include "game/player/AlphaControll.h"

CASA_REFLECT(AlphaControll, "AlphaControll") {
  t.field("idleAlpha", &AlphaControll::idleAlpha);
  t.field("pressedAlpha", &AlphaControll::pressedAlpha);
}
