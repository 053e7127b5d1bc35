/*
 * Checks how the game state and the level state live across scene loads, and how lives are
 * counted. The fixture writes a menu and a level scene, each with its own ES_EstadoJuego, and
 * redirects both content and saved data to a temporary folder. Tests reach the current states
 * through the static references estadoJuego and estadoEscena, which the loaded components fill in.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/assets.h"
#include "engine/io/data_folder.h"
#include "engine/scene/scene_manager.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_EstadoJuego.h"
#include "tests/support/headless_world.h"

namespace {

namespace fs = std::filesystem;
using Dificultad = ES_EstadoJuego::Dificultad;

// Wakes at the default order and notes whether the level state was already there.
class SondaEscena : public engine::Behaviour {
  CASA_TYPE(SondaEscena, engine::Behaviour)
 public:
  // The answer is stored because awake runs during the load, before the test can look; the test
  // reads it afterwards.
  void awake() override { vioEstadoEscena = static_cast<bool>(ES_EstadoEscena::estadoEscena); }
  bool vioEstadoEscena = false;
};
// The scene file names the component by this string, so the two must stay equal.
CASA_REFLECT(SondaEscena, "test.SondaEscena") {}

class StateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    raiz = fs::temp_directory_path() / ("casa_state_test_" + std::to_string(::getpid()));
    fs::remove_all(raiz);
    fs::create_directories(raiz / "content" / "scenes");
    fs::create_directories(raiz / "data");
    contenidoAnterior = engine::Assets::contentRoot();
    engine::Assets::setContentRoot(raiz / "content");
    // Without the override, the files the state writes would land in the regular data folder.
    engine::DataFolder::setOverride(raiz / "data");
    // The menu and the level give their first skin different names, which later shows whose data
    // is in use.
    escena("menu", R"({"objects": [
      {"name": "Estado", "components": [
        {"type": "ES_EstadoJuego"},
        {"type": "ES_Datos_Contenido", "fields": {"skinsGorro": [{"nombre": "del menu"}]}}]}
    ]})");
    // Sonda is listed before Escena, so the probe sees the level state only if wake order, not
    // file order, decides.
    escena("nivel", R"({"objects": [
      {"name": "Sonda", "components": [{"type": "test.SondaEscena"}]},
      {"name": "Estado", "components": [
        {"type": "ES_EstadoJuego"},
        {"type": "ES_Datos_Contenido", "fields": {"skinsGorro": [{"nombre": "del nivel"}]}}]},
      {"name": "Escena", "components": [
        {"type": "ES_EstadoEscena", "fields": {"vidas": 2, "vidasLimite": 0}}]}
    ]})");
  }
  void TearDown() override {
    // These settings outlive the fixture, so they are reset before the folder they point to is
    // deleted.
    engine::Assets::setContentRoot(contenidoAnterior);
    engine::DataFolder::setOverride({});
    fs::remove_all(raiz);
  }
  void escena(const std::string& nombre, const std::string& texto) {
    std::ofstream(raiz / "content" / "scenes" / (nombre + ".json")) << texto;
  }
  engine::SceneManager& escenas() { return engine::SceneManager::of(w.world()); }

  fs::path raiz;
  fs::path contenidoAnterior;
  casa::test::HeadlessWorld w;
};

TEST_F(StateTest, TheKeptStateSurvivesALoadWithItsDifficultyAndALaterCopyGoes) {
  ASSERT_TRUE(escenas().loadScene("menu"));
  // The raw address is kept so that the test can later prove the very same object survived, not an
  // equal copy.
  ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get();
  ASSERT_NE(estado, nullptr);
  EXPECT_EQ(estado->dificultad(), Dificultad::Fantasma);
  EXPECT_EQ(estado->preferenciasEnemigo(), ES_EstadoJuego::PreferenciaEnemigo::General);
  EXPECT_EQ(estado->idioma(), ES_EstadoJuego::Idioma::Español);

  // The menu's play button reaches it by name, with the difficulty as a whole number.
  ASSERT_TRUE(ES_EstadoJuego::staticType().invoke(*estado, "AsignarDificultad", engine::Value(1)));
  // The whole number 1 arrives as Dificil, so reordering the enumerators would change what such a
  // button selects.
  EXPECT_EQ(estado->dificultad(), Dificultad::Dificil);

  auto carga = escenas().loadSceneAsync("nivel");
  // The limit of ten frames turns a load that never ends into a failed assertion instead of an
  // endless loop.
  for (int i = 0; i < 10 && !carga->isDone(); ++i) w.step();
  ASSERT_TRUE(carga->isDone());
  w.step();

  EXPECT_EQ(ES_EstadoJuego::estadoJuego.get(), estado);
  EXPECT_EQ(estado->dificultad(), Dificultad::Dificil);
  // Exactly one state remains, so the one that came with the level has been removed.
  EXPECT_EQ(w.world().findObjectsOfType<ES_EstadoJuego>(), (std::vector<ES_EstadoJuego*>{estado}));
  ASSERT_TRUE(estado->DatosContenido());
  // The contents belong to the surviving state: the menu's skin name is still there, not the
  // level's.
  EXPECT_EQ(estado->DatosContenido()->skinsGorro.at(0).nombre, "del menu");

  ASSERT_TRUE(ES_EstadoEscena::estadoEscena);
  EXPECT_EQ(ES_EstadoEscena::estadoEscena->vidas, 2);
  EXPECT_TRUE(w.world().find("Sonda")->getComponent<SondaEscena>()->vioEstadoEscena)
      << "the level state wakes before default-order components";

  EXPECT_FALSE(fs::exists(raiz / "data" / "datos.dat"))
      << "no progress is saved until the progress is read";
  EXPECT_TRUE(fs::exists(raiz / "data" / "anuncios.dat")) << "the advert settings are written";
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

TEST_F(StateTest, ALevelEnteredDirectlyPlaysAtTheDefaults) {
  // No earlier state exists here, so the level's own copy becomes the current one and keeps its
  // own contents.
  ASSERT_TRUE(escenas().loadScene("nivel"));
  ASSERT_TRUE(ES_EstadoJuego::estadoJuego);
  EXPECT_EQ(ES_EstadoJuego::estadoJuego->dificultad(), Dificultad::Fantasma);
  EXPECT_EQ(ES_EstadoJuego::estadoJuego->DatosContenido()->skinsGorro.at(0).nombre, "del nivel");
}

TEST(ES_EstadoEscena, LivesCountDownToTheLimit) {
  struct Caso {
    int vidas;
    int limite;
    int capturaQueTermina;  // 0: the level is never lost by catches
    int vidasTrasCincoCapturas;
  };
  // Lives have run out only when the count equals the limit. From 3 with limit 0, catches one to
  // three lower it to 0 and the third ends the level; the last two change nothing. From 0 with
  // limit 1 the count moves away from the limit and reaches -5.
  const Caso casos[] = {
      {3, 0, 3, 0},
      {1, 1, 1, 1},   // no lives at the start: the first catch ends it and lowers nothing
      {0, 1, 0, -5},  // below the limit: never lost, every catch lowers the count
  };
  casa::test::HeadlessWorld w;
  for (const auto& c : casos) {
    // The world gathers one level state per case, so the checks use this reference and not the
    // static one.
    auto& escena = w.add<ES_EstadoEscena>("Escena");
    escena.vidas = c.vidas;
    escena.vidasLimite = c.limite;
    int termina = 0;
    // A catch lowers the count unless no lives are left; the death sequence then ends the
    // level when none are.
    for (int captura = 1; captura <= 5; ++captura) {
      // Called without an argument, SumarVida takes one life away. It must run before the next
      // check, so that the catch that uses up the last life also ends the level.
      if (!escena.SinVidas()) escena.SumarVida();
      // Zero means not ended yet, so only the first catch that ends the level is recorded.
      if (escena.SinVidas() && !termina) termina = captura;
    }
    EXPECT_EQ(termina, c.capturaQueTermina) << c.vidas << " " << c.limite;
    EXPECT_EQ(escena.Vidas(), c.vidasTrasCincoCapturas) << c.vidas << " " << c.limite;
  }
}

}  // namespace
