/*
 * Passes clicks on to the chest and dims the button's image when the game state reports all skins
 * unlocked. The check runs at start and on each notice from the skin viewer, until it first
 * succeeds.
 */
#include "game/menu/UI_Boton_Cofre.h"

#include "engine/math/color.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/menu/SC_Cofre.h"
#include "game/menu/UI_VisualizadorSkins.h"

CASA_REFLECT(UI_Boton_Cofre, "UI_Boton_Cofre") {
  t.field("cofre", &UI_Boton_Cofre::cofre);
  t.field("visualizadorSkins", &UI_Boton_Cofre::visualizadorSkins);
  t.field("boton", &UI_Boton_Cofre::boton);
}

void UI_Boton_Cofre::start() {
  if (!visualizadorSkins) return;
  // The callback holds a Ref instead of a bare this, so a notice arriving after the button is gone
  // does nothing.
  visualizadorSkins->visualizador_Skins_Aplicar_Cambios.add(
      [self = engine::Ref<UI_Boton_Cofre>(this)] {
        if (self) self->Consultar_TodasLasSkins();
      });
  Consultar_TodasLasSkins();
}

void UI_Boton_Cofre::onPointerClick(const engine::PointerEventData&) {
  if (cofre) cofre->Activar();
}

void UI_Boton_Cofre::Consultar_TodasLasSkins() {
  if (todasLasSkinsDesbloqueadas) return;
  auto* estado = ES_EstadoJuego::estadoJuego.get();
  if (!estado || !estado->DatosControlador().Consultar_Todas_Las_Skins_Desbloqueadas()) return;
  todasLasSkinsDesbloqueadas = true;
  // Nothing is left to win.
  if (boton) boton->color = engine::Color(0.3f, 0.3f, 0.3f, 1);
}
