#include "game/interaction/CD_Teletransportar.h"

CASA_REFLECT(CD_Teletransportar, "CD_Teletransportar") {}
