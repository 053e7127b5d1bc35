#include "game/interaction/EC_Collider.h"

CASA_REFLECT(EC_Collider, "EC_Collider") {}
