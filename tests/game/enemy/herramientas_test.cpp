#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "game/enemy/ST_Capturador.h"
#include "game/enemy/encontrar.h"
#include "game/enemy/hlos.h"
#include "tests/support/headless_world.h"

namespace {

// The active objects' colliders keep their index, the others leave a gap; cleaning removes
// only the listed ones.
TEST(HerramientasEnemigo, EncontrarYLimpiarColisionadores) {
  casa::test::HeadlessWorld w;
  auto& herramienta = w.add<encontrar>("Herramienta");
  w.create("Activo").addComponent<engine::BoxCollider>();
  engine::GameObject& apagado = w.create("Apagado");
  auto& colliderApagado = apagado.addComponent<engine::BoxCollider>();
  apagado.setActive(false);
  w.create("Activo 2").addComponent<engine::BoxCollider>();
  w.step();
  herramienta.Encontrar();
  ASSERT_EQ(herramienta.coll.size(), 3u);
  int vacios = 0;
  for (const auto& c : herramienta.coll) vacios += c ? 0 : 1;
  EXPECT_EQ(vacios, 1);
  herramienta.Limpiar();
  w.step();
  herramienta.Encontrar();
  ASSERT_EQ(herramienta.coll.size(), 1u);
  EXPECT_EQ(herramienta.coll[0].get(), nullptr);
  EXPECT_EQ(apagado.getComponent<engine::BoxCollider>(), &colliderApagado);
}

// Every frame a second render of the camera, at the size of the screen when the tool was made,
// shows on the image and lands in the capture; the camera keeps its own target, and the pool
// holds one texture however many frames run.
TEST(HerramientasEnemigo, CapturadorRendereaLaCamaraCadaCuadroSinAcumular) {
  casa::test::HeadlessWorld w;
  engine::Screen::of(w.world()).setSize(64, 32);
  engine::RenderTexture::clearPool();
  auto& camara = w.add<engine::Camera>("Camara");
  camara.clearFlags = engine::CameraClearFlags::solidColor;
  camara.backgroundColor = engine::Color::red();
  auto& imagen = w.add<engine::RawImage>("Imagen");
  auto& capturador = w.add<ST_Capturador>("Capturador");
  capturador.camara = &camara;
  capturador.imagen = &imagen;
  engine::Screen::of(w.world()).setSize(80, 40);  // later changes do not resize it
  w.step(30);
  ASSERT_NE(capturador.Captura(), nullptr);
  EXPECT_EQ(capturador.Captura()->width(), 64);
  EXPECT_EQ(capturador.Captura()->height(), 32);
  EXPECT_EQ(capturador.Captura()->getPixel(10, 10), engine::Color32(255, 0, 0, 255));
  ASSERT_NE(imagen.texture, nullptr);
  EXPECT_EQ(imagen.texture->width(), 64);
  EXPECT_EQ(camara.targetTexture, nullptr) << "its own target back";
  EXPECT_EQ(engine::RenderTexture::pooledCount(), 1u);
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();

  ST_Capturador& sinCamara = w.add<ST_Capturador>("Sin Camara");
  w.step(3);
  EXPECT_EQ(sinCamara.Captura(), nullptr);
  EXPECT_EQ(w.log().count(engine::LogLevel::error), 1) << "once";
  EXPECT_TRUE(w.log().contains(engine::LogLevel::error, "'camara' is not set"));
}

TEST(HerramientasEnemigo, HlosListaLosShadersCargados) {
  casa::test::HeadlessWorld w;
  auto& h = w.add<hlos>("Shaders");
  EXPECT_TRUE(h.shaderss.empty());
  h.lala();
  EXPECT_EQ(h.shaderss.size(), engine::Shader::all().size());
  EXPECT_NE(std::find(h.shaderss.begin(), h.shaderss.end(), engine::Shader::findExact("Standard")),
            h.shaderss.end());
}

}  // namespace
