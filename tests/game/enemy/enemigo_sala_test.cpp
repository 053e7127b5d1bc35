#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/layers.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "game/core/ES_Tags.h"
#include "game/enemy/EN_Mandibula.h"
#include "game/enemy/EN_ObjetoEnemigo.h"
#include "game/enemy/EN_Ojos.h"
#include "game/interaction/IT_Cartera.h"
#include "tests/game/enemy/sala_enemigo.h"

// An enemy object that counts the attacks.
class ObjetoEnemigoDePrueba : public EN_ObjetoEnemigo {
  CASA_TYPE(ObjetoEnemigoDePrueba, EN_ObjetoEnemigo)

 public:
  int ataques = 0;
  void Preparar(bool disponible, bool utilizado) {
    Disponible(disponible);
    Utilizado(utilizado);
  }
  void Interaccionar() override { ++ataques; }
};

CASA_REFLECT(ObjetoEnemigoDePrueba, "ObjetoEnemigoDePrueba") {}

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
  EXPECT_FALSE(visionEnemigo->JugadorPerdido());
  EXPECT_EQ(Vidas(), vidas - 1) << "caught once";
}

}  // namespace

// The player picks up the box behind it and throws it: the enemy hears the landing,
// walks to the closed door on its route, waits the difficulty's time, opens it as the player
// would and walks through towards the noise.
class EnemigoRuidoPuerta : public EnemigoSala,
                           public ::testing::WithParamInterface<ES_EstadoJuego::Dificultad> {};

TEST_P(EnemigoRuidoPuerta, VaAlRuidoYAbreLaPuertaCerradaDeSuRuta) {
  Cargar(GetParam());
  ASSERT_NO_FATAL_FAILURE(RecogerCaja());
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
  visionEnemigo->_perderDeVista = true;  // as the vent crawl leaves it
  w.step(2);
  ASSERT_TRUE(visionEnemigo->JugadorPerdido());
  ASSERT_TRUE(enemigo->ObjetivoNoConstante().has_value());
  Voz().stop();
  enemigo->Ruido(ruido, Evento::EscucharCrujido);
  EXPECT_EQ(enemigo->estadoActual(), Estado::Persecucion);
  EXPECT_FALSE(visionEnemigo->JugadorPerdido()) << "the noise replaced the lost player's record";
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

// Speeds and times of each difficulty, the animator's speed with them, and the ghost extras.
TEST(EnemigoDificultad, TablaDeLasCincoDificultades) {
  using D = ES_EstadoJuego::Dificultad;
  struct Fila {
    D dificultad;
    float patrulla, persecucion, alerta, neutralizacion, puertas;
  };
  const Fila filas[] = {
      {D::Extremo, 1.0f, 1.7f, 5.0f, 20, 0.65f},  {D::Dificil, 1.0f, 1.7f, 5.5f, 30, 0.8f},
      {D::Normal, 0.9f, 1.35f, 6.25f, 45, 0.9f},  {D::Facil, 0.7f, 0.9f, 7.0f, 60, 1.1f},
      {D::Fantasma, 1.0f, 1.7f, 5.0f, 20, 0.65f},
  };
  for (const Fila& f : filas) {
    SCOPED_TRACE(static_cast<int>(f.dificultad));
    SalaEnemigo s;
    ASSERT_NO_FATAL_FAILURE(s.Cargar(f.dificultad));
    EN_Enemigo& e = *s.enemigo;
    EXPECT_FLOAT_EQ(e.velocidad_Patrulla(), f.patrulla);
    EXPECT_FLOAT_EQ(e.velocidad_Persecucion(), f.persecucion);
    EXPECT_FLOAT_EQ(e.tiempo_Alerta(), f.alerta);
    EXPECT_FLOAT_EQ(e.tiempo_Neutralizacion(), f.neutralizacion);
    EXPECT_FLOAT_EQ(e.tiempo_Abrir_Puertas(), f.puertas);
    e.ReproducirAnimacion(EN_Enemigo::Accion::Patrullar);
    EXPECT_FLOAT_EQ(e.animator->speed, f.patrulla * 0.65f);
    e.ReproducirAnimacion(EN_Enemigo::Accion::Perseguir);
    EXPECT_FLOAT_EQ(e.animator->speed, f.persecucion * 0.65f);
    e.ReproducirAnimacion(EN_Enemigo::Accion::Atacar);
    EXPECT_EQ(s.EstadoAnimador(), 2);
    EXPECT_FLOAT_EQ(e.animator->speed, 1);
    const bool fantasma = f.dificultad == D::Fantasma;
    EXPECT_EQ(s.visionEnemigo->_ignorarJugador, fantasma);
    EXPECT_EQ(s.jugador->Escondido, fantasma);
    EXPECT_TRUE(s.jugador->navMeshObstacle->enabled());
  }
}

// On the ghost difficulty the player walks through the door and up to the enemy unseen.
TEST_F(EnemigoSala, EnFantasmaNuncaVeNiAtrapaAlJugador) {
  Cargar(Dificultad::Fantasma);
  ASSERT_TRUE(MantenerHasta(
      engine::KeyCode::w, [&] { return mira->ElementoEnVista.get() == puerta; }, 4));
  Tocar(KeyCode::f);
  w.stepSeconds(1);
  bool visto = false;
  MantenerHasta(
      KeyCode::w,
      [&] {
        visto = visto || visionEnemigo->JugadorEnVista() || visionEnemigo->JugadorDisponible();
        return false;
      },
      5);
  EXPECT_GT(PosJugador().z, 1.5f) << "walked into the north half";
  EXPECT_FALSE(visto);
  EXPECT_FALSE(enemigo->_atacando);
  EXPECT_EQ(enemigo->estadoActual(), Estado::Patrulla);
}

// A seen player whom the enemy cannot reach for a catch keeps it chasing: it does not flip
// between alert and chase every other frame with a forced line each time.
TEST_F(EnemigoSala, AnteUnJugadorALaVistaInalcanzableSigueEnPersecucion) {
  Cargar();
  enemigo->distanciaMinimaAtacar = 0.3f;  // closer than the carved hole lets it come
  EntrarEnVista();
  ASSERT_TRUE(Hasta([&] { return enemigo->EnDestino(); }, 8)) << "it reached the player";
  int cambios = 0;
  Estado antes = enemigo->estadoActual();
  for (int i = 0; i < 100; ++i) {
    w.step();
    cambios += enemigo->estadoActual() != antes;
    antes = enemigo->estadoActual();
  }
  EXPECT_EQ(cambios, 0);
  EXPECT_EQ(enemigo->estadoActual(), Estado::Persecucion);
  EXPECT_FALSE(enemigo->_atacando);
}

// The graybox's eyes keep their x axis on the player's head; the jaw chatters on its own
// animator's events and drops open on "Abrir".
TEST_F(EnemigoSala, OjosYMandibulaDelCuerpo) {
  Cargar();
  auto* ojos = w.world().findObjectOfType<EN_Ojos>();
  auto* mandibula = w.world().findObjectOfType<EN_Mandibula>();
  ASSERT_TRUE(ojos && mandibula);
  const Vector3 cabeza = ojos->mirada->position();
  const Vector3 hacia = (cabeza - ojos->transform().position()).normalized();
  EXPECT_GT(Vector3::dot(ojos->transform().right(), hacia), 0.999f);

  const engine::Quaternion reposo = mandibula->transform().localRotation();
  ASSERT_TRUE(Hasta(
      [&] {
        return engine::Quaternion::angle(mandibula->transform().localRotation(), reposo) > 20;
      },
      5))
      << "the rest state's event turned it";
  mandibula->Abrir();
  w.step();
  EXPECT_TRUE(mandibula->animator->currentStateInfo().isName(EN_Mandibula::estadoAbrir));
}

// The stop routine bound in the data: after StopDelay the enemy looks around, the lost
// player's record cleared.
TEST_F(EnemigoSala, LaParadaLlevaAAlertaTrasSuEspera) {
  Cargar();
  enemigo->Ruido({-3, 0, 5}, EN_Enemigo::EventoEspecial::Nulo);
  enemigo->TrueDestination();
  w.stepSeconds(enemigo->StopDelay - 0.1);
  EXPECT_EQ(enemigo->estadoActual(), Estado::Persecucion);
  w.stepSeconds(0.2);
  EXPECT_EQ(enemigo->estadoActual(), Estado::Alerta);
  EXPECT_TRUE(enemigo->agente->isStopped());
}

// The knock-down's hooks: the agent stops moving its body and the enemy takes no target and
// says nothing until the agent is switched back on.
TEST_F(EnemigoSala, DesactivarYActivarElAgente) {
  Cargar();
  enemigo->Ruido({-3, 0, 5}, EN_Enemigo::EventoEspecial::Nulo);
  w.stepSeconds(1);
  enemigo->DesactivarAgente();
  EXPECT_TRUE(enemigo->_neutralizado);
  const Vector3 quieto = PosEnemigo();
  Voz().stop();
  enemigo->Ruido({-6, 0, 3}, EN_Enemigo::EventoEspecial::Nulo);
  w.stepSeconds(1);
  EXPECT_LT(DistanciaPlana(PosEnemigo(), quieto), 0.01f);
  EXPECT_LT(DistanciaPlana(*enemigo->ObjetivoNoConstante(), {-3, 0, 5}), 0.1f) << "no new target";
  EXPECT_FALSE(Voz().isPlaying());
  enemigo->ActivarAgente();
  EXPECT_FALSE(enemigo->_neutralizado);
  w.stepSeconds(0.5);
  EXPECT_GT(DistanciaPlana(PosEnemigo(), quieto), 0.2f);
}

// An enemy object on the route: attacked once when it can be, walked through otherwise.
TEST(EnemigoObjeto, AtacaElObjetoDisponibleYNoUtilizado) {
  struct Caso {
    const char* que;
    bool disponible, utilizado, atacado;
  };
  const Caso casos[] = {{"available", true, false, true},
                        {"not available", false, false, false},
                        {"used up", true, true, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    SalaEnemigo s;
    ASSERT_NO_FATAL_FAILURE(s.Cargar());
    engine::GameObject& o = s.w.create("Telefono");
    o.tag = ES_Tags::ObjetoEnemigo;
    o.setLayer(s.w.world().layers().index("Zonas"));
    o.transform().setPosition({-1.5f, 1, 4.2f});
    auto& caja = o.addComponent<engine::BoxCollider>();
    caja.isTrigger = true;
    caja.size = {1, 2, 1.2f};
    auto& objeto = o.addComponent<ObjetoEnemigoDePrueba>();
    objeto.Preparar(c.disponible, c.utilizado);
    s.enemigo->Ruido({-3, 0, 5}, EN_Enemigo::EventoEspecial::Nulo);
    const bool paro = s.Hasta([&] { return objeto.ataques > 0 || s.PosEnemigo().x < -2.5f; }, 8);
    ASSERT_TRUE(paro);
    EXPECT_EQ(objeto.ataques, c.atacado ? 1 : 0);
    if (c.atacado) {
      EXPECT_TRUE(s.enemigo->agente->isStopped());
      EXPECT_EQ(s.EstadoAnimador(), 2);
      s.w.stepSeconds(1);
      EXPECT_EQ(objeto.ataques, 1) << "once";
      EXPECT_TRUE(s.enemigo->agente->isStopped()) << "the object decides what follows";
    }
  }
}

// Caught with the box in hand: the catch sets it on the floor for the player.
TEST_F(EnemigoSala, LaCapturaDejaEnElSueloLoQueLlevaEnLaMano) {
  Cargar();
  ASSERT_NO_FATAL_FAILURE(RecogerCaja());
  ASSERT_EQ(IT_Cartera::cartera->ElementoEnCartera(), caja);
  Tocar(KeyCode::q);
  w.stepSeconds(0.5);
  EntrarEnVista();
  ASSERT_TRUE(Hasta([&] { return enemigo->_atacando; }, 8));
  EXPECT_EQ(IT_Cartera::cartera->ElementoEnCartera(), nullptr);
  w.stepSeconds(1);
  EXPECT_LT(caja->transform().position().y, 0.4f) << "on the floor";
  EXPECT_TRUE(enemigo->RuidosOidos().empty()) << "set down, not dropped: no noise";
}
