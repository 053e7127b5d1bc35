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
