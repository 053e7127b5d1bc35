/*
 * Opens the skins screen on a click and closes it by a scene operation. Opening lowers the menu
 * volume, takes raycasts, fades the screen in and finally empties the menu camera's culling mask.
 * Closing may come at any point of that, so it stops the routine first and then resets what was
 * changed.
 */
#include "game/menu/UI_Boton_Tienda.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "game/menu/SD_SonidosMenu.h"
#include "game/menu/UI_Ver_Comic.h"

CASA_REFLECT(UI_Boton_Tienda, "UI_Boton_Tienda") {
  t.field("tienda", &UI_Boton_Tienda::tienda);
  t.field("camaraDesactivar", &UI_Boton_Tienda::camaraDesactivar);
  t.field("audioMixerGroup", &UI_Boton_Tienda::audioMixerGroup);
  t.op("CerrarTienda", &UI_Boton_Tienda::CerrarTienda);
}

void UI_Boton_Tienda::onPointerClick(const engine::PointerEventData&) {
  if (!tiendaAbierta) startRoutine(ActivarTienda());
}

void UI_Boton_Tienda::VolumenMenu(float decibelios) {
  if (audioMixerGroup)
    audioMixerGroup->audioMixer().setFloat(UI_Ver_Comic::parametroMenu, decibelios);
}

engine::Routine UI_Boton_Tienda::ActivarTienda() {
  // Set at the top, so a click during the fade does not start a second one.
  tiendaAbierta = true;
  VolumenMenu(-20);
  if (!tienda) {
    logErrorOnce("tienda", "field 'tienda' is not set; the skins screen cannot show");
    co_return;
  }
  tienda->blocksRaycasts = true;
  float p = 0;
  while (p < 1) {
    if (!tienda) co_return;
    tienda->alpha = engine::mathf::lerp(0, 1, p);
    p += time().deltaTime() / duracionAbrir;
    co_await engine::wait::nextFrame();
  }
  if (camaraDesactivar) {
    // Saved just before it is zeroed, because closing needs the earlier layers.
    mascaraCamara = camaraDesactivar->cullingMask;
    camaraDesactivar->cullingMask = 0;
  }
}

void UI_Boton_Tienda::CerrarTienda() {
  // Worked out before the open flag is cleared. Closing half-way through the fade finds a mask
  // that was not zeroed yet, and leaves it alone.
  const bool camaraApagada =
      tiendaAbierta && camaraDesactivar && camaraDesactivar->cullingMask == 0;
  stopAllRoutines();
  if (tienda) {
    tienda->alpha = 0;
    tienda->blocksRaycasts = false;
  }
  tiendaAbierta = false;
  if (camaraApagada) camaraDesactivar->cullingMask = mascaraCamara;
  SD_SonidosMenu::Reproducir(&SD_SonidosMenu::seleccionar_2, 0.6f);
  VolumenMenu(-10);
}
