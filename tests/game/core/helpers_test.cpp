/*
 * Checks the core helpers for angles, snapping, weighted choice, random vectors, shuffling, tag
 * search and scale, mostly through tables of input and expected output. The weighted choice gets
 * its draw queued beforehand, so its results are exact. Only the hierarchy and scale tests build a
 * headless world, because they need real transforms.
 */
#include <gtest/gtest.h>

#include "game/core/ES_Jerarquia.h"
#include "game/core/ES_Probabilidad.h"
#include "game/core/ES_Utilidades.h"
#include "tests/support/headless_world.h"

namespace {

TEST(ES_Utilidades, AnguloWrapsOnce) {
  // 190 comes back as 190 - 360 = -170, while 180 itself stays. -200 also stays, so values below
  // -180 are not wrapped.
  const std::pair<float, float> cases[] = {
      {190, -170}, {180, 180}, {-200, -200}, {359, -1}, {0, 0}};
  for (auto [in, out] : cases) EXPECT_FLOAT_EQ(ES_Utilidades::Angulo(in), out) << in;
}

TEST(ES_Utilidades, AdaptarSnapsWithStrictComparisons) {
  // 0.95 lies within 0.1 of 1 and snaps to it; 0.1 lies exactly at the margin from 0 and is kept.
  const std::pair<float, float> cases[] = {{0.95f, 1},   {-0.93f, -1}, {0.05f, 0},
                                           {0.1f, 0.1f}, {0.5f, 0.5f}, {-0.05f, 0}};
  for (auto [in, out] : cases) EXPECT_FLOAT_EQ(ES_Utilidades::Adaptar(in, 0.1f, -1, 1), out) << in;
}

TEST(ES_Probabilidad, GenerarIndexTiesGoToTheLowerIndex) {
  engine::Random random;
  struct Case {
    std::vector<float> weights;
    float draw;
    int expected;
  };
  // The draw picks the first index whose running sum reaches it: with {2, 0, 1} a draw of 2.0
  // stops at index 0, and with {1, 1} a draw of 1.01 passes to index 1. No weights give -1.
  const Case cases[] = {
      {{0, 0, 1}, 0.0f, 0}, {{0, 0, 1}, 0.5f, 2}, {{1, 1}, 1.0f, 0},
      {{1, 1}, 1.01f, 1},   {{2, 0, 1}, 2.0f, 0}, {{}, 0.0f, -1},
  };
  for (const auto& c : cases) {
    random.queueFloat(c.draw);
    EXPECT_EQ(ES_Probabilidad::GenerarIndex(c.weights, random), c.expected) << c.draw;
  }
}

TEST(ES_Utilidades, VectorRandomExcludesTheNamedAxisOnly) {
  engine::Random random;
  // Axis 4 names no component, so all three must come back nonzero.
  for (int axis : {1, 2, 3, 4}) {
    const auto v = ES_Utilidades::VectorRandom({9, 9, 9}, 1, 2, axis, random);
    EXPECT_EQ(v.x == 0, axis == 1);
    EXPECT_EQ(v.y == 0, axis == 2);
    EXPECT_EQ(v.z == 0, axis == 3);
  }
}

TEST(ES_Utilidades, MezclarKeepsTheElements) {
  ES_Utilidades::ReiniciarGenerador(7);
  engine::Time time;
  std::vector<int> lista{1, 2, 3, 4, 5, 6};
  ES_Utilidades::Mezclar(lista, time);
  // Sorting a copy makes the check independent of the order the seed produces; a lost or doubled
  // element still fails.
  std::vector<int> sorted = lista;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  std::vector<int> one{42};
  ES_Utilidades::Mezclar(one, time);
  EXPECT_EQ(one, std::vector<int>{42});
}

TEST(ES_Jerarquia, TaggedObjectsInPostOrder) {
  casa::test::HeadlessWorld w;
  auto& root = w.create("root");
  auto& a = w.create("a", &root);
  auto& a1 = w.create("a1", &a);
  auto& b = w.create("b", &root);
  for (auto* go : {&root, &a, &a1, &b}) go->tag = "T";
  const auto list = ES_Jerarquia::ObtenerHijosPorTag(root.transform(), "T");
  const std::vector<engine::Transform*> expected{&a1.transform(), &a.transform(), &b.transform(),
                                                 &root.transform()};
  EXPECT_EQ(list, expected);
  EXPECT_EQ(ES_Jerarquia::ObtenerHijosPorTag(a1.transform(), "T").size(), 1u);
}

TEST(ES_Utilidades, AsignarEscalaGlobalUndoesTheParentScale) {
  casa::test::HeadlessWorld w;
  auto& parent = w.create("p");
  // To show a global scale of 1, the child's local scale has to become (0.5, 0.25, 2).
  parent.transform().setLocalScale({2, 4, 0.5f});
  auto& child = w.create("c", &parent);
  ES_Utilidades::AsignarEscalaGlobal(child.transform(), {1, 1, 1});
  const auto s = child.transform().lossyScale();
  EXPECT_NEAR(s.x, 1, 1e-5);
  EXPECT_NEAR(s.y, 1, 1e-5);
  EXPECT_NEAR(s.z, 1, 1e-5);
}

}  // namespace
