#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/puzzles/estacion3/PZ_3_Maquina_Moneda.h"
#include "game/puzzles/estacion3/PZ_3_Moneda.h"
#include "tests/game/puzzles/jugar_nivel.h"

namespace {

using casa::test::JugarNivel;

// Coins made so far, the one in hand included; the one that the dispenser copies does not count.
std::vector<PZ_3_Moneda*> Monedas(JugarNivel& j) {
  std::vector<PZ_3_Moneda*> monedas;
  const auto* dispensador = j.world().findObjectOfType<PZ_3_Maquina_Moneda>();
  for (PZ_3_Moneda* m : j.world().findObjectsOfType<PZ_3_Moneda>(true))
    if (!dispensador || &m->gameObject() != dispensador->monedaPlantilla.get())
      monedas.push_back(m);
  return monedas;
}

TEST(Estacion3, TheDispenserShakesThenThrowsOutOneCoinPerUseWithoutLimit) {
  JugarNivel j(ES_EstadoJuego::Dificultad::Dificil);
  ASSERT_TRUE(j.Cargar("casa")) << j.w().log().dump();
  for (auto* agente : j.world().findObjectsOfType<engine::NavMeshAgent>())
    agente->setEnabled(false);  // the house's enemy is no part of this station
  auto* dispensador = j.world().findObjectOfType<PZ_3_Maquina_Moneda>();
  ASSERT_NE(dispensador, nullptr);
  EXPECT_TRUE(Monedas(j).empty());

  // Down the stairs from the hall.
  ASSERT_TRUE(j.IrA(*dispensador, 1.2f, 60, {0, 0, 1}))
      << j.Posicion().x << " " << j.Posicion().y << " " << j.Posicion().z;
  j.Interactuar();
  EXPECT_TRUE(dispensador->LanzandoMoneda());
  j.w().stepSeconds(0.7);
  j.Interactuar();  // ignored while it shakes
  j.w().stepSeconds(0.7);
  EXPECT_TRUE(Monedas(j).empty()) << "the coin comes after the shake";
  j.w().stepSeconds(0.8);  // 22 shakes, each a 0.07 s wait rounded up to whole frames
  EXPECT_FALSE(dispensador->LanzandoMoneda());
  ASSERT_EQ(Monedas(j).size(), 1u);
  PZ_3_Moneda& moneda = *Monedas(j)[0];
  j.w().stepSeconds(1.5);
  EXPECT_LT(moneda.transform().position().y, dispensador->transform().position().y - 0.5f)
      << "fell out";

  ASSERT_TRUE(j.IrA(moneda, 0.9f));
  j.Interactuar();
  EXPECT_EQ(j.EnMano(), &moneda) << "an ordinary pick-up";

  for (int vez = 0; vez < 2; ++vez) {
    ASSERT_TRUE(j.IrA(*dispensador, 1.2f, 20, {0, 0, 1}));
    j.Interactuar();
    j.w().stepSeconds(2.2);
  }
  EXPECT_EQ(Monedas(j).size(), 3u) << "no limit on coins";
  int problemas = 0;
  for (const auto& linea : j.w().log().lines())
    if (linea.level >= engine::LogLevel::warning &&
        linea.text.find("no EN_Enemigo") == std::string::npos)
      ++problemas;
  EXPECT_EQ(problemas, 0) << j.w().log().dump();
}

}  // namespace
