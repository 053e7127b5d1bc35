/*
 * Runs a per-frame coroutine, from enable to disable, that fills or drains a circle according to
 * the button's press state and raises `completado` when it is full. It also shows the button only
 * while the player's view holds a CD_Teletransportar.
 */
#include "game/hud/UI_Conducto.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Vision.h"
#include "game/interaction/CD_Teletransportar.h"
#include "game/player/JG_Vision.h"

CASA_REFLECT(UI_Conducto, "UI_Conducto") { t.field("circulo", &UI_Conducto::circulo); }

void UI_Conducto::awake() {
  // The base call finds the image that Mostrar switches.
  UI_Boton::awake();
  enemigoEscena = world().findObjectOfType<EN_Enemigo>();
  visionJugador = world().findObjectOfType<JG_Vision>();
  if (!circulo) logError("no 'circulo' image; the hold runs without showing its progress");
}

void UI_Conducto::onEnable() { rutina = startRoutine(Rellenar()); }

// Without this, enabling again would start a second loop beside the first.
void UI_Conducto::onDisable() { stopRoutine(rutina); }

bool UI_Conducto::EntradaEnVista() const {
  const JG_Vision* v = visionJugador.get();
  return v && dynamic_cast<const CD_Teletransportar*>(v->ElementoEnVista.get());
}

float UI_Conducto::Relleno() const { return circulo ? circulo->fillAmount : rellenoSinCirculo; }

void UI_Conducto::AsignarRelleno(float valor) {
  if (circulo)
    circulo->fillAmount = valor;
  else
    rellenoSinCirculo = valor;
}

engine::Routine UI_Conducto::Rellenar() {
  while (true) {
    const bool enVista = EntradaEnVista();
    Mostrar(enVista);
    // The press state gives the sign: 1 fills, -1 drains, and 0, before any press, changes
    // nothing. A 0.02 s frame adds 0.016.
    const float paso = time().deltaTime() * static_cast<float>(_presionando) * velocidadRelleno;
    AsignarRelleno(enVista ? std::clamp(Relleno() + paso, 0.0f, 1.0f) : 0.0f);
    // Only a finger on the button completes: a circle authored full must not crawl untouched.
    if (Relleno() >= 1.0f && !completadoEnviado && _presionando > 0) {
      // The enemy loses the player before the crawl moves them.
      if (EN_Enemigo* enemigo = enemigoEscena.get())
        if (EN_Vision* vista = enemigo->vision.get()) vista->_perderDeVista = true;
      co_await engine::wait::nextFrame();
      completado.invoke();
      completadoEnviado = true;
    }
    // Rearmed by a release or by losing sight of the entrance, so holding on at full does not
    // raise the event again.
    if (!enVista || _presionando < 0) completadoEnviado = false;
    co_await engine::wait::nextFrame();
  }
}
