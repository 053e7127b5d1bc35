/*
 * Plays the opening of the game with the OpenGL renderer attached and checks that the report on a
 * play points to a real picture of the house. The set-up puts the backend into the world's render
 * system and gives the play a callback that saves the screen. The test then follows the path in
 * the report text to the file.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "tests/engine/platform/gl_fixture.h"
#include "tests/support/partida.h"

namespace {

// The play drawn by the real renderer into the shared offscreen window.
class PartidaConPantalla : public casa::test::GlTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window()) << "no OpenGL 3.3 context: " << openError();
    engine::Screen::of(p.world()).setSize(width, height);
    std::string error;
    auto backend = engine::GlRenderBackend::create(p.world(), error);
    ASSERT_TRUE(backend) << error;
    // The raw pointer is taken before the move, since ownership then passes to the render system.
    // It is good for reading pixels until TearDown replaces the backend.
    gl = backend.get();
    engine::RenderSystem::of(p.world()).setBackend(std::move(backend));
    p.capturar = [this](const std::string& archivo) { return Guardar(archivo); };
  }
  void TearDown() override {
    if (auto* s = p.world().findService<engine::RenderSystem>()) s->setBackend(nullptr);
  }

  // The last frame as a PNG file, top row first.
  std::string Guardar(const std::string& archivo) {
    const auto pixeles = gl->readPixels(engine::RenderSystem::of(p.world()).screenTexture());
    // The returned text is the error, so an empty string means success.
    if (pixeles.size() != static_cast<std::size_t>(width * height)) return "no frame drawn";
    std::vector<unsigned char> filas;
    filas.reserve(pixeles.size() * 4);
    // Row height - 1 goes out first because the pixels are read bottom row first. Alpha is forced
    // to 255 to keep the picture opaque.
    for (int y = height - 1; y >= 0; --y)
      for (int x = 0; x < width; ++x) {
        const engine::Color32 c = pixeles[static_cast<std::size_t>(y * width + x)];
        filas.insert(filas.end(), {c.r, c.g, c.b, 255});
      }
    return stbi_write_png(archivo.c_str(), width, height, 4, filas.data(), width * 4)
               ? std::string()
               : "the file could not be written";
  }

  casa::test::Partida p;
  engine::GlRenderBackend* gl = nullptr;
};

TEST_F(PartidaConPantalla, TheReportOfAStuckPlayCarriesAScreenshotOfTheHouse) {
  ASSERT_NO_FATAL_FAILURE(p.AbrirMenu());
  ASSERT_NO_FATAL_FAILURE(p.Empezar(ES_EstadoJuego::Dificultad::Fantasma));
  const std::string informe = p.Informe();
  const auto desde = informe.find("screenshot: ");
  ASSERT_NE(desde, std::string::npos) << informe;
  // 12 is the length of "screenshot: ". The path is taken up to the end of the report, so nothing
  // may follow it there.
  const std::filesystem::path archivo = informe.substr(desde + 12);
  ASSERT_TRUE(std::filesystem::exists(archivo)) << informe;
  EXPECT_GT(std::filesystem::file_size(archivo), 500u);
  EXPECT_NE(informe.find("scene casa"), std::string::npos) << informe;
  std::filesystem::remove(archivo);
}

}  // namespace
