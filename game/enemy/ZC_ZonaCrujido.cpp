/*
 * Makes a patch of floor creak under the player and, after a delay, reports the noise to the enemy
 * found at awake. The sound and the alert are independent, so a patch without clips still alerts.
 */
#include "game/enemy/ZC_ZonaCrujido.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/audio/Sonidos.h"
#include "game/core/ES_Tags.h"
#include "game/core/ES_Utilidades.h"
#include "game/enemy/EN_Enemigo.h"

CASA_REFLECT(ZC_ZonaCrujido, "ZC_ZonaCrujido") {
  // onTriggerEnter schedules the alert by this name, so the two must change together.
  t.op("AlertarAlEnemigo", &ZC_ZonaCrujido::AlertarAlEnemigo);
}

void ZC_ZonaCrujido::awake() {
  // The search includes switched-off objects, so an enemy that is activated later is found too.
  enemigo = world().findObjectOfType<EN_Enemigo>(true);
  if (!enemigo) logError("the scene has no EN_Enemigo; the creak alerts nobody");
}

void ZC_ZonaCrujido::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(ES_Tags::Jugador)) return;
  const Sonidos* sonidos = Sonidos::sonidos.get();
  if (sonidos && !sonidos->piso_cruje.empty())
    engine::AudioSource::playClipAtPoint(world(),
                                         ES_Utilidades::Random(sonidos->piso_cruje, random()),
                                         transform().position(), volumenCrujido);
  else
    logErrorOnce("piso_cruje", "Sonidos has no piso_cruje clips; the patch creaks silently");
  invoke("AlertarAlEnemigo", segundosAlerta);
}

void ZC_ZonaCrujido::AlertarAlEnemigo() {
  // The noise is placed at the patch itself, not where the player stands by then.
  if (EN_Enemigo* e = enemigo.get())
    e->Ruido(transform().position(), EN_Enemigo::EventoEspecial::EscucharCrujido);
}
