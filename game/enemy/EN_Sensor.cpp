/*
 * Compares the drone's distance with a limit each frame and acts on the change. Out of range it
 * switches the enemy's sound source on and rearms; in range, a drone in use silences that source
 * and triggers one forced voice, then `dronDetectado` blocks repeats.
 */
#include "game/enemy/EN_Sensor.h"

#include "game/audio/ST_AudioHD.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Voces.h"
#include "game/puzzles/dron/DR_Dron.h"

CASA_REFLECT(EN_Sensor, "EN_Sensor") {
  t.field("enemigo", &EN_Sensor::enemigo);
  t.field("dron", &EN_Sensor::dron);
  t.field("distanciaMinima", &EN_Sensor::distanciaMinima);
}

void EN_Sensor::start() {
  if (!enemigo) logError("field 'enemigo' is not set; it does nothing");
}

// Uses `enemigo` unchecked, so call it only after testing the reference, as `update` does.
void EN_Sensor::AudioHD(bool activo) const {
  if (ST_AudioHD* audio = enemigo->audioHD.get(); audio && audio->enabled() != activo)
    audio->setEnabled(activo);
}

void EN_Sensor::update() {
  const DR_Dron* d = dron.get();
  if (!d || !enemigo) return;
  const float distancia = (d->transform().position() - transform().position()).magnitude();
  // A distance equal to the limit is already out of range.
  if (distancia >= distanciaMinima) {
    AudioHD(true);
    dronDetectado = false;
    return;
  }
  if (!d->Usando || dronDetectado) return;
  AudioHD(false);
  if (EN_Voces* voces = enemigo->voces.get()) {
    voces->Actualizar_EventoEspecial(EN_Enemigo::EventoEspecial::VerDron);
    voces->ReproducirVoz(true, 100);
  }
  dronDetectado = true;
}
