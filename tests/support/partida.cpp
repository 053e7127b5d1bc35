/*
 * Plays the game from menu to ending by pressing keys and tapping buttons, then checks the game's
 * own state after each action. Resolver runs one station at a time and expects the exit door's
 * counter to rise by one; Salir then needs that door unlocked. While walking, the `interrupt` hook
 * may send the player into hiding before the walk goes on. The steps are built on gtest's fatal
 * assertions, which only return from the current function, so nested steps are wrapped in
 * ASSERT_NO_FATAL_FAILURE to stop the caller too. `estacion` and the noted actions feed the report
 * printed after a failure.
 */
#include "tests/support/partida.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <limits>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/key_code.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_path.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_Utilidades.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/interaction/EC_Collider.h"
#include "game/menu/FL_Final_Normal.h"
#include "game/menu/UI_Boton_Jugar.h"
#include "game/puzzles/dron/DR_Dron.h"
#include "game/puzzles/dron/DR_Iman.h"
#include "game/puzzles/dron/DR_Llave.h"
#include "game/puzzles/estacion1/PZ_1_BotonDiamante.h"
#include "game/puzzles/estacion1/PZ_1_CajaFuerte.h"
#include "game/puzzles/estacion1/PZ_1_Codigo.h"
#include "game/puzzles/estacion1/PZ_1_Puerta.h"
#include "game/puzzles/estacion2/PZ_2_Baul.h"
#include "game/puzzles/estacion2/PZ_2_Cabra.h"
#include "game/puzzles/estacion2/PZ_2_Cruz.h"
#include "game/puzzles/estacion2/PZ_2_Espejo.h"
#include "game/puzzles/estacion2/PZ_2_Llave.h"
#include "game/puzzles/estacion2/PZ_2_Puerta.h"
#include "game/puzzles/estacion3/PZ_3_Gancho.h"
#include "game/puzzles/estacion3/PZ_3_Maquina.h"
#include "game/puzzles/estacion3/PZ_3_Maquina_Moneda.h"
#include "game/puzzles/estacion3/PZ_3_Moneda.h"
#include "game/puzzles/estacion3/PZ_3_Peluche.h"
#include "game/puzzles/estacion3/PZ_3_Peluches.h"
#include "game/puzzles/estacion3/PZ_3_Puerta.h"
#include "game/puzzles/estacion4/PZ_4_Marcador.h"
#include "game/puzzles/estacion4/PZ_4_Ouija.h"
#include "game/puzzles/estacion4/PZ_4_Puerta.h"
#include "game/puzzles/estacion4/PZ_4_TrozoOuija.h"
#include "game/puzzles/estacion5/PZ_5_Arma.h"
#include "game/puzzles/estacion5/PZ_5_CajaArma.h"
#include "game/puzzles/estacion5/PZ_5_Cartucho.h"
#include "game/puzzles/estacion5/PZ_5_Puerta.h"
#include "game/puzzles/salida/PZ_Puerta_Final.h"

namespace casa::test {

using engine::Vector3;

namespace {
constexpr float kAlturaOjos = 1.5f;
}  // namespace

Partida::Partida(std::uint32_t semilla) : LevelPlayer(1.0 / 60.0) {
  useFreshDataFolder();
  planAroundOwnObstacle = false;
  world().random().seed(semilla);
  // The shuffles draw from a generator of their own, seeded from the clock unless set.
  ES_Utilidades::ReiniciarGenerador(semilla);
  // The hook is always installed, but Esconderse returns false at once until a test sets
  // `esconderse`.
  interrupt = [this] { return Esconderse(); };
}

// Picks the place with the shortest complete path from the player's feet. A path that closes in on
// the enemy is either skipped or made 1000 longer, depending on `soloSeguro`.
EC_Collider* Partida::EsconditeCercano(const EN_Enemigo& enemigo, const EC_Collider* salvo,
                                       bool soloSeguro) {
  const Vector3 e = enemigo.transform().position();
  // Distance to the enemy on the floor plan. A point more than 1.5 above or below it counts as 100
  // away, so a path on another floor never looks dangerous.
  const auto lejos = [&](Vector3 q) {
    return std::abs(q.y - e.y) > 1.5f ? 100.0f : Vector3::distance({q.x, 0, q.z}, {e.x, 0, e.z});
  };
  // Capped so that a far enemy does not rule out every path that merely gets somewhat nearer. With
  // the enemy 6 away the cap gives 2.5 and a path may come as near as 2.2; with the enemy 1 away
  // it may come as near as 0.7.
  const float ahora = std::min(lejos(footPoint()), 2.5f);
  EC_Collider* mejor = nullptr;
  float corto = std::numeric_limits<float>::max();
  // The player's own carve round the feet could cut the start off the mesh.
  auto* propio = player->getComponent<engine::NavMeshObstacle>();
  const bool tallaba = propio && propio->enabled();
  // Must be switched back on after the loop. The loop therefore leaves candidates with `continue`
  // and never returns early.
  if (tallaba) propio->setEnabled(false);
  for (EC_Collider* sitio : world().findObjectsOfType<EC_Collider>()) {
    if (sitio == salvo) continue;
    // Its origin is the hidden eye; the player stands in front of it, on the floor below.
    const Vector3 frente =
        sitio->transform().position() + sitio->transform().forward() - Vector3{0, kAlturaOjos, 0};
    engine::NavMeshPath camino;
    if (!engine::NavMesh::calculatePath(world(), footPoint(), frente, camino) ||
        camino.status != engine::NavMeshPathStatus::complete)
      continue;
    // A way that runs toward the enemy ends in its arms.
    float cerca = 100;
    float largo = 0;
    for (std::size_t i = 1; i < camino.corners.size(); ++i) {
      const Vector3 a = camino.corners[i - 1];
      const Vector3 b = camino.corners[i];
      largo += Vector3::distance(a, b);
      // Points along the segment are tested as well as its corners, because a long straight
      // stretch can pass the enemy between two distant corners.
      for (float t = 0; t <= 1.0f; t += 0.1f) cerca = std::min(cerca, lejos(a + (b - a) * t));
    }
    if (cerca < ahora - 0.3f) {
      if (soloSeguro) continue;
      // Keeps a risky place as a last resort: a risky path of 4 counts as 1004 and loses to a
      // clear one of 30, but still wins if nothing else is reachable.
      largo += 1000;
    }
    if (largo < corto) corto = largo, mejor = sitio;
  }
  if (tallaba) propio->setEnabled(true);
  return mejor;
}

bool Partida::Esconderse() {
  // `escondiendo_` stops the walk to the hiding place from triggering a second hiding inside this
  // one.
  if (!esconderse || escondiendo_) return false;
  EN_Enemigo* enemigo = world().findObjectOfType<EN_Enemigo>();
  if (!enemigo) return false;
  // How far the enemy is, as the player hears its steps: far on another floor.
  const auto distancia = [&] {
    const Vector3 d = enemigo->transform().position() - footPoint();
    return std::abs(d.y) > 2.0f ? 100.0f : Vector3{d.x, 0, d.z}.magnitude();
  };
  // With ObjetivoConstante false, an enemy 6 away or on another floor is ignored, and one 4 away
  // sends the player off.
  if (!enemigo->ObjetivoConstante() && distancia() > 5.0f) return false;
  // Unless ObjetivoConstante holds, only a clear path is accepted and otherwise the walk simply
  // continues. When it holds, staying is no better, so a risky path will do.
  EC_Collider* sitio = EsconditeCercano(*enemigo, nullptr, !enemigo->ObjetivoConstante());
  if (!sitio) return false;
  escondiendo_ = true;
  bool dentro = false;
  // Refused in sight: on to another hiding place, out of the enemy's sight on the way.
  for (int huida = 0; huida < 4 && sitio && !dentro; ++huida) {
    note("the enemy is near: hides in " + sitio->gameObject().name);
    if (approach(*sitio, 1.2f, 20, sitio->transform().forward())) tap(engine::KeyCode::v);
    // The place itself tells whether the player got in, which covers both a failed approach and a
    // refused key press.
    dentro = sitio->Dentro();
    if (!dentro) sitio = EsconditeCercano(*enemigo, sitio, false);
  }
  if (dentro) {
    ++escondidas;
    // Leaving needs a distance above 9 while hiding starts at 5, so the player does not step out
    // and turn straight back. After 120 seconds the player comes out in any case.
    until(
        [&] {
          return enemigo->estadoActual() == EN_Enemigo::Estado::Patrulla &&
                 !enemigo->ObjetivoConstante() && distancia() > 9.0f;
        },
        120);
    w.stepSeconds(1);
    note("leaves the hiding place");
    tap(engine::KeyCode::g);
  }
  escondiendo_ = false;
  // True even if no place took the player in: the attempts have moved the player, so the
  // interrupted walk can't rely on its old position.
  return true;
}

std::vector<int> Partida::Estaciones(Dificultad dificultad) {
  switch (dificultad) {
    case Dificultad::Facil:
      return {1, 3};
    case Dificultad::Normal:
      return {1, 3, 4};
    case Dificultad::Dificil:
      return {1, 3, 4, 2};
    case Dificultad::Extremo:
    case Dificultad::Fantasma:
      return {1, 3, 4, 2, 5};
  }
  // Reached only by a value outside the enumeration, which then gets the same stations as Facil.
  return {1, 3};
}

// Besides being readable, the text is the name of the menu object that Empezar taps, so it must
// match the scene exactly.
const char* Partida::Nombre(Dificultad dificultad) {
  switch (dificultad) {
    case Dificultad::Extremo:
      return "Extremo";
    case Dificultad::Dificil:
      return "Dificil";
    case Dificultad::Normal:
      return "Normal";
    case Dificultad::Facil:
      return "Facil";
    case Dificultad::Fantasma:
      return "Fantasma";
  }
  return "?";
}

// A failed assertion here ends only this function; a caller that must not go on without the menu
// has to check for it.
void Partida::AbrirMenu() {
  note("opens the menu");
  ASSERT_TRUE(engine::SceneManager::of(world()).loadScene("menu")) << w.log().dump();
  w.step();
}

void Partida::Tocar(const std::string& nombre) {
  engine::GameObject* objeto = world().find(nombre);
  ASSERT_NE(objeto, nullptr) << "no active object '" << nombre << "'";
  const auto esquinas = engine::RectTransform::of(*objeto).worldCorners();
  note("taps " + nombre);
  // Corners 0 and 2 lie opposite each other, so their midpoint is the centre: (100, 200) and (300,
  // 260) give a tap at (200, 230).
  tapScreen({(esquinas[0].x + esquinas[2].x) / 2, (esquinas[0].y + esquinas[2].y) / 2});
}

bool Partida::EsperarObjeto(const std::string& nombre, double segundos) {
  return until([&] { return world().find(nombre) != nullptr; }, segundos);
}

void Partida::Empezar(Dificultad dificultad) {
  // The first-run notice stands over the start panel on a fresh data folder.
  if (world().find("Entendido")) {
    ASSERT_NO_FATAL_FAILURE(Tocar("Entendido"));
  }
  ASSERT_NO_FATAL_FAILURE(Tocar("Boton Empezar"));
  w.stepSeconds(1);
  ASSERT_NO_FATAL_FAILURE(Tocar(Nombre(dificultad)));
  ASSERT_NO_FATAL_FAILURE(Tocar("Boton Jugar"));
  // The exit door exists in the house and not in the menu, so finding it shows that the scene
  // change is done. Only then can attach() bind to the player.
  ASSERT_NE(Esperar<PZ_Puerta_Final>(3), nullptr) << "the house did not load\n" << w.log().dump();
  ASSERT_TRUE(attach());
  ASSERT_TRUE(ES_EstadoJuego::estadoJuego);
  ASSERT_EQ(ES_EstadoJuego::estadoJuego->dificultad(), dificultad);
  w.stepSeconds(1.5);  // lands while the opening fades
}

void Partida::Tomar(IT_Interactivo& item) {
  ASSERT_TRUE(approach(item)) << item.gameObject().name;
  interact();
  // Compares addresses, so picking up a different item of the same kind fails too.
  ASSERT_EQ(held(), &item) << item.gameObject().name;
}

void Partida::Usar(IT_Interactivo& objeto, float distancia) {
  ASSERT_TRUE(approach(objeto, distancia)) << objeto.gameObject().name;
  interact();
}

void Partida::Resolver(int numero) {
  // Goes back to 0 only at the very end. When an assertion returns early the number stays set, and
  // Informe can name the station that got stuck.
  estacion = numero;
  note("station " + std::to_string(numero));
  PZ_Puerta_Final* salida = PZ_Puerta_Final::puerta_Final.get();
  ASSERT_NE(salida, nullptr);
  // Read before playing, so the check below catches a station that reports twice as well as one
  // that never reports.
  const int antes = salida->puzles_Desbloqueados;
  switch (numero) {
    case 1:
      ASSERT_NO_FATAL_FAILURE(Estacion1());
      break;
    case 2:
      ASSERT_NO_FATAL_FAILURE(Estacion2());
      break;
    case 3:
      ASSERT_NO_FATAL_FAILURE(Estacion3());
      break;
    case 4:
      ASSERT_NO_FATAL_FAILURE(Estacion4());
      break;
    case 5:
      ASSERT_NO_FATAL_FAILURE(Estacion5());
      break;
    default:
      FAIL() << "no station " << numero;
  }
  ASSERT_EQ(salida->puzles_Desbloqueados, antes + 1) << "station " << numero << " reported once";
  estacion = 0;
}

// The kitchen: the note opens the safe, the diamond button in it opens the cabinet.
void Partida::Estacion1() {
  auto* nota = world().findObjectOfType<PZ_1_Codigo>();
  auto* caja = world().findObjectOfType<PZ_1_CajaFuerte>();
  auto* diamante = world().findObjectOfType<PZ_1_BotonDiamante>(true);
  auto* puerta = world().findObjectOfType<PZ_1_Puerta>();
  ASSERT_TRUE(nota && caja && diamante && puerta);
  ASSERT_NO_FATAL_FAILURE(Tomar(*nota));
  ASSERT_NO_FATAL_FAILURE(Usar(*caja));
  ASSERT_TRUE(caja->Abierta());
  w.stepSeconds(2.2);
  ASSERT_NO_FATAL_FAILURE(Tomar(*diamante));
  ASSERT_NO_FATAL_FAILURE(Usar(*puerta));
  ASSERT_TRUE(puerta->Abierta());
}

// The bedroom: the mirror that answers to the cross in hand breaks after three touches and
// drops the key of the trunk; the goat in the trunk opens the station's door.
void Partida::Estacion2() {
  auto* cruz = find<PZ_2_Cruz>("Cruz A");
  auto* espejo = find<PZ_2_Espejo>("Espejo A");
  auto* baul = world().findObjectOfType<PZ_2_Baul>();
  auto* cabra = world().findObjectOfType<PZ_2_Cabra>(true);
  auto* puerta = world().findObjectOfType<PZ_2_Puerta>();
  ASSERT_TRUE(cruz && espejo && baul && cabra && puerta);
  ASSERT_NO_FATAL_FAILURE(Tomar(*cruz));
  // Each touch is given 2.6 seconds before the next, and the approach is repeated in case the
  // player no longer faces the mirror.
  for (int toque = 0; toque < 3; ++toque) {
    ASSERT_TRUE(approach(*espejo));
    ASSERT_TRUE(tapButton(TipoAccion::Recoger)) << "the cross button";
    w.stepSeconds(2.6);
  }
  ASSERT_TRUE(espejo->_lanzado);
  w.stepSeconds(1);
  // Looked up only now because the key appears when the mirror breaks, unlike the other objects,
  // which are fetched at the start.
  PZ_2_Llave* llave = world().findObjectOfType<PZ_2_Llave>();
  ASSERT_NE(llave, nullptr);
  ASSERT_NO_FATAL_FAILURE(Tomar(*llave));
  ASSERT_NO_FATAL_FAILURE(Usar(*baul));
  ASSERT_TRUE(baul->Abierto());
  w.stepSeconds(3.2);
  ASSERT_NO_FATAL_FAILURE(Tomar(*cabra));
  ASSERT_NO_FATAL_FAILURE(Usar(*puerta));
  ASSERT_TRUE(puerta->Abierta());
}

// The basement machines: a coin from the dispenser plays the claw machine; the plush whose
// colour the scanner door's light lingers on, clawed out and carried to the scanner, opens it.
void Partida::Estacion3() {
  auto* dispensador = world().findObjectOfType<PZ_3_Maquina_Moneda>();
  auto* maquina = world().findObjectOfType<PZ_3_Maquina>();
  auto* puerta = world().findObjectOfType<PZ_3_Puerta>();
  ASSERT_TRUE(dispensador && maquina && puerta);
  PZ_3_Peluche* peluche = PelucheDeLaLuz();
  ASSERT_NE(peluche, nullptr) << "the light's colour matches no plush";

  ASSERT_TRUE(approach(*dispensador, 1.2f, 60, {0, 0, 1})) << "the coin dispenser";
  interact();
  w.stepSeconds(2.5);
  PZ_3_Moneda* moneda = nullptr;
  // The dispenser's template coin is also found by this search and must be skipped, or the player
  // would walk to the template instead of the coin that came out.
  for (PZ_3_Moneda* m : world().findObjectsOfType<PZ_3_Moneda>())
    if (&m->gameObject() != dispensador->monedaPlantilla.get()) moneda = m;
  ASSERT_NE(moneda, nullptr) << "no coin came out";
  ASSERT_NO_FATAL_FAILURE(Recoger(*moneda));

  ASSERT_TRUE(approach(*maquina, 1.1f, 30, {0, 0, 1})) << "the claw machine";
  interact();
  ASSERT_TRUE(maquina->UsandoMaquina());
  ASSERT_NO_FATAL_FAILURE(SacarPeluche(*peluche));
  // The player has to leave the machine before walking again, and the plush can be picked up only
  // once the claw has dropped it outside.
  note("leaves the claw machine");
  tap(engine::KeyCode::g);
  w.stepSeconds(1.5);
  ASSERT_FALSE(maquina->UsandoMaquina());

  ASSERT_NO_FATAL_FAILURE(Recoger(*peluche));
  ASSERT_TRUE(approach(*puerta, 1.2f, 30, {0, 0, 1})) << "the scanner door";
  interact();
  ASSERT_TRUE(puerta->Escaneando());
  // Waits out the door's own scan time plus a margin of 0.2 seconds, so a changed duration needs
  // no change here.
  w.stepSeconds(PZ_3_Puerta::duracionEscaneo + 0.2);
  ASSERT_TRUE(puerta->Resuelta());
}

// Times how long each colour of the light lasts, then returns the plush whose model uses the
// longest one. Returns null if the light stays unchanged for 3 seconds or no plush matches.
PZ_3_Peluche* Partida::PelucheDeLaLuz() {
  const auto* puerta = world().findObjectOfType<PZ_3_Puerta>();
  const auto* sorteo = world().findObjectOfType<PZ_3_Peluches>();
  if (!puerta || !sorteo) return nullptr;
  // The colour shown longest in one pass of the light.
  const engine::Material* largo = nullptr;
  double mejor = 0;
  const engine::Material* actual = puerta->MaterialLuz();
  double desde = w.gameTime();
  // The first change only ends a colour that was already showing when timing began, so its partial
  // span is dropped. With 5 plushes that makes 11 changes and 10 full spans.
  for (int cambios = 0; cambios < 2 * static_cast<int>(sorteo->peluches.size()) + 1;) {
    if (!until([&] { return puerta->MaterialLuz() != actual; }, 3)) return nullptr;
    const double tramo = w.gameTime() - desde;
    if (cambios++ > 0 && tramo > mejor) mejor = tramo, largo = actual;
    actual = puerta->MaterialLuz();
    desde = w.gameTime();
  }
  for (const auto& p : sorteo->peluches) {
    const engine::Transform* modelo = p ? p->transform().child(0) : nullptr;
    const auto* r = modelo ? modelo->gameObject().getComponent<engine::MeshRenderer>() : nullptr;
    // Materials are compared by address, so the plush must share the very material object the
    // light shows, not an equal-looking one.
    if (r && r->sharedMaterial().get() == largo) {
      note("the light lingers on " + p->gameObject().name);
      return p.get();
    }
  }
  return nullptr;
}

void Partida::SacarPeluche(PZ_3_Peluche& peluche) {
  auto* maquina = world().findObjectOfType<PZ_3_Maquina>();
  auto* gancho = maquina->gancho.get();
  ASSERT_TRUE(gancho && maquina->controlador_H && maquina->controlador_V);
  // The plush sits at (x, z) in the machine's frame: x = -v and z = h of the carriages.
  const Vector3 local = maquina->transform().inverseTransformPoint(peluche.transform().position());
  // Holds one arrow until the carriage reaches or passes the target. From 0.2 to 0.5 the sign is 1
  // and it stops at x >= 0.5; from 0.2 to -0.1 the sign is -1 and it stops at x <= -0.1. Testing
  // for a crossing rather than equality matters because a step rarely lands exactly on the target.
  const auto mover = [&](engine::Transform& carro, float objetivo, TipoAccion mas,
                         TipoAccion menos) {
    const float inicio = carro.localPosition().x;
    const float signo = objetivo > inicio ? 1.0f : -1.0f;
    return holdButton(
        signo > 0 ? mas : menos, [&] { return (objetivo - carro.localPosition().x) * signo <= 0; },
        4);
  };
  ASSERT_TRUE(
      mover(*maquina->controlador_H, local.z, TipoAccion::MoverArriba, TipoAccion::MoverAbajo))
      << "the arrow buttons";
  ASSERT_TRUE(mover(*maquina->controlador_V, -local.x, TipoAccion::MoverIzquierda,
                    TipoAccion::MoverDerecha));
  ASSERT_TRUE(tapButton(TipoAccion::BajarGancho)) << "the claw's button";
  // Two waits are needed: first for the grip, then for the end of the run with the grip released.
  // The second condition alone could already hold before the claw has closed.
  ASSERT_TRUE(until([&] { return gancho->Sujetando(); }, 4)) << "the claw grabbed nothing";
  ASSERT_TRUE(until([&] { return !maquina->GanchoEnCurso() && !gancho->Sujetando(); }, 8));
  // A plush still parented to something would move with it, so having no parent shows that it was
  // really let go.
  ASSERT_EQ(peluche.transform().parent(), nullptr) << "the claw let go of it outside";
}

// An item on the floor, walked up to from a step back: the view cannot look straight down.
void Partida::Recoger(IT_Interactivo& item) {
  const Vector3 p = item.transform().position();
  ASSERT_TRUE(walkPath({p.x, p.y, p.z + 1.5f})) << item.gameObject().name;
  ASSERT_NO_FATAL_FAILURE(Tomar(item));
}

// The cinema: the three pieces complete the board, the planchette shows the code, the dials
// beside the screen are turned to it.
void Partida::Estacion4() {
  auto* ouija = world().findObjectOfType<PZ_4_Ouija>();
  auto* cerradura = world().findObjectOfType<PZ_4_Puerta>();
  auto trozos = world().findObjectsOfType<PZ_4_TrozoOuija>();
  std::vector<PZ_4_Marcador*> marcadores;
  for (const char* nombre : {"Marcador 1", "Marcador 2", "Marcador 3"})
    marcadores.push_back(find<PZ_4_Marcador>(nombre));
  ASSERT_TRUE(ouija && cerradura && marcadores[0] && marcadores[1] && marcadores[2]);
  ASSERT_EQ(trozos.size(), 3u);
  // Each piece is put on the board before the next one is taken, because Usar works with what the
  // player is holding.
  for (PZ_4_TrozoOuija* trozo : trozos) {
    ASSERT_NO_FATAL_FAILURE(Tomar(*trozo));
    ASSERT_NO_FATAL_FAILURE(Usar(*ouija));
  }
  ASSERT_TRUE(ouija->TableroCompleto());
  // The planchette may already be moving after the last piece. Using the board starts a tour only
  // when none is running.
  if (!ouija->Recorriendo()) {
    ASSERT_NO_FATAL_FAILURE(Usar(*ouija));
  }
  const std::string codigo = LeerTablero();
  ASSERT_EQ(codigo.size(), 3u) << "read '" << codigo << "'";
  for (std::size_t i = 0; i < 3; ++i) {
    PZ_4_Marcador& m = *marcadores[i];
    ASSERT_TRUE(approach(m, 0.8f, 20, {0, 0, 1})) << m.gameObject().name;
    // Seven turns at most, so a dial that never shows the wanted symbol ends in the assertion
    // below instead of an endless loop. A dial marked `completado` is left alone.
    for (int vuelta = 0; vuelta < 7 && m.ObtenerDigito() != codigo[i] && !m.completado; ++vuelta) {
      // A turning dial can slip out of the view ray: look at it again first.
      if (inView() != &m) {
        ASSERT_TRUE(approach(m, 0.8f, 10, {0, 0, 1})) << m.gameObject().name;
      }
      interact();
      w.stepSeconds(0.6);
    }
    ASSERT_TRUE(m.ObtenerDigito() == codigo[i] || m.completado) << m.gameObject().name;
  }
  ASSERT_TRUE(cerradura->Resuelto()) << codigo;
}

// Finds the symbol nearest to the planchette in each frame and adds its object name once the
// planchette has stayed there long enough. Without a planchette it returns an empty string, which
// fails the caller's length check.
std::string Partida::LeerTablero() {
  auto* ouija = world().findObjectOfType<PZ_4_Ouija>();
  const engine::Transform* visor = ouija->visorOuija.get();
  if (!visor) return {};
  std::string leido;
  const engine::Transform* ultimo = nullptr;
  const engine::Transform* quieto = nullptr;
  int frames = 0;
  // A symbol counts once the planchette has rested on it a fifth of a second.
  until(
      [&] {
        const engine::Transform* cerca = nullptr;
        float mejor = std::numeric_limits<float>::max();
        for (const auto* lista : {&ouija->letras_1, &ouija->letras_2, &ouija->numeros})
          for (const auto& simbolo : *lista)
            if (const engine::Transform* s = simbolo.get()) {
              const float d = Vector3::distance(s->position(), visor->position());
              if (d < mejor) mejor = d, cerca = s;
            }
        // Nearest is not enough: between two symbols something is always nearest, so anything
        // farther than 0.03 counts as passing by.
        if (!cerca || mejor > 0.03f) cerca = nullptr;
        // Counts frames on the same symbol and starts again at 0 when it changes or is left, so
        // symbols crossed on the way never reach 12.
        frames = cerca && cerca == quieto ? frames + 1 : 0;
        quieto = cerca;
        // `ultimo` keeps one long rest from being added again in every following frame.
        if (cerca && cerca != ultimo && frames >= 12) {
          leido += cerca->gameObject().name;
          ultimo = cerca;
        }
        // Stops at three characters, or earlier if the tour has ended with something read and the
        // planchette is off the symbols.
        return leido.size() >= 3 || (!ouija->Recorriendo() && leido.size() > 0 && !cerca);
      },
      12);
  note("read the board: " + leido);
  return leido;
}

// The basement gun: the drone's key opens the gun case, a shell loads the shotgun, the shot
// breaks the padlock.
void Partida::Estacion5() {
  auto* llave = world().findObjectOfType<DR_Llave>();
  ASSERT_NE(llave, nullptr) << "the drone's key";
  auto* caja = world().findObjectOfType<PZ_5_CajaArma>();
  auto* arma = world().findObjectOfType<PZ_5_Arma>(true);
  auto* puerta = world().findObjectOfType<PZ_5_Puerta>();
  auto* cartucho = find<PZ_5_Cartucho>("Cartucho 1");
  ASSERT_TRUE(caja && arma && puerta && cartucho);
  // The key lies caged out of the player's reach, where only the drone's magnet gets it.
  auto* dron = world().findObjectOfType<DR_Dron>();
  ASSERT_TRUE(dron && dron->iman) << "the drone and its magnet";
  // Ends with the key in the player's hand, which is what the gun case needs next.
  ASSERT_NO_FATAL_FAILURE(TraerLlaveConDron(*dron, *llave));
  ASSERT_NO_FATAL_FAILURE(Usar(*caja));
  ASSERT_TRUE(caja->Abierta());
  w.stepSeconds(3);
  ASSERT_NO_FATAL_FAILURE(Tomar(*arma));
  // The shotgun must already be in hand, since using the shell is what loads it.
  ASSERT_NO_FATAL_FAILURE(Usar(*cartucho));
  ASSERT_TRUE(arma->Cargada);
  ASSERT_TRUE(approach(*puerta, 1.5f)) << "the padlocked door";
  ASSERT_TRUE(tapButton(TipoAccion::Disparar)) << "the fire button";
  ASSERT_TRUE(puerta->Destruida());
}

// Holds the forward key the whole time and steers with left and right until the chosen point is
// within `radio` on the floor plan; height is ignored. Returns false if `segundos` run out first.
bool Partida::Volar(DR_Dron& dron, Vector3 destino, float radio, double segundos, bool centro) {
  const auto plano = [](Vector3 v) { return Vector3{v.x, 0, v.z}; };
  const double fin = w.gameTime() + segundos;
  input().keyDown(engine::KeyCode::upArrow);
  int giro = 0;
  bool llego = false;
  const auto soltarGiro = [&] {
    if (giro < 0) input().keyUp(engine::KeyCode::leftArrow);
    if (giro > 0) input().keyUp(engine::KeyCode::rightArrow);
  };
  while (w.gameTime() < fin) {
    const Vector3 punta = centro ? dron.transform().position() : dron.iman->transform().position();
    if (plano(destino - punta).magnitude() < radio) {
      llego = true;
      break;
    }
    // The heading is taken from the drone's body even when the magnet is the point being measured,
    // because the keys turn the body.
    const float angulo =
        Vector3::signedAngle(plano(dron.transform().forward()),
                             plano(destino - dron.transform().position()), Vector3::up());
    // The band of 3 degrees either side stops the drone from swinging left and right around its
    // course: 10 gives a right turn, -10 a left turn and -2 none.
    const int quiero = angulo > 3 ? 1 : (angulo < -3 ? -1 : 0);
    if (quiero != giro) {
      // The old key is released before the new one goes down, so left and right are never held
      // together.
      soltarGiro();
      if (quiero < 0) input().keyDown(engine::KeyCode::leftArrow);
      if (quiero > 0) input().keyDown(engine::KeyCode::rightArrow);
      giro = quiero;
    }
    w.step();
  }
  // Runs after arrival and after a timeout alike; a key left down would keep steering the drone in
  // the next step.
  input().keyUp(engine::KeyCode::upArrow);
  soltarGiro();
  w.step(60);  // it comes to rest
  return llego;
}

void Partida::TraerLlaveConDron(DR_Dron& dron, DR_Llave& llave) {
  // The side from which to walk up to the drone: behind it.
  const Vector3 detras = dron.transform().forward() * -1.0f;
  ASSERT_TRUE(approach(dron, 1.0f, 60, detras)) << "the drone";
  ASSERT_TRUE(tapButton(TipoAccion::Manejar)) << "the steering button";
  ASSERT_TRUE(dron.Usando);
  note("flies the drone into the cage");
  // In front of the cage's slot, then in under the bars to the key.
  ASSERT_TRUE(Volar(dron, {-1.7f, 0, -2.95f}, 0.15f, 10, true)) << "before the cage";
  ASSERT_TRUE(Volar(dron, llave.transform().position(), 0.3f, 10, false)) << "to the key";
  ASSERT_TRUE(dron.iman->llaveEnIman) << "the magnet holds the key";
  note("backs the drone out");
  input().keyDown(engine::KeyCode::downArrow);
  // The result is not checked here, because the position after coming to rest is what counts.
  // Stopping at -3.3 leaves 0.1 of play before the limit of -3.2 below.
  until([&] { return dron.transform().position().z <= -3.3f; }, 6);
  input().keyUp(engine::KeyCode::downArrow);
  w.step(60);
  ASSERT_LT(dron.transform().position().z, -3.2f) << "out of the cage";
  ASSERT_TRUE(tapButton(TipoAccion::Salir)) << "the leave button";
  // From the room's side: the drone came to rest facing any way, its back to the cage's bars.
  ASSERT_TRUE(approach(dron, 1.0f, 30, {0, 0, -1})) << "the landed drone";
  interact();
  ASSERT_EQ(held(), &llave) << "the key off the magnet";
}

void Partida::Salir() {
  estacion = 0;
  PZ_Puerta_Final* salida = PZ_Puerta_Final::puerta_Final.get();
  ASSERT_NE(salida, nullptr);
  // Gives the door one step to react to the last station's report before its flag is read.
  w.step();
  ASSERT_TRUE(salida->VisibleParaMano)
      << salida->puzles_Desbloqueados << " of " << salida->PuzlesTotales();
  ASSERT_TRUE(approach(*salida, 1.5f, 40, {0, 0, 1})) << "the exit door";
  ASSERT_TRUE(tapButton(TipoAccion::Recoger)) << "the hand button at the exit door";
  ASSERT_TRUE(salida->Abriendo());
  // The ending is recognised by an object of its scene, as the house is in Empezar.
  ASSERT_NE(Esperar<FL_Final_Normal>(6), nullptr) << "the ending scene\n" << w.log().dump();
  note("the ending plays");
}

void Partida::VerFinal() {
  ASSERT_TRUE(EsperarObjeto("Menu", 30)) << "the ending's menu button";
  w.stepSeconds(0.5);
  ASSERT_NO_FATAL_FAILURE(Tocar("Menu"));
  ASSERT_NE(Esperar<UI_Boton_Jugar>(6), nullptr) << "back in the menu\n" << w.log().dump();
  w.step(2);
}

// Builds its text from whatever is available: the enemy, the lives and the screenshot are each
// left out or explained when missing, so it also works after a failure in the menu.
std::string Partida::Informe() {
  std::ostringstream out;
  out << "stuck at station " << estacion << ": " << whereabouts();
  if (const auto* enemigo = world().findObjectOfType<EN_Enemigo>()) {
    const Vector3 e = enemigo->transform().position();
    out << "\nthe enemy at (" << e.x << ", " << e.y << ", " << e.z << "), state "
        << static_cast<int>(enemigo->estadoActual());
  }
  if (const auto* estado = ES_EstadoEscena::estadoEscena.get())
    out << ", lives left " << estado->Vidas();
  if (!capturar) {
    out << "\nno renderer here, so no screenshot";
    return out.str();
  }
  const auto* prueba = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string nombre = prueba ? std::string(prueba->test_suite_name()) + "." + prueba->name()
                              : std::string("partida");
  // Names of parameterised tests contain slashes, which would be read as folders:
  // "All/Casa.Juega/0" becomes "All_Casa.Juega_0".
  for (char& c : nombre)
    if (c == '/') c = '_';
  const std::string archivo =
      (std::filesystem::temp_directory_path() / ("casa_" + nombre + ".png")).string();
  const std::string error = capturar(archivo);
  // An empty string from `capturar` means that the file was written.
  out << "\nscreenshot: " << (error.empty() ? archivo : "not written, " + error);
  return out.str();
}

void PartidaTest::TearDown() {
  // gtest runs TearDown after a fatal failure in the test body too, and `p` is still alive here,
  // so the report shows the world as the failure left it.
  if (HasFailure()) std::cerr << p.Informe() << "\n";
}

int PartidaTest::Objetos() {
  int n = 0;
  // The comma expression counts the object and then returns true, so the callback's result does
  // not depend on the count.
  p.world().forEachObject([&](engine::GameObject&) { return ++n, true; }, true);
  return n;
}

}  // namespace casa::test
