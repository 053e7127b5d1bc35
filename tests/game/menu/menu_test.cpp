/*
 * Plays the menu scene headlessly, from the first-run notice to the loaded level, mostly through
 * taps on named UI objects. Each test opens the scene, dismisses the notice if it needs the
 * buttons behind it, and steps the world's clock so that fades, sounds and scene loads advance by
 * known amounts. The picked difficulty goes from the selection through the play button into the
 * game state, which outlives the menu scene, and that is where the tests read it after a load.
 * Objects are found again after a further load, because the earlier ones went with their scene.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/io/settings_store.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/shadow.h"
#include "game/core/ES_EscenaCargando.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/menu/EN_Menu.h"
#include "game/menu/FirstInfoRem.h"
#include "game/menu/SD_SonidosMenu.h"
#include "game/menu/UI_Boton_Empezar.h"
#include "game/menu/UI_Boton_Jugar.h"
#include "game/menu/UI_Seleccion_Dificultad.h"
#include "game/menu/VHS_Effect.h"
#include "tests/game/menu/menu_fixture.h"

namespace {

using Dificultad = ES_EstadoJuego::Dificultad;

class Menu : public casa::test::MenuTest {
 protected:
  // A failed ASSERT in here leaves only this function, so callers wrap it in
  // ASSERT_NO_FATAL_FAILURE to stop before they use a null pointer.
  void abrir() {
    cargar("menu");
    seleccion = w.world().findObjectOfType<UI_Seleccion_Dificultad>();
    sonidos = SD_SonidosMenu::sonidosMenu.get();
    empezar = w.world().findObjectOfType<UI_Boton_Empezar>();
    ASSERT_TRUE(seleccion && sonidos && empezar);
  }
  // SetUp empties the data folder, so every test starts as a first run and the notice is there to
  // tap.
  void descartarAviso() { tocar("Entendido"); }
  engine::CanvasGroup& inicio() { return *empezar->canvasGroupInicio; }
  engine::CanvasGroup& panelEmpezar() { return *empezar->canvasGroupEmpezar; }

  UI_Seleccion_Dificultad* seleccion = nullptr;
  SD_SonidosMenu* sonidos = nullptr;
  UI_Boton_Empezar* empezar = nullptr;
};

TEST_F(Menu, OpensOnFacilAndPlayHandsThePickedDifficultyToTheLevelOnce) {
  ASSERT_NO_FATAL_FAILURE(abrir());
  ASSERT_EQ(seleccion->botones.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const auto n = static_cast<std::size_t>(i);
    const engine::Image& boton = *seleccion->botones[n];
    const bool elegido = i == static_cast<int>(Dificultad::Facil);
    EXPECT_EQ(boton.color,
              elegido ? engine::Color(1, 1, 1, 1) : engine::Color(0.25f, 0.25f, 0.25f, 1));
    EXPECT_FLOAT_EQ(boton.transform().localScale().x, elegido ? 1.1f : 1.0f);
    EXPECT_EQ(seleccion->sombraBotones[n]->enabled(), elegido);
    EXPECT_EQ(seleccion->dificultades_Informacion[n]->activeSelf(), elegido);
  }
  EXPECT_EQ(seleccion->botones[3]->transform().siblingIndex(), 4) << "drawn over its neighbours";
  EXPECT_TRUE(sonidos->fuente1->isPlaying());
  EXPECT_EQ(sonidos->fuente1->clip, sonidos->seleccionar_1);
  EXPECT_FLOAT_EQ(sonidos->fuente1->volume, 0.8f);
  // While fuente1 plays, another click would go to fuente2, so a silent fuente2 shows that opening
  // the menu made a single click.
  EXPECT_FALSE(sonidos->fuente2->isPlaying()) << "one pick, one click";

  descartarAviso();
  tocar("Boton Empezar");
  w.stepSeconds(1);
  EXPECT_EQ(inicio().alpha, 0.0f);
  EXPECT_EQ(panelEmpezar().alpha, 1.0f);
  tocar("Extremo");
  EXPECT_EQ(seleccion->dificultad, static_cast<int>(Dificultad::Extremo));
  EXPECT_EQ(seleccion->botones[0]->color, engine::Color(1, 1, 1, 1));
  EXPECT_EQ(seleccion->botones[3]->color, engine::Color(0.25f, 0.25f, 0.25f, 1));

  // Held as a Ref so that the ASSERT_TRUE after the tap can tell whether the loader is still
  // there.
  engine::Ref<ES_EscenaCargando> cargador = w.world().findObjectOfType<ES_EscenaCargando>();
  input().press(0, centro(w.world().find("Boton Jugar")->transform()));
  w.step();
  input().release(0);
  w.step();
  ASSERT_TRUE(cargador);
  EXPECT_TRUE(cargador->Cargando()) << "the level load is under way";
  // The difficulty is handed over with the press itself, before the level has finished loading.
  EXPECT_EQ(ES_EstadoJuego::estadoJuego->dificultad(), Dificultad::Extremo);
  EXPECT_FALSE(w.world().findObjectOfType<engine::Canvas>()->enabled()) << "the menu canvas";
  int cargas = 0;
  // The listener refers to a local counter, so no further scene may load once the test body has
  // ended.
  w.world().sceneLoaded.add([&](engine::Scene&) { ++cargas; });
  w.step(10);
  EXPECT_EQ(cargas, 1);
  ASSERT_TRUE(ES_EstadoJuego::estadoJuego) << "kept across the load";
  EXPECT_EQ(ES_EstadoJuego::estadoJuego->dificultad(), Dificultad::Extremo) << "the level reads it";
  EXPECT_TRUE(w.world().find("Jugador"));
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

TEST_F(Menu, ASecondPressOfPlayLoadsNothingMoreAndClicksNoMore) {
  ASSERT_NO_FATAL_FAILURE(abrir());
  descartarAviso();
  tocar("Boton Empezar");
  w.stepSeconds(1);
  auto& jugar = *w.world().find("Boton Jugar")->getComponent<UI_Boton_Jugar>();
  tocar("Boton Jugar");
  // Silenced after the first press, so that a source found playing below could only have been
  // started by the second one.
  sonidos->fuente1->stop();
  sonidos->fuente2->stop();
  // The menu canvas is off by now, so the second press comes from its bound operation.
  jugar.Boton_Jugar();
  EXPECT_FALSE(sonidos->fuente1->isPlaying() || sonidos->fuente2->isPlaying());
  int cargas = 0;
  w.world().sceneLoaded.add([&](engine::Scene&) { ++cargas; });
  w.step(10);
  // Two presses, one finished load: the second neither starts another nor restarts the first.
  EXPECT_EQ(cargas, 1);
  EXPECT_EQ(ES_EstadoJuego::estadoJuego->dificultad(), Dificultad::Facil);
}

TEST_F(Menu, APickOutsideTheFiveDifficultiesIsReportedAndTheLevelStillLoads) {
  ASSERT_NO_FATAL_FAILURE(abrir());
  // Stored beforehand so that the last check can tell a kept value from an overwritten one.
  ES_EstadoJuego::estadoJuego->AsignarDificultad(Dificultad::Dificil);
  // The picks run from 0 to 4, one for each button, so 7 matches none of them.
  seleccion->dificultad = 7;
  // Called directly instead of tapped, so the notice can stay up and the start panel closed.
  w.world().find("Boton Jugar")->getComponent<UI_Boton_Jugar>()->Boton_Jugar();
  EXPECT_EQ(w.log().count(engine::LogLevel::error), 1) << w.log().dump();
  EXPECT_TRUE(w.log().contains("difficulty 7"));
  w.step(10);
  EXPECT_TRUE(w.world().find("Jugador"));
  EXPECT_EQ(ES_EstadoJuego::estadoJuego->dificultad(), Dificultad::Dificil);
}

TEST_F(Menu, AStartClickDuringTheCloseFadeTurnsItBackFromTheAlphasReached) {
  ASSERT_NO_FATAL_FAILURE(abrir());
  descartarAviso();
  tocar("Boton Empezar");
  w.stepSeconds(1);
  tocar("Flecha Cerrar");
  w.stepSeconds(0.2);
  // Both panels swap their pointer blocking when the close begins, not when the fade ends, which
  // is why a click can reach the home panel's button at this point.
  EXPECT_TRUE(inicio().blocksRaycasts);
  EXPECT_FALSE(panelEmpezar().blocksRaycasts);
  // The home panel takes pointers again, so its start button takes the click, which comes
  // with the release.
  input().press(0, centro(w.world().find("Boton Empezar")->transform()));
  w.step();
  // The fade moves on during the frame of the press, so the alphas are read after it and just
  // before the release that turns the fade round.
  const float inicioAlcanzado = inicio().alpha;
  const float empezarAlcanzado = panelEmpezar().alpha;
  // These bounds make sure the fade is caught midway; near either end, a jump would be too small
  // to notice.
  ASSERT_GT(inicioAlcanzado, 0.2f);
  ASSERT_LT(inicioAlcanzado, 0.9f);
  input().release(0);
  w.step();
  // The tolerance leaves room for one frame of fading. A fade restarted from 1 would lift an alpha
  // below 0.9 by about 0.1 or more, well outside 0.04.
  EXPECT_NEAR(inicio().alpha, inicioAlcanzado, 0.04f) << "no jump";
  EXPECT_NEAR(panelEmpezar().alpha, empezarAlcanzado, 0.04f);
  w.step();
  EXPECT_LT(inicio().alpha, inicioAlcanzado) << "fading back towards the start panel";
  EXPECT_GT(panelEmpezar().alpha, empezarAlcanzado);
  w.stepSeconds(1);
  EXPECT_EQ(inicio().alpha, 0.0f);
  EXPECT_EQ(panelEmpezar().alpha, 1.0f);
  EXPECT_TRUE(panelEmpezar().blocksRaycasts);
}

TEST_F(Menu, ClicksAlternateOnTwoSourcesAndTheSettingsPanelOpensAndCloses) {
  ASSERT_NO_FATAL_FAILURE(abrir());
  descartarAviso();
  auto& fuente1 = *sonidos->fuente1;
  auto& fuente2 = *sonidos->fuente2;
  // The click of the opening pick may still be sounding; stopping it leaves fuente1 free to take
  // the next click.
  fuente1.stop();
  tocar("Boton Ajustes");
  EXPECT_TRUE(w.world().find("Panel Ajustes"));
  EXPECT_EQ(fuente1.clip, sonidos->seleccionar_1);
  EXPECT_FLOAT_EQ(fuente1.volume, 0.6f);
  tocar("Cerrar Ajustes");
  EXPECT_FALSE(w.world().find("Panel Ajustes"));
  // Which source takes the closing click depends on whether the opening click has ended, so the
  // source is chosen by the clip it holds.
  const engine::AudioSource& cierre = fuente1.clip == sonidos->seleccionar_2 ? fuente1 : fuente2;
  EXPECT_EQ(cierre.clip, sonidos->seleccionar_2);
  EXPECT_FLOAT_EQ(cierre.volume, 0.8f);

  // Clicks in quick succession: the second goes to the other source while the first plays;
  // a third while the first still plays replaces the second.
  fuente1.stop();
  fuente2.stop();
  // No frame passes between these calls, so the first clip cannot end before the second and third
  // arrive.
  sonidos->ReproducirSonido(sonidos->seleccionar_1, 0.8f);
  sonidos->ReproducirSonido(sonidos->seleccionar_2, 0.8f);
  EXPECT_EQ(fuente1.clip, sonidos->seleccionar_1);
  EXPECT_EQ(fuente2.clip, sonidos->seleccionar_2);
  EXPECT_TRUE(fuente1.isPlaying() && fuente2.isPlaying());
  sonidos->ReproducirSonido(sonidos->whoosh, 0.5f);
  EXPECT_EQ(fuente1.clip, sonidos->seleccionar_1);
  EXPECT_EQ(fuente2.clip, sonidos->whoosh);
  EXPECT_FLOAT_EQ(fuente2.volume, 0.5f);
  EXPECT_TRUE(fuente2.isPlaying());
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

TEST_F(Menu, TheFirstRunNoticeIsDismissedForGood) {
  ASSERT_NO_FATAL_FAILURE(abrir());
  EXPECT_TRUE(w.world().find("Aviso Primera Vez")) << "a first run shows the notice";
  descartarAviso();
  EXPECT_FALSE(w.world().find("Aviso Primera Vez"));
  auto& ajustes = engine::SettingsStore::of(w.world());
  EXPECT_TRUE(ajustes.has(FirstInfoRem::llave));
  // The fallback of 1 differs from the stored 0, so a missing key could not pass for a dismissed
  // notice.
  EXPECT_EQ(ajustes.get(FirstInfoRem::llave, 1), 0);
  EXPECT_TRUE(
      std::filesystem::exists(engine::DataFolder::file(engine::SettingsStore::defaultFileName)))
      << "saved at once";

  // The next menu reads it back and hides the notice from its first frame.
  cargar("menu");
  EXPECT_FALSE(w.world().find("Aviso Primera Vez"));
  auto* aviso = w.world().findObjectOfType<FirstInfoRem>();
  ASSERT_NE(aviso, nullptr);
  EXPECT_EQ(aviso->Enab, 0);
  int veces = 0;
  aviso->SwitchedOff.addListener([&] { ++veces; });
  w.step(3);
  // The event follows the frames and not the change, so three steps give three calls; a listener
  // has to bear being called again and again.
  EXPECT_EQ(veces, 3) << "raised every frame";
}

// Both triggers are pinned to known times, so each wait below lands just before or just after a
// change.
TEST_F(Menu, TheEnemyFigureAlternatesItsTwoTriggersWithTheirSounds) {
  ASSERT_NO_FATAL_FAILURE(cargar("menu"));
  auto* figura = w.world().findObjectOfType<EN_Menu>();
  ASSERT_NE(figura, nullptr);
  // The figure drew its first delay at load; the tape effect draws every frame.
  w.world().findObjectOfType<VHS_Effect>()->setEnabled(false);
  figura->cancelInvoke("ReproducirTrigger");
  figura->invoke("ReproducirTrigger", 6);
  // The trigger at 6 s takes this value as its next delay, which puts the second one at 6 + 16 =
  // 22 s. With the tape effect still on, its own draw could use up the queued number first.
  w.world().random().queueFloat(16);
  engine::Animator& animador = *figura->animator;
  w.stepSeconds(5.9);
  EXPECT_TRUE(animador.currentStateInfo().isName("Tecleando"));
  EXPECT_TRUE(figura->tecleando->isPlaying());
  // The clock is now at 6.2 s, past the first trigger.
  w.stepSeconds(0.3);
  EXPECT_EQ(figura->Fase(), 2);
  EXPECT_TRUE(animador.currentStateInfo().isName("Girando"));
  // At 6.5 s, just past 6 + 0.4 = 6.4 s, when the typing sound gives way to the murmur.
  w.stepSeconds(0.3);
  EXPECT_FALSE(figura->tecleando->isPlaying()) << "0.4 s after the trigger";
  EXPECT_TRUE(figura->murmullo->isPlaying());
  // At 10.9 s, just past 6 + 4.7 = 10.7 s, when the typing sound returns.
  w.stepSeconds(4.4);
  EXPECT_TRUE(figura->tecleando->isPlaying()) << "4.7 s after the trigger";
  w.stepSeconds(11.2);  // past 22 s: the second trigger, 16 s after the first
  EXPECT_EQ(figura->Fase(), 1);
  EXPECT_FALSE(figura->tecleando->isPlaying());
  w.stepSeconds(1.5);
  // Either state is accepted, because the figure may still be on its way back to typing 1.5 s
  // later.
  EXPECT_TRUE(animador.currentStateInfo().isName("Tecleando") ||
              animador.currentStateInfo().isName("Volviendo"));
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

}  // namespace
