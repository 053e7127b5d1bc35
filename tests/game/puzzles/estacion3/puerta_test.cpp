#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/math/quaternion.h"
#include "engine/render/material.h"
#include "game/core/ES_Utilidades.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/puzzles/salida/PZ_Puerta_Final.h"
#include "tests/game/puzzles/estacion3/estacion3_casa.h"
#include "tests/support/headless_world.h"

namespace {

using casa::test::Estacion3;
using engine::Vector3;

constexpr double kCuadro = 1.0 / 60;

const engine::Material* MaterialDe(const PZ_3_Peluche& p) {
  const engine::Transform* hijo = p.transform().child(0);
  const auto* r = hijo ? hijo->gameObject().getComponent<engine::MeshRenderer>() : nullptr;
  return r ? r->sharedMaterial().get() : nullptr;
}

TEST(Estacion3Puerta, EachLoadDrawsTheRightPlushShufflesTheColoursAndTheLightLingersOnIt) {
  ES_Utilidades::ReiniciarGenerador(7);
  Estacion3 e;
  ASSERT_NO_FATAL_FAILURE(e.Cargar());
  const int elegido = e.sorteo->IndiceSeleccionado();
  ASSERT_GE(elegido, 0);
  ASSERT_LT(elegido, 4);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(e.peluches[static_cast<std::size_t>(i)]->Seleccionado(), i == elegido);
  const auto& mezcla = e.sorteo->MaterialesMezclados();
  ASSERT_TRUE(mezcla);
  EXPECT_EQ(e.puerta->materialesDesordenados, mezcla) << "the door reads the very list";
  EXPECT_EQ(e.puerta->pelucheSeleccionado, elegido);
  ASSERT_EQ(mezcla->size(), e.sorteo->materiales.size());
  EXPECT_TRUE(std::is_permutation(mezcla->begin(), mezcla->end(), e.sorteo->materiales.begin()));
  for (std::size_t i = 0; i < e.peluches.size(); ++i)
    EXPECT_EQ(MaterialDe(*e.peluches[i]), (*mezcla)[i].get()) << "plush " << i;

  // The light: every colour in turn, lingering on the right plush's.
  struct Tramo {
    const engine::Material* material;
    double duracion;
  };
  std::vector<Tramo> tramos;
  const engine::Material* actual = e.puerta->MaterialLuz();
  double desde = e.j.w().gameTime();
  while (tramos.size() < 6) {
    e.j.w().step();
    if (e.puerta->MaterialLuz() == actual) continue;
    tramos.push_back({actual, e.j.w().gameTime() - desde});
    actual = e.puerta->MaterialLuz();
    desde = e.j.w().gameTime();
  }
  const engine::Material* correcto = (*mezcla)[static_cast<std::size_t>(elegido)].get();
  // The first stretch is cut by the start of the sampling.
  for (std::size_t i = 1; i < tramos.size(); ++i) {
    const bool ultimo = tramos[i].material == mezcla->back().get();
    const double espera =
        tramos[i].material == correcto ? PZ_3_Puerta::pausaSeleccionado : PZ_3_Puerta::pausaOtro;
    // The last colour of a pass holds one frame longer.
    EXPECT_NEAR(tramos[i].duracion, espera + (ultimo ? kCuadro : 0), 1.5 * kCuadro) << i;
  }
}

// Scene data that breaks the draw: one error naming the field, no draw, nothing read past a list.
TEST(Estacion3Puerta, PlushesWithTooFewColoursLogOnceAndLeaveTheStationInert) {
  casa::test::HeadlessWorld w;
  auto& puerta = w.add<PZ_3_Puerta>("Puerta");
  auto& sorteo = w.add<PZ_3_Peluches>("Peluches");
  std::vector<PZ_3_Peluche*> peluches;
  for (int i = 0; i < 3; ++i) {
    auto& p = w.add<PZ_3_Peluche>("Peluche");
    auto& modelo = w.create("Modelo", &p.gameObject());
    modelo.addComponent<engine::MeshRenderer>();
    peluches.push_back(&p);
    sorteo.peluches.emplace_back(&p);
  }
  sorteo.materiales = {std::make_shared<engine::Material>(), std::make_shared<engine::Material>()};
  sorteo.puerta = &puerta;
  w.step(3);
  int errores = 0;
  for (const auto& linea : w.log().lines())
    if (linea.level == engine::LogLevel::error &&
        linea.text.find("materiales") != std::string::npos)
      ++errores;
  EXPECT_EQ(errores, 1) << w.log().dump();
  EXPECT_EQ(sorteo.IndiceSeleccionado(), -1);
  for (auto* p : peluches) EXPECT_FALSE(p->Seleccionado());
  EXPECT_EQ(puerta.materialesDesordenados, nullptr);

  // A plush without a model child names its slot.
  casa::test::HeadlessWorld w2;
  auto& sorteo2 = w2.add<PZ_3_Peluches>("Peluches");
  auto& solo = w2.add<PZ_3_Peluche>("Peluche");
  sorteo2.peluches.emplace_back(&solo);
  sorteo2.peluches.emplace_back(nullptr);
  sorteo2.puerta = &w2.add<PZ_3_Puerta>("Puerta");
  w2.step(2);
  EXPECT_TRUE(w2.log().contains(engine::LogLevel::error, "peluches[0]")) << w2.log().dump();
  EXPECT_FALSE(solo.Seleccionado());
}

// The whole station by the player's hands: a coin, the claw until a wrong plush comes out, the
// scan that throws it back out (the enemy hears it), the claw again for the right one, and the
// scan that opens the door and reports once.
TEST(Estacion3, TheStationIsSolvedEndToEndByThePlayer) {
  Estacion3 e;
  ASSERT_NO_FATAL_FAILURE(e.Cargar());
  PZ_Puerta_Final* salida = PZ_Puerta_Final::puerta_Final.get();
  ASSERT_NE(salida, nullptr);
  const int antes = salida->puzles_Desbloqueados;
  const auto elegido = static_cast<std::size_t>(e.sorteo->IndiceSeleccionado());
  PZ_3_Peluche& correcto = *e.peluches[elegido];
  PZ_3_Peluche& otro = *e.peluches[(elegido + 1) % e.peluches.size()];
  engine::Animator& animador = *e.puerta->animator.get();
  const auto estado = [&] { return animador.getInteger(e.puerta->parametroAnimador); };

  ASSERT_NO_FATAL_FAILURE(e.TomarMoneda());
  ASSERT_NO_FATAL_FAILURE(e.EntrarEnMaquina());
  ASSERT_NO_FATAL_FAILURE(e.SacarPeluche(otro));
  ASSERT_NO_FATAL_FAILURE(e.SacarPeluche(correcto));
  e.j.input().tapKey(engine::KeyCode::g);
  e.j.w().stepSeconds(1.5);
  ASSERT_FALSE(e.maquina->UsandoMaquina());

  // Without a plush the door only speaks; with one in hand its lid opens as the player comes
  // close and closes again as the player walks off.
  ASSERT_TRUE(e.j.IrA(*e.puerta, 1.2f, 30, {0, 0, 1}));
  e.j.Interactuar();
  e.j.w().stepSeconds(0.4);
  EXPECT_EQ(e.j.Leyenda(), "Hay un escáner. Algo tiene que ir dentro.");
  EXPECT_EQ(estado(), 0);
  ASSERT_NO_FATAL_FAILURE(e.Recoger(otro));
  ASSERT_TRUE(e.j.IrA(*e.puerta, 1.2f, 30, {0, 0, 1}));
  EXPECT_TRUE(e.puerta->TapaAbiertaAhora());
  EXPECT_EQ(estado(), 1);
  ASSERT_TRUE(e.j.CaminarA(e.puerta->transform().position() + Vector3(2.5f, 0, 2.5f)));
  EXPECT_FALSE(e.puerta->TapaAbiertaAhora());
  EXPECT_EQ(estado(), 0);

  // The wrong plush: a 3 s scan, then out it flies along the door's own -x, into the room.
  ASSERT_TRUE(e.j.IrA(*e.puerta, 1.2f, 30, {0, 0, 1}));
  const std::size_t ruidos = e.j.world().findObjectOfType<EN_Enemigo>()->RuidosOidos().size();
  ASSERT_TRUE(e.j.TocarBoton(TipoAccion::Recoger));  // press and release: one scan
  EXPECT_TRUE(e.puerta->Escaneando());
  EXPECT_EQ(e.j.EnMano(), nullptr);
  EXPECT_EQ(otro.transform().parent(), e.puerta->posicionPeluche.get());
  const double inicio = e.j.w().gameTime();
  while (e.puerta->Escaneando() && e.j.w().gameTime() - inicio < 4) e.j.w().step();
  EXPECT_NEAR(e.j.w().gameTime() - inicio, PZ_3_Puerta::duracionEscaneo, 4 * kCuadro);
  EXPECT_FALSE(e.puerta->Resuelta());
  EXPECT_EQ(otro.transform().parent(), nullptr);
  const Vector3 hacia = e.puerta->transform().transformDirection({-1, 0, 0});
  const Vector3 desde = otro.transform().position();
  e.j.w().stepSeconds(0.1);
  EXPECT_GT(Vector3::dot(otro.transform().position() - desde, hacia), 0.2f) << "out into the room";
  const auto& oidos = e.j.world().findObjectOfType<EN_Enemigo>()->RuidosOidos();
  ASSERT_GT(oidos.size(), ruidos) << "the enemy hears the door";
  EXPECT_LT(Vector3::distance(oidos.back().posicion, e.puerta->transform().position()), 0.01f);
  EXPECT_EQ(salida->puzles_Desbloqueados, antes);
  e.j.w().stepSeconds(1.5);

  // The right plush opens the door and reports once; the light turns to the third colour.
  ASSERT_NO_FATAL_FAILURE(e.Recoger(correcto));
  ASSERT_TRUE(e.j.IrA(*e.puerta, 1.2f, 30, {0, 0, 1}));
  e.j.Interactuar();
  ASSERT_TRUE(e.puerta->Escaneando());
  e.j.w().stepSeconds(PZ_3_Puerta::duracionEscaneo + 0.2);
  EXPECT_TRUE(e.puerta->Resuelta());
  EXPECT_EQ(estado(), 2);
  EXPECT_EQ(salida->puzles_Desbloqueados, antes + 1);
  EXPECT_EQ(correcto.transform().parent(), e.puerta->posicionPeluche.get()) << "kept";
  e.j.Interactuar();
  e.j.w().stepSeconds(3.5);
  EXPECT_EQ(salida->puzles_Desbloqueados, antes + 1) << "reported once";
  EXPECT_FALSE(e.puerta->VisibleParaMano);
  EXPECT_EQ(e.puerta->MaterialLuz(), e.sorteo->materiales[2].get());
  const engine::Transform& luz = e.puerta->luz->transform();
  const engine::Quaternion giro = luz.localRotation();
  e.j.w().stepSeconds(0.5);
  EXPECT_NEAR(engine::Quaternion::angle(giro, luz.localRotation()), 55, 2)
      << "110 degrees a second";
  EXPECT_LT((engine::Quaternion::inverse(giro) * luz.localRotation() * Vector3::forward()).x, 0)
      << "about its own up, the negative way";
}

}  // namespace
