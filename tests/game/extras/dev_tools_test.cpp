/*
 * Checks three small tools in headless worlds without loading a scene: Creador, which puts objects
 * under numbered parents, SmoothMovement, which follows a target, and the two components that set
 * the frame rate. Creador keeps its count in the settings store, so its fixture has a data folder
 * of its own and the numbering starts at 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/settings_store.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/quality_settings.h"
#include "game/core/FrameRateManager.h"
#include "game/extras/Creador.h"
#include "game/extras/SmoothMovement.h"
#include "game/extras/fps.h"
#include "tests/game/extras/escena_extras.h"

namespace {

using casa::test::CarpetaDeDatos;
using engine::Vector3;

class CreadorTest : public ::testing::Test {
 protected:
  CreadorTest() {
    // The test below expects these two layer numbers on the converted object and on its parent.
    w.world().layers().setName(8, "Nulo");
    w.world().layers().setName(9, "Interactivo");
    creador = &w.add<Creador>("Creador");
  }

  // Objects with boxes of their own size, one metre apart.
  std::vector<engine::GameObject*> modelos(int cuantos) {
    std::vector<engine::GameObject*> out;
    // Emptying the list makes the next run convert just the new objects; those of earlier runs
    // stay in the world.
    creador->objetos.clear();
    for (int i = 0; i < cuantos; ++i) {
      auto& go = w.create("Modelo original " + std::to_string(i));
      go.transform().setPosition({static_cast<float>(i), 0.5f, 2});
      auto& caja = go.addComponent<engine::BoxCollider>();
      // The width depends on the index, so a parent's box can be matched to its model: model 1
      // gets 0.2 + 0.1 = 0.3.
      caja.size = {0.2f + 0.1f * static_cast<float>(i), 0.3f, 0.4f};
      caja.center = {0, 0.1f, 0};
      creador->objetos.push_back(&go);
      out.push_back(&go);
    }
    return out;
  }

  std::vector<std::string> nombresPadres() const {
    std::vector<std::string> nombres;
    // A null parent becomes an empty name, so it shows up as a mismatch in the comparison.
    for (const auto& p : creador->Padres()) nombres.push_back(p ? p->name : "");
    return nombres;
  }

  CarpetaDeDatos carpeta{"casa_creador"};
  casa::test::HeadlessWorld w;
  Creador* creador = nullptr;
};

TEST_F(CreadorTest, ParentsAreNumberedOnFromRunToRunUntilTheCountIsCleared) {
  auto& ajustes = engine::SettingsStore::of(w.world());
  const auto primeros = modelos(3);
  creador->CrearObjetosObservables();
  EXPECT_EQ(nombresPadres(),
            (std::vector<std::string>{"Observable_1", "Observable_2", "Observable_3"}));
  // The stored value is the next number to give out: three parents from 1 leave 4, and two more
  // leave 6.
  EXPECT_EQ(ajustes.get("creador_contador"), 4);

  modelos(2);
  creador->CrearObjetosObservables();
  EXPECT_EQ(nombresPadres(), (std::vector<std::string>{"Observable_4", "Observable_5"}));
  EXPECT_EQ(ajustes.get("creador_contador"), 6);

  // After this the number 1 is given out a second time, so the checks further down reach the
  // parent through its model and not by name.
  creador->LimpiarCuenta();
  modelos(1);
  creador->CrearObjetosObservables();
  EXPECT_EQ(nombresPadres(), std::vector<std::string>{"Observable_1"});
  w.step();

  // A converted object keeps its place; its collision now comes from the parent's trigger box.
  auto* modelo = primeros[1];
  EXPECT_EQ(modelo->name, "Modelo");
  EXPECT_EQ(modelo->layer(), 8);
  EXPECT_LT((modelo->transform().position() - Vector3(1, 0.5f, 2)).magnitude(), 1e-5f);
  EXPECT_EQ(modelo->getComponent<engine::BoxCollider>(), nullptr);
  ASSERT_NE(modelo->transform().parent(), nullptr);
  auto& padre = modelo->transform().parent()->gameObject();
  EXPECT_EQ(padre.name, "Observable_2");
  EXPECT_EQ(padre.layer(), 9);
  const auto* caja = padre.getComponent<engine::BoxCollider>();
  ASSERT_NE(caja, nullptr);
  EXPECT_TRUE(caja->isTrigger);
  EXPECT_LT((caja->size - Vector3(0.3f, 0.3f, 0.4f)).magnitude(), 1e-5f);
  const auto* cuerpo = padre.getComponent<engine::Rigidbody>();
  ASSERT_NE(cuerpo, nullptr);
  EXPECT_TRUE(cuerpo->isKinematic);
  EXPECT_FALSE(cuerpo->useGravity);

  // The type is looked up by name at run time. If it is registered the parent must carry it;
  // otherwise the three runs together must log exactly one error.
  if (const auto* observar = engine::TypeRegistry::find("EJ_Observar")) {
    bool tiene = false;
    for (const auto& c : padre.components()) tiene = tiene || observar->isInstance(c.get());
    EXPECT_TRUE(tiene);
  } else {
    EXPECT_EQ(w.log().count(engine::LogLevel::error), 1) << w.log().dump();
  }
}

TEST(SmoothMovement, ClosesTheSameFractionOfTheGapEachPhysicsStep) {
  casa::test::HeadlessWorld w{0.02};
  auto& objetivo = w.create("Objetivo");
  objetivo.transform().setPosition({10, 0, 0});
  auto& seguidor = w.add<SmoothMovement>("Seguidor");
  seguidor.target = &objetivo.transform();
  seguidor.t = 0.5f;
  w.step(3);
  // With t at 0.5 the gap of 10 halves on each of the three steps, to 5, 2.5 and 1.25, which puts
  // the follower at 8.75.
  EXPECT_NEAR(seguidor.transform().position().x, 10 - 10 / 8.0f, 1e-4f);
}

TEST(FrameRate, TheSampleSetsFiftyOverTheCapOfTheSameScene) {
  casa::test::HeadlessWorld w;
  w.add<fps>("Fps");
  // The cap is added after the sample, yet 50 must be the target once the first frame has run.
  w.add<FrameRateManager>("Cap");
  w.step();
  EXPECT_EQ(engine::QualitySettings::of(w.world()).targetFrameRate(), 50);
}

}  // namespace
