#include <gtest/gtest.h>

#include "game/core/ES_EstadoJuego.h"
#include "game/interaction/TipoAccion.h"
#include "game/menu/FL_Final_Normal.h"
#include "game/menu/UI_Boton_Jugar.h"
#include "game/menu/UI_Iniciar_Escena_Juego.h"
#include "game/puzzles/salida/PZ_Puerta_Final.h"
#include "tests/game/menu/menu_fixture.h"

namespace {

// The whole game with its real scenes: the menu, a difficulty, the house, the exit door
// (forced open: its stations counted as solved), the ending and the menu again.
class Flujo : public casa::test::JuegoTest {
 protected:
  // Steps until an object of type T is in the world, for at most `segundos`.
  template <class T>
  T* esperar(double segundos) {
    for (int i = 0; i < static_cast<int>(segundos * 60); ++i) {
      if (T* t = w.world().findObjectOfType<T>()) return t;
      w.step();
    }
    return nullptr;
  }
};

TEST_F(Flujo, FromTheMenuThroughTheHouseAndTheEndingBackToTheMenu) {
  ASSERT_NO_FATAL_FAILURE(cargar("menu"));
  w.step();
  const int enMenu = objetos();
  tocar("Entendido");
  tocar("Boton Empezar");
  w.stepSeconds(1);
  tocar("Normal");
  tocar("Boton Jugar");

  auto* puerta = esperar<PZ_Puerta_Final>(2);
  ASSERT_NE(puerta, nullptr) << w.log().dump();
  ASSERT_TRUE(ES_EstadoJuego::estadoJuego);
  EXPECT_EQ(ES_EstadoJuego::estadoJuego->dificultad(), ES_EstadoJuego::Dificultad::Normal);
  auto* inicio = w.world().findObjectOfType<UI_Iniciar_Escena_Juego>();
  ASSERT_TRUE(inicio && inicio->fondoNegro);
  w.step();
  EXPECT_TRUE(inicio->fondoNegro->gameObject().activeInHierarchy()) << "the level opens black";
  w.stepSeconds(1.2);
  EXPECT_FALSE(inicio->fondoNegro->gameObject().activeInHierarchy());
  const int enCasa = objetos();

  for (int i = 0; i < puerta->PuzlesTotales(); ++i) puerta->Nuevo_Puzle_Desbloqueado();
  ASSERT_TRUE(puerta->Puerta_Desbloqueada());
  puerta->Interaccionar(TipoAccion::Recoger, false);
  ASSERT_NE(esperar<FL_Final_Normal>(6), nullptr) << w.log().dump();
  const int enFinal = objetos();
  ASSERT_NE(esperar<UI_Boton_Jugar>(16), nullptr) << "the ending returns to the menu";
  w.step(2);
  EXPECT_EQ(objetos(), enMenu) << "nothing leaked (house " << enCasa << ", ending " << enFinal
                               << ")";
  EXPECT_EQ(ES_EstadoJuego::estadoJuego->dificultad(), ES_EstadoJuego::Dificultad::Normal);
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

}  // namespace
