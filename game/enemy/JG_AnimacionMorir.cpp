#include "game/enemy/JG_AnimacionMorir.h"

CASA_REFLECT(JG_AnimacionMorir, "JG_AnimacionMorir") {
  t.op("Reproducir", &JG_AnimacionMorir::Reproducir);
}

void JG_AnimacionMorir::Reproducir() {}
