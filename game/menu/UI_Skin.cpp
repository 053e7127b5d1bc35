/*
 * Keeps one skin tile in step with the saved progress and forwards its click to the preview. awake
 * finds the shared preview and the Use button group, then subscribes Comprobar_Desbloqueo to the
 * preview's change event. The preview fires that event from its start and after each saved choice,
 * and the handler rereads the save data to set colour, frame and flags. A click reads the same
 * flags to decide which Use button state goes with the previewed skin.
 */
#include "game/menu/UI_Skin.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/menu/UI_Usar.h"
#include "game/menu/UI_VisualizadorSkins.h"

CASA_REFLECT(UI_Skin, "UI_Skin") {
  t.field("tipoSkin", &UI_Skin::tipoSkin);
  t.field("skinIndex", &UI_Skin::skinIndex);
  t.op("Boton_VisualizarSkin", &UI_Skin::Boton_VisualizarSkin);
  t.op("Comprobar_Desbloqueo", &UI_Skin::Comprobar_Desbloqueo);
}

void UI_Skin::awake() {
  ObtenerReferencias();
  // Locked and unframed is only the opening look, because awake does not read the save data; the
  // first change event corrects it.
  Bloqueada();
  Deseleccionar();
  if (!visualizador) {
    logError("there is no active UI_VisualizadorSkins; the tile never refreshes");
    return;
  }
  if (visualizador->fondoPanel) visualizador->fondoPanel->setEnabled(true);
  // The tile lives as long as the panel's scene; the weak handle guards a tile destroyed first.
  visualizador->visualizador_Skins_Aplicar_Cambios.add([tile = engine::Ref<UI_Skin>(this)] {
    if (tile) tile->Comprobar_Desbloqueo();
  });
}

void UI_Skin::ObtenerReferencias() {
  visualizador = world().findObjectOfType<UI_VisualizadorSkins>();
  botonUsar = world().findObjectOfType<UI_Usar>();
  imagen = getComponent<engine::Image>();
  // Without a child there is no frame, and selecting the tile then changes only its flag.
  if (transform().childCount() > 0)
    marcoSeleccion = transform().child(0)->gameObject().getComponent<engine::Image>();
  if (!imagen || !marcoSeleccion)
    logError("the tile needs an image on its object and on its first child");
}

void UI_Skin::onPointerClick(const engine::PointerEventData&) { Boton_VisualizarSkin(); }

void UI_Skin::Boton_VisualizarSkin() {
  if (visualizador) {
    if (visualizador->fondoPanel) visualizador->fondoPanel->setEnabled(true);
    visualizador->Visualizar_Skin(skinIndex, tipoSkin);
  }
  if (!botonUsar) return;
  // The lock is tested first because Bloqueada leaves seleccionada as it was, so that flag counts
  // only on an unlocked tile.
  if (!desbloqueada)
    botonUsar->Desactivar_Botones();
  else if (seleccionada)
    botonUsar->Boton_Usando();
  else
    botonUsar->Boton_Usar();
}

void UI_Skin::Comprobar_Desbloqueo() {
  auto* estado = ES_EstadoJuego::estadoJuego.get();
  if (!estado) return;
  auto& datos = estado->DatosControlador();
  if (!datos.Consultar_Skin_Desbloqueada(skinIndex, tipoSkin)) {
    Bloqueada();
    return;
  }
  Desbloqueada();
  // One event moves the frame: when the saved choice of this kind goes from 2 to 5, tile 2 drops
  // its frame and tile 5 gains one.
  if (skinIndex == datos.Consultar_Skin_Seleccionada(tipoSkin))
    Seleccionar();
  else
    Deseleccionar();
}

void UI_Skin::Bloqueada() {
  if (imagen) imagen->color = colorBloqueada;
  desbloqueada = false;
}

void UI_Skin::Desbloqueada() {
  if (imagen) imagen->color = colorDesbloqueada;
  desbloqueada = true;
}

void UI_Skin::Seleccionar() {
  if (marcoSeleccion) marcoSeleccion->setEnabled(true);
  seleccionada = true;
}

void UI_Skin::Deseleccionar() {
  if (marcoSeleccion) marcoSeleccion->setEnabled(false);
  seleccionada = false;
}
