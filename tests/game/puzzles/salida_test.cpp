/*
 * Checks the exit door: how many station reports it needs at each difficulty, when it unlocks, and
 * the timed ending that loads another scene. The tests of reports and of the ending share Salida,
 * which loads the level at a need of two reports and keeps pointers to the door and the scene
 * loader. The last test does without a level and puts probe components under the door's groups,
 * counting their lifecycle steps to show that the door does not disturb stations in play. The door
 * acts on a report in its own next frame, so a step has to come between the last report and a
 * check of the unlocked state.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_manager.h"
#include "game/audio/Sonidos.h"
#include "game/core/ES_EscenaCargando.h"
#include "game/core/ES_Tags.h"
#include "game/puzzles/salida/PZ_Puerta_Final.h"
#include "tests/game/puzzles/jugar_nivel.h"

namespace {

namespace fs = std::filesystem;
using casa::test::JugarNivel;
using Dificultad = ES_EstadoJuego::Dificultad;

// The result has five entries, entry 0 for "Puzle 1" and entry 4 for "Puzle 5". A group that find
// does not return counts as off. Only the group's own switch is read, not those of its parents.
std::vector<bool> GruposActivos(JugarNivel& j) {
  std::vector<bool> activos;
  for (int n = 1; n <= 5; ++n) {
    engine::GameObject* g = j.world().find("Puzle " + std::to_string(n));
    activos.push_back(g && g->activeSelf());
  }
  return activos;
}

// Counts the sources that play the clip at this moment; one that has ended no longer counts. A
// number rather than a yes or no tells a single start from two overlapping ones.
int Sonando(JugarNivel& j, const Sonidos::Clip& clip) {
  int n = 0;
  for (auto* s : j.world().findObjectsOfType<engine::AudioSource>())
    if (s->clip == clip && s->isPlaying()) ++n;
  return n;
}

// A station object that starts a routine in its start step and counts its steps; one wakes
// before the exit door, the other after it.
struct Pasos {
  int awake = 0, enable = 0, disable = 0, start = 0, cuadros = 0;
};
class SondaEstacion : public engine::Behaviour {
  CASA_TYPE(SondaEstacion, engine::Behaviour)
 public:
  Pasos pasos;
  void awake() override { ++pasos.awake; }
  void onEnable() override { ++pasos.enable; }
  void onDisable() override { ++pasos.disable; }
  void start() override {
    ++pasos.start;
    startRoutine(Contar());
  }

 private:
  // The count comes before the wait, so the frame of the start is counted too: 10 world steps give
  // 10, not 9. The loop has no end of its own, so a number that stops growing means the routine
  // was stopped.
  engine::Routine Contar() {
    for (;;) {
      ++pasos.cuadros;
      co_await engine::wait::nextFrame();
    }
  }
};
CASA_REFLECT(SondaEstacion, "test.SondaEstacion") {}

class SondaTemprana : public SondaEstacion {
  CASA_TYPE(SondaTemprana, SondaEstacion)
};
// A lower order wakes earlier, so this probe is already awake when the door wakes. SondaTardia
// sets no order and comes after the door.
CASA_REFLECT(SondaTemprana, "test.SondaTemprana") { t.executionOrder(-500); }

class SondaTardia : public SondaEstacion {
  CASA_TYPE(SondaTardia, SondaEstacion)
};
CASA_REFLECT(SondaTardia, "test.SondaTardia") {}

TEST(PuertaFinal, TheDifficultySetsTheStationsNeededAndTheGroupsInPlay) {
  struct Caso {
    const char* nombre;
    std::optional<Dificultad> dificultad;
    int necesarios;
    std::vector<bool> grupos;
  };
  // The number of groups switched on equals the stations needed: Dificil needs 4 and has groups 1
  // to 4, Normal needs 3 and has 1, 3 and 4. Having no value and having a number outside the
  // enumeration both give the result of Facil.
  const std::vector<Caso> casos = {
      {"no value", std::nullopt, 2, {true, false, true, false, false}},
      {"Extremo", Dificultad::Extremo, 5, {true, true, true, true, true}},
      {"Dificil", Dificultad::Dificil, 4, {true, true, true, true, false}},
      {"Normal", Dificultad::Normal, 3, {true, false, true, true, false}},
      {"Facil", Dificultad::Facil, 2, {true, false, true, false, false}},
      {"Fantasma", Dificultad::Fantasma, 5, {true, true, true, true, true}},
      {"outside the enumeration", static_cast<Dificultad>(9), 2, {true, false, true, false, false}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case has its own player and world, so the reports and groups of one difficulty cannot
    // reach the next.
    JugarNivel j(c.dificultad);
    ASSERT_TRUE(j.Cargar("test_estaciones")) << j.w().log().dump();
    PZ_Puerta_Final* salida = PZ_Puerta_Final::puerta_Final.get();
    ASSERT_NE(salida, nullptr);
    EXPECT_EQ(salida->ObtenerPuzlesTotales(), c.necesarios);
    EXPECT_EQ(salida->PuzlesTotales(), c.necesarios);
    EXPECT_EQ(GruposActivos(j), c.grupos);
    EXPECT_EQ(salida->puzles_Desbloqueados, 0);
    EXPECT_EQ(j.w().log().warningsAndErrors(), 0) << j.w().log().dump();
  }
}

// The pointers lead into the loaded level. After another load they are stale until Cargar has
// fetched them again.
struct Salida {
  JugarNivel j{Dificultad::Facil};
  PZ_Puerta_Final* salida = nullptr;
  ES_EscenaCargando* cargador = nullptr;

  void Cargar() {
    ASSERT_TRUE(j.Cargar("test_estaciones")) << j.w().log().dump();
    salida = PZ_Puerta_Final::puerta_Final.get();
    cargador = j.world().findObjectOfType<ES_EscenaCargando>();
    ASSERT_TRUE(salida && cargador);
  }
  // Unlocked means three things together: the hand may see the door, its collider is on, and its
  // object is on the Interactivo layer. A false result says that at least one is missing, not that
  // all three are.
  bool Desbloqueada() {
    const auto* c = salida->colliderPuerta.get();
    return salida->VisibleParaMano && c && c->enabled() &&
           salida->gameObject().layer() == j.world().layers().index(ES_Tags::Interactivo);
  }
  // Both stations of Facil report; the door notices in its next frame.
  void Desbloquear() {
    salida->Nuevo_Puzle_Desbloqueado();
    salida->Nuevo_Puzle_Desbloqueado();
    j.w().step();
  }
};

TEST(PuertaFinal, TheReportThatReachesTheNeedUnlocksTheDoorInTheNextFrame) {
  Salida s;
  ASSERT_NO_FATAL_FAILURE(s.Cargar());
  s.salida->Nuevo_Puzle_Desbloqueado();
  s.j.w().step(5);
  EXPECT_FALSE(s.Desbloqueada()) << "one of two";
  EXPECT_FALSE(s.salida->Puerta_Desbloqueada());

  s.salida->Nuevo_Puzle_Desbloqueado();
  EXPECT_TRUE(s.salida->Puerta_Desbloqueada());
  EXPECT_FALSE(s.Desbloqueada()) << "not before the door's own frame";
  s.j.w().step();
  EXPECT_TRUE(s.Desbloqueada());

  // The third report takes the count past the need of 2, so the door must go by "at least" and not
  // by "equal".
  s.salida->Nuevo_Puzle_Desbloqueado();
  s.j.w().step();
  EXPECT_EQ(s.salida->puzles_Desbloqueados, 3) << "more reports than needed keep counting";
  EXPECT_TRUE(s.Desbloqueada());
  EXPECT_FALSE(s.salida->Abriendo());
  EXPECT_EQ(s.j.w().log().warningsAndErrors(), 0) << s.j.w().log().dump();
}

TEST(PuertaFinal, ALockedDoorIsOutOfReachAndItsUseStartsNothing) {
  Salida s;
  ASSERT_NO_FATAL_FAILURE(s.Cargar());
  // Straight at the doorway: the view passes the locked door.
  EXPECT_FALSE(s.j.IrA(*s.salida, 1.5f, 8, {0, 0, 1}));
  EXPECT_NE(s.j.EnVista(), s.salida);
  // The player cannot get the door in view, so the use is called directly to show that the door
  // itself refuses it. The 4 s that follow outlast the 3.5 s between a use and the load, so an
  // ending started by mistake would show.
  s.salida->Interaccionar(TipoAccion::Recoger, false);
  s.j.w().stepSeconds(4);
  EXPECT_FALSE(s.salida->Abriendo());
  EXPECT_FALSE(s.cargador->Cargando());
}

TEST(PuertaFinal, TheFirstUsePlaysTheEndingAndLoadsTheEndingSceneOnce) {
  // Built before the level and so destroyed after it. Both the level and the ending scene are read
  // from its temporary folder, which must exist until the last load is over.
  casa::test::ContenidoConFinal contenido("test_estaciones");
  Salida s;
  ASSERT_NO_FATAL_FAILURE(s.Cargar());
  s.Desbloquear();
  ASSERT_TRUE(s.j.IrA(*s.salida, 1.5f, 20, {0, 0, 1}));
  const Sonidos& sonidos = *Sonidos::sonidos;
  engine::GameObject* enemigo = s.salida->enemigo.get();
  engine::GameObject* fondo = s.salida->fondoNegro.get();
  ASSERT_TRUE(enemigo && fondo);
  EXPECT_FALSE(fondo->activeSelf());

  // The hand button sends the press and the release: the press starts the ending.
  ASSERT_TRUE(s.j.TocarBoton(TipoAccion::Recoger));
  // The tap runs frames of its own, so the moment of the press is taken as three frames ago, 0.05
  // s at 60 frames a second. The later times are measured from here.
  const double inicio = s.j.w().gameTime() - 3 * s.j.w().frameTime();
  EXPECT_TRUE(s.salida->Abriendo());
  EXPECT_FALSE(enemigo->activeSelf());
  EXPECT_TRUE(fondo->activeSelf());
  float volumen = 0;
  ASSERT_TRUE(
      s.salida->audioTotal->audioMixer().getFloat(PZ_Puerta_Final::parametroVolumen, volumen));
  // The volume is read back from the mixer, not from the door, and must be at the bottom of its
  // range straight after the press.
  EXPECT_EQ(volumen, engine::AudioMixer::minDecibels);
  EXPECT_EQ(Sonando(s.j, sonidos.puerta_abriendose_y_rechinando), 1) << "once, not on release";
  EXPECT_EQ(Sonando(s.j, sonidos.estas_muerto), 0);

  s.j.Interactuar();  // a later use does nothing
  while (s.j.w().gameTime() < inicio + 1.25) s.j.w().step();
  // The second sound is caught between two moments: not yet at 1.25 s after the press, playing
  // about 0.1 s later.
  EXPECT_EQ(Sonando(s.j, sonidos.estas_muerto), 0);
  s.j.w().stepSeconds(0.1);
  EXPECT_EQ(Sonando(s.j, sonidos.estas_muerto), 1);
  EXPECT_EQ(Sonando(s.j, sonidos.puerta_abriendose_y_rechinando), 1) << "no second start";

  while (s.j.w().gameTime() < inicio + 3.45) s.j.w().step();
  EXPECT_FALSE(s.cargador->Cargando()) << "3.5 s from the use to the load";
  s.j.w().stepSeconds(0.1);
  EXPECT_TRUE(s.cargador->Cargando());
  s.j.w().stepSeconds(1);
  EXPECT_NE(s.j.world().find("Final"), nullptr) << "the ending scene is loaded";
  // The old door must be gone, which shows that the ending scene replaced the level and was not
  // added to it.
  EXPECT_EQ(s.j.world().find("Puerta Final"), nullptr);
  EXPECT_EQ(s.j.w().log().warningsAndErrors(), 0) << s.j.w().log().dump();
}

TEST(PuertaFinal, AMissingEndingSceneIsLoggedAndTheLevelGoesOn) {
  Salida s;
  ASSERT_NO_FATAL_FAILURE(s.Cargar());
  // The name is changed before the use, so the ending runs its course and fails only at the load.
  // The 5 s below go past the 3.5 s at which that load is due.
  s.salida->escenaFinal = "no_existe";
  s.Desbloquear();
  ASSERT_TRUE(s.j.IrA(*s.salida, 1.5f, 20, {0, 0, 1}));
  s.j.Interactuar();
  s.j.w().stepSeconds(5);
  EXPECT_TRUE(s.j.w().log().contains(engine::LogLevel::error, "no_existe")) << s.j.w().log().dump();
  EXPECT_FALSE(s.cargador->Cargando());
  EXPECT_EQ(PZ_Puerta_Final::puerta_Final.get(), s.salida) << "the level is still loaded";
}

TEST(PuertaFinal, ASecondLoadStartsAFreshCountWithTheGroupsOfTheNewDifficulty) {
  Salida s;
  ASSERT_NO_FATAL_FAILURE(s.Cargar());
  s.Desbloquear();
  ASSERT_TRUE(s.Desbloqueada());

  // The run-wide state outlives the level, so the next load finds the new difficulty there.
  // Calling Cargar again also replaces the door and loader pointers of the first load.
  ES_EstadoJuego::estadoJuego->AsignarDificultad(Dificultad::Dificil);
  ASSERT_NO_FATAL_FAILURE(s.Cargar());
  // The frame lets the new door act on its count before it is read. Two reports carried over from
  // the first load would show as 2 instead of 0.
  s.j.w().step();
  EXPECT_EQ(s.salida->puzles_Desbloqueados, 0);
  EXPECT_EQ(s.salida->PuzlesTotales(), 4);
  EXPECT_FALSE(s.Desbloqueada());
  EXPECT_FALSE(s.salida->Abriendo());
  EXPECT_EQ(GruposActivos(s.j), (std::vector<bool>{true, true, true, true, false}));
  EXPECT_EQ(s.j.w().log().warningsAndErrors(), 0) << s.j.w().log().dump();
}

template <class Sonda>
void GruposEnOrdenDeArranque() {
  casa::test::HeadlessWorld w;  // no run-wide state: stations 1 and 3
  PZ_Puerta_Final& salida = w.add<PZ_Puerta_Final>("Salida");
  std::vector<Sonda*> sondas;
  const std::vector<engine::Ref<engine::GameObject>*> grupos = {
      &salida.puzle1, &salida.puzle2, &salida.puzle3, &salida.puzle4, &salida.puzle5};
  for (std::size_t n = 0; n < grupos.size(); ++n) {
    engine::GameObject& grupo = w.create("Puzle " + std::to_string(n + 1));
    *grupos[n] = &grupo;
    // The probe hangs under its group, so the door reaches it only by switching the parent.
    sondas.push_back(&w.add<Sonda>("Sonda", &grupo));
  }
  w.step(10);
  // Indexes 0 and 2 are groups 1 and 3; the trace adds one to print the group's number.
  for (const std::size_t enJuego : {0u, 2u}) {
    SCOPED_TRACE(enJuego + 1);
    const Pasos& p = sondas[enJuego]->pasos;
    EXPECT_EQ(p.awake, 1);
    EXPECT_EQ(p.enable, 1) << "as if it had been on from the load";
    // Switching a group off and on again would leave 2 enables and 1 disable, and could end the
    // routine begun in start.
    EXPECT_EQ(p.disable, 0);
    EXPECT_EQ(p.start, 1);
    EXPECT_EQ(p.cuadros, 10) << "its routine runs every frame";
  }
  EXPECT_FALSE(sondas[1]->gameObject().activeInHierarchy());
  // One count is allowed because the routine counts before its first wait. A second would mean it
  // was resumed in a group that is out of play.
  EXPECT_EQ(sondas[1]->pasos.cuadros <= 1, true) << "a group out of play runs nothing after";
  EXPECT_EQ(w.log().count(engine::LogLevel::error), 0) << w.log().dump();
}

// Both orders are needed: one probe is already awake when the door wakes, the other is not, and
// the same counts must come out.
TEST(PuertaFinal, StationObjectsInPlayStartAndRunAsIfTheDoorHadNotTouchedThem) {
  {
    SCOPED_TRACE("waking before the door");
    GruposEnOrdenDeArranque<SondaTemprana>();
  }
  {
    SCOPED_TRACE("waking after the door");
    GruposEnOrdenDeArranque<SondaTardia>();
  }
}

}  // namespace
