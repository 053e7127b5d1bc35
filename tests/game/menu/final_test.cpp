/*
 * Covers both ends of a game: the black opening of the level, objects bound to a difficulty, and
 * the ending with its cut-scene, skip button and way back to the menu. The level and the ending
 * run in their real scenes, and most checks come in pairs just before and just after a moment on
 * the clock. In the ending tests, abrir loads the scene and finds the controller, and hasta then
 * steps frames until the cut-scene reaches a given time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/animation/cutscene_player.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/audio/Sonidos.h"
#include "game/core/ES_EscenaCargando.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/menu/ActDificultad.h"
#include "game/menu/EndToMenu.h"
#include "game/menu/FL_Final_Normal.h"
#include "game/menu/SkipCutscene.h"
#include "game/menu/UI_Boton_Jugar.h"
#include "game/menu/UI_Iniciar_Escena_Juego.h"
#include "game/player/JG_Jugador.h"
#include "tests/game/menu/menu_fixture.h"

namespace {

using Dificultad = ES_EstadoJuego::Dificultad;

class Final : public casa::test::MenuTest {};

TEST_F(Final, TheLevelOpensUnderABlackCoverWithOneSuspenseSoundAtThePlayer) {
  ASSERT_NO_FATAL_FAILURE(cargar("casa"));
  auto* inicio = w.world().findObjectOfType<UI_Iniciar_Escena_Juego>();
  ASSERT_TRUE(inicio && inicio->fondoNegro);
  EXPECT_TRUE(inicio->fondoNegro->gameObject().activeInHierarchy());
  const auto suspenso = Sonidos::sonidos->suspenso_1;
  // Searches the world anew at each call, so the second use sees the sources as they are then.
  // Only those playing the suspense clip count.
  auto sonando = [&] {
    std::vector<engine::AudioSource*> fuentes;
    for (auto* f : w.world().findObjectsOfType<engine::AudioSource>())
      if (f->clip == suspenso && f->isPlaying()) fuentes.push_back(f);
    return fuentes;
  };
  const auto fuentes = sonando();
  ASSERT_EQ(fuentes.size(), 1u);
  EXPECT_FLOAT_EQ(fuentes[0]->volume, 0.5f);
  const engine::Vector3 jugador = w.world().findObjectOfType<JG_Jugador>()->transform().position();
  EXPECT_LT((fuentes[0]->transform().position() - jugador).magnitude(), 1e-4f);
  // The checks at 0.95 s and 1.05 s enclose the 1 s at which the cover goes.
  w.stepSeconds(0.95);
  EXPECT_TRUE(inicio->fondoNegro->gameObject().activeInHierarchy());
  w.stepSeconds(0.1);
  EXPECT_FALSE(inicio->fondoNegro->gameObject().activeInHierarchy()) << "1 s after the start";
  // At most one, since the clip may have ended by now; what matters is that no second one has
  // started.
  EXPECT_LE(sonando().size(), 1u);
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

TEST_F(Final, ADifficultyBoundObjectExistsOnlyOnItsTickedDifficulties) {
  struct Caso {
    const char* marcadas;  // the flags set, by initial: f n d e x (fantasma)
    Dificultad dificultad;
    bool existe;
  };
  const Caso casos[] = {
      {"n", Dificultad::Normal, true},      {"fx", Dificultad::Normal, false},
      {"fx", Dificultad::Facil, true},      {"fx", Dificultad::Fantasma, true},
      {"de", Dificultad::Extremo, true},    {"de", Dificultad::Facil, false},
      {"", Dificultad::Normal, false},      {"", Dificultad::Extremo, false},
      {"fndex", Dificultad::Dificil, true},
  };
  auto& estado = w.add<ES_EstadoJuego>("Estado");
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.marcadas) + " on " + std::to_string(static_cast<int>(c.dificultad)));
    // Set before the object exists, because the component reads the difficulty once, when it
    // starts.
    estado.AsignarDificultad(c.dificultad);
    auto& objeto = w.create("Objeto");
    auto& act = objeto.addComponent<ActDificultad>();
    const std::string m = c.marcadas;
    // The component is already attached but has not started; that happens in the step below, so
    // the flags still count.
    act.facil = m.find('f') != std::string::npos;
    act.normal = m.find('n') != std::string::npos;
    act.dificil = m.find('d') != std::string::npos;
    act.extremo = m.find('e') != std::string::npos;
    act.fantasma = m.find('x') != std::string::npos;
    w.step();
    EXPECT_EQ(objeto.activeSelf(), c.existe);
    // Moves to a difficulty other than the case's own. For "n" on Normal that is Facil, which is
    // not ticked, yet the object has to stay.
    estado.AsignarDificultad(c.dificultad == Dificultad::Facil ? Dificultad::Normal
                                                               : Dificultad::Facil);
    w.step();
    EXPECT_EQ(objeto.activeSelf(), c.existe) << "tested once, at start";
    w.world().destroy(objeto);
  }
}

// The ending played by its own cut-scene, as the exit door loads it.
class Final_Normal : public casa::test::MenuTest {
 protected:
  void abrir() {
    cargar("final");
    final = w.world().findObjectOfType<FL_Final_Normal>();
    ASSERT_NE(final, nullptr);
  }
  // The cut-scene's time, from its first frame.
  void hasta(double segundos) {
    auto* cinematica = w.world().findObjectOfType<engine::CutscenePlayer>();
    while (cinematica && cinematica->time() < segundos) w.step();
  }
  float musica() {
    float db = 0;
    EXPECT_TRUE(final->audioMixer->audioMixer().getFloat(FL_Final_Normal::parametroEscape, db));
    return db;
  }
  FL_Final_Normal* final = nullptr;
};

TEST_F(Final_Normal, TheCutSceneTellsItsStoryAndReturnsToTheMenuFiveSecondsAfterTheEndCard) {
  ASSERT_NO_FATAL_FAILURE(abrir());
  engine::Camera& camara = *final->camara;
  engine::Ref<ES_EscenaCargando> cargador = w.world().findObjectOfType<ES_EscenaCargando>();
  hasta(1);
  EXPECT_TRUE(final->suspenso->isPlaying());
  // The mask has one bit per layer: -1 sets them all, 0 draws nothing, and 1 draws the first layer
  // alone.
  EXPECT_EQ(camara.cullingMask, -1);
  hasta(3.1);
  EXPECT_TRUE(final->vidrioRompiendose->isPlaying());
  EXPECT_FLOAT_EQ(musica(), -60);
  EXPECT_EQ(camara.cullingMask, 0) << "into black";
  hasta(4.6);
  EXPECT_EQ(camara.cullingMask, 1);
  EXPECT_TRUE(final->enemigo->activeSelf());
  EXPECT_FALSE(final->ventanaSana->activeSelf());
  EXPECT_TRUE(final->ventanaRota->activeSelf());
  // Compares the angle between the two rotations, since the same rotation can be written with
  // different Euler angles.
  EXPECT_LT(engine::Quaternion::angle(final->puerta->localRotation(),
                                      engine::Quaternion::euler(-90, 0, 23)),
            0.01f);

  hasta(5.0);
  ASSERT_TRUE(final->DesvaneciendoCorriendo());
  EXPECT_TRUE(final->corriendoConcreto->isPlaying());
  // The fade is measured as a ratio, so the starting volume does not matter. Each frame keeps 1 -
  // 0.5/60 of the volume, and 60 frames leave about 0.605.
  const float volumen = final->corriendoConcreto->volume;
  w.step(60);
  EXPECT_NEAR(final->corriendoConcreto->volume / volumen, std::pow(1 - 0.5f / 60, 60.0f), 1e-3f)
      << "about 0.6 left after a second";
  hasta(9.05);
  EXPECT_TRUE(final->boom->isPlaying() || final->boom->time() > 0);
  EXPECT_TRUE(final->canvas->activeSelf());
  EXPECT_TRUE(final->boomInstantaneo->isPlaying());
  // The end card comes at about 9 s and the load 5 s later. At 13.95 s it has not begun; four
  // frames more make 14.02 s.
  hasta(13.95);
  EXPECT_FALSE(cargador->Cargando());
  EXPECT_GT(final->corriendoConcreto->volume, 0) << "fading for the rest of the scene";
  w.step(4);
  ASSERT_TRUE(cargador);
  EXPECT_TRUE(cargador->Cargando()) << "5 s after the end card";
  w.step(10);
  EXPECT_TRUE(w.world().findObjectOfType<UI_Boton_Jugar>()) << "the menu";
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

TEST_F(Final_Normal, SkippingJumpsToTheEndCardOnceAndHidesTheSkipButton) {
  ASSERT_NO_FATAL_FAILURE(abrir());
  auto* cinematica = w.world().findObjectOfType<engine::CutscenePlayer>();
  auto* salto = w.world().findObjectOfType<SkipCutscene>();
  ASSERT_TRUE(cinematica && salto && salto->CutsceneEmpty);
  hasta(1);
  tocar("Saltar");
  // The jump lands just short of the end card, so playing on from here still shows the card, while
  // the events passed over stay unfired.
  EXPECT_NEAR(cinematica->time(), 8.9, 0.05);
  EXPECT_FALSE(final->ventanaRota->activeSelf()) << "the events in between do not fire";
  // A second press would wind the cut-scene back; it is refused.
  w.stepSeconds(0.5);
  tocar("Saltar");
  // 8.9 s plus the half second waited is about 9.4 s. A second jump would have put the time back
  // to 8.9 s.
  EXPECT_GT(cinematica->time(), 9.3);
  EXPECT_TRUE(final->canvas->activeSelf());
  // With the half second above, this makes 3.3 s since the skip, and the next wait makes 3.5 s.
  w.stepSeconds(2.8);
  EXPECT_TRUE(salto->CutsceneEmpty->activeSelf());
  w.stepSeconds(0.2);
  EXPECT_FALSE(salto->CutsceneEmpty->activeSelf()) << "3.4 s after the skip";
}

TEST_F(Final_Normal, TheEndCardsButtonGoesToTheMenuAfterItsDelay) {
  struct Caso {
    float espera;
    int cuadros;  // frames after the press before the load starts
  };
  // A delay of 0 still takes one frame, and 0.5 s takes 30 at 60 frames a second. The load is
  // checked one frame before it is due and again on that frame.
  for (const Caso c : {Caso{0, 1}, Caso{0.5f, 30}}) {
    SCOPED_TRACE(c.espera);
    // Loaded anew for each case, because the previous one ended in the menu.
    ASSERT_NO_FATAL_FAILURE(abrir());
    auto* fin = w.world().findObjectOfType<EndToMenu>();
    fin->OmgDelay = c.espera;
    engine::Ref<ES_EscenaCargando> cargador = w.world().findObjectOfType<ES_EscenaCargando>();
    fin->GoToMenushkaBefore();
    w.step(c.cuadros - 1);
    EXPECT_FALSE(cargador->Cargando());
    w.step();
    EXPECT_TRUE(cargador->Cargando());
    w.step(10);
    EXPECT_TRUE(w.world().findObjectOfType<UI_Boton_Jugar>());
  }
}

}  // namespace
