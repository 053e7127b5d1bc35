/*
 * Checks the numbers that the screen effects hand to their materials, and the wind controller's
 * scaling, without looking at a picture. A headless frame makes an effect write its parameters,
 * and the tests read them back from the shared material. Seeded runs over many frames check ranges
 * and frequencies, while numbers queued in the world's generator pin down exact results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/wind_zone.h"
#include "game/menu/TV_Effect.h"
#include "game/menu/VHSCanvasControl.h"
#include "game/menu/VHS_Effect.h"
#include "game/menu/WindZoneController.h"
#include "tests/support/headless_world.h"

namespace {

// A camera with the tape effect, drawn by the headless renderer, which runs the effect's step.
struct Cinta {
  // The world comes first because members are built in this order, and the camera and effect below
  // are references to objects living in it.
  casa::test::HeadlessWorld w;
  engine::Camera& camara = w.add<engine::Camera>("Camara");
  VHS_Effect& vhs = camara.gameObject().addComponent<VHS_Effect>();
  std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>();

  Cinta() {
    vhs.VHS_Material = material;
    w.world().random().seed(11);
  }
  // Reads what the effect last wrote to the material, so a frame or a call to Preparar has to come
  // first.
  float vertical() const { return material->getFloat(VHS_Effect::desplazamientoVertical); }
};

TEST(VHS_Effect, TheVerticalJitterKeepsWithinItsBoundsEveryFrame) {
  struct Caso {
    float v;
    float desde, hasta;
  };
  // The jitter lies between 0 and the offset, whichever sign the offset has: 0 to 0.076 in one
  // case, -0.05 to 0 in the other.
  for (const Caso c : {Caso{0.076f, 0, 0.076f}, Caso{-0.05f, -0.05f, 0}}) {
    SCOPED_TRACE(c.v);
    Cinta t;
    t.vhs._verticalOffset = c.v;
    std::set<float> vistos;
    // The drift is expected to start from 0, so the first frame's value may be at most 0.03 away
    // from it.
    float deriva = 0;
    for (int i = 0; i < 300; ++i) {
      t.w.step();
      const float y = t.vertical();
      EXPECT_GE(y, c.desde);
      EXPECT_LE(y, c.hasta);
      vistos.insert(y);
      const float azar = t.material->getFloat(VHS_Effect::cantidadAleatoria);
      EXPECT_GE(azar, 0);
      EXPECT_LE(azar, 0.6f);
      const float d = t.material->getFloat(VHS_Effect::deriva);
      EXPECT_LE(std::abs(d - deriva), 0.03f + 1e-6f) << "the drift walks from its last value";
      deriva = d;
    }
    EXPECT_GT(vistos.size(), 250u) << "a new value every frame";
  }
}

TEST(VHS_Effect, WithoutAVerticalOffsetThePictureJumpsOnAboutOneFrameIn150) {
  Cinta t;
  t.vhs._verticalOffset = 0;
  int saltos = 0;
  // 3000 frames at one jump in 150 make about 20 expected jumps. The limits are wide because the
  // count is random.
  for (int i = 0; i < 3000; ++i) {
    t.w.step();
    const float y = t.vertical();
    if (y != 0) ++saltos;
    EXPECT_LE(std::abs(y), 0.5f);
  }
  EXPECT_GT(saltos, 5);
  EXPECT_LT(saltos, 45);
}

TEST(VHS_Effect, EachFramesParametersFollowTheGeneratorsDraws) {
  // An entero of -1 marks a case where the offset is not 0 and no integer is drawn. With 2 the
  // integer is drawn but says no jump, so the vertical number is not drawn either.
  struct Caso {
    const char* que;
    float v;
    int entero;      // the one-in-150 draw, when v is 0
    float vertical;  // the draw for the vertical offset
    float esperado;
  };
  // The draw pulls a nonzero offset towards 0: 0.076 - 0.05 = 0.026, and -0.04 + 0.01 = -0.03. In
  // a rare jump the draw itself is the offset.
  const Caso casos[] = {
      {"jitter below v", 0.076f, -1, 0.05f, 0.026f},
      {"jitter above a negative v", -0.04f, -1, 0.01f, -0.03f},
      {"a rare jump", 0, 1, -0.4f, -0.4f},
      {"no jump", 0, 2, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Cinta t;
    // The drift's last value is kept in the material, so the step of -0.02 below has to give 0.48.
    t.material->setFloat(VHS_Effect::deriva, 0.5f);
    t.vhs._verticalOffset = c.v;
    engine::Random& azar = t.w.world().random();
    azar.queueFloat(0.3f);    // random amount
    azar.queueFloat(-0.02f);  // drift step
    // Only the numbers that the case will really draw are queued, in drawing order. One too many
    // or too few would give a later draw the wrong value.
    if (c.entero >= 0) azar.queueInt(c.entero);
    if (c.entero != 2) azar.queueFloat(c.vertical);
    t.vhs.Preparar(*t.material);
    EXPECT_FLOAT_EQ(t.vertical(), c.esperado);
    EXPECT_FLOAT_EQ(t.material->getFloat(VHS_Effect::cantidadAleatoria), 0.3f);
    EXPECT_FLOAT_EQ(t.material->getFloat(VHS_Effect::deriva), 0.48f);
    // This and the next two values were not set by the test; they are the effect's own defaults.
    EXPECT_FLOAT_EQ(t.material->getFloat(VHS_Effect::intensidadTextura), 0.713f);
    EXPECT_FLOAT_EQ(t.material->getFloat(VHS_Effect::desplazamientoDistorsion), 1210);
    EXPECT_FLOAT_EQ(t.vhs.offsetColor, 0.0108f);
  }
}

TEST(VHS_Effect, ScanLinesAndSlidersTakeEffectAtTheNextFrame) {
  Cinta t;
  auto& control = t.w.add<VHSCanvasControl>("Control");
  control._vhs = &t.vhs;
  t.vhs._scan = true;
  t.vhs._scanLinesColor = {0.2f, 0.3f, 0.4f, 0.5f};
  t.vhs._adjustLines = 3;
  t.w.step();
  EXPECT_EQ(t.material->shader()->name(), VHS_Effect::shaderVHSLineas);
  // Without scan lines the other shader is chosen and the line settings are no longer passed on:
  // the 7 stays in the effect while the material keeps 3.
  t.vhs._scan = false;
  t.vhs._adjustLines = 7;
  t.w.step();
  EXPECT_EQ(t.material->shader()->name(), VHS_Effect::shaderVHS);
  EXPECT_FLOAT_EQ(t.material->getFloat(VHS_Effect::ajusteLineas), 3) << "left at its last value";
  EXPECT_EQ(t.material->getColor(VHS_Effect::colorLineas), engine::Color(0.2f, 0.3f, 0.4f, 0.5f));

  control.VerticalOffset(0);
  control.OffsetDistortion(500);
  control.NoiseTexture(0.25f);
  control.OffsetColor(0.02f);
  // Random amount, drift step, then the jump draw, which takes place because the slider has set
  // the vertical offset to 0. A 7 means no jump, which leaves the offset at exactly 0.
  t.w.world().random().queueFloat(0.1f);
  t.w.world().random().queueFloat(0.01f);
  t.w.world().random().queueInt(7);
  t.w.step();
  EXPECT_EQ(t.vertical(), 0) << "rare jumps from the next frame";
  EXPECT_FLOAT_EQ(t.material->getFloat(VHS_Effect::desplazamientoDistorsion), 500);
  EXPECT_FLOAT_EQ(t.material->getFloat(VHS_Effect::intensidadTextura), 0.25f);
  EXPECT_FLOAT_EQ(t.material->getFloat(VHS_Effect::desplazamientoColor), 0.02f);
  EXPECT_EQ(t.w.log().warningsAndErrors(), 0) << t.w.log().dump();
}

TEST(TV_Effect, TheFrameGoesThroughTheTelevisionShaderWithItsTwoParameters) {
  casa::test::HeadlessWorld w;
  auto& camara = w.add<engine::Camera>("Camara");
  auto& tv = camara.gameObject().addComponent<TV_Effect>();
  tv.TV_Material = std::make_shared<engine::Material>();
  tv._hardScan = -8;
  tv._resolution = 240;
  w.step();
  EXPECT_EQ(tv.TV_Material->shader()->name(), TV_Effect::shaderTV);
  EXPECT_FLOAT_EQ(tv.TV_Material->getFloat(TV_Effect::escaneoDuro), -8);
  EXPECT_FLOAT_EQ(tv.TV_Material->getFloat(TV_Effect::resolucion), 240);
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

TEST(WindZoneController, ScalesEveryListedZoneAgainAtEachCall) {
  struct Caso {
    float valor;
    int llamadas;
    float factor;
  };
  for (const Caso c : {Caso{0.5f, 1, 0.5f}, Caso{1, 1, 1}, Caso{0.5f, 2, 0.25f}}) {
    SCOPED_TRACE(c.valor);
    casa::test::HeadlessWorld w;
    auto& a = w.add<engine::WindZone>("A");
    auto& b = w.add<engine::WindZone>("B");
    b.radius = 8;
    b.windMain = 3;
    auto& control = w.add<WindZoneController>("Control");
    // The last entry is empty and has to be passed over without disturbing the other two.
    control.windZones = {&a, &b, {}};
    control.valor = c.valor;
    for (int i = 0; i < c.llamadas; ++i) control.Aplicar();
    for (const auto* z : {&a, &b}) {
      // A newly built zone supplies the unscaled values. Only B's radius and main wind were
      // changed before scaling, so those two are replaced below.
      const engine::WindZone original;
      const float r = z == &b ? 8.0f : original.radius;
      const float m = z == &b ? 3.0f : original.windMain;
      EXPECT_FLOAT_EQ(z->radius, r * c.factor);
      EXPECT_FLOAT_EQ(z->windMain, m * c.factor);
      EXPECT_FLOAT_EQ(z->windTurbulence, original.windTurbulence * c.factor);
      EXPECT_FLOAT_EQ(z->windPulseMagnitude, original.windPulseMagnitude * c.factor);
      EXPECT_FLOAT_EQ(z->windPulseFrequency, original.windPulseFrequency * c.factor);
    }
  }
}

}  // namespace
