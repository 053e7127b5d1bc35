/*
 * Plays the stations of the scene "casa" the way a player would: JugarNivel walks to an object,
 * interacts or touches an on-screen button, and the waits in between give each object time to
 * react. Tomar() and Usar() are the two basic moves, and JugarEstacion1() chains them for the
 * kitchen, which two of the tests share. Solved stations are counted by the exit door, whose
 * counter and state show whether the reports arrived. These helpers assert, so callers wrap them
 * in ASSERT_NO_FATAL_FAILURE to stop on the first failed move.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/input/key_code.h"
#include "game/core/ES_EscenaCargando.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/hud/ES_Controles.h"
#include "game/puzzles/estacion1/PZ_1_BotonDiamante.h"
#include "game/puzzles/estacion1/PZ_1_CajaFuerte.h"
#include "game/puzzles/estacion1/PZ_1_Celular.h"
#include "game/puzzles/estacion1/PZ_1_Codigo.h"
#include "game/puzzles/estacion1/PZ_1_Puerta.h"
#include "game/puzzles/estacion1/PZ_1_Telefono.h"
#include "game/puzzles/estacion2/PZ_2_Baul.h"
#include "game/puzzles/estacion2/PZ_2_Cabra.h"
#include "game/puzzles/estacion2/PZ_2_Cruz.h"
#include "game/puzzles/estacion2/PZ_2_Espejo.h"
#include "game/puzzles/estacion2/PZ_2_Llave.h"
#include "game/puzzles/estacion2/PZ_2_Puerta.h"
#include "game/puzzles/salida/PZ_Puerta_Final.h"
#include "tests/game/puzzles/jugar_nivel.h"

namespace {

using casa::test::JugarNivel;
using Dificultad = ES_EstadoJuego::Dificultad;

// Errors and warnings other than an item's landing noise with no enemy to hear it (the house's
// enemy stands in for the real one until it lands).
int Problemas(JugarNivel& j) {
  // The tolerated line is recognised by its text, so rewording that message would make it count as
  // a problem.
  int n = 0;
  for (const auto& linea : j.w().log().lines())
    if (linea.level >= engine::LogLevel::warning &&
        linea.text.find("no EN_Enemigo") == std::string::npos)
      ++n;
  return n;
}

// Carries `item` in hand: walks up to it and presses the interact key.
void Tomar(JugarNivel& j, IT_Interactivo& item) {
  // IrA() reports whether the item was reached. The check on the hand compares addresses, so
  // picking up a neighbouring object fails as well.
  ASSERT_TRUE(j.IrA(item)) << item.gameObject().name;
  j.Interactuar();
  ASSERT_EQ(j.EnMano(), &item) << item.gameObject().name;
}

// Uses an object with whatever Tomar() left in the hand. The outcome is not checked here because
// it differs for each object; callers assert it right after.
void Usar(JugarNivel& j, IT_Interactivo& objeto) {
  ASSERT_TRUE(j.IrA(objeto)) << objeto.gameObject().name;
  j.Interactuar();
}

// The kitchen's station: the note opens the safe, the diamond button opens the cabinet.
void JugarEstacion1(JugarNivel& j) {
  auto* nota = j.world().findObjectOfType<PZ_1_Codigo>();
  auto* caja = j.world().findObjectOfType<PZ_1_CajaFuerte>();
  auto* diamante = j.world().findObjectOfType<PZ_1_BotonDiamante>(true);
  auto* puerta = j.world().findObjectOfType<PZ_1_Puerta>();
  ASSERT_TRUE(nota && caja && diamante && puerta);
  ASSERT_NO_FATAL_FAILURE(Tomar(j, *nota));
  ASSERT_NO_FATAL_FAILURE(Usar(j, *caja));
  ASSERT_TRUE(caja->Abierta());
  // The diamond button is fetched from the safe, so the opening gets 2.2 s before the player
  // reaches for it.
  j.w().stepSeconds(2.2);
  ASSERT_NO_FATAL_FAILURE(Tomar(j, *diamante));
  ASSERT_NO_FATAL_FAILURE(Usar(j, *puerta));
  ASSERT_TRUE(puerta->Abierta());
}

// On Fantasma the enemy ignores the player, so that nothing but the stations plays here.
TEST(CasaEstaciones, TheKitchenAndBedroomStationsArePlayedThroughAndReportOnceEach) {
  JugarNivel j(Dificultad::Fantasma);
  ASSERT_TRUE(j.Cargar("casa")) << j.w().log().dump();
  // The door is reached through a static reference, so it is read after the scene has loaded.
  PZ_Puerta_Final* salida = PZ_Puerta_Final::puerta_Final.get();
  ASSERT_NE(salida, nullptr);
  EXPECT_EQ(salida->PuzlesTotales(), 5);

  ASSERT_NO_FATAL_FAILURE(JugarEstacion1(j));
  EXPECT_EQ(salida->puzles_Desbloqueados, 1);

  // The bedroom: the mirror that answers to the cross in hand, three touches, the key behind it.
  auto* cruz = j.Buscar<PZ_2_Cruz>("Cruz A");
  auto* espejo = j.Buscar<PZ_2_Espejo>("Espejo A");
  auto* otro = j.Buscar<PZ_2_Espejo>("Espejo B");
  auto* baul = j.world().findObjectOfType<PZ_2_Baul>();
  auto* cabra = j.world().findObjectOfType<PZ_2_Cabra>(true);
  auto* puerta = j.world().findObjectOfType<PZ_2_Puerta>();
  ASSERT_TRUE(cruz && espejo && otro && baul && cabra && puerta);
  ASSERT_NO_FATAL_FAILURE(Tomar(j, *cruz));
  // The walk is repeated before each touch, and the 2.6 s let one touch play out before the next.
  for (int toque = 0; toque < 3; ++toque) {
    ASSERT_TRUE(j.IrA(*espejo));
    ASSERT_TRUE(j.TocarBoton(TipoAccion::Recoger)) << "the cross button";
    j.w().stepSeconds(2.6);
  }
  ASSERT_TRUE(espejo->_lanzado);
  j.w().stepSeconds(1);
  // With the first mirror already thrown, the other one must answer with a caption instead of
  // starting over.
  ASSERT_TRUE(j.IrA(*otro));
  j.Interactuar();
  j.w().stepSeconds(0.4);
  EXPECT_EQ(j.Leyenda(), "Ya no pasa nada con los espejos.");

  // Looked up here and not with the others above, since the key comes into play once the mirror
  // has been thrown.
  PZ_2_Llave* llave = j.world().findObjectOfType<PZ_2_Llave>();
  ASSERT_NE(llave, nullptr);
  ASSERT_NO_FATAL_FAILURE(Tomar(j, *llave));
  ASSERT_NO_FATAL_FAILURE(Usar(j, *baul));
  ASSERT_TRUE(baul->Abierto());
  j.w().stepSeconds(3.2);
  ASSERT_NO_FATAL_FAILURE(Tomar(j, *cabra));
  ASSERT_NO_FATAL_FAILURE(Usar(j, *puerta));
  EXPECT_TRUE(puerta->Abierta());
  EXPECT_EQ(salida->puzles_Desbloqueados, 2);
  // One frame for the door to react to the new count before its visibility is read.
  j.w().step();
  EXPECT_FALSE(salida->VisibleParaMano) << "two of five";
  EXPECT_EQ(Problemas(j), 0) << j.w().log().dump();
}

TEST(CasaEstaciones, OnFacilTheUnlockedExitDoorEndsTheLevelWithTheEndingScene) {
  // Declared before the player object, so it is in place when the scene loads and is destroyed
  // after it.
  casa::test::ContenidoConFinal contenido("casa");
  JugarNivel j(Dificultad::Facil);
  ASSERT_TRUE(j.Cargar("casa")) << j.w().log().dump();
  PZ_Puerta_Final* salida = PZ_Puerta_Final::puerta_Final.get();
  ASSERT_NE(salida, nullptr);
  EXPECT_EQ(salida->PuzlesTotales(), 2);
  // The developer key that hides the player from the enemy keeps this play to the stations.
  ASSERT_TRUE(ES_Controles::controles);
  // Has to be on before the key is tapped below.
  ES_Controles::controles->fastInvisible = true;
  j.input().tapKey(engine::KeyCode::f1);
  j.w().step(2);
  EXPECT_EQ(j.world().find("Puzle 2"), nullptr) << "the bedroom station is out of play";

  ASSERT_NO_FATAL_FAILURE(JugarEstacion1(j));
  // Station 3 stands in the basement once it is built; its door reports the same way.
  salida->Nuevo_Puzle_Desbloqueado();
  // The kitchen and the report above make 2 of 2, which is what unlocks the door on this
  // difficulty.
  ASSERT_TRUE(j.IrA(*salida, 1.5f, 30, {0, 0, 1}));
  ASSERT_TRUE(j.TocarBoton(TipoAccion::Recoger));
  EXPECT_TRUE(salida->Abriendo());
  j.w().stepSeconds(3.3);
  ES_EscenaCargando* cargador = j.world().findObjectOfType<ES_EscenaCargando>();
  ASSERT_NE(cargador, nullptr);
  // The ending comes in stages: after 3.3 s the loader exists but is not loading yet, and 1.5 s
  // later an object named "Final" is in the world.
  EXPECT_FALSE(cargador->Cargando());
  j.w().stepSeconds(1.5);
  EXPECT_NE(j.world().find("Final"), nullptr);
  EXPECT_EQ(Problemas(j), 0) << j.w().log().dump();
}

TEST(CasaEstaciones, TheCallFromTheKitchenBringsTheEnemyToSmashTheLandlineOnce) {
  JugarNivel j(Dificultad::Fantasma);
  ASSERT_TRUE(j.Cargar("casa")) << j.w().log().dump();
  auto* celular = j.world().findObjectOfType<PZ_1_Celular>();
  auto* telefono = j.world().findObjectOfType<PZ_1_Telefono>();
  auto* enemigo = j.world().findObjectOfType<EN_Enemigo>();
  ASSERT_TRUE(celular && telefono && enemigo);
  ASSERT_NO_FATAL_FAILURE(Tomar(j, *celular));
  ASSERT_TRUE(j.TocarBoton(TipoAccion::Llamar));
  EXPECT_TRUE(telefono->Sonando());
  // Counts the phone noises the enemy has heard, going through its list anew on each call.
  const auto ruidos = [&] {
    int n = 0;
    for (const auto& r : enemigo->RuidosOidos())
      if (r.evento == EN_Enemigo::EventoEspecial::EscucharTelefono) ++n;
    return n;
  };
  // At most 5400 frames, so an enemy that does not arrive fails the next check instead of hanging
  // the test.
  for (int i = 0; i < 60 * 90 && !telefono->Utilizado(); ++i) j.w().step();
  ASSERT_TRUE(telefono->Utilizado()) << "the enemy came up from the basement to the ringing phone";
  // The phone rang over many frames, yet it must have been reported to the enemy once.
  EXPECT_EQ(ruidos(), 1);
  EXPECT_TRUE(celular->Llamo);
  EXPECT_TRUE(telefono->telefonoRoto->activeSelf());
  // A second later everything has settled: the ringing is silent, the call button is gone and the
  // enemy is back on patrol.
  j.w().stepSeconds(1);
  EXPECT_FALSE(telefono->audioLlamada->isPlaying());
  EXPECT_EQ(j.Boton(TipoAccion::Llamar), "");
  EXPECT_EQ(enemigo->estadoActual(), EN_Enemigo::Estado::Patrulla);
  EXPECT_EQ(Problemas(j), 0) << j.w().log().dump();
}

}  // namespace
