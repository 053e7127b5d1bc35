/*
 * Types codes into the code screen of the extras scene and checks which events fire, which caption
 * shows and, for code 10, which picture arrives. Input goes through the real field and confirm
 * button, so the field's change to capitals is part of every match. Pictures come from a loopback
 * HTTP server owned by the fixture, so the download tests need no outside network.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/menu/YouTubersSecrets.h"
#include "tests/engine/net/loopback_server.h"
#include "tests/game/extras/escena_extras.h"

namespace {

using casa::test::CarpetaDeDatos;
using casa::test::EscenaExtras;

// The code screen of the extras scene, opened with its button; codes are typed as keys.
class SecretCodesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(e.cargar());
    e.tocar("Códigos");
    codigos = e.w.world().findObjectOfType<YouTubersSecrets>();
    ASSERT_NE(codigos, nullptr);
    campo = codigos->UserInput.get();
    ASSERT_NE(campo, nullptr);
  }

  // Taps the field, erases what it holds, types `texto` and confirms.
  void introducir(const std::string& texto) {
    e.tocar("Campo Codigo");
    // The field keeps its text after a confirm, so without this loop a second code would be added
    // to the first.
    while (!campo->text().empty()) {
      e.input().tapKey(engine::KeyCode::backspace);
      e.w.step(2);
    }
    e.input().typeText(texto);
    e.w.step();
    e.tocar("Boton Confirmar");
  }

  std::string leyenda() {
    e.w.stepSeconds(0.3);  // the caption shows shortly after it is asked for
    const auto* texto = e.w.world().find("Leyenda")->getComponentInChildren<engine::Text>();
    // A text that is absent or switched off counts as no caption and gives an empty string.
    return texto && texto->enabled() ? texto->text : "";
  }

  // Writes the name of each event of the code table as it fires.
  void escuchar(std::vector<std::string>& disparos) {
    const std::vector<std::pair<std::string, engine::SceneEvent*>> eventos = {
        {"eventoCodigo8", &codigos->eventoCodigo8},
        {"eventoCodigo10", &codigos->eventoCodigo10},
        {"eventoCodigo22", &codigos->eventoCodigo22},
        {"StrEvent", &codigos->StrEvent},
        {"StrimerSecondEvent", &codigos->StrimerSecondEvent},
        {"ErrorBad", &codigos->ErrorBad},
    };
    // The name is copied into each listener because the table is local to this function. The list
    // is held by reference, so the caller's vector has to outlive every event that may fire.
    for (const auto& [nombre, evento] : eventos)
      evento->addListener([&disparos, nombre] { disparos.push_back(nombre); });
  }

  // Members are built from top to bottom and destroyed in reverse, so the data folder is in place
  // before the scene's world exists and goes after it.
  CarpetaDeDatos carpeta{"casa_codigos"};
  // Before the world, so that the world's connections close before the server stops.
  casa::test::LoopbackServer servidor;
  EscenaExtras e;
  YouTubersSecrets* codigos = nullptr;
  engine::InputField* campo = nullptr;
};

TEST_F(SecretCodesTest, TypedLettersBecomeCapitalsAndAMatchFiresItsEventAndLine) {
  e.tocar("Campo Codigo");
  e.input().typeText("casa01");
  e.w.step();
  EXPECT_EQ(campo->text(), "CASA01");
  // Absent before the confirm, so finding it afterwards is due to the code and not to the scene as
  // loaded.
  EXPECT_EQ(e.w.world().find("Marca Codigo 1"), nullptr);
  e.tocar("Boton Confirmar");
  EXPECT_NE(e.w.world().find("Marca Codigo 1"), nullptr) << "code 1's bound event ran";
  EXPECT_EQ(leyenda(), "Código 1 aceptado");
  EXPECT_EQ(e.w.log().warningsAndErrors(), 0) << e.w.log().dump();
}

TEST_F(SecretCodesTest, EachTextFiresExactlyTheEventsOfItsCodesInOrder) {
  // Two entries now share one text, which sets up the CASA22 case below.
  codigos->password24 = codigos->password22;
  // An entry with no text, so that confirming an empty field has something it could wrongly match.
  codigos->password3 = "";
  struct Caso {
    std::string texto;
    std::vector<std::string> eventos;
  };
  // The order inside each list counts, because whole vectors are compared: CASA08 has to fire its
  // own event before StrEvent. The last text becomes CASA8 in the field, which is still not
  // CASA08.
  const std::vector<Caso> casos = {
      {"CASA08", {"eventoCodigo8", "StrEvent"}},
      {"CASA17", {"StrEvent", "StrimerSecondEvent"}},
      {"CASA22", {"eventoCodigo22"}},  // both of its codes hold the text: it fires once
      {"CASA08 ", {}},                 // a trailing space is no match
      {"", {}},                        // an empty code never matches an empty text
      {"casa8", {}},
  };
  std::vector<std::string> disparos;
  escuchar(disparos);
  for (const auto& c : casos) {
    SCOPED_TRACE("'" + c.texto + "'");
    disparos.clear();
    introducir(c.texto);
    EXPECT_EQ(disparos, c.eventos);
  }
}

// Adds two routes to the fixture's server: a real picture, and a 404 answer whose body is HTML
// instead of an image.
class Code10Test : public SecretCodesTest {
 protected:
  void SetUp() override {
    SecretCodesTest::SetUp();
    servidor.server().Get("/codigo10.png", [](const httplib::Request&, httplib::Response& r) {
      // Width and height differ, so a picture with its sides swapped would fail the size checks.
      r.set_content(casa::test::png(3, 2), "image/png");
    });
    servidor.server().Get("/falta.png", [](const httplib::Request&, httplib::Response& r) {
      r.status = 404;
      r.set_content("<html><body>No está</body></html>", "text/html");
    });
  }
  // Null both when there is no renderer and when its material carries no texture, so callers check
  // it before reading a size.
  engine::Texture* textura() {
    auto* renderer = codigos->RendererMy.get();
    return renderer ? renderer->material()->mainTexture().get() : nullptr;
  }
};

TEST_F(Code10Test, TheCodeShowsItsLineThenItsPicture) {
  codigos->URLCodigo10 = servidor.url("/codigo10.png");
  introducir("CASA10");
  EXPECT_EQ(leyenda(), "Código 10 aceptado");
  e.esperarDescargas();
  ASSERT_NE(textura(), nullptr);
  EXPECT_EQ(textura()->width(), 3);
  EXPECT_EQ(textura()->height(), 2);
  EXPECT_EQ(e.w.log().warningsAndErrors(), 0) << e.w.log().dump();
}

TEST_F(Code10Test, AFailedPictureShowsTheErrorLineAndPutsNothing) {
  casa::test::LoopbackServer apagado;
  const std::string sinServidor = apagado.url("/codigo10.png");
  // Starting a server and stopping it yields a well-formed local URL at which nothing answers, so
  // the connection itself fails.
  apagado.stop();
  // Three ways to fail: no server, an error status, and a URL that names a local file instead of a
  // web address. All must end in the same caption and a single ErrorBad.
  for (const std::string& url :
       {sinServidor, servidor.url("/falta.png"), std::string("file:///etc/passwd")}) {
    SCOPED_TRACE(url);
    std::vector<std::string> disparos;
    // The listener added in the pass before refers to a vector that no longer exists, so it has to
    // go before another event can fire.
    codigos->ErrorBad.removeAllListeners();
    codigos->ErrorBad.addListener([&] { disparos.push_back("ErrorBad"); });
    // Emptied on each pass, so the message found below belongs to this URL.
    e.w.log().clear();
    codigos->URLCodigo10 = url;
    introducir("CASA10");
    e.esperarDescargas();
    EXPECT_EQ(leyenda(), "No se pudo cargar la imagen");
    EXPECT_EQ(disparos, std::vector<std::string>{"ErrorBad"});
    EXPECT_EQ(textura(), nullptr);
    EXPECT_TRUE(e.w.log().contains("the picture of code 10 '" + url)) << e.w.log().dump();
  }
}

}  // namespace
