#include <gtest/gtest.h>

#include <iostream>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/core/world.h"
#include "game/audio/ST_Audio.h"
#include "game/audio/Sonidos.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/JG_AnimacionMorir.h"
#include "game/hud/ES_Controles.h"
#include "game/hud/UI_Canvas.h"
#include "game/hud/UI_Canvas_Dinamico.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/menu/UI_Boton_Jugar.h"
#include "game/player/FP_Controller.h"
#include "game/player/FP_FastTurn.h"
#include "game/player/JG_Jugador.h"
#include "game/puzzles/estacion2/PZ_2_Espejo.h"
#include "game/puzzles/salida/PZ_Puerta_Final.h"
#include "tests/support/partida.h"

namespace {

using casa::test::Partida;
using Dificultad = ES_EstadoJuego::Dificultad;

class Captura : public casa::test::PartidaTest {
 protected:
  JG_AnimacionMorir* Morir() {
    auto* jugador = p.world().findObjectOfType<JG_Jugador>();
    return jugador ? jugador->jugadorAnimacionMorir.get() : nullptr;
  }
  // Walks into the enemy, re-planning as it moves, until the death sequence starts.
  bool IrAlEnemigo(double segundos) {
    JG_AnimacionMorir* morir = Morir();
    auto* enemigo = p.world().findObjectOfType<EN_Enemigo>();
    if (!morir || !enemigo) return false;
    const auto atrapado = [&] { return morir->EnCurso(); };
    const double fin = p.w.gameTime() + segundos;
    while (p.w.gameTime() < fin && !atrapado())
      p.walkPath(enemigo->transform().position(), {.seconds = 2, .stopWhen = atrapado});
    return atrapado();
  }
  // The level's class-wide service pointers (the caption canvas aside: the menu has one of its
  // own) all name nothing once the level is gone.
  static std::vector<bool> PunterosVivos() {
    return {ES_EstadoEscena::estadoEscena.get() != nullptr,
            ES_Controles::controles.get() != nullptr,
            IT_Cartera::cartera.get() != nullptr,
            UI_Canvas_Dinamico::canvas_dinamico.get() != nullptr,
            Sonidos::sonidos.get() != nullptr,
            ST_Audio::audio.get() != nullptr,
            PZ_Puerta_Final::puerta_Final.get() != nullptr};
  }
};

// On Facil the player walks into the enemy until every life is gone: each catch with lives left
// respawns it, the last one plays the game-over sequence and the menu comes back. A second play
// from that menu starts fresh: nothing of the first stays.
TEST_F(Captura, EveryLifeIsLostToTheEnemyThenTheMenuStartsAFreshPlay) {
  ASSERT_NO_FATAL_FAILURE(p.AbrirMenu());
  const int enMenu = Objetos();
  ASSERT_NO_FATAL_FAILURE(p.Empezar(Dificultad::Facil));
  ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get();
  ASSERT_NE(estado, nullptr);
  const int vidas = estado->Vidas();
  ASSERT_GT(vidas, estado->vidasLimite);
  const std::shared_ptr<engine::AudioMixerGroup> mezcla = PZ_Puerta_Final::puerta_Final->audioTotal;
  float volumen = 0;
  const bool conMezcla =
      mezcla && mezcla->audioMixer().getFloat(PZ_Puerta_Final::parametroVolumen, volumen);

  int capturas = 0;
  while (!estado->SinVidas() && capturas <= vidas) {
    ASSERT_TRUE(IrAlEnemigo(90)) << "catch " << capturas + 1;
    ++capturas;
    p.note("caught, " + std::to_string(estado->Vidas()) + " lives left");
    if (estado->SinVidas()) break;
    // The respawn by the exit door, then the controls come back.
    ASSERT_TRUE(p.until([&] { return p.controller->enabled() && !Morir()->EnCurso(); }, 12));
  }
  EXPECT_EQ(capturas, vidas - estado->vidasLimite);
  auto* enemigo = p.world().findObjectOfType<EN_Enemigo>(true);
  ASSERT_NE(enemigo, nullptr);
  ASSERT_TRUE(p.until([&] { return !enemigo->gameObject().activeSelf(); }, 6))
      << "the game-over event switches the enemy off";
  EXPECT_TRUE(p.world().find("Escena Morir")) << "the game-over sequence shows";
  ASSERT_NE(p.Esperar<UI_Boton_Jugar>(15), nullptr) << "back in the menu\n" << p.w.log().dump();
  p.w.step(2);

  EXPECT_EQ(Objetos(), enMenu) << "the house left nothing behind";
  for (std::size_t i = 0; i < PunterosVivos().size(); ++i)
    EXPECT_FALSE(PunterosVivos()[i]) << "class-wide pointer " << i << " of the house";
  EXPECT_EQ(UI_Canvas::canvas.get(), p.world().findObjectOfType<UI_Canvas>());
  EXPECT_EQ(ES_EstadoJuego::estadoJuego->dificultad(), Dificultad::Facil);

  // The second play: fresh lives, count, statics and mixer, on the new objects.
  ASSERT_NO_FATAL_FAILURE(p.Empezar(Dificultad::Fantasma));
  ES_EstadoEscena* otro = ES_EstadoEscena::estadoEscena.get();
  ASSERT_NE(otro, nullptr);
  EXPECT_NE(otro, estado);
  EXPECT_EQ(otro->Vidas(), vidas);
  for (bool vivo : PunterosVivos()) EXPECT_TRUE(vivo);
  EXPECT_EQ(UI_Canvas::canvas.get(), p.world().findObjectOfType<UI_Canvas>());
  EXPECT_EQ(PZ_Puerta_Final::puerta_Final->puzles_Desbloqueados, 0);
  EXPECT_EQ(PZ_Puerta_Final::puerta_Final->PuzlesTotales(), 5);
  EXPECT_FALSE(PZ_2_Espejo::_primerEspejoTirado);
  EXPECT_FALSE(FP_FastTurn::turn);
  EXPECT_TRUE(p.controller->enabled());
  EXPECT_EQ(p.held(), nullptr);
  if (conMezcla) {
    float ahora = 1;
    ASSERT_TRUE(PZ_Puerta_Final::puerta_Final->audioTotal->audioMixer().getFloat(
        PZ_Puerta_Final::parametroVolumen, ahora));
    EXPECT_FLOAT_EQ(ahora, volumen) << "the mixer as authored";
  }
  ASSERT_NO_FATAL_FAILURE(p.Resolver(1));
  EXPECT_EQ(PZ_Puerta_Final::puerta_Final->puzles_Desbloqueados, 1);
  EXPECT_EQ(p.w.log().warningsAndErrors(), 0) << p.w.log().dump();
}

}  // namespace
