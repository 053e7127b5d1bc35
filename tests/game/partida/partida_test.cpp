#include "tests/support/partida.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/input/key_code.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/hud/ES_Controles.h"
#include "game/puzzles/salida/PZ_Puerta_Final.h"

namespace {

using casa::test::Partida;
using Dificultad = ES_EstadoJuego::Dificultad;

using Jugada = casa::test::PartidaTest;

// The whole game on one difficulty: the menu, the stations the exit door asks for, the door,
// the ending and the menu again.
class PartidaCompleta : public Jugada, public ::testing::WithParamInterface<Dificultad> {};

TEST_P(PartidaCompleta, FromTheMenuThroughEveryStationAndTheExitDoorBackToTheMenu) {
  const Dificultad dificultad = GetParam();
  ASSERT_NO_FATAL_FAILURE(p.AbrirMenu());
  const int enMenu = Objetos();
  ASSERT_NO_FATAL_FAILURE(p.Empezar(dificultad));
  const auto teclaInvisible = [&] {
    ASSERT_TRUE(ES_Controles::controles);
    ES_Controles::controles->fastInvisible = true;
    p.tap(engine::KeyCode::f1);
  };
  // On Facil the player hides from the enemy as a player would. The escapes are tuned to
  // Facil's slow enemy; on the faster ones the developer key hides the player from it.
  if (dificultad == Dificultad::Facil) {
    p.esconderse = true;
  } else if (dificultad != Dificultad::Fantasma) {
    ASSERT_NO_FATAL_FAILURE(teclaInvisible());
  }
  PZ_Puerta_Final* salida = PZ_Puerta_Final::puerta_Final.get();
  ASSERT_NE(salida, nullptr);
  const auto estaciones = Partida::Estaciones(dificultad);
  EXPECT_EQ(salida->PuzlesTotales(), static_cast<int>(estaciones.size()));
  ASSERT_TRUE(ES_EstadoEscena::estadoEscena);
  const int vidas = ES_EstadoEscena::estadoEscena->Vidas();
  const int escondidas = p.escondidas;
  for (int estacion : estaciones) ASSERT_NO_FATAL_FAILURE(p.Resolver(estacion));
  EXPECT_EQ(ES_EstadoEscena::estadoEscena->Vidas(), vidas) << "the enemy never caught the player";
  if (p.esconderse) {
    EXPECT_GT(p.escondidas, escondidas) << "the play met the enemy and hid from it";
    // The way from the basement up to the exit meets the enemy at the stairs' head, with no
    // hiding place to reach unseen: the developer key for that last walk.
    p.esconderse = false;
    ASSERT_NO_FATAL_FAILURE(teclaInvisible());
  }
  ASSERT_NO_FATAL_FAILURE(p.Salir());
  ASSERT_NO_FATAL_FAILURE(p.VerFinal());
  EXPECT_EQ(p.world().activeScene().name, "menu");
  EXPECT_EQ(Objetos(), enMenu) << "the house and the ending left nothing behind";
  EXPECT_EQ(ES_EstadoJuego::estadoJuego->dificultad(), dificultad);
  EXPECT_EQ(p.w.log().warningsAndErrors(), 0) << p.w.log().dump();
}

// The ending silenced the house's mixer; the next play from the menu hears it as authored and
// counts its stations afresh.
TEST_F(Jugada, APlayAfterTheEndingStartsWithTheMixerAndTheCountAsAuthored) {
  ASSERT_NO_FATAL_FAILURE(p.AbrirMenu());
  ASSERT_NO_FATAL_FAILURE(p.Empezar(Dificultad::Facil));
  ES_Controles::controles->fastInvisible = true;
  p.tap(engine::KeyCode::f1);
  const auto mezcla = PZ_Puerta_Final::puerta_Final->audioTotal;
  ASSERT_TRUE(mezcla);
  float autorizado = 0;
  ASSERT_TRUE(mezcla->audioMixer().getFloat(PZ_Puerta_Final::parametroVolumen, autorizado));
  for (int estacion : Partida::Estaciones(Dificultad::Facil))
    ASSERT_NO_FATAL_FAILURE(p.Resolver(estacion));
  ASSERT_NO_FATAL_FAILURE(p.Salir());
  ASSERT_NO_FATAL_FAILURE(p.VerFinal());

  ASSERT_NO_FATAL_FAILURE(p.Empezar(Dificultad::Normal));
  PZ_Puerta_Final* salida = PZ_Puerta_Final::puerta_Final.get();
  ASSERT_NE(salida, nullptr);
  EXPECT_EQ(salida->puzles_Desbloqueados, 0);
  EXPECT_EQ(salida->PuzlesTotales(), 3);
  EXPECT_FALSE(salida->Abriendo());
  float ahora = 1;
  ASSERT_TRUE(salida->audioTotal->audioMixer().getFloat(PZ_Puerta_Final::parametroVolumen, ahora));
  EXPECT_FLOAT_EQ(ahora, autorizado);
  EXPECT_NE(p.world().find("Puzle 4"), nullptr) << "the groups of the new difficulty";
  EXPECT_EQ(p.w.log().warningsAndErrors(), 0) << p.w.log().dump();
}

INSTANTIATE_TEST_SUITE_P(CadaDificultad, PartidaCompleta,
                         ::testing::Values(Dificultad::Facil, Dificultad::Normal,
                                           Dificultad::Dificil, Dificultad::Extremo,
                                           Dificultad::Fantasma),
                         [](const auto& info) { return Partida::Nombre(info.param); });

// The stations built so far, played in the house from the menu on Fantasma.
TEST_F(Jugada, TheKitchenBedroomAndCinemaStationsArePlayedFromTheMenu) {
  ASSERT_NO_FATAL_FAILURE(p.AbrirMenu());
  ASSERT_NO_FATAL_FAILURE(p.Empezar(Dificultad::Fantasma));
  for (int estacion : {1, 4, 2}) ASSERT_NO_FATAL_FAILURE(p.Resolver(estacion));
  EXPECT_EQ(PZ_Puerta_Final::puerta_Final->puzles_Desbloqueados, 3);
  EXPECT_EQ(p.w.log().warningsAndErrors(), 0) << p.w.log().dump();
}

}  // namespace
