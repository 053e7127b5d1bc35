#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/input/key_code.h"
#include "engine/render/camera.h"
#include "game/audio/Sonidos.h"
#include "game/player/JG_Jugador.h"
#include "tests/game/puzzles/estacion3/estacion3_casa.h"
#include "tests/support/headless_world.h"

namespace {

using casa::test::Estacion3;

constexpr double kCuadro = 1.0 / 60;

// Seconds of game time until `listo` holds, stepping one frame at a time (at most `limite`).
template <class Condicion>
double Hasta(Estacion3& e, Condicion listo, double limite = 10) {
  const double inicio = e.j.w().gameTime();
  while (!listo() && e.j.w().gameTime() - inicio < limite) e.j.w().step();
  return e.j.w().gameTime() - inicio;
}

TEST(Estacion3Maquina, ACoinHandsTheControlsAndTheViewToTheMachineAndLeavingGivesThemBack) {
  Estacion3 e;
  ASSERT_NO_FATAL_FAILURE(e.Cargar());
  engine::GameObject& jugador = e.maquina->jugador->gameObject();

  ASSERT_TRUE(e.j.IrA(*e.maquina, 1.1f, 60, {0, 0, 1}));
  e.j.Interactuar();
  e.j.w().stepSeconds(0.4);
  EXPECT_FALSE(e.maquina->UsandoMaquina());
  EXPECT_EQ(e.j.Leyenda(), e.maquina->textoBloqueada) << "no coin";

  ASSERT_NO_FATAL_FAILURE(e.TomarMoneda());
  ASSERT_NO_FATAL_FAILURE(e.EntrarEnMaquina());
  e.j.w().step(2);
  EXPECT_EQ(e.UltimaMoneda(), nullptr) << "the coin is used up";
  EXPECT_FALSE(jugador.activeSelf());
  EXPECT_TRUE(e.maquina->camara->enabled());
  EXPECT_TRUE(e.maquina->camara->getComponent<engine::AudioListener>()->enabled());
  for (TipoAccion a : PZ_3_Maquina::accionesMaquina)
    EXPECT_NE(e.j.Boton(a), "") << static_cast<int>(a);
  EXPECT_EQ(e.j.Boton(TipoAccion::Recoger), "");
  EXPECT_EQ(e.j.Boton(TipoAccion::Moverse), "");

  // An arrow held down while the exit is tapped with a second finger.
  const float vAntes = e.CarroV().localPosition().x;
  ASSERT_TRUE(e.Presionar(TipoAccion::MoverDerecha, 0));
  e.j.w().stepSeconds(0.25);
  EXPECT_EQ(e.maquina->EntradaV(), -1);
  EXPECT_LT(e.CarroV().localPosition().x, vAntes - 0.05f);
  ASSERT_TRUE(e.Presionar(TipoAccion::Salir, 1));
  e.Levantar(1);
  EXPECT_FALSE(e.maquina->UsandoMaquina());
  EXPECT_TRUE(jugador.activeSelf());
  EXPECT_FALSE(e.maquina->camara->enabled());
  EXPECT_FALSE(e.maquina->camara->getComponent<engine::AudioListener>()->enabled());
  EXPECT_EQ(e.j.Boton(TipoAccion::MoverDerecha), "");
  EXPECT_NE(e.j.Boton(TipoAccion::Moverse), "");
  EXPECT_EQ(e.maquina->EntradaV(), 0) << "the held arrow is cleared on leaving";
  const float vSalida = e.CarroV().localPosition().x;
  e.j.w().stepSeconds(0.5);
  e.Levantar(0);  // its late release reaches no machine
  EXPECT_FLOAT_EQ(e.CarroV().localPosition().x, vSalida);

  // The player walks again, and the next stay starts with the carriages still; the desktop keys
  // drive the same machine.
  ASSERT_NO_FATAL_FAILURE(e.TomarMoneda());
  ASSERT_NO_FATAL_FAILURE(e.EntrarEnMaquina());
  e.j.w().stepSeconds(0.3);
  EXPECT_FLOAT_EQ(e.CarroV().localPosition().x, vSalida);
  EXPECT_EQ(e.maquina->EntradaH(), 0);
  const float hAntes = e.CarroH().localPosition().x;
  e.j.input().keyDown(engine::KeyCode::upArrow);
  e.j.w().stepSeconds(0.5);
  EXPECT_NEAR(e.CarroH().localPosition().x, hAntes + 0.5f * e.maquina->velocidad_H, 0.03f);
  e.j.input().keyDown(engine::KeyCode::leftArrow);
  e.j.w().stepSeconds(2.5);
  EXPECT_FLOAT_EQ(e.CarroV().localPosition().x, e.maquina->maximo_C) << "held against the end";
  EXPECT_FLOAT_EQ(e.CarroH().localPosition().x, e.maquina->maximo_C);
  e.j.input().keyUp(engine::KeyCode::upArrow);
  e.j.w().step(2);
  EXPECT_EQ(e.maquina->EntradaH(), 0);
  e.j.input().tapKey(engine::KeyCode::g);
  e.j.w().step(2);
  EXPECT_FALSE(e.maquina->UsandoMaquina());
  EXPECT_EQ(e.maquina->EntradaV(), 0) << "the held key is cleared too";
  e.j.input().keyUp(engine::KeyCode::leftArrow);
  e.j.w().step(2);
  EXPECT_TRUE(jugador.activeSelf());
}

TEST(Estacion3Maquina, TheClawCycleRunsItsPhasesAndACoinBuysDropsUntilLeaving) {
  Estacion3 e;
  ASSERT_NO_FATAL_FAILURE(e.Cargar());
  PZ_3_Maquina& m = *e.maquina;
  ASSERT_NO_FATAL_FAILURE(e.TomarMoneda());
  ASSERT_NO_FATAL_FAILURE(e.EntrarEnMaquina());

  // An empty drop over the chute, timed phase by phase. The press starts it; the release and
  // the arrows during the cycle do nothing.
  engine::AudioSource& motor = *m.audioSource.get();
  const Sonidos& sonidos = *Sonidos::sonidos.get();
  e.j.w().stepSeconds(0.5);
  EXPECT_EQ(motor.clip, sonidos.maquina_loop_mover) << "the loop runs from the start, unheard";
  EXPECT_LT(motor.volume, 0.01f);
  ASSERT_TRUE(e.Presionar(TipoAccion::BajarGancho));
  ASSERT_TRUE(m.GanchoEnCurso());
  e.Levantar();
  EXPECT_EQ(motor.clip, sonidos.maquina_comenzar) << "the first drop starts the motor";
  ASSERT_TRUE(e.Presionar(TipoAccion::MoverArriba, 1));  // held through the cycle
  const double bajada = (m.maximo_G - m.minimo_G) / m.velocidad_V;
  const double abajo = Hasta(e, [&] { return e.YGancho() <= m.minimo_G; });
  EXPECT_NEAR(abajo, bajada, 3 * kCuadro);
  EXPECT_GT(motor.volume, 0.1f) << "heard while the claw moves";
  engine::Animator& animador = *e.gancho->animator.get();
  EXPECT_TRUE(animador.currentStateInfo().isName("Abierto"));
  const double cierre = Hasta(e, [&] {
    return animador.isInTransition() || animador.currentStateInfo().isName("Cerrado");
  });
  EXPECT_NEAR(cierre, PZ_3_Maquina::esperaAbajo, 3 * kCuadro);
  const double subida = Hasta(e, [&] { return e.YGancho() > m.minimo_G; });
  EXPECT_NEAR(subida, PZ_3_Maquina::esperaCierre, 3 * kCuadro);
  EXPECT_NEAR(Hasta(e, [&] { return e.YGancho() >= m.maximo_G; }), bajada, 3 * kCuadro);
  // Over the chute already: the way back snaps at once, then the last waits.
  EXPECT_NEAR(Hasta(e, [&] { return !m.GanchoEnCurso(); }),
              PZ_3_Maquina::esperaArriba + PZ_3_Maquina::esperaVuelta, 4 * kCuadro);
  EXPECT_FALSE(e.gancho->Sujetando()) << "nothing was in the claw";
  EXPECT_FLOAT_EQ(e.CarroH().localPosition().x, m.eje1);
  EXPECT_FLOAT_EQ(e.CarroV().localPosition().x, m.eje2);
  e.j.w().stepSeconds(0.4);
  EXPECT_TRUE(animador.currentStateInfo().isName("Abierto"));
  EXPECT_EQ(m.EntradaH(), 0) << "an arrow held through a cycle stays off until pressed again";
  EXPECT_FLOAT_EQ(e.CarroH().localPosition().x, m.eje1);
  e.Levantar(1);

  // The same coin buys another drop, this time over a plush, which the claw carries back and
  // releases over the chute; half a second later it lies outside the glass as a pick-up.
  PZ_3_Peluche& p = *e.peluches[3];
  ASSERT_NO_FATAL_FAILURE(e.SoltarGanchoSobre(p));
  Hasta(e, [&] { return e.gancho->Sujetando(); });
  EXPECT_EQ(p.transform().parent(), &e.gancho->transform()) << "rides with the claw";
  const float hIda = e.CarroH().localPosition().x;
  Hasta(e, [&] { return e.YGancho() >= m.maximo_G; });
  e.j.w().stepSeconds(PZ_3_Maquina::esperaArriba + 2 * kCuadro);
  const float hVuelta = e.CarroH().localPosition().x;
  EXPECT_LT(hVuelta, hIda) << "on the way back";
  EXPECT_GT(hVuelta, m.eje1);
  Hasta(e, [&] { return !m.GanchoEnCurso(); });
  EXPECT_EQ(p.transform().parent(), nullptr) << "dropped over the chute";
  EXPECT_TRUE(e.gancho->Sujetando()) << "until it is put out";
  EXPECT_NEAR(Hasta(e, [&] { return !e.gancho->Sujetando(); }), PZ_3_Gancho::retardoLiberar,
              2 * kCuadro);
  EXPECT_EQ(p.gameObject().layer(), e.j.world().layers().index("Interactivo"));

  EXPECT_LT(motor.volume, 0.05f) << "quiet again once the claw rests";

  // Leaving during a cycle hands the player back at once; the cycle ends unseen.
  ASSERT_TRUE(e.j.TocarBoton(TipoAccion::BajarGancho));
  e.j.w().stepSeconds(0.5);
  e.j.input().tapKey(engine::KeyCode::g);
  e.j.w().step(2);
  ASSERT_FALSE(m.UsandoMaquina());
  EXPECT_TRUE(m.jugador->gameObject().activeSelf());
  EXPECT_TRUE(m.GanchoEnCurso());
  ASSERT_TRUE(e.Esperar([&] { return !m.GanchoEnCurso(); }, 7));
  EXPECT_FLOAT_EQ(e.YGancho(), m.maximo_G);
  ASSERT_NO_FATAL_FAILURE(e.Recoger(p)) << "an ordinary pick-up now";
}

// A machine without its pieces says which in one error and takes no coin: no stay, no cycle.
TEST(Estacion3Maquina, AMachineMissingItsPiecesLogsOnceAndStaysInert) {
  casa::test::HeadlessWorld w;
  auto& m = w.add<PZ_3_Maquina>("Maquina");
  w.step(2);
  int errores = 0;
  for (const auto& linea : w.log().lines())
    if (linea.level == engine::LogLevel::error && linea.text.find("Maquina") != std::string::npos)
      ++errores;
  EXPECT_EQ(errores, 2) << "the pieces, and the motor's source: " << w.log().dump();
  EXPECT_TRUE(w.log().contains(engine::LogLevel::error, "controlador_H")) << w.log().dump();
  EXPECT_TRUE(w.log().contains(engine::LogLevel::error, "gancho"));
  m.Usar();
  EXPECT_FALSE(m.UsandoMaquina());
  m.Interaccionar(TipoAccion::BajarGancho, false);
  m.Interaccionar(TipoAccion::MoverArriba, false);
  w.step(2);
  EXPECT_FALSE(m.GanchoEnCurso());
  EXPECT_EQ(m.EntradaH(), 0);
}

}  // namespace
