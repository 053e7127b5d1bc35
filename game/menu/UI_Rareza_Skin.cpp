/*
 * Switches each star by comparing its index with the rarity: 3 lights indices 0, 1 and 2.
 */
#include "game/menu/UI_Rareza_Skin.h"

#include <cstddef>

CASA_REFLECT(UI_Rareza_Skin, "UI_Rareza_Skin") {
  t.field("estrellas", &UI_Rareza_Skin::estrellas);
  t.op("AsignarRareza", &UI_Rareza_Skin::AsignarRareza);
}

void UI_Rareza_Skin::AsignarRareza(int rareza) {
  for (std::size_t i = 0; i < estrellas.size(); ++i)
    if (estrellas[i]) estrellas[i]->setEnabled(static_cast<int>(i) < rareza);
}
