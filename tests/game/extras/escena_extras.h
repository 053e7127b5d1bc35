#pragma once

#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/io/data_folder.h"
#include "engine/net/http_client.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_manager.h"
#include "tests/support/headless_world.h"

namespace casa::test {

// A data folder of its own for one test, removed afterwards.
class CarpetaDeDatos {
 public:
  explicit CarpetaDeDatos(const std::string& nombre)
      : ruta_(std::filesystem::temp_directory_path() /
              (nombre + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(ruta_);
    std::filesystem::create_directories(ruta_);
    engine::DataFolder::setOverride(ruta_);
  }
  ~CarpetaDeDatos() {
    engine::DataFolder::setOverride({});
    std::filesystem::remove_all(ruta_);
  }
  const std::filesystem::path& ruta() const { return ruta_; }

 private:
  std::filesystem::path ruta_;
};

// The extras test scene on a 1280 x 720 screen (one canvas unit per pixel), played by taps.
class EscenaExtras {
 public:
  EscenaExtras() { engine::Screen::of(w.world()).setSize(1280, 720); }

  void cargar(const char* escena = "test_extras") {
    ASSERT_TRUE(engine::SceneManager::of(w.world()).loadScene(escena)) << w.log().dump();
    w.step();
  }

  engine::Input& input() { return engine::Input::of(w.world()); }

  engine::GameObject& objeto(const std::string& nombre) {
    engine::GameObject* go = w.world().find(nombre);
    EXPECT_NE(go, nullptr) << "no active object named '" << nombre << "'";
    return go ? *go : w.create("ausente");
  }

  // Presses and lets go of the middle of an active control, the way a finger does.
  void tocar(const std::string& nombre) {
    const engine::Vector3 p = objeto(nombre).transform().position();
    input().press(0, {p.x, p.y});
    w.step();
    input().release(0);
    w.step(2);
  }

  // Steps frames until `hecho`, waiting on the loopback server between them. The deadline only
  // guards a broken test; no result depends on how long the server takes.
  void esperar(const std::function<bool()>& hecho) {
    auto& cliente = engine::HttpClient::of(w.world());
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!hecho() && std::chrono::steady_clock::now() < limite) {
      w.step();
      cliente.wait(20);
    }
    ASSERT_TRUE(hecho()) << "never finished\n" << w.log().dump();
  }

  // Until no transfer has run for a few frames, so the routines have acted on every answer
  // and started no other request.
  void esperarDescargas() {
    auto& cliente = engine::HttpClient::of(w.world());
    int quietos = 0;
    esperar([&] {
      if (cliente.activeCount() != 0) return (quietos = 0) != 0;
      return ++quietos > 3;
    });
  }

  HeadlessWorld w;
};

// A PNG of one colour.
inline std::string png(int ancho, int alto, std::uint8_t valor = 200) {
  const std::vector<std::uint8_t> pixeles(static_cast<std::size_t>(ancho) * alto * 4, valor);
  std::string out;
  stbi_write_png_to_func(
      [](void* contexto, void* datos, int largo) {
        static_cast<std::string*>(contexto)->append(static_cast<const char*>(datos), largo);
      },
      &out, ancho, alto, 4, pixeles.data(), ancho * 4);
  return out;
}

// A small PNG whose header claims 5000 x 5000 pixels, over the engine's picture cap.
inline std::string pngEnorme() {
  std::string bytes = png(2, 2);
  const auto poner = [&](std::size_t en, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[en + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xff);
  };
  poner(16, 5000);  // width, right after the 8-byte signature and the IHDR length and name
  poner(20, 5000);
  return bytes;
}

}  // namespace casa::test
