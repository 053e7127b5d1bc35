/*
 * Previews a skin on a 3D model with a timed fade-in and saves the previewed skin as the player's
 * choice. Visualizar_Skin looks the skin up in the catalogue, remembers its index and kind, and
 * starts the Visualizar routine, which fills the texts, dresses the model and fades the panel in.
 * Seleccionar_Skin_Globalmente later acts on the remembered pair, not on an argument. Cerrar can
 * cut the routine short at any frame, so it also resets the state that the routine would have
 * reset at its end.
 */
#include "game/menu/UI_VisualizadorSkins.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/render/material.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/menu/ES_ExtrasSkin.h"
#include "game/menu/SD_SonidosMenu.h"
#include "game/menu/UI_Rareza_Skin.h"
#include "game/save/ES_Datos_Contenido.h"

CASA_REFLECT(UI_VisualizadorSkins, "UI_VisualizadorSkins") {
  t.field("camara", &UI_VisualizadorSkins::camara);
  t.field("canvasGroup", &UI_VisualizadorSkins::canvasGroup);
  t.field("ui_nombre", &UI_VisualizadorSkins::ui_nombre);
  t.field("ui_descripcion", &UI_VisualizadorSkins::ui_descripcion);
  t.field("ui_rareza", &UI_VisualizadorSkins::ui_rareza);
  t.field("meshRenderer_Gorro", &UI_VisualizadorSkins::meshRenderer_Gorro);
  t.field("meshRenderer_Arma", &UI_VisualizadorSkins::meshRenderer_Arma);
  t.field("meshRenderer_Puerta", &UI_VisualizadorSkins::meshRenderer_Puerta);
  t.field("meshRenderer_Muñeco", &UI_VisualizadorSkins::meshRenderer_Muñeco);
  t.field("meshRenderer_PantallaCine", &UI_VisualizadorSkins::meshRenderer_PantallaCine);
  t.field("meshRenderer_Dron", &UI_VisualizadorSkins::meshRenderer_Dron);
  t.field("fondoPanel", &UI_VisualizadorSkins::fondoPanel);
  t.field("skinGorroMenu", &UI_VisualizadorSkins::skinGorroMenu);
  t.field("estadoInicio", &UI_VisualizadorSkins::estadoInicio);
  t.op("Configurar", &UI_VisualizadorSkins::Configurar);
  t.op("Seleccionar_Skin_Globalmente", &UI_VisualizadorSkins::Seleccionar_Skin_Globalmente);
  t.op("Cerrar", &UI_VisualizadorSkins::Cerrar);
  t.op("Desactivar_Skins", &UI_VisualizadorSkins::Desactivar_Skins);
}

namespace {

void Texturizar(engine::Renderer* renderer, const ES_Skin_Contenedor& skin) {
  if (!renderer) return;
  // Desactivar_Skins has hidden the models before a preview, so the one to be dressed must be
  // switched on again.
  renderer->gameObject().setActive(true);
  if (const auto material = renderer->material()) material->setMainTexture(skin.textura);
}

}  // namespace

void UI_VisualizadorSkins::start() {
  // The tiles subscribe in their awake, and this first firing gives them their real look.
  visualizador_Skins_Aplicar_Cambios();
  Cerrar(false);
}

void UI_VisualizadorSkins::update() {
  if (engine::Input::of(world()).backPressed()) Cerrar(true);
}

void UI_VisualizadorSkins::Visualizar_Skin(int index, TipoSkin tipoSkin) {
  // _visualizando stays true through the whole fade-in, so a request made during it is dropped,
  // not queued.
  if (_visualizando || !gameObject().activeSelf()) return;
  auto* estado = ES_EstadoJuego::estadoJuego.get();
  const auto* contenido = estado ? estado->DatosContenido().get() : nullptr;
  if (!contenido) {
    logErrorOnce("catalogo", "there is no skin catalogue; nothing is previewed");
    return;
  }
  const ES_Skin_Contenedor* skin = contenido->ObtenerSkin_Contenedor(index, tipoSkin);
  if (!skin) return;  // the catalogue has logged the missing record
  // The pair changes only once the record is found, so a failed lookup keeps the earlier skin as
  // the one to be chosen. It must also be set before the routine starts, because MostrarModelo
  // picks the model by _tipoSkin.
  _index = index;
  _tipoSkin = tipoSkin;
  stopAllRoutines();
  startRoutine(Visualizar(*skin));
}

// Only the background image is switched; a click on a tile enables it again.
void UI_VisualizadorSkins::Configurar(ConfiguracionVisualizador configuracion) {
  if (!fondoPanel) return;
  switch (configuracion) {
    case ConfiguracionVisualizador::Con_Interaccion:
      fondoPanel->setEnabled(true);
      break;
    case ConfiguracionVisualizador::Sin_Interaccion:
      fondoPanel->setEnabled(false);
      break;
  }
}

bool UI_VisualizadorSkins::Seleccionar_Skin_Globalmente() {
  auto* estado = ES_EstadoJuego::estadoJuego.get();
  if (!estado) return false;
  auto& datos = estado->DatosControlador();
  // Locked skins can be previewed too, so the unlock check belongs here and not in
  // Visualizar_Skin.
  if (!datos.Consultar_Skin_Desbloqueada(_index, _tipoSkin)) return false;
  // Saving comes before the event, because the tiles read the saved choice inside their handlers;
  // the other way round they would frame the old skin.
  datos.Registrar_Skin(_index, _tipoSkin, ES_Datos_Controlador::AccionSkin::Seleccionar);
  visualizador_Skins_Aplicar_Cambios();
  if (skinGorroMenu) skinGorroMenu->Cargar_Skin();
  return true;
}

void UI_VisualizadorSkins::Cerrar(bool reproducirSonidoCerrar) {
  stopAllRoutines();
  // A stopped routine never reaches its own last line. Without this reset, closing in the middle
  // of a fade would make Visualizar_Skin turn down every later request.
  _visualizando = false;
  if (camara) camara->gameObject().setActive(false);
  if (canvasGroup) {
    canvasGroup->alpha = 0;
    // An alpha of 0 only hides the panel; this stops the invisible panel from catching clicks
    // meant for what lies behind it.
    canvasGroup->blocksRaycasts = false;
  }
  if (reproducirSonidoCerrar) SD_SonidosMenu::Reproducir(&SD_SonidosMenu::seleccionar_2, 0.6f);
}

void UI_VisualizadorSkins::Desactivar_Skins() {
  for (engine::MeshRenderer* r :
       {meshRenderer_Gorro.get(), meshRenderer_Arma.get(), meshRenderer_Puerta.get(),
        meshRenderer_PantallaCine.get(), meshRenderer_Dron.get()})
    if (r) r->gameObject().setActive(false);
  // These parts are skinned renderers, a different type from the list above, so they need their
  // own loop.
  for (const auto& parte : meshRenderer_Muñeco)
    if (parte) parte->gameObject().setActive(false);
}

void UI_VisualizadorSkins::MostrarModelo(const ES_Skin_Contenedor& skin) {
  switch (_tipoSkin) {
    case TipoSkin::Gorro:
      Texturizar(meshRenderer_Gorro.get(), skin);
      break;
    case TipoSkin::Arma:
      Texturizar(meshRenderer_Arma.get(), skin);
      break;
    case TipoSkin::Puerta:
      Texturizar(meshRenderer_Puerta.get(), skin);
      break;
    case TipoSkin::Muñeco:
      // This kind is built from several renderers, and all of them get the same texture.
      for (const auto& parte : meshRenderer_Muñeco) Texturizar(parte.get(), skin);
      break;
    case TipoSkin::PantallaCine:
      Texturizar(meshRenderer_PantallaCine.get(), skin);
      break;
    case TipoSkin::Dron:
      Texturizar(meshRenderer_Dron.get(), skin);
      break;
  }
}

// The skin is taken by value so that the coroutine owns its copy across the waits, whatever
// happens to the catalogue's record.
engine::Routine UI_VisualizadorSkins::Visualizar(ES_Skin_Contenedor skinContenedor) {
  _visualizando = true;
  if (ui_nombre) ui_nombre->setText(skinContenedor.nombre);
  if (ui_descripcion) ui_descripcion->setText(skinContenedor.descripcion);
  if (ui_rareza) ui_rareza->AsignarRareza(skinContenedor.rareza);
  // Hiding every model first leaves just the new kind visible when the kind changes between two
  // previews.
  Desactivar_Skins();
  MostrarModelo(skinContenedor);
  if (camara) {
    // Cerrar switches the camera object off, so it is activated before its animator is rebound and
    // played from the start of the state.
    camara->gameObject().setActive(true);
    camara->rebind();
    camara->play(estadoInicio, -1, 0);
  }
  SD_SonidosMenu::Reproducir(&SD_SonidosMenu::whoosh, 0.8f);
  SD_SonidosMenu::Reproducir(&SD_SonidosMenu::seleccionar_1, 0.8f);
  // Clicks are caught from the first frame of the fade, while the panel is still almost
  // transparent.
  if (canvasGroup) canvasGroup->blocksRaycasts = true;
  float progresoAparicion = 0;
  while (progresoAparicion < 1) {
    if (canvasGroup) canvasGroup->alpha = engine::mathf::lerp(0, 1, progresoAparicion);
    // Dividing by the duration ties the fade to seconds and not to frames: with a duration of 1
    // and frames of 0.25 s, progress goes 0, 0.25, 0.5, 0.75, 1 and the loop ends after four
    // waits.
    progresoAparicion += time().deltaTime() / duracionAparicion;
    co_await engine::wait::nextFrame();
  }
  _visualizando = false;
}
