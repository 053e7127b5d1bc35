/*
 * Plays the menu's three comics through taps, the back key and waiting, and checks what the player
 * would notice: slide opacity, the comic's music, the menu's volume and which canvas is shown.
 * abrirMenu collects the viewers first, and the small helpers then reach a viewer, its slide show
 * and a slide's alpha by number. The last test follows the comic that ends by loading the level,
 * whose timing is counted from the final press.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/input/key_code.h"
#include "engine/ui/canvas.h"
#include "game/core/ES_EscenaCargando.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/menu/UI_Diapositivas.h"
#include "game/menu/UI_Ver_Comic.h"
#include "tests/game/menu/menu_fixture.h"

namespace {

// The menu's comics, opened from their buttons and played by taps, the back key and time.
class Comic : public casa::test::MenuTest {
 protected:
  void abrirMenu() {
    cargar("menu");
    tocar("Entendido");
    for (auto* v : w.world().findObjectsOfType<UI_Ver_Comic>()) visores.push_back(v);
    ASSERT_EQ(visores.size(), 3u);
  }
  // Comics are numbered from 1 here, as in the tests, while slides are numbered from 0: alfa(1, 0)
  // is the first slide of the first comic.
  UI_Ver_Comic& visor(int n) { return *visores[static_cast<std::size_t>(n - 1)]; }
  UI_Diapositivas& show(int n) { return *visor(n).diapositivas; }
  float alfa(int n, int diapositiva) {
    return show(n).diapositivas[static_cast<std::size_t>(diapositiva)].diapositiva->color.a;
  }
  // The level is in decibels: -80 while a comic mutes the menu, -10 once it is closed. A failed
  // read is recorded without stopping the test.
  float volumenMenu() {
    float db = 0;
    EXPECT_TRUE(visor(1).audioMixerGroup->audioMixer().getFloat(UI_Ver_Comic::parametroMenu, db));
    return db;
  }
  // A tap on the open comic's picture, away from its close button.
  void tocarComic() { tocar(engine::Vector2(640, 360)); }
  bool menuVisible() { return visor(1).canvasMenu->enabled(); }

  std::vector<UI_Ver_Comic*> visores;
};

TEST_F(Comic, EachTapShowsTheNextSlideAndTheTapAfterTheLastClosesTheViewer) {
  ASSERT_NO_FATAL_FAILURE(abrirMenu());
  tocar(visor(1));
  EXPECT_TRUE(visor(1).Abierto());
  EXPECT_TRUE(visor(1).canvasComic->enabled());
  EXPECT_FALSE(menuVisible());
  EXPECT_TRUE(visor(1).musicaComic->isPlaying());
  EXPECT_FLOAT_EQ(volumenMenu(), -80);
  w.step(2);
  EXPECT_GT(alfa(1, 0), 0) << "slide 0 fades in from the next frame on";
  w.stepSeconds(2.1);
  EXPECT_NEAR(alfa(1, 0), 1, 0.02f);
  EXPECT_EQ(alfa(1, 1), 0);

  tocarComic();
  // Halfway through the 2 s cross-fade, so both slides stand at about 0.5.
  w.stepSeconds(1);
  EXPECT_NEAR(alfa(1, 0), 0.5f, 0.05f) << "the previous slide fades out";
  EXPECT_NEAR(alfa(1, 1), 0.5f, 0.05f);
  w.stepSeconds(1.1);
  tocarComic();
  w.stepSeconds(2.1);
  EXPECT_NEAR(alfa(1, 1), 0, 0.02f);
  EXPECT_NEAR(alfa(1, 2), 1, 0.02f);
  // The index is one past the slide on show: with slide 2 visible it is 3, the number of slides
  // shown so far.
  EXPECT_EQ(show(1).IndiceDiapositiva(), 3);

  // The tap that opened the comic counts as the first, the two that changed slides as the second
  // and third.
  tocarComic();
  EXPECT_FALSE(visor(1).Abierto()) << "the fourth tap closes the viewer";
  EXPECT_TRUE(menuVisible());
  EXPECT_FALSE(visor(1).canvasComic->enabled());
  EXPECT_FALSE(visor(1).musicaComic->isPlaying());
  EXPECT_FLOAT_EQ(volumenMenu(), -10);
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

TEST_F(Comic, UntouchedTheShowMovesOnEveryFiveSecondsAndLaysAnOverlaidSlideOnTheLast) {
  ASSERT_NO_FATAL_FAILURE(abrirMenu());
  // The test depends on this scene setting: with it off, the slide below is not faded out when
  // slide 1 comes in.
  ASSERT_FALSE(show(2).diapositivas[1].disolverAnterior);
  tocar(visor(2));
  // The checks fall at 4.8, 5.2, 7.7 and 10.3 s. Slide 1 starts at 5 s and has finished its 2 s
  // fade by 7.7 s; the show closes at 10 s.
  w.stepSeconds(4.8);
  EXPECT_EQ(show(2).IndiceDiapositiva(), 1);
  w.stepSeconds(0.4);
  EXPECT_EQ(show(2).IndiceDiapositiva(), 2) << "5 s after the first slide";
  w.stepSeconds(2.5);
  EXPECT_NEAR(alfa(2, 1), 1, 0.02f);
  EXPECT_NEAR(alfa(2, 0), 1, 0.02f) << "the slide under it stays";
  EXPECT_TRUE(visor(2).Abierto());
  w.stepSeconds(2.6);
  EXPECT_FALSE(visor(2).Abierto()) << "5 s after the last slide";
  EXPECT_TRUE(menuVisible());
}

TEST_F(Comic, TheBackKeyClosesAnOpenComicWhichThenStaysStoppedAndReopensFromTheStart) {
  ASSERT_NO_FATAL_FAILURE(abrirMenu());
  input().tapKey(engine::KeyCode::escape);
  w.step(2);
  EXPECT_FALSE(visor(1).canvasComic->enabled()) << "the back key does nothing while closed";
  EXPECT_EQ(show(1).IndiceDiapositiva(), 0) << "a closed comic does not run";

  tocar(visor(1));
  w.step();
  tocarComic();
  // One second into the cross-fade both slides are half transparent, so a show that kept running
  // after the close would visibly change their alphas.
  w.stepSeconds(1);
  input().tapKey(engine::KeyCode::escape);
  w.step(2);
  EXPECT_FALSE(visor(1).Abierto());
  EXPECT_TRUE(menuVisible());
  const float a0 = alfa(1, 0);
  const float a1 = alfa(1, 1);
  // Closed mid-show, it neither advances nor ends later: another comic opened meanwhile keeps
  // its muted menu and hidden menu canvas.
  tocar(visor(2));
  // Long enough for comic 1 to have moved on after its 5 s, had it still been running, and short
  // of the 10 s at which comic 2 closes by itself.
  w.stepSeconds(9);
  EXPECT_EQ(show(1).IndiceDiapositiva(), 2);
  EXPECT_EQ(alfa(1, 0), a0);
  EXPECT_EQ(alfa(1, 1), a1);
  EXPECT_TRUE(visor(2).Abierto());
  EXPECT_FALSE(menuVisible());
  EXPECT_FLOAT_EQ(volumenMenu(), -80);
  input().tapKey(engine::KeyCode::escape);
  w.step(2);

  tocar(visor(1));
  // Slide 0 may already have begun to fade in, so it is left to the next check, which allows it a
  // small alpha.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(alfa(1, i), i == 0 ? alfa(1, 0) : 0.0f);
  EXPECT_LT(alfa(1, 0), 0.05f) << "every slide transparent again";
  w.stepSeconds(1);
  EXPECT_EQ(show(1).IndiceDiapositiva(), 1) << "from slide 0";
}

TEST_F(Comic, AComicThatLoadsTheLevelPlaysItsEndSequenceFirst) {
  ASSERT_NO_FATAL_FAILURE(abrirMenu());
  ASSERT_TRUE(show(3).cargarEscena);
  const auto antes = ES_EstadoJuego::estadoJuego->dificultad();
  engine::Ref<ES_EscenaCargando> cargador = w.world().findObjectOfType<ES_EscenaCargando>();
  tocar(visor(3));
  w.step();
  tocarComic();
  w.stepSeconds(0.5);
  // The final tap comes with the press; the load follows 3.7 s later.
  input().press(0, {640, 360});
  w.step();
  input().release(0);
  float db = 0;
  show(3).audioMusicaComic->audioMixer().getFloat(UI_Diapositivas::parametroMusicaComic, db);
  EXPECT_FLOAT_EQ(db, -7);
  w.stepSeconds(0.6);
  EXPECT_TRUE(show(3).golpear_Y_Abrir_Puerta->isPlaying()) << "0.5 s in";
  EXPECT_FALSE(show(3).canvasCargando->activeSelf());
  w.stepSeconds(1);
  EXPECT_TRUE(show(3).canvasCargando->activeSelf()) << "1.6 s in";
  // At 60 frames a second, the press frame and the waits of 0.6, 1 and 2.05 s make 220 frames, or
  // 3.67 s. The three steps that follow reach 3.72 s, just past the 3.7 s mark.
  w.stepSeconds(2.05);
  EXPECT_FALSE(cargador->Cargando()) << "3.65 s in";
  w.step(3);
  ASSERT_TRUE(cargador);
  EXPECT_TRUE(cargador->Cargando()) << "3.7 s in";
  w.step(10);
  EXPECT_TRUE(w.world().find("Jugador"));
  EXPECT_EQ(ES_EstadoJuego::estadoJuego->dificultad(), antes) << "a comic sets no difficulty";
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

}  // namespace
