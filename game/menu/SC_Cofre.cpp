/*
 * Plays the chest from the end of the video to the prize. The start swaps cameras, remembers and
 * hides two menu panels, and launches one routine that counts taps, opens the chest and asks the
 * chest system for a skin. `activo` stays true after the prize is shown, so `Desactivar` has to
 * run before another chest can start; it also puts the cameras and panels back.
 */
#include "game/menu/SC_Cofre.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/menu/SC_SistemaCofre.h"
#include "game/menu/UI_Usar.h"
#include "game/menu/UI_VisualizadorSkins.h"
#include "game/save/ES_Skin_Ganada.h"

CASA_REFLECT(SC_Cofre, "SC_Cofre") {
  t.field("animatorCofre", &SC_Cofre::animatorCofre);
  t.field("animatorCamaraCofre", &SC_Cofre::animatorCamaraCofre);
  t.field("visualizador_Skins", &SC_Cofre::visualizador_Skins);
  t.field("sistema_Cofre", &SC_Cofre::sistema_Cofre);
  t.field("canvas_Group_Inicio", &SC_Cofre::canvas_Group_Inicio);
  t.field("canvas_Group_Tienda", &SC_Cofre::canvas_Group_Tienda);
  t.field("camaraMenu", &SC_Cofre::camaraMenu);
  t.field("camaraAnimacion", &SC_Cofre::camaraAnimacion);
  t.field("botonUsar", &SC_Cofre::botonUsar);
  t.field("triggerToque", &SC_Cofre::triggerToque);
  t.field("triggerAbrir", &SC_Cofre::triggerAbrir);
  t.field("triggerCamara", &SC_Cofre::triggerCamara);
  t.op("VideoRecompensadoCerrado", &SC_Cofre::VideoRecompensadoCerrado);
  t.op("Desactivar", &SC_Cofre::Desactivar);
  t.op("Activar", &SC_Cofre::Activar);
}

namespace {

void Ocultar(engine::CanvasGroup* grupo) {
  if (!grupo) return;
  // Alpha alone would leave an invisible panel that still catches taps, so both values are
  // changed.
  grupo->alpha = 0;
  grupo->blocksRaycasts = false;
}

}  // namespace

void SC_Cofre::Camaras(bool cofre) {
  if (camaraAnimacion) camaraAnimacion->setActive(cofre);
  if (camaraMenu) camaraMenu->setActive(!cofre);
}

void SC_Cofre::VideoRecompensadoCerrado(bool) {
  // A second start would record the hidden panels, with alpha 0, as the state to restore, and
  // closing would then leave them invisible.
  if (activo) return;
  // Puts the animator back to its initial state, since an earlier sequence may have left the chest
  // open.
  if (animatorCofre) animatorCofre->rebind();
  Camaras(true);
  // Each panel gets back what it had, so the chest never leaves two screens showing.
  if (canvas_Group_Inicio)
    inicioAntes = {canvas_Group_Inicio->alpha, canvas_Group_Inicio->blocksRaycasts};
  if (canvas_Group_Tienda)
    tiendaAntes = {canvas_Group_Tienda->alpha, canvas_Group_Tienda->blocksRaycasts};
  Ocultar(canvas_Group_Inicio.get());
  Ocultar(canvas_Group_Tienda.get());
  startRoutine(ContarToques());
}

void SC_Cofre::Desactivar() {
  // Without a start there is no recorded state, and the defaults would overwrite the panels' own
  // values.
  if (!activo) return;
  // Closing before the draw stops the routine, so no skin is won; after the draw the skin is
  // already unlocked and stays so.
  stopAllRoutines();
  toques = 0;
  Camaras(false);
  if (canvas_Group_Inicio) {
    canvas_Group_Inicio->alpha = inicioAntes.alpha;
    canvas_Group_Inicio->blocksRaycasts = inicioAntes.blocksRaycasts;
  }
  if (canvas_Group_Tienda) {
    canvas_Group_Tienda->alpha = tiendaAntes.alpha;
    canvas_Group_Tienda->blocksRaycasts = tiendaAntes.blocksRaycasts;
  }
  activo = false;
}

void SC_Cofre::ResetearTriggers() {
  if (animatorCofre) {
    animatorCofre->resetTrigger(triggerToque);
    animatorCofre->resetTrigger(triggerAbrir);
  }
  if (animatorCamaraCofre) animatorCamaraCofre->resetTrigger(triggerCamara);
}

bool SC_Cofre::Toque() const {
  for (const auto& p : engine::Input::of(world()).pointers())
    if (p.pressed) return true;
  return false;
}

engine::Routine SC_Cofre::ContarToques() {
  activo = true;
  bool pendiente = true;
  float temporizador = 0;
  toques = 0;
  while (!Toque()) co_await engine::wait::nextFrame();
  do {
    // A tap seen in one frame is counted in the next pass. The tap that ended the wait above is
    // read again in the same frame and so counts twice: with the eight that follow, nine taps
    // reach the count of 10 that ends the loop.
    if (pendiente) {
      ++toques;
      temporizador = 0;
      ResetearTriggers();
      if (animatorCofre) animatorCofre->setTrigger(triggerToque);
    }
    pendiente = Toque();
    temporizador += time().deltaTime();
    co_await engine::wait::nextFrame();
  } while (toques <= 9 && temporizador < tiempoMaximoEntreToques);
  // Clears a shake that is still waiting, so that it doesn't compete with the opening.
  ResetearTriggers();
  if (animatorCofre) animatorCofre->setTrigger(triggerAbrir);
  if (animatorCamaraCofre) animatorCamaraCofre->setTrigger(triggerCamara);
  co_await engine::wait::seconds(1);
  Ganar_Skin();
}

void SC_Cofre::Ganar_Skin() {
  ES_Skin_Ganada ganada;
  const ES_Skin_Contenedor* r = nullptr;
  if (sistema_Cofre)
    r = sistema_Cofre->GenerarSkin(&ganada);
  else
    logErrorOnce("sistema", "field 'sistema_Cofre' is not set; no skin is drawn");
  // The button changes state even when no skin was won, while the preview below is touched just
  // when there is a record to show.
  if (botonUsar) botonUsar->Asigar_Estado(UI_Usar::EstadoBoton::Desactivar);
  if (r && visualizador_Skins) {
    visualizador_Skins->Configurar(
        UI_VisualizadorSkins::ConfiguracionVisualizador::Sin_Interaccion);
    visualizador_Skins->Visualizar_Skin(ganada.index, ganada.tipoSkin);
  }
}
