/*
 * Plays the first station as a player would, by walking, using the hand and tapping HUD buttons,
 * then checks the state the level is left in. The first test follows a chain from note to safe to
 * diamond to door. The other two share the Lure fixture, where a call rings a landline and its
 * noise reaches the enemy's list a second later. Much of what is checked is timing, so the step
 * lengths between an action and its expectations matter. Each test ends by requiring a log free of
 * warnings and errors.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/audio/Sonidos.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/puzzles/estacion1/PZ_1_BotonDiamante.h"
#include "game/puzzles/estacion1/PZ_1_CajaFuerte.h"
#include "game/puzzles/estacion1/PZ_1_Celular.h"
#include "game/puzzles/estacion1/PZ_1_Codigo.h"
#include "game/puzzles/estacion1/PZ_1_Puerta.h"
#include "game/puzzles/estacion1/PZ_1_Telefono.h"
#include "game/puzzles/salida/PZ_Puerta_Final.h"
#include "tests/game/puzzles/jugar_nivel.h"

namespace {

using casa::test::JugarNivel;

TEST(Estacion1, NoteOpensTheSafeAndTheDiamondOpensTheDoorWithOneReport) {
  JugarNivel j(std::nullopt);
  ASSERT_TRUE(j.Cargar("test_estaciones")) << j.w().log().dump();
  auto* nota = j.world().findObjectOfType<PZ_1_Codigo>();
  auto* caja = j.world().findObjectOfType<PZ_1_CajaFuerte>();
  auto* puerta = j.world().findObjectOfType<PZ_1_Puerta>();
  // Passing true lets the search find an inactive object; the diamond is expected to be active
  // only once the safe has opened.
  auto* diamante = j.world().findObjectOfType<PZ_1_BotonDiamante>(true);
  PZ_Puerta_Final* salida = PZ_Puerta_Final::puerta_Final.get();
  ASSERT_TRUE(nota && caja && puerta && diamante && salida);

  ASSERT_TRUE(j.IrA(*caja));
  j.Interactuar();
  j.w().stepSeconds(0.4);
  EXPECT_EQ(j.Leyenda(), "Necesitas la combinación.");
  EXPECT_FALSE(caja->Abierta());

  ASSERT_TRUE(j.IrA(*nota));
  j.Interactuar();
  EXPECT_EQ(j.EnMano(), nota);
  ASSERT_TRUE(j.IrA(*caja));
  // The hand button's press opens the safe; its release finds it open: one opening, one sound.
  ASSERT_TRUE(j.TocarBoton(TipoAccion::Recoger));
  EXPECT_TRUE(caja->Abierta());
  EXPECT_TRUE(diamante->gameObject().activeSelf());
  int sonidos = 0;
  // Counts over every audio source in the level, so a second source playing the opening clip would
  // give 2. The null test on the clip keeps sources without one from matching if the expected clip
  // were missing.
  for (auto* s : j.world().findObjectsOfType<engine::AudioSource>())
    if (s->clip && s->clip == Sonidos::sonidos->abrirCajaFuerte && s->isPlaying()) ++sonidos;
  EXPECT_EQ(sonidos, 1);
  j.w().stepSeconds(2.5);
  EXPECT_NEAR(caja->caja->localEulerAngles().y, caja->_grados, 3) << "eased nearly all the way";

  ASSERT_TRUE(j.IrA(*diamante));
  j.Interactuar();
  // The hand now holds the diamond instead of the note, which sets up the next check: the open
  // safe still asks for the combination.
  EXPECT_EQ(j.EnMano(), diamante);
  ASSERT_TRUE(j.IrA(*caja, 1.8f));  // its door now stands out from it
  j.Interactuar();
  j.w().stepSeconds(0.4);
  EXPECT_EQ(j.Leyenda(), "Necesitas la combinación.") << "open, but the note is not in hand";
  ASSERT_TRUE(j.IrA(*puerta));
  j.Interactuar();
  EXPECT_TRUE(puerta->Abierta());
  // One report to the final door, and an empty hand because the diamond is given up to the door.
  EXPECT_EQ(salida->puzles_Desbloqueados, 1);
  EXPECT_EQ(j.EnMano(), nullptr);
  EXPECT_EQ(j.w().log().warningsAndErrors(), 0) << j.w().log().dump();
}

// Shared setup for the phone tests. Cargar must succeed first, since the pointers start null and
// the other helpers use them unchecked. A failed ASSERT only leaves the helper it stands in, so
// tests wrap these calls in ASSERT_NO_FATAL_FAILURE to stop as well.
struct Lure {
  JugarNivel j{std::nullopt};
  PZ_1_Celular* celular = nullptr;
  PZ_1_Telefono* telefono = nullptr;
  EN_Enemigo* enemigo = nullptr;

  void Cargar() {
    ASSERT_TRUE(j.Cargar("test_estaciones")) << j.w().log().dump();
    celular = j.world().findObjectOfType<PZ_1_Celular>();
    telefono = j.world().findObjectOfType<PZ_1_Telefono>();
    enemigo = j.world().findObjectOfType<EN_Enemigo>();
    ASSERT_TRUE(celular && telefono && enemigo);
  }
  // Tells whether the ring is audible, which is not the same as Sonando: after a cancelled call
  // the source can play on for a while. A missing source counts as silent.
  bool Suena() const { return telefono->audioLlamada && telefono->audioLlamada->isPlaying(); }
  // The landline's noises (a dropped phone's landing is a noise of its own).
  std::size_t Ruidos() const {
    // The enemy's list keeps earlier noises, so this is a running total for the test, not the
    // noises since the last look.
    std::size_t n = 0;
    for (const auto& r : enemigo->RuidosOidos())
      if (r.evento == EN_Enemigo::EventoEspecial::EscucharTelefono) ++n;
    return n;
  }
  void TomarCelular() {
    ASSERT_TRUE(j.IrA(*celular));
    j.Interactuar();
    ASSERT_EQ(j.EnMano(), celular);
  }
};

TEST(Estacion1, TheCallRingsTheLandlineAndTheEnemyComesToSmashItOnce) {
  Lure l;
  ASSERT_NO_FATAL_FAILURE(l.Cargar());
  ASSERT_NO_FATAL_FAILURE(l.TomarCelular());
  // The call button sends the press and the release: one call.
  ASSERT_TRUE(l.j.TocarBoton(TipoAccion::Llamar));
  EXPECT_TRUE(l.telefono->Sonando());
  EXPECT_TRUE(l.Suena());
  EXPECT_TRUE(l.telefono->Disponible());
  EXPECT_EQ(l.Ruidos(), 0u) << "the enemy hears it after a second";
  l.j.w().stepSeconds(1.0);
  ASSERT_EQ(l.Ruidos(), 1u);
  EXPECT_EQ(l.enemigo->RuidosOidos()[0].evento, EN_Enemigo::EventoEspecial::EscucharTelefono);
  ASSERT_TRUE(l.j.TocarBoton(TipoAccion::Llamar));  // while it rings: ignored
  // Longer than the one-second delay, so a second call started by that press would have added its
  // noise by now.
  l.j.w().stepSeconds(1.5);
  EXPECT_EQ(l.Ruidos(), 1u);

  engine::GameObject* roto = l.telefono->telefonoRoto.get();
  engine::GameObject* particulas = l.telefono->particulasExplosion.get();
  ASSERT_TRUE(roto && particulas);
  // Gives the enemy at most 1800 frames, 30 seconds at 60 frames per second, and stops as soon as
  // the landline is smashed.
  for (int i = 0; i < 60 * 30 && !l.telefono->Utilizado(); ++i) l.j.w().step();
  ASSERT_TRUE(l.telefono->Utilizado()) << "the enemy walked into the ringing landline";
  EXPECT_TRUE(l.celular->Llamo);
  EXPECT_TRUE(roto->activeSelf());
  EXPECT_FALSE(l.telefono->telefonoSano->activeSelf());
  EXPECT_TRUE(particulas->activeSelf());
  EXPECT_TRUE(l.telefono->audioDestruirTelefono->isPlaying());
  l.j.w().step(2);
  EXPECT_FALSE(l.Suena()) << "the smash ends the ring";
  EXPECT_FALSE(l.telefono->Disponible());
  EXPECT_EQ(l.enemigo->estadoActual(), EN_Enemigo::Estado::Patrulla) << "back to patrol";
  l.j.w().stepSeconds(3.1);
  EXPECT_FALSE(particulas->activeSelf());

  EXPECT_EQ(l.j.Boton(TipoAccion::Llamar), "") << "no call button for a smashed landline";
  // With the button gone, the phone is called directly to check that the call itself is refused
  // too; 1.5 s again outlasts the noise delay.
  l.celular->Llamar();
  l.j.w().stepSeconds(1.5);
  EXPECT_FALSE(l.telefono->Sonando()) << "and no ring";
  EXPECT_EQ(l.Ruidos(), 1u) << "one call, one noise";
  EXPECT_EQ(l.j.EnMano(), l.celular) << "still a pick-up";
  EXPECT_EQ(l.j.w().log().warningsAndErrors(), 0) << l.j.w().log().dump();
}

TEST(Estacion1, DroppingThePhoneEndsTheRingButNotBeforeTheEnemyHearsIt) {
  Lure l;
  ASSERT_NO_FATAL_FAILURE(l.Cargar());
  ASSERT_NO_FATAL_FAILURE(l.TomarCelular());
  // An inactive enemy cannot walk over and smash the landline, yet noises are still added to its
  // list, as the counts below rely on.
  l.enemigo->gameObject().setActive(false);      // only the noise is looked at here
  ASSERT_TRUE(l.j.CaminarA({-6.5f, 0, -0.5f}));  // the west wall ahead stops the throw
  ASSERT_TRUE(l.j.TocarBoton(TipoAccion::Llamar));
  l.j.w().stepSeconds(0.3);
  l.j.Soltar();
  EXPECT_FALSE(l.telefono->Sonando());
  EXPECT_TRUE(l.Suena()) << "rings on to the one-second mark";
  // 0.3 + 0.75 = 1.05 s since the call, just past the mark where the noise is made and the ring
  // may stop.
  l.j.w().stepSeconds(0.75);
  EXPECT_EQ(l.Ruidos(), 1u);
  l.j.w().step(2);
  EXPECT_FALSE(l.Suena());

  // A call cancelled within its first second and made again makes one noise, not two.
  l.telefono->Llamar();
  l.j.w().stepSeconds(0.3);
  l.telefono->CancelarLlamada();
  l.telefono->Llamar();
  // This is 1.1 s after the first call but only 0.8 s after the second, so a noise here could come
  // only from the cancelled one. The next 0.3 s bring the second call to 1.1 s and its noise is
  // due.
  l.j.w().stepSeconds(0.8);
  EXPECT_EQ(l.Ruidos(), 1u) << "the cancelled call's noise is dropped";
  l.j.w().stepSeconds(0.3);
  EXPECT_EQ(l.Ruidos(), 2u) << "the new call's noise, one second after it";
  EXPECT_TRUE(l.Suena());
  l.telefono->CancelarLlamada();
  l.j.w().step(2);
  EXPECT_FALSE(l.Suena());

  // The enemy touching the ringing landline twice smashes it once: the second touch, before
  // the first smash counts, starts no second smash that would play the 0.6 s crash again.
  l.telefono->Llamar();
  l.telefono->Interaccionar();
  l.j.w().stepSeconds(0.2);
  l.telefono->Interaccionar();
  l.j.w().stepSeconds(0.3);
  EXPECT_TRUE(l.telefono->Utilizado());
  EXPECT_TRUE(l.telefono->audioDestruirTelefono->isPlaying());
  // 1.1 s after the first touch. The crash was already playing at 0.5 s, so its 0.6 s are over
  // unless something started it again.
  l.j.w().stepSeconds(0.6);
  EXPECT_FALSE(l.telefono->audioDestruirTelefono->isPlaying());
  EXPECT_EQ(l.j.w().log().warningsAndErrors(), 0) << l.j.w().log().dump();
}

}  // namespace
