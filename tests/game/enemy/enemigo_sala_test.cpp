#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/enemy/sala_enemigo.h"

namespace {

using casa::test::SalaEnemigo;
using engine::KeyCode;
using engine::Vector3;
using Estado = EN_Enemigo::Estado;

float DistanciaPlana(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

class EnemigoSala : public ::testing::Test, public SalaEnemigo {};

TEST_F(EnemigoSala, CargaSinErroresYEsperaQuieto) {
  Cargar();
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
  EXPECT_EQ(enemigo->estadoActual(), Estado::Patrulla);
  EXPECT_FALSE(enemigo->_comenzoAMoverse);
  const Vector3 inicio = PosEnemigo();
  w.stepSeconds(5);
  EXPECT_LT(DistanciaPlana(PosEnemigo(), inicio), 0.01f);
}

// The player opens the door and walks into the enemy's sight; the enemy chases and catches it:
// one catch, the attack animation, the forced line, the post-catch point, then the delayed
// return to patrol.
TEST_F(EnemigoSala, VeAlJugadorLoPersigueYLoAtrapa) {
  Cargar();
  EntrarEnVista();
  w.step();
  EXPECT_EQ(enemigo->estadoActual(), Estado::Persecucion);
  EXPECT_TRUE(enemigo->PersiguiendoAlJugador());
  EXPECT_TRUE(voces->_musicaActivada);
  EXPECT_TRUE(Voz().isPlaying());

  const int vidas = Vidas();
  ASSERT_TRUE(Hasta([&] { return enemigo->_atacando; }, 8)) << w.log().dump();
  const double captura = w.gameTime();
  EXPECT_LT(Vector3::distance(PosEnemigo(), PosJugador()), enemigo->distanciaMinimaAtacar);
  EXPECT_EQ(Vidas(), vidas - 1);
  EXPECT_FALSE(jugador->Reactivado);

  ASSERT_TRUE(Hasta([&] { return EstadoAnimador() == 2; }, 1));
  EXPECT_NEAR(w.gameTime() - captura, 0.1 + 0.215, 0.08);
  ASSERT_TRUE(Hasta([&] { return EstadoAnimador() == 1; }, 1));
  EXPECT_NEAR(w.gameTime() - captura, 0.1 + 0.215 + 0.3, 0.08);
  EXPECT_TRUE(Voz().isPlaying());

  ASSERT_TRUE(Hasta([&] { return !enemigo->_atacando; }, 7));
  EXPECT_NEAR(w.gameTime() - captura, 0.1 + 0.215 + 0.3 + 5.5, 0.1);
  EXPECT_LT(DistanciaPlana(PosEnemigo(), {7, 0, 7}), 0.2f);
  w.stepSeconds(1.1);
  EXPECT_TRUE(enemigo->isInvoking("ContinuarPatrullando"));
  EXPECT_FALSE(vision->JugadorPerdido());
  EXPECT_EQ(Vidas(), vidas - 1) << "caught once";
}

}  // namespace

// The player turns round, picks up the box behind it and throws it: the enemy hears the landing,
// walks to the closed door on its route, waits the difficulty's time, opens it as the player
// would and walks through towards the noise.
class EnemigoRuidoPuerta : public EnemigoSala,
                           public ::testing::WithParamInterface<ES_EstadoJuego::Dificultad> {};

TEST_P(EnemigoRuidoPuerta, VaAlRuidoYAbreLaPuertaCerradaDeSuRuta) {
  Cargar(GetParam());
  Tocar(KeyCode::q);
  w.stepSeconds(0.5);  // the quick turn
  ASSERT_TRUE(MirarHasta("Mouse Y", -0.3f, caja, 3)) << "the box is not in view";
  Tocar(KeyCode::f);
  ASSERT_TRUE(MirarHasta("Mouse Y", 0.3f, nullptr, 3));
  w.stepSeconds(0.3);
  Tocar(KeyCode::z);
  ASSERT_TRUE(Hasta([&] { return !enemigo->RuidosOidos().empty(); }, 3));
  w.step();
  EXPECT_EQ(enemigo->estadoActual(), Estado::Persecucion);
  ASSERT_TRUE(enemigo->ObjetivoNoConstante().has_value());
  EXPECT_LT(DistanciaPlana(*enemigo->ObjetivoNoConstante(), caja->transform().position()), 0.6f);
  EXPECT_LT(enemigo->ObjetivoNoConstante()->z, -3.5f) << "behind the player";

  ASSERT_TRUE(Hasta([&] { return enemigo->PuertaInformada().get() == puerta; }, 10));
  const double toque = w.gameTime();
  EXPECT_FALSE(puerta->_abierta);
  ASSERT_TRUE(Hasta([&] { return puerta->_abierta; }, 3));
  EXPECT_NEAR(w.gameTime() - toque, enemigo->tiempo_Abrir_Puertas(), 0.06);
  const Vector3 enPuerta = PosEnemigo();
  EXPECT_GT(enPuerta.z, 0) << "it waited on its own side";
  EXPECT_TRUE(Hasta([&] { return PosEnemigo().z < -0.5f; }, 5)) << "it walked through";
}

INSTANTIATE_TEST_SUITE_P(Dificultades, EnemigoRuidoPuerta,
                         ::testing::Values(ES_EstadoJuego::Dificultad::Facil,
                                           ES_EstadoJuego::Dificultad::Extremo));

// Noises the standing enemy ignores and the one it follows; the route test with them.
TEST_F(EnemigoSala, RuidosIgnoradosYSeguido) {
  Cargar();
  struct Caso {
    const char* nombre;
    Vector3 ruido;
    bool seguido;
  };
  const Caso casos[] = {
      {"no floor below it", {20, 1, 20}, false},
      {"where the enemy stands", {3, 0.05f, 3}, false},
      {"inside the closed pen (partial path)", {-7, 0, -7}, false},
      {"on the floor of the north half", {-3, 0, 5}, true},
  };
  EXPECT_FALSE(enemigo->RutaPosible({20, 0, 20})) << "no path at all is not a route";
  EXPECT_FALSE(enemigo->RutaPosible({-7, 0, -7}));
  EXPECT_TRUE(enemigo->RutaPosible({-3, 0, 5}));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    enemigo->Ruido(c.ruido, EN_Enemigo::EventoEspecial::Nulo);
    w.step();
    EXPECT_EQ(enemigo->estadoActual() == Estado::Persecucion, c.seguido);
    EXPECT_EQ(enemigo->_comenzoAMoverse, c.seguido);
    EXPECT_EQ(enemigo->ObjetivoNoConstante().has_value(), c.seguido);
  }
  EXPECT_LT(DistanciaPlana(*enemigo->ObjetivoNoConstante(), {-3, 0, 5}), 0.1f);
  EXPECT_TRUE(Hasta([&] { return enemigo->estadoActual() == Estado::Alerta; }, 10))
      << "at the noise it looks around";
  EXPECT_LT(DistanciaPlana(PosEnemigo(), {-3, 0, 5}), 0.5f);
}

// A noise during each kind of chase.
TEST_F(EnemigoSala, RuidoDuranteLaPersecucionDeUnJugadorALaVista) {
  using Evento = EN_Enemigo::EventoEspecial;
  Cargar();
  EntrarEnVista();
  w.step();
  enemigo->Ruido({-3, 0, 5}, Evento::EscucharCrujido);
  EXPECT_TRUE(enemigo->ObjetivoConstante().has_value());
  EXPECT_FALSE(enemigo->ObjetivoNoConstante().has_value());
  EXPECT_EQ(enemigo->estadoActual(), Estado::Persecucion);
  EXPECT_EQ(voces->eventoEspecial(), Evento::Nulo) << "no creak event pending";
}

TEST_F(EnemigoSala, RuidoDuranteLaPersecucionDeUnJugadorPerdido) {
  using Evento = EN_Enemigo::EventoEspecial;
  const Vector3 ruido{-3, 0, 5};
  Cargar();
  EntrarEnVista();
  vision->_perderDeVista = true;  // as the vent crawl leaves it
  w.step(2);
  ASSERT_TRUE(vision->JugadorPerdido());
  ASSERT_TRUE(enemigo->ObjetivoNoConstante().has_value());
  Voz().stop();
  enemigo->Ruido(ruido, Evento::EscucharCrujido);
  EXPECT_EQ(enemigo->estadoActual(), Estado::Persecucion);
  EXPECT_FALSE(vision->JugadorPerdido()) << "the noise replaced the lost player's record";
  EXPECT_EQ(Voz().clip, voces->vocesEspañol.escucharCrujido[0].audios[0])
      << "a creak line although the action is Perseguir";
  w.step(5);
  ASSERT_TRUE(enemigo->ObjetivoNoConstante().has_value());
  EXPECT_LT(DistanciaPlana(*enemigo->ObjetivoNoConstante(), ruido), 0.1f)
      << "the next sight readings keep the noise";
}

TEST_F(EnemigoSala, RuidoDuranteLaPersecucionDeOtroRuido) {
  Cargar();
  enemigo->Ruido({-3, 0, 5}, EN_Enemigo::EventoEspecial::Nulo);
  w.step(10);
  ASSERT_EQ(enemigo->estadoActual(), Estado::Persecucion);
  Voz().stop();
  enemigo->Ruido({-6, 0, 3}, EN_Enemigo::EventoEspecial::Nulo);
  EXPECT_LT(DistanciaPlana(*enemigo->ObjetivoNoConstante(), {-6, 0, 3}), 0.1f);
  EXPECT_EQ(Voz().clip, voces->vocesEspañol.perseguir[0].audios[0]);
}

// The first patrol starts 20 s after the level starts, once; a noise starts the enemy earlier.
TEST_F(EnemigoSala, PrimeraPatrulla) {
  Cargar();
  w.stepSeconds(19.4);
  EXPECT_FALSE(enemigo->_comenzoAMoverse);
  EXPECT_FALSE(enemigo->estadoPatrulla.valid());
  w.stepSeconds(0.4);
  EXPECT_TRUE(enemigo->_comenzoAMoverse);
  EXPECT_TRUE(enemigo->estadoPatrulla.valid());
  ASSERT_TRUE(enemigo->ObjetivoNoConstante().has_value());
  EXPECT_GT(enemigo->ObjetivoNoConstante()->z, 1) << "a patrol point of the north half";
  const engine::RoutineHandle patrulla = enemigo->estadoPatrulla;
  Voz().stop();
  enemigo->ContinuarPatrullando();
  EXPECT_EQ(enemigo->estadoPatrulla, patrulla) << "already patrolling";
  EXPECT_FALSE(Voz().isPlaying());
}

TEST_F(EnemigoSala, UnRuidoAdelantaLaPrimeraPatrullaQueNoLlegaDosVeces) {
  Cargar();
  w.stepSeconds(1);
  enemigo->Ruido({-3, 0, 5}, EN_Enemigo::EventoEspecial::Nulo);
  EXPECT_TRUE(enemigo->_comenzoAMoverse);
  ASSERT_TRUE(Hasta([&] { return enemigo->estadoActual() == Estado::Patrulla; }, 18));
  ASSERT_TRUE(Hasta([&] { return w.gameTime() > 20.3; }, 20));
  w.stepSeconds(0.5);
  const engine::RoutineHandle antes = enemigo->estadoPatrulla;
  ASSERT_TRUE(Hasta([&] { return w.gameTime() > 21.2; }, 2));
  EXPECT_FALSE(enemigo->isInvoking("ComenzarAPatrullar"));
  EXPECT_TRUE(enemigo->estadoPatrulla == antes || enemigo->estadoActual() != Estado::Patrulla);
}

// A new touch while the door routine waits starts the wait again; a locked door stays shut.
TEST_F(EnemigoSala, LaPuertaEsperaDesdeElUltimoToqueYCerradaConLlaveNoSeAbre) {
  Cargar();
  puerta->cerradaConLlave = true;
  enemigo->Informar_AbrirPuerta(*puerta);
  w.stepSeconds(2);
  EXPECT_FALSE(puerta->_abierta);
  EXPECT_FALSE(enemigo->agente->isStopped()) << "it did not stop for a locked door";

  puerta->cerradaConLlave = false;
  enemigo->Informar_AbrirPuerta(*puerta);
  w.stepSeconds(0.5);
  const double segundo = w.gameTime();
  enemigo->Informar_AbrirPuerta(*puerta);
  ASSERT_TRUE(Hasta([&] { return puerta->_abierta; }, 3));
  EXPECT_NEAR(w.gameTime() - segundo, enemigo->tiempo_Abrir_Puertas(), 0.06);
  EXPECT_EQ(EstadoAnimador(), 1) << "it looks at the door while it opens";
  w.stepSeconds(0.6);
  EXPECT_EQ(EstadoAnimador(), 0);
  EXPECT_FALSE(enemigo->agente->isStopped());
}
