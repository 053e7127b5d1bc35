/*
 * Runs the landline as two routines that share `sonando`. C_Llamar starts the ring, tells the
 * enemy after a delay and then waits for the flag to drop. C_Romper, started when the enemy
 * interacts with a ringing phone, marks it used, drops the flag and swaps the whole model for the
 * broken one. Once it is used, both Llamar and Romper refuse.
 */
#include "game/puzzles/estacion1/PZ_1_Telefono.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Voces.h"
#include "game/puzzles/estacion1/PZ_1_Celular.h"

CASA_REFLECT(PZ_1_Telefono, "PZ_1_Telefono") {
  t.field("telefonoSano", &PZ_1_Telefono::telefonoSano);
  t.field("telefonoRoto", &PZ_1_Telefono::telefonoRoto);
  t.field("particulasExplosion", &PZ_1_Telefono::particulasExplosion);
  t.field("enemigo", &PZ_1_Telefono::enemigo);
  t.field("celular", &PZ_1_Telefono::celular);
  t.field("audioLlamada", &PZ_1_Telefono::audioLlamada);
  t.field("audioDestruirTelefono", &PZ_1_Telefono::audioDestruirTelefono);
  t.field("puntoNavMesh", &PZ_1_Telefono::puntoNavMesh);
  t.field("scriptObservar", &PZ_1_Telefono::scriptObservar);
  t.op("Llamar", &PZ_1_Telefono::Llamar);
  t.op("CancelarLlamada", &PZ_1_Telefono::CancelarLlamada);
  t.op("Romper", &PZ_1_Telefono::Romper);
}

void PZ_1_Telefono::start() {
  // An enemy assigned in the scene is kept; the search only fills an empty reference.
  if (!enemigo) enemigo = world().findObjectOfType<EN_Enemigo>();
}

void PZ_1_Telefono::Llamar() {
  if (Utilizado() || sonando) return;
  // A call cancelled within its first second still waits to tell the enemy: the new call takes
  // its place, so each ring makes one noise.
  stopRoutine(rutinaLlamar);
  rutinaLlamar = startRoutine(C_Llamar());
}

void PZ_1_Telefono::Interaccionar() {
  EN_ObjetoEnemigo::Interaccionar();
  Romper();
}

// A phone that is not ringing cannot be smashed. `rompiendo` covers the wait in C_Romper, during
// which Utilizado() is still false and a second touch would start a second smash.
void PZ_1_Telefono::Romper() {
  // The enemy may touch it again during the smash's first moments, before it counts as used.
  if (Utilizado() || !sonando || rompiendo) return;
  rompiendo = true;
  startRoutine(C_Romper());
}

void PZ_1_Telefono::Activar(const engine::Ref<engine::GameObject>& objeto, bool estado) {
  if (engine::GameObject* o = objeto.get()) o->setActive(estado);
}

void PZ_1_Telefono::AvisarAlEnemigo() {
  EN_Enemigo* e = enemigo.get();
  if (!e) {
    logErrorOnce("enemigo", "enemigo is not set; the ring lures nobody");
    return;
  }
  // A ring does not pull the enemy out of a chase; the sound itself plays on.
  if (e->PersiguiendoAlJugador()) return;
  if (!puntoNavMesh) {
    logErrorOnce("puntoNavMesh", "puntoNavMesh is not set; the ring lures nobody");
    return;
  }
  // The noise is placed at puntoNavMesh, not at the phone's own position.
  e->Ruido(puntoNavMesh->position(), EN_Enemigo::EventoEspecial::EscucharTelefono);
}

engine::Routine PZ_1_Telefono::C_Llamar() {
  Disponible(true);
  sonando = true;
  if (engine::AudioSource* a = audioLlamada.get(); a && !a->isPlaying()) a->play();
  co_await engine::wait::seconds(esperaRuido);
  AvisarAlEnemigo();
  while (sonando) co_await engine::wait::nextFrame();
  // Reached on the first frame that finds `sonando` false, so whoever ends the call only has to
  // clear the flag and need not touch the audio.
  if (engine::AudioSource* a = audioLlamada.get()) a->stop();
  Disponible(false);
}

engine::Routine PZ_1_Telefono::C_Romper() {
  Activar(scriptObservar, false);
  EN_Enemigo* e = enemigo.get();
  if (EN_Voces* voces = e ? e->voces.get() : nullptr) {
    voces->Actualizar_EventoEspecial(EN_Enemigo::EventoEspecial::RomperTelefono);
    voces->ReproducirVoz(true, 100);
  }
  co_await engine::wait::seconds(esperaRomper);
  // From here to the next wait the routine does not yield, so no other routine finds the phone
  // used but still ringing, or half swapped.
  Utilizado(true);
  if (PZ_1_Celular* c = celular.get())
    c->Llamo = true;
  else
    logError("celular is not set; its call button keeps showing");
  // Lets C_Llamar leave its loop, stop the ring and call Disponible(false).
  sonando = false;
  Activar(telefonoSano, false);
  Activar(telefonoRoto, true);
  Activar(particulasExplosion, true);
  if (engine::AudioSource* a = audioDestruirTelefono.get()) a->play();
  // The enemy is looked up again because it may have gone during the wait above.
  if (EN_Enemigo* en = enemigo.get()) en->ContinuarPatrullando();
  co_await engine::wait::seconds(duracionParticulas);
  Activar(particulasExplosion, false);
}
