#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/cutscene_player.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/enemy/CamaraEscenaMorir.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/JG_AnimacionMorir.h"
#include "game/hud/UI_Canvas_Dinamico.h"
#include "game/player/FP_Controller.h"
#include "game/player/JG_Jugador.h"
#include "tests/support/level_player.h"

namespace {

using engine::Vector3;

// The house on Normal; the player walks down into the basement until the enemy catches it.
struct MuerteEnCasa : casa::test::LevelPlayer {
  EN_Enemigo* enemigo = nullptr;
  JG_AnimacionMorir* morir = nullptr;
  JG_Jugador* jugador = nullptr;
  engine::Camera* camaraMuerte = nullptr;
  engine::Camera* camaraJugador = nullptr;

  void Cargar() {
    w.add<ES_EstadoJuego>("Estado Juego").AsignarDificultad(ES_EstadoJuego::Dificultad::Normal);
    ASSERT_TRUE(load("casa"));
    enemigo = w.world().findObjectOfType<EN_Enemigo>();
    jugador = w.world().findObjectOfType<JG_Jugador>();
    ASSERT_NE(enemigo, nullptr);
    ASSERT_NE(jugador, nullptr);
    morir = jugador->jugadorAnimacionMorir.get();
    ASSERT_NE(morir, nullptr) << "the player's death sequence is wired";
    EXPECT_EQ(jugador->enemigo.get(), enemigo);
    camaraMuerte = morir->camaraAnimacion.get();
    camaraJugador = jugador->camaraJugador.get();
    ASSERT_NE(camaraMuerte, nullptr);
    ASSERT_NE(camaraJugador, nullptr);
    EXPECT_FALSE(camaraMuerte->enabled());
  }

  // Walks to the basement and waits for the catch; true on the frame the sequence starts.
  bool SerAtrapado() {
    const auto atrapado = [&] { return morir->EnCurso(); };
    if (!walkTo({-3, 0, -3.5f}, 0.3f, 12)) return false;
    if (!walkTo({-3, 0, -1.85f}, 0.3f, 12)) return false;
    for (const Vector3 p : {Vector3{5.8f, -3.5f, -1.85f}, Vector3{2, -3.5f, -5}}) {
      if (atrapado()) return true;
      walkTo(p, 0.3f, 15, [&] {
        if (atrapado()) throw 0;
      });
    }
    for (double t = 0; t < 25 && !atrapado(); t += w.frameTime()) w.step();
    return atrapado();
  }

  bool Caminar() {
    try {
      return SerAtrapado();
    } catch (int) {
      return true;
    }
  }

  // Seconds since the catch, counted by the frames stepped here.
  double reloj = 0;
  // Steps until the condition holds (at most `limite` s); returns the clock then.
  double Hasta(const std::function<bool()>& condicion, double limite) {
    for (double t = 0; t < limite && !condicion(); t += w.frameTime()) Paso();
    return reloj;
  }
  void Paso() {
    w.step();
    reloj += w.frameTime();
  }
  void Pasos(double segundos) {
    Hasta([] { return false; }, segundos);
  }

  bool Negro() const {
    const UI_Canvas_Dinamico* o = UI_Canvas_Dinamico::canvas_dinamico.get();
    return o && o->fondoNegro && o->fondoNegro->enabled();
  }

  float AnguloAlEnemigo() const {
    const Vector3 hacia = enemigo->transform().position() - morir->transform().position();
    return Vector3::angle(morir->transform().forward(), Vector3{hacia.x, hacia.y - 0.1f, hacia.z});
  }
};

// A catch with lives left: the death camera turns to the enemy, the screen blacks out, the
// lives left show and the player comes back at the respawn point with camera and controls.
TEST(MuerteCasa, UnaCapturaConVidasResucitaAlJugador) {
  MuerteEnCasa c;
  ASSERT_NO_FATAL_FAILURE(c.Cargar());
  ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get();
  const int vidas = estado->Vidas();
  ASSERT_TRUE(c.Caminar()) << "caught";
  EXPECT_EQ(estado->Vidas(), vidas - 1);
  c.Paso();
  EXPECT_TRUE(c.camaraMuerte->enabled());
  EXPECT_FALSE(c.camaraJugador->enabled());
  EXPECT_FALSE(c.controller->enabled()) << "movement locked";

  c.Pasos(3.0);
  // Another catch during the sequence (the enemy still at hand) is not a second catch.
  c.jugador->Es_Atacado();
  EXPECT_EQ(estado->Vidas(), vidas - 1);
  EXPECT_TRUE(c.morir->Reproduciendo());
  EXPECT_LT(c.AnguloAlEnemigo(), 5.0f) << "the death camera faces the enemy";
  EXPECT_FALSE(c.Negro());
  EXPECT_NEAR(c.Hasta([&] { return !c.morir->Reproduciendo(); }, 1.0), 3.2, 0.1);
  EXPECT_NEAR(c.Hasta([&] { return c.Negro(); }, 2.0), 4.0, 0.1);

  engine::Text* texto = c.morir->texto.get();
  ASSERT_NE(texto, nullptr);
  EXPECT_NEAR(
      c.Hasta([&] { return texto->text.rfind(JG_AnimacionMorir::prefijoVidas, 0) == 0; }, 1.0), 4.2,
      0.1);
  c.Paso();
  EXPECT_TRUE(texto->gameObject().activeInHierarchy());
  EXPECT_EQ(texto->text, std::string(JG_AnimacionMorir::prefijoVidas) + std::to_string(vidas - 1));
  EXPECT_NEAR(texto->color.a, 0.925f, 1e-4f);
  const Vector3 respawn = c.jugador->puntoResucitacion->position();
  EXPECT_LT((c.position() - respawn).magnitude(), 0.5f) << "at the respawn point";
  EXPECT_FALSE(c.controller->enabled()) << "still locked until reactivated";

  // Reactivated 4.5 s after the respawn; the cameras swap 0.1 s later.
  EXPECT_NEAR(c.Hasta([&] { return c.controller->enabled(); }, 6.0), 4.2 + 4.5, 0.15);
  EXPECT_TRUE(c.jugador->Reactivado);
  c.Pasos(0.15);
  EXPECT_TRUE(c.camaraJugador->enabled());
  EXPECT_FALSE(c.camaraMuerte->enabled());
  EXPECT_FALSE(texto->gameObject().activeInHierarchy()) << "the lives text has faded";
  c.Pasos(1.0);
  EXPECT_FALSE(c.morir->EnCurso());
  EXPECT_TRUE(c.enemigo->gameObject().activeInHierarchy());
  EXPECT_EQ(estado->Vidas(), vidas - 1) << "one life for the one catch";
}

// The last life: the game-over event switches the enemy off and starts the game-over
// cut-scene; its events walk the enemy figure at the death camera, show the end card and,
// 5 s after it, load the menu scene through the scene's loader.
TEST(MuerteCasa, LaUltimaVidaTerminaEnElMenu) {
  MuerteEnCasa c;
  ASSERT_NO_FATAL_FAILURE(c.Cargar());
  ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get();
  estado->vidas = estado->vidasLimite + 1;
  ASSERT_TRUE(c.Caminar()) << "caught";
  EXPECT_TRUE(estado->SinVidas());
  engine::GameObject* enemigo = &c.enemigo->gameObject();
  EXPECT_NEAR(c.Hasta([&] { return !enemigo->activeSelf(); }, 6.0), 4.2, 0.1);
  engine::GameObject* escena = c.w.world().find("Escena Morir");
  ASSERT_NE(escena, nullptr);
  EXPECT_TRUE(escena->activeSelf());
  auto* cutscene = escena->getComponent<engine::CutscenePlayer>();
  ASSERT_NE(cutscene, nullptr);
  EXPECT_TRUE(cutscene->isPlaying());
  EXPECT_FALSE(c.jugador->Reactivado) << "no respawn";
  EXPECT_TRUE(c.camaraMuerte->enabled()) << "the death camera stays on";

  engine::GameObject* figura = c.w.world().find("Figura Enemigo");
  engine::GameObject* cartel = nullptr;
  for (engine::Transform* t : escena->transform().children())
    if (t->gameObject().name == "Cartel Fin") cartel = &t->gameObject();
  ASSERT_NE(figura, nullptr);
  ASSERT_NE(cartel, nullptr);
  const float lejos = figura->transform().localPosition().z;
  const auto* escenaMorir = escena->getComponent<CamaraEscenaMorir>();
  ASSERT_NE(escenaMorir, nullptr);
  ASSERT_TRUE(escenaMorir->boom && escenaMorir->audioFuente);
  c.Pasos(1.0);
  EXPECT_TRUE(escenaMorir->audioFuente->isPlaying()) << "the cut-scene's sound, from 0.25 s";
  EXPECT_FALSE(escenaMorir->boom->isPlaying());
  c.Pasos(1.5);
  EXPECT_LT(figura->transform().localPosition().z, lejos - 0.5f) << "walks at the camera";
  EXPECT_FALSE(cartel->activeSelf());
  EXPECT_NEAR(c.Hasta([&] { return cartel->activeSelf(); }, 3.0), 4.2 + 3.5, 0.1);
  EXPECT_TRUE(escenaMorir->boom->isPlaying()) << "the end card's boom";
  EXPECT_NEAR(c.Hasta([&] { return c.w.world().activeScene().name == "menu"; }, 6.0),
              4.2 + 3.5 + CamaraEscenaMorir::segundosHastaMenu, 0.15);
  EXPECT_EQ(c.w.log().count(engine::LogLevel::warning), 0)
      << "the enemy off stays quiet: " << c.w.log().dump();
}

}  // namespace
