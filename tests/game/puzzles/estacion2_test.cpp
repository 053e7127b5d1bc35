/*
 * Plays the second station through the same player actions: three touches with a mirror's own
 * cross throw it, the key then appears, the key opens the trunk, and the goat inside opens the
 * door. The Estacion2 fixture loads the level and wraps the repeated moves of using a mirror,
 * taking an item and throwing a mirror. Whether a mirror has been thrown is also kept in a static
 * flag shared by the mirrors, so one throw silences the other, and the last test checks that a new
 * play clears it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_manager.h"
#include "game/hud/UI_Observacion.h"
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
using engine::Vector3;

// The pointers belong to the scene that was loaded last, so Cargar has to run before any helper
// and again after a reload. Helpers using ASSERT return early on failure without ending the test,
// hence the ASSERT_NO_FATAL_FAILURE around their calls.
struct Estacion2 {
  JugarNivel j{ES_EstadoJuego::Dificultad::Extremo};
  PZ_2_Cruz* cruzA = nullptr;
  PZ_2_Cruz* cruzB = nullptr;
  PZ_2_Espejo* espejoA = nullptr;
  PZ_2_Espejo* espejoB = nullptr;

  void Cargar() {
    ASSERT_TRUE(j.Cargar("test_estaciones")) << j.w().log().dump();
    // Looked up by name because the level has two crosses and two mirrors, and a cross works only
    // on the mirror with the same letter; a search by type could return either.
    cruzA = j.Buscar<PZ_2_Cruz>("Cruz A");
    cruzB = j.Buscar<PZ_2_Cruz>("Cruz B");
    espejoA = j.Buscar<PZ_2_Espejo>("Espejo A");
    espejoB = j.Buscar<PZ_2_Espejo>("Espejo B");
    ASSERT_TRUE(cruzA && cruzB && espejoA && espejoB);
    // Dropped crosses make noises; the enemy that they call is no part of this station.
    if (auto* agente = j.world().findObjectOfType<engine::NavMeshAgent>())
      agente->setEnabled(false);
  }
  // Uses the mirror and reads the caption once it shows.
  std::string Tocar(PZ_2_Espejo& espejo) {
    // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void and
    // this one returns the caption.
    EXPECT_TRUE(j.IrA(espejo));
    j.Interactuar();
    j.w().stepSeconds(0.4);
    return j.Leyenda();
  }
  void Tomar(IT_Interactivo& item) {
    ASSERT_TRUE(j.IrA(item));
    j.Interactuar();
    ASSERT_EQ(j.EnMano(), &item);
  }
  // Three touches with the mirror's own cross, each after the last shake ended.
  void Lanzar(PZ_2_Espejo& espejo, PZ_2_Cruz& cruz) {
    Tomar(cruz);
    for (int toque = 0; toque < 3; ++toque) {
      ASSERT_TRUE(j.IrA(espejo));
      j.Interactuar();
      EXPECT_TRUE(espejo.Vibrando());
      // Outlasts one shake; a touch made while the mirror still shakes would not count towards the
      // three.
      j.w().stepSeconds(2.6);
      EXPECT_FALSE(espejo.Vibrando());
    }
  }
};

TEST(Estacion2, EachMirrorAnswersOnlyToItsOwnCrossAndTheThirdTouchThrowsIt) {
  Estacion2 e;
  ASSERT_NO_FATAL_FAILURE(e.Cargar());
  EXPECT_EQ(e.Tocar(*e.espejoA), "Parece un espejo normal.") << "no cross";
  ASSERT_NO_FATAL_FAILURE(e.Tomar(*e.cruzB));
  EXPECT_EQ(e.Tocar(*e.espejoA), "Esta cruz no le hace nada.") << "the other mirror's cross";
  EXPECT_FALSE(e.espejoA->Vibrando());
  e.j.Soltar();
  // Without this wait, the check for an empty caption during the first shake could still read the
  // wrong cross's message.
  e.j.w().stepSeconds(UI_Observacion::duracion);  // the caption goes

  ASSERT_NO_FATAL_FAILURE(e.Tomar(*e.cruzA));
  auto* fuente = e.espejoA->audioSource.get();
  ASSERT_NE(fuente, nullptr);
  // The resting place, kept to tell a shaking mirror from a still one and to measure the fall at
  // the end.
  const Vector3 enLaPared = e.espejoA->transform().position();
  for (int toque = 0; toque < 3; ++toque) {
    SCOPED_TRACE(toque);
    ASSERT_TRUE(e.j.IrA(*e.espejoA));
    // The cross button in place of the hand: its press starts the one shake, its release
    // finds it running.
    ASSERT_TRUE(e.j.TocarBoton(TipoAccion::Recoger));
    EXPECT_EQ(e.j.Boton(TipoAccion::Recoger), "UI_Cruz");
    EXPECT_TRUE(e.espejoA->Vibrando());
    e.j.w().stepSeconds(0.5);
    // Each touch has its own sound: touches 0, 1 and 2 play entries 0, 1 and 2 of the list.
    EXPECT_EQ(fuente->clip, e.espejoA->scaryZorv[static_cast<std::size_t>(toque)]);
    EXPECT_EQ(e.j.Leyenda(), "") << "a shake shows no caption";
    // Samples the movement 0.5 + 1.3 = 1.8 s after the touch; the further 0.8 s reach 2.6 s, when
    // the shake must be over.
    e.j.w().stepSeconds(1.3);
    EXPECT_NE(e.espejoA->transform().position(), enLaPared) << "shaking";
    e.j.w().stepSeconds(0.8);
    EXPECT_FALSE(e.espejoA->Vibrando());
    EXPECT_EQ(e.espejoA->ToquesEspejo(), toque + 1);
    // Only the first two shakes put the mirror back; the third ends in the throw, so its position
    // is not compared here.
    if (toque < 2) {
      EXPECT_EQ(e.espejoA->transform().position(), enLaPared) << "back exactly where it hung";
      EXPECT_FALSE(e.espejoA->_lanzado);
    }
  }
  EXPECT_TRUE(e.espejoA->_lanzado);
  EXPECT_TRUE(PZ_2_Espejo::_primerEspejoTirado);
  auto* llave = e.j.Buscar<PZ_2_Llave>("Llave");
  ASSERT_NE(llave, nullptr);
  // A search by type without true passes over inactive objects, so finding the key this way shows
  // that it has been activated.
  EXPECT_TRUE(e.j.world().findObjectOfType<PZ_2_Llave>() != nullptr) << "the key shows";
  e.j.w().stepSeconds(3.5);
  EXPECT_LT(e.espejoA->transform().position().y, enLaPared.y - 0.5f) << "fell off the wall";

  // Another mirror, its own cross in hand: already thrown, no shake.
  ASSERT_NO_FATAL_FAILURE(e.Tomar(*e.cruzB));
  EXPECT_EQ(e.Tocar(*e.espejoB), "Ya no pasa nada con los espejos.");
  EXPECT_FALSE(e.espejoB->Vibrando());
  EXPECT_EQ(e.Tocar(*e.espejoB), "Ya no pasa nada con los espejos.");
  // Refused touches are not counted, so repeating them cannot bring this mirror to its third
  // touch.
  EXPECT_EQ(e.espejoB->ToquesEspejo(), 0);
  EXPECT_EQ(e.j.w().log().warningsAndErrors(), 0) << e.j.w().log().dump();
}

TEST(Estacion2, TheKeyOpensTheTrunkAndTheGoatOpensTheDoorWithOneReport) {
  Estacion2 e;
  ASSERT_NO_FATAL_FAILURE(e.Cargar());
  auto* baul = e.j.world().findObjectOfType<PZ_2_Baul>();
  auto* puerta = e.j.world().findObjectOfType<PZ_2_Puerta>();
  auto* cabra = e.j.world().findObjectOfType<PZ_2_Cabra>(true);
  PZ_Puerta_Final* salida = PZ_Puerta_Final::puerta_Final.get();
  ASSERT_TRUE(baul && puerta && cabra && salida);

  ASSERT_TRUE(e.j.IrA(*baul));
  e.j.Interactuar();
  e.j.w().stepSeconds(0.4);
  EXPECT_EQ(e.j.Leyenda(), "El baúl está cerrado con llave.");
  ASSERT_TRUE(e.j.IrA(*puerta));
  e.j.Interactuar();
  e.j.w().stepSeconds(0.4);
  EXPECT_EQ(e.j.Leyenda(), "Algo tiene que ir en el hueco de la puerta.");

  // Mirror B this time, where the previous test threw A: either one brings out the key.
  ASSERT_NO_FATAL_FAILURE(e.Lanzar(*e.espejoB, *e.cruzB));
  PZ_2_Llave* llave = e.j.world().findObjectOfType<PZ_2_Llave>();
  ASSERT_NE(llave, nullptr);
  const float giro = llave->transform().eulerAngles().y;
  e.j.w().stepSeconds(0.5);
  // 80 degrees per second for 0.5 s is 40. Adding 360 before the remainder handles the wrap: from
  // 350 to 30 gives 30 - 350 + 360 = 40, not -320.
  EXPECT_NEAR(std::fmod(llave->transform().eulerAngles().y - giro + 360.0f, 360.0f), 40, 2)
      << "spins at 80 degrees per second while it lies untouched";
  ASSERT_NO_FATAL_FAILURE(e.Tomar(*llave));
  EXPECT_TRUE(llave->Recogida());

  ASSERT_TRUE(e.j.IrA(*baul));
  e.j.Interactuar();
  EXPECT_TRUE(baul->Abierto());
  EXPECT_TRUE(cabra->gameObject().activeSelf()) << "the goat shows as the lid starts to lift";
  EXPECT_EQ(e.j.EnMano(), llave) << "the key stays in the hand";
  e.j.w().stepSeconds(3.2);
  EXPECT_GT(baul->transform().localEulerAngles().x, 60.0f);

  ASSERT_NO_FATAL_FAILURE(e.Tomar(*cabra));
  ASSERT_TRUE(e.j.IrA(*puerta));
  e.j.Interactuar();
  EXPECT_TRUE(puerta->Abierta());
  EXPECT_TRUE(cabra->Suprimido());
  EXPECT_EQ(salida->puzles_Desbloqueados, 1);
  // Uses the door again from the same spot, to show that the count of solved puzzles does not rise
  // to 2.
  e.j.Interactuar();
  EXPECT_EQ(salida->puzles_Desbloqueados, 1) << "an open door reports no more";
  EXPECT_EQ(e.j.w().log().warningsAndErrors(), 0) << e.j.w().log().dump();
}

TEST(Estacion2, ANewPlayOfTheLevelThrowsAMirrorAgain) {
  Estacion2 e;
  ASSERT_NO_FATAL_FAILURE(e.Cargar());
  ASSERT_NO_FATAL_FAILURE(e.Lanzar(*e.espejoA, *e.cruzA));
  ASSERT_TRUE(e.espejoA->_lanzado);

  ASSERT_TRUE(engine::SceneManager::of(e.j.world()).loadScene("test_estaciones"));
  // Lets the requested load take effect before the fixture looks up its objects again.
  e.j.w().step(30);
  ASSERT_NO_FATAL_FAILURE(e.Cargar());
  EXPECT_FALSE(PZ_2_Espejo::_primerEspejoTirado);
  // If the flag had survived the reload, mirror B would refuse the cross and the first Vibrando
  // check inside Lanzar would fail.
  ASSERT_NO_FATAL_FAILURE(e.Lanzar(*e.espejoB, *e.cruzB));
  EXPECT_TRUE(e.espejoB->_lanzado);
  EXPECT_EQ(e.j.w().log().warningsAndErrors(), 0) << e.j.w().log().dump();
}

}  // namespace
