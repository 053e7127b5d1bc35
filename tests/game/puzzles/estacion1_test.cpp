#include <gtest/gtest.h>

#include "game/puzzles/estacion1/PZ_1_BotonDiamante.h"
#include "game/puzzles/estacion1/PZ_1_CajaFuerte.h"
#include "game/puzzles/estacion1/PZ_1_Codigo.h"
#include "game/puzzles/estacion1/PZ_1_Puerta.h"
#include "game/puzzles/salida/PZ_Puerta_Final.h"
#include "tests/game/puzzles/jugar_nivel.h"

namespace {

using casa::test::JugarNivel;

TEST(Estacion1, NoteOpensTheSafeAndTheDiamondOpensTheDoorWithOneReport) {
  JugarNivel j(std::nullopt);
  ASSERT_TRUE(j.Cargar("test_estaciones")) << j.w().log().dump();
  auto* nota = j.world().findObjectOfType<PZ_1_Codigo>();
  auto* caja = j.world().findObjectOfType<PZ_1_CajaFuerte>();
  auto* puerta = j.world().findObjectOfType<PZ_1_Puerta>();
  auto* diamante = j.world().findObjectOfType<PZ_1_BotonDiamante>(true);
  PZ_Puerta_Final* salida = PZ_Puerta_Final::puerta_Final.get();
  ASSERT_TRUE(nota && caja && puerta && diamante && salida);

  ASSERT_TRUE(j.IrA(*caja));
  j.Interactuar();
  j.w().stepSeconds(0.4);
  EXPECT_EQ(j.Leyenda(), "Necesitas la combinación.");
  EXPECT_FALSE(caja->Abierta());

  ASSERT_TRUE(j.IrA(*nota));
  j.Interactuar();
  EXPECT_EQ(j.EnMano(), nota);
  ASSERT_TRUE(j.IrA(*caja));
  j.Interactuar();
  EXPECT_TRUE(caja->Abierta());
  EXPECT_TRUE(diamante->gameObject().activeSelf());
  j.w().stepSeconds(2.5);

  ASSERT_TRUE(j.IrA(*diamante));
  j.Interactuar();
  EXPECT_EQ(j.EnMano(), diamante);
  ASSERT_TRUE(j.IrA(*puerta));
  j.Interactuar();
  EXPECT_TRUE(puerta->Abierta());
  EXPECT_EQ(salida->puzles_Desbloqueados, 1);
  EXPECT_EQ(j.EnMano(), nullptr);
  EXPECT_EQ(j.w().log().warningsAndErrors(), 0) << j.w().log().dump();
}

}  // namespace
