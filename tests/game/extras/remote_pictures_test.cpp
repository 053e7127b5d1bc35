/*
 * Downloads pictures from a loopback server into the extras scene and checks what ends up on the
 * renderers, in the log and in the caption. DemoNetwork first fetches a JSON document and then the
 * picture it names, while the easter egg components are given an address directly. The fixture
 * serves good answers and several kinds of bad ones, plus addresses of a server that has already
 * stopped. Each case builds a fresh scene, sets the address before the download starts, and waits
 * until the transfers are quiet before checking.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "game/extras/DemoNetwork.h"
#include "game/extras/EastersLoad.h"
#include "game/extras/SpecialEasterEgg.h"
#include "tests/engine/net/loopback_server.h"
#include "tests/game/extras/escena_extras.h"

namespace {

using casa::test::CarpetaDeDatos;
using casa::test::EscenaExtras;

// The pictures differ in size, so each one is known by its width.
class RemotePicturesTest : public ::testing::Test {
 protected:
  RemotePicturesTest() {
    auto& s = servidor.server();
    // Builds a document in which just the start picture's address varies; the three starter
    // pictures are the same in each. The extra array field checks that unrelated content does not
    // disturb the reading.
    const auto documento = [this](const std::string& inicio) {
      return R"({"ImageURL": ")" + servidor.url(inicio) + R"(", "ImageURLS": ")" +
             servidor.url("/s.png") + R"(", "ImageURLThird": ")" + servidor.url("/tercera.png") +
             R"(", "ImageURLFourth": ")" + servidor.url("/cuarta.png") + R"(", "otro": [1]})";
    };
    const auto contenido = [&s](const std::string& ruta, std::string cuerpo, const char* tipo,
                                int estado = 200) {
      // The body is captured by value because the handler answers requests long after this
      // constructor has returned.
      s.Get(ruta, [cuerpo, tipo, estado](const httplib::Request&, httplib::Response& r) {
        r.status = estado;
        r.set_content(cuerpo, tipo);
      });
    };
    contenido("/datos.json", documento("/inicio.png"), "application/json");
    contenido("/enorme.json", documento("/enorme.png"), "application/json");
    contenido("/pagina.json", documento("/pagina"), "application/json");
    contenido("/sin-imagen.json", documento("/no-existe.png"), "application/json");
    // The text breaks off inside a string, so the document arrives with status 200 but cannot be
    // parsed.
    contenido("/roto.json", R"({"ImageURL": "http://)", "application/json");
    contenido("/falta.json", "<html><body>404</body></html>", "text/html", 404);
    // The body is a valid picture, so just the status can make this answer fail.
    contenido("/error.png", casa::test::png(9, 9), "image/png", 500);
    contenido("/inicio.png", casa::test::png(3, 2), "image/png");
    contenido("/s.png", casa::test::png(4, 4), "image/png");
    contenido("/tercera.png", casa::test::png(5, 5), "image/png");
    contenido("/cuarta.png", casa::test::png(6, 6), "image/png");
    contenido("/enorme.png", casa::test::pngEnorme(), "image/png");
    contenido("/pagina", "<html>no es una imagen</html>", "text/html");
    // This server is destroyed when the constructor ends, so its addresses are well formed but
    // nothing answers there during the tests. The document at /caido.json is itself served
    // normally; it is its picture that cannot be reached.
    casa::test::LoopbackServer apagado;
    sinServidor = apagado.url("/datos.json");
    contenido("/caido.json", R"({"ImageURL": ")" + apagado.url("/inicio.png") + R"("})",
              "application/json");
  }

  // The extras scene with the remote-pictures screen opened on a document address.
  DemoNetwork& abrir(EscenaExtras& e, const std::string& direccion) {
    e.cargar();
    auto* demo = e.w.world().findObjectOfType<DemoNetwork>(true);
    EXPECT_NE(demo, nullptr);
    // The address has to be set before the tap below, because opening the screen starts the
    // download.
    demo->urlDatos = direccion;
    e.tocar("Extras");
    e.esperarDescargas();
    return *demo;
  }

  // Returns null when there is no renderer or no texture on it. The pointer is borrowed from the
  // material, so it is meant for comparing at once and not for keeping.
  static engine::Texture* textura(const engine::Ref<engine::Renderer>& renderer) {
    return renderer ? renderer->material()->mainTexture().get() : nullptr;
  }
  // A width of 0 stands for no picture, which is why none of the served pictures share a width
  // with another one shown in the same test.
  static int ancho(const engine::Ref<engine::Renderer>& renderer) {
    const auto* t = textura(renderer);
    return t ? t->width() : 0;
  }

  // The folder comes first so that it is in place before a test builds its scene, and it is
  // removed after that scene is gone.
  CarpetaDeDatos carpeta{"casa_remotas"};
  casa::test::LoopbackServer servidor;
  std::string sinServidor;
};

TEST_F(RemotePicturesTest, TheStartPictureAndEachStarterPictureArriveOnTheirRenderers) {
  EscenaExtras e;
  DemoNetwork& demo = abrir(e, servidor.url("/datos.json"));
  EXPECT_EQ(ancho(demo.myRenderer), 3);
  // Opening the screen fills just the start renderer; the second one waits for a starter button.
  EXPECT_EQ(ancho(demo.myRendererS), 0);
  const std::vector<std::pair<const char*, int>> arrancadores = {
      {"Boton Primero", 4}, {"Boton Tercero", 5}, {"Boton Cuarto", 6}};
  // The three buttons share one renderer, so its width must go from 4 to 5 to 6 as each picture
  // replaces the one before.
  for (const auto& [boton, esperado] : arrancadores) {
    SCOPED_TRACE(boton);
    e.tocar(boton);
    e.esperarDescargas();
    EXPECT_EQ(ancho(demo.myRendererS), esperado);
  }
  EXPECT_EQ(ancho(demo.myRenderer), 3);
  EXPECT_EQ(e.w.log().warningsAndErrors(), 0) << e.w.log().dump();
}

// No connection shows the fallback; an answer that is no good shows nothing. Each failure is
// one error in the log and leaves no transfer running.
TEST_F(RemotePicturesTest, EveryFailureOfTheStartPictureIsReportedAndShowsNothingOrTheFallback) {
  struct Caso {
    std::string nombre;
    std::string direccion;
    // Tells whether the fallback picture is expected, which is wider than a lost connection: the
    // address that is not http also shows it.
    bool sinConexion;
    // A piece of the log message that tells this failure from the others.
    std::string motivo;
  };
  const std::vector<Caso> casos = {
      {"server down", sinServidor, true, "network"},
      {"picture on a server that is down", servidor.url("/caido.json"), true, "network"},
      {"picture not found", servidor.url("/sin-imagen.json"), false, "status (status 404)"},
      {"404 with an HTML body", servidor.url("/falta.json"), false, "status (status 404)"},
      {"invalid JSON", servidor.url("/roto.json"), false, "is not valid"},
      {"picture over the pixel cap", servidor.url("/enorme.json"), false, "over the cap"},
      {"web page as the picture", servidor.url("/pagina.json"), false, "not a PNG or JPEG"},
      {"address that is not http", "file:///etc/hostname", true, "only http and https"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new scene for each case starts with an empty log, so the error counts below belong to this
    // case alone.
    EscenaExtras e;
    DemoNetwork& demo = abrir(e, c.direccion);
    if (c.sinConexion) {
      ASSERT_NE(demo.NoConnect, nullptr);
      // Comparing pointers proves that it is the fallback texture itself and not another picture
      // of the same size.
      EXPECT_EQ(textura(demo.myRenderer), demo.NoConnect.get());
    } else {
      EXPECT_EQ(textura(demo.myRenderer), nullptr);
    }
    // No connection is a message; everything else is an error.
    const bool offline = c.sinConexion && c.motivo == "network";
    const auto nivel = offline ? engine::LogLevel::info : engine::LogLevel::error;
    EXPECT_EQ(e.w.log().count(engine::LogLevel::error), offline ? 0 : 1) << e.w.log().dump();
    EXPECT_TRUE(e.w.log().contains(nivel, c.motivo)) << e.w.log().dump();
    EXPECT_EQ(engine::HttpClient::of(e.w.world()).activeCount(), 0u);
  }
}

TEST_F(RemotePicturesTest, AStarterWhoseDocumentFailsShowsItsLineAndRaisesErrorBad) {
  for (const std::string& direccion : {servidor.url("/falta.json"), servidor.url("/roto.json")}) {
    SCOPED_TRACE(direccion);
    EscenaExtras e;
    DemoNetwork& demo = abrir(e, direccion);
    int errores = 0;
    // The screen has already failed once while opening. Listening from here on and clearing the
    // log leaves just the failure caused by the tap to be counted.
    demo.ErrorBad.addListener([&] { ++errores; });
    e.w.log().clear();
    e.tocar("Boton Primero");
    e.esperarDescargas();
    EXPECT_EQ(errores, 1);
    // The caption is read a little later, not in the frame in which the download failed.
    e.w.stepSeconds(0.3);
    const auto* leyenda = e.w.world().find("Leyenda")->getComponentInChildren<engine::Text>();
    ASSERT_NE(leyenda, nullptr);
    EXPECT_EQ(leyenda->text, "No hay conexión");
    EXPECT_EQ(textura(demo.myRendererS), nullptr);
    EXPECT_EQ(e.w.log().count(engine::LogLevel::error), 1) << e.w.log().dump();
  }
}

TEST_F(RemotePicturesTest, TheEasterEggShowsItsPictureOrTheFallbackWithoutConnection) {
  struct Caso {
    std::string direccion;
    int ancho;
    bool sinConexion;
  };
  const std::vector<Caso> casos = {
      {servidor.url("/inicio.png"), 3, false},
      {sinServidor, 8, true},
      {servidor.url("/error.png"), 0, false},  // a 500 with a picture body shows nothing
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.direccion);
    EscenaExtras e;
    e.cargar();
    auto* huevo = e.w.world().findObjectOfType<EastersLoad>(true);
    ASSERT_NE(huevo, nullptr);
    // Set before the tap on "Huevo", which sets off the download.
    huevo->URL = c.direccion;
    e.tocar("Huevo");
    e.esperarDescargas();
    EXPECT_EQ(ancho(huevo->thisRenderer), c.ancho);
    if (c.sinConexion) {
      EXPECT_EQ(textura(huevo->thisRenderer), huevo->NoConnect.get());
    }
  }
}

TEST_F(RemotePicturesTest, TheSpecialEasterEggShowsItsLineAndRaisesErrorBadOnAnyFailure) {
  for (const std::string& direccion : {sinServidor, servidor.url("/falta.json")}) {
    SCOPED_TRACE(direccion);
    EscenaExtras e;
    e.cargar();
    auto& objeto = e.w.create("Huevo Especial");
    auto& renderer = objeto.addComponent<engine::MeshRenderer>();
    int errores = 0;
    // The fields are filled in after the component is added. That is early enough because no frame
    // runs before esperarDescargas, so the download starts with them in place.
    auto& huevo = objeto.addComponent<SpecialEasterEgg>();
    huevo.URL = direccion;
    huevo.thisRendrer = &renderer;
    huevo.ErrorInfo = "El huevo no llega";
    huevo.ErrorBad.addListener([&] { ++errores; });
    e.esperarDescargas();
    e.w.stepSeconds(0.3);
    // A server that is down and a 404 are treated alike here: one ErrorBad each, the component's
    // own ErrorInfo as the caption, and no fallback picture.
    EXPECT_EQ(errores, 1);
    EXPECT_EQ(e.w.world().find("Leyenda")->getComponentInChildren<engine::Text>()->text,
              "El huevo no llega");
    EXPECT_EQ(textura(huevo.thisRendrer), nullptr);
  }
}

}  // namespace
