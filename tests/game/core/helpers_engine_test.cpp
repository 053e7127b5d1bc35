/*
 * Tests the helpers in ES_Utilidades that lean on engine systems: the search for a standing point
 * below a position, the switching of an image, and the playing of a clip on a source. The first
 * needs colliders and a navigation mesh that agree, which its fixture builds from the same
 * measures; the others need only a single component.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "game/core/ES_Tags.h"
#include "game/core/ES_Utilidades.h"
#include "tests/engine/navigation/nav_test_geometry.h"
#include "tests/support/headless_world.h"

namespace {

using engine::Vector3;

// A floor collider much wider than its navigation mesh (-5..5), a raised landing on the stairs
// layer and a crate on a layer the floor search ignores.
class PosicionDePiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& layers = w.world().layers();
    layers.setName(8, ES_Tags::Estatico);
    layers.setName(9, ES_Tags::Escalera);
    // Centred at -0.1 and 0.2 thick, so its top lies at height 0.
    block("Suelo", 8, {0, -0.1f, 0}, {40, 0.2f, 40});
    // Spans x -4 to -2, y 0 to 2 and z -1 to 1, the same box that addBlock gives the mesh below;
    // change both together.
    block("Rellano", 9, {-3, 1, 0}, {2, 2, 2});
    // Fills heights 1 to 2, right under the case that starts at (2, 3, 0), so a search that didn't
    // filter by layer would stop on it.
    block("Caja", 0, {2, 1.5f, 0}, {1, 1, 1});
    engine::NavGeometry g;
    casa::test::addFloor(g, -5, -5, 5, 5);
    casa::test::addBlock(g, -4, 0, -1, -2, 2, 1);
    ASSERT_TRUE(engine::NavMesh::build(w.world(), g, casa::test::navSettings()));
  }
  void block(const char* name, int layer, Vector3 centre, Vector3 size) {
    auto& go = w.create(name);
    go.setLayer(layer);
    go.transform().setPosition(centre);
    go.addComponent<engine::BoxCollider>().size = size;
  }
  casa::test::HeadlessWorld w;
};

TEST_F(PosicionDePiesTest, FindsTheMeshPointBelowWithinReach) {
  struct Case {
    const char* name;
    Vector3 from;
    bool raise;
    std::optional<float> height;  // of the answer, when there is one
  };
  // The cases bracket the reach: 4.9 is found and 5.1 is not. Raising lifts the start of the ray,
  // so 4.9 then falls out of reach while 4.7 still gets there.
  const Case cases[] = {
      {"4.9 above the floor", {0, 4.9f, 0}, false, 0.1f},
      {"5.1 above the floor", {0, 5.1f, 0}, false, std::nullopt},
      {"4.9 above, raised past the ray's reach", {0, 4.9f, 0}, true, std::nullopt},
      {"4.7 above, raised", {0, 4.7f, 0}, true, 0.1f},
      {"floor with no mesh within 1.5", {10, 1, 0}, false, std::nullopt},
      {"through a crate on another layer", {2, 3, 0}, false, 0.1f},
      {"on the stairs layer", {-3, 4, 0}, false, 2.1f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto p = ES_Utilidades::PosicionDePies(w.world(), c.from, c.raise);
    // Fatal on a mismatch, so past the next line both optionals are known to hold a value.
    ASSERT_EQ(p.has_value(), c.height.has_value());
    if (!p) continue;
    // The answer lies on the mesh, about 0.1 above the surface; the tolerance of 0.07 rules out
    // the collider's own height of 0.
    EXPECT_NEAR(p->y, *c.height, 0.07f);
    EXPECT_NEAR(p->x, c.from.x, 0.01f);
    EXPECT_NEAR(p->z, c.from.z, 0.01f);
  }
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

// If enabled already equals estado, nothing changes; otherwise both flags take estado. In the
// second case the image is already off, so its pointer flag stays true.
TEST(ES_Utilidades, AsignarEstadoActsOnlyOnAChange) {
  struct Case {
    bool enabled, target, estado;
    bool enabledAfter, targetAfter;
  };
  const Case cases[] = {
      {true, false, true, true, false},  // same state: the pointer flag is left alone
      {false, true, false, false, true},
      {true, true, false, false, false},
      {false, false, true, true, true},
  };
  casa::test::HeadlessWorld w;
  for (const auto& c : cases) {
    auto& image = w.add<engine::Image>("boton");
    image.setEnabled(c.enabled);
    image.raycastTarget = c.target;
    ES_Utilidades::AsignarEstado(image, c.estado);
    EXPECT_EQ(image.enabled(), c.enabledAfter);
    EXPECT_EQ(image.raycastTarget, c.targetAfter);
  }
}

TEST(ES_Utilidades, ReproducirReplacesWhatThePlayingSourceHad) {
  casa::test::HeadlessWorld w;
  std::string error;
  // 4000 samples at 8000 Hz last 0.5 s, so after 2 s only a looping source can still be playing.
  const std::vector<float> samples(4000, 0.25f);
  auto a = engine::AudioClip::fromFloats("a", 1, 8000, samples, error);
  auto b = engine::AudioClip::fromFloats("b", 1, 8000, samples, error);
  auto& source = w.add<engine::AudioSource>("altavoz");
  ES_Utilidades::Reproducir(source, a, 1, false);
  ES_Utilidades::Reproducir(source, b, 0.34f, true);
  EXPECT_EQ(source.clip, b);
  EXPECT_FLOAT_EQ(source.volume, 0.34f);
  EXPECT_TRUE(source.loop);
  w.stepSeconds(2);
  EXPECT_TRUE(source.isPlaying()) << "looping";
}

}  // namespace
