/*
 * Tests the enemy's companion parts on their own: patrol points, the drone sensor, the eyes and
 * the jaw. No scene file is loaded; each test adds the components it needs to a headless world,
 * links them by hand and steps the world. Results are read from the components' return values,
 * transforms, sound source and log.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "game/audio/ST_AudioHD.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Mandibula.h"
#include "game/enemy/EN_Ojos.h"
#include "game/enemy/EN_Recorrido.h"
#include "game/enemy/EN_Sensor.h"
#include "game/enemy/EN_Voces.h"
#include "game/puzzles/dron/DR_Dron.h"
#include "tests/support/headless_world.h"

namespace {

using engine::Vector3;
using Preferencia = ES_EstadoJuego::PreferenciaEnemigo;

void ExpectCerca(Vector3 a, Vector3 b, float tolerancia = 1e-3f) {
  EXPECT_LT(Vector3::distance(a, b), tolerancia) << a.x << "," << a.y << "," << a.z;
}

// --- Patrol points ---

struct Recorrido {
  // A world with just the game state and the patrol component. Neither has run a step yet, so a
  // test can fill zones and set the preference before or after the first one.
  casa::test::HeadlessWorld w;
  ES_EstadoJuego* estado = nullptr;
  EN_Recorrido* recorrido = nullptr;

  Recorrido() {
    estado = &w.add<ES_EstadoJuego>("Estado Juego");
    recorrido = &w.add<EN_Recorrido>("Enemigo");
  }
  // The world owns the new object; the zones hold only references to its transform.
  engine::Ref<engine::Transform> Punto(Vector3 p) {
    engine::GameObject& o = w.create("Punto");
    o.transform().setPosition(p);
    return &o.transform();
  }
};

// Each preference picks its zone; the whole house for General. The zone is chosen again on the
// first point request, so a preference set after the start step still counts.
TEST(EnemigoRecorrido, LaPreferenciaEligeLaZona) {
  // Pairs each preference with a pointer to the zone member it should select, so one table both
  // fills the zones and gives the expected answer.
  const std::vector<std::pair<Preferencia, EN_Recorrido::Puntos EN_Recorrido::*>> tabla = {
      {Preferencia::Cocina, &EN_Recorrido::zonaCocina},
      {Preferencia::SalaPrincipal, &EN_Recorrido::zonaSalaPrincipal},
      {Preferencia::Sotano, &EN_Recorrido::zonaSotano},
      {Preferencia::Cine, &EN_Recorrido::zonaCine},
      {Preferencia::PuertaFinal, &EN_Recorrido::zonaPuertaFinal},
      {Preferencia::General, &EN_Recorrido::puntosRecorrido},
  };
  for (const auto& [preferencia, zona] : tabla) {
    SCOPED_TRACE(static_cast<int>(preferencia));
    Recorrido r;
    float x = 0;
    // Every zone gets a single point with its own x, from 0 for zonaCocina to 5 for
    // puntosRecorrido, so the returned position identifies the zone.
    for (const auto& [p, campo] : tabla) (r.recorrido->*campo).push_back(r.Punto({x++, 0, 0}));
    // The step comes before the preference is set, so the start step still sees the default one.
    r.w.step();
    r.estado->AsignarPreferenciaDelEnemigo(preferencia);
    const Vector3 esperado = (r.recorrido->*zona)[0]->position();
    for (int i = 0; i < 3; ++i) ExpectCerca(*r.recorrido->ObtenerPunto(), esperado);
  }
}

TEST(EnemigoRecorrido, ElPuntoMasLejano) {
  Recorrido r;
  auto& puntos = r.recorrido->puntosRecorrido;
  // Seen from the origin all three points are 1 away and the first wins, so an equal distance does
  // not replace an earlier point. Seen from (1, 0, 0) the distances are 0, about 1.41 and 2.
  puntos = {r.Punto({1, 0, 0}), r.Punto({0, 0, 1}), r.Punto({-1, 0, 0})};
  r.w.step();
  ExpectCerca(r.recorrido->ObtenerPuntoMasLejano({0, 0, 0}), {1, 0, 0});  // first of equals
  ExpectCerca(r.recorrido->ObtenerPuntoMasLejano({1, 0, 0}), {-1, 0, 0});
  // Both points lie exactly where the question is asked. No distance exceeds 0, so the answer is
  // the zero vector and not one of the points.
  puntos = {r.Punto({2, 0, 2}), r.Punto({2, 0, 2})};
  ExpectCerca(r.recorrido->ObtenerPuntoMasLejano({2, 0, 2}), {0, 0, 0});  // all at the origin
}

TEST(EnemigoRecorrido, UnaZonaVaciaSeInformaUnaVezYNoDaPunto) {
  Recorrido r;
  // Only the whole-house list gets a point, which shows that an empty zone does not fall back to
  // it.
  r.estado->AsignarPreferenciaDelEnemigo(Preferencia::Cocina);
  r.recorrido->puntosRecorrido = {r.Punto({1, 0, 0})};
  r.w.step();
  EXPECT_FALSE(r.recorrido->ObtenerPunto().has_value());
  EXPECT_FALSE(r.recorrido->ObtenerPunto().has_value());
  ExpectCerca(r.recorrido->ObtenerPuntoMasLejano({5, 0, 5}), {0, 0, 0});
  // Three requests met the empty zone, but only one message was logged.
  EXPECT_EQ(r.w.log().warningsAndErrors(), 1) << r.w.log().dump();
  EXPECT_TRUE(r.w.log().contains("field 'zonaCocina' is empty"));
}

// --- Drone sensor ---

// One line per approach of a flown drone; the enemy's sound source is off until it leaves.
TEST(EnemigoSensor, UnaLineaPorAcercamientoDelDronVolado) {
  casa::test::HeadlessWorld w;
  auto& enemigo = w.add<EN_Enemigo>("Enemigo");
  auto& fuente = enemigo.gameObject().addComponent<engine::AudioSource>();
  auto& audioHD = enemigo.gameObject().addComponent<ST_AudioHD>();
  auto& voces = enemigo.gameObject().addComponent<EN_Voces>();
  std::string error;
  // 80000 samples at 8000 per second last 10 s, so a line started in a step is still playing when
  // the step is checked.
  const auto clip =
      engine::AudioClip::fromFloats("dron", 1, 8000, std::vector<float>(80000, 0.1f), error);
  voces.enemigo = &enemigo;
  voces.audioEnemigo = &fuente;
  voces.vocesEspañol.verDron = {{{clip}}};
  enemigo.voces = &voces;
  enemigo.audioHD = &audioHD;
  auto& sensor = enemigo.gameObject().addComponent<EN_Sensor>();
  auto& dron = w.add<DR_Dron>("Dron");
  sensor.enemigo = &enemigo;
  sensor.dron = &dron;
  sensor.distanciaMinima = 3;
  // The drone starts beyond the minimum distance of 3, so the first step leaves audioHD switched
  // on.
  dron.transform().setPosition({10, 0, 0});
  dron.Usando = true;
  w.step();
  EXPECT_TRUE(audioHD.enabled());

  struct Paso {
    const char* que;
    Vector3 donde;
    bool usando;
    bool linea;  // a drone line starts in this step
    bool audioHD;
  };
  // The rows build on each other and must keep their order. The sensor stays silent in the third
  // although the drone is flown in range, because it has not been away since the last line; going
  // to 4 allows a new line at 2.5.
  const Paso pasos[] = {
      {"flown into range", {2, 0, 0}, true, true, false},
      {"left the flight, still in range", {2, 0, 0}, false, false, false},
      {"flown again without leaving", {1, 0, 0}, true, false, false},
      {"out of range", {4, 0, 0}, true, false, true},
      {"back in range", {2.5f, 0, 0}, true, true, false},
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.que);
    // Stopping the source and clearing its clip means that whatever plays after the step was
    // started by that step.
    fuente.stop();
    fuente.clip = nullptr;
    dron.transform().setPosition(p.donde);
    dron.Usando = p.usando;
    w.step();
    EXPECT_EQ(fuente.isPlaying(), p.linea);
    EXPECT_EQ(fuente.clip == clip, p.linea);
    EXPECT_EQ(audioHD.enabled(), p.audioHD);
  }
}

// --- Eyes and jaw ---

// The eye models face along their own x axis: that axis ends up on the target.
TEST(EnemigoOjos, MiranAlObjetivoConSuEjeX) {
  casa::test::HeadlessWorld w;
  auto& ojos = w.add<EN_Ojos>("Ojo");
  ojos.transform().setPosition({1, 1.7f, 0});
  engine::GameObject& objetivo = w.create("Objetivo");
  ojos.mirada = &objetivo.transform();
  // From the eye at (1, 1.7, 0) the first target lies straight along z, so the x axis must turn to
  // (0, 0, 1). The others add height differences and a target behind.
  for (const Vector3 p : {Vector3{1, 1.7f, 5}, Vector3{-3, 1, 2}, Vector3{4, 3, -2}}) {
    objetivo.transform().setPosition(p);
    w.step();
    ExpectCerca(ojos.transform().right(), (p - Vector3{1, 1.7f, 0}).normalized(), 1e-3f);
  }
}

TEST(EnemigoMandibula, GiraSobreSuEjeXSeSostieneYVuelve) {
  casa::test::HeadlessWorld w;
  auto& m = w.add<EN_Mandibula>("Mandibula");
  m.tiempoDeRotacion = 0.25f;
  m.grados = 25;
  // A start other than the identity shows that the jaw turns relative to its own pose and returns
  // to it.
  const engine::Quaternion inicio = engine::Quaternion::euler(0, 30, 0);
  m.transform().setLocalRotation(inicio);
  m.startRoutine(m.Rotar());
  // Half of the 0.25 s turn should give half of 25 degrees; the tolerance of 1.5 leaves room for
  // whole frames.
  w.stepSeconds(0.125);
  EXPECT_NEAR(engine::Quaternion::angle(m.transform().localRotation(), inicio), 12.5f, 1.5f);
  w.stepSeconds(0.2);
  // Multiplying on the right applies the turn about the jaw's own x axis, after the initial 30
  // degrees.
  const engine::Quaternion fin = inicio * engine::Quaternion::angleAxis(25, Vector3::right());
  EXPECT_LT(engine::Quaternion::angle(m.transform().localRotation(), fin), 0.1f);
  // This reaches 3.125 s after the start with the jaw still turned; 0.3 s later it must be back.
  w.stepSeconds(2.8);
  EXPECT_LT(engine::Quaternion::angle(m.transform().localRotation(), fin), 0.1f) << "held";
  w.stepSeconds(0.3);
  EXPECT_LT(engine::Quaternion::angle(m.transform().localRotation(), inicio), 0.1f) << "back";
}

}  // namespace
