/*
 * Checks how the advert settings are stored and what the extras scene does with them.
 * ES_Anuncios_Controlador loads two records, ES_Anuncios and ES_Anuncios_Personalizados, through
 * ES_Guardado, and writes a default where a record is absent or unreadable. The tests work in a
 * data folder of their own, prepare files there before the scene or controller starts, press
 * buttons by name, and read the files back. The notice and the privacy policy button are tested
 * through the same scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/io/nrbf.h"
#include "engine/net/web_page.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/save/ES_Anuncios.h"
#include "game/save/ES_Anuncios_Controlador.h"
#include "game/save/ES_Anuncios_Personalizados.h"
#include "game/save/ES_Guardado.h"
#include "tests/game/extras/escena_extras.h"

namespace {

namespace fs = std::filesystem;
using casa::test::CarpetaDeDatos;
using casa::test::EscenaExtras;

// Reads from disk and not from the controller, so it shows what was really saved. A failed read
// fails the test with the key and the error, then goes on with a default T.
template <class T>
T leer(const std::string& llave) {
  std::string error;
  const auto leido = ES_Guardado::Cargar<T>(llave, error);
  EXPECT_TRUE(leido) << llave << ": " << error;
  return leido.value_or(T{});
}

TEST(AdvertSettings, FirstRunCreatesBothRecordsAndTheDeclineSurvivesARestart) {
  CarpetaDeDatos carpeta("casa_anuncios");
  {
    // The end of this block destroys the scene while carpeta lives on, so the second block starts
    // from the files left by the first.
    EscenaExtras e;
    ASSERT_NO_FATAL_FAILURE(e.cargar());
    EXPECT_TRUE(leer<ES_Anuncios>("anuncios").desactivados);
    EXPECT_TRUE(leer<ES_Anuncios_Personalizados>("anuncios_personalizados").activado);
    EXPECT_EQ(e.w.world().find("Aviso Anuncios"), nullptr)
        << "the notice switches itself off while adverts are removed";

    EXPECT_EQ(e.w.world().find("Opciones De Privacidad"), nullptr);
    e.tocar("Boton Opciones De Privacidad");
    ASSERT_NE(e.w.world().find("Opciones De Privacidad"), nullptr);
    e.tocar("Boton Rechazar");
    EXPECT_EQ(e.w.world().find("Opciones De Privacidad"), nullptr) << "an answer hides the panel";
    EXPECT_FALSE(leer<ES_Anuncios_Personalizados>("anuncios_personalizados").activado);
    EXPECT_EQ(e.w.log().warningsAndErrors(), 0) << e.w.log().dump();
  }
  {
    EscenaExtras e;
    ASSERT_NO_FATAL_FAILURE(e.cargar());
    ASSERT_TRUE(ES_EstadoJuego::estadoJuego);
    auto& controlador = ES_EstadoJuego::estadoJuego->AnunciosControlador();
    EXPECT_FALSE(controlador.anunciosPersonalizados.activado) << "the last answer holds";

    // Initialised once: a changed file is not read again by the same controller.
    ES_Anuncios_Personalizados si;
    // The file now says true while the controller holds false, so a second Inicializar that read
    // it again would change the flag.
    ASSERT_TRUE(ES_Guardado::Guardar("anuncios_personalizados", si));
    controlador.Inicializar();
    EXPECT_FALSE(controlador.anunciosPersonalizados.activado);

    e.tocar("Boton Opciones De Privacidad");
    e.tocar("Boton Aceptar");
    EXPECT_TRUE(leer<ES_Anuncios_Personalizados>("anuncios_personalizados").activado);
    EXPECT_EQ(std::distance(fs::directory_iterator(carpeta.ruta()), {}), 2)
        << "two files and no temporary";
  }
}

// An advert file that cannot be read, or that holds no record, is kept aside and replaced by
// the default, with one error; the other record still loads.
TEST(AdvertSettings, UnreadableOrEmptyRecordsAreKeptAsideAndReplacedByTheDefault) {
  std::string error;
  // A stream written for a null object: it has the right format but yields no record, unlike the
  // plain garbage of the other cases.
  const auto nulo =
      engine::nrbf::write({"Archivo", "dato"}, ES_Anuncios::staticType(), nullptr, error);
  ASSERT_FALSE(nulo.empty()) << error;
  struct Caso {
    const char* nombre;
    std::string llave;
    std::string bytes;
  };
  const std::vector<Caso> casos = {
      {"basura en anuncios", "anuncios", "no es un registro"},
      {"anuncios sin registro", "anuncios", std::string(nulo.begin(), nulo.end())},
      {"basura en el consentimiento", "anuncios_personalizados", std::string(3, '\0')},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    CarpetaDeDatos carpeta("casa_anuncios_ilegibles");
    ES_Anuncios guardado;
    // Both records are saved with the opposite of their defaults, so a replaced value can be told
    // from a loaded one. With anuncios damaged, desactivados goes back to true and activado stays
    // false; with the consent damaged, desactivados stays false and activado goes back to true.
    guardado.desactivados = false;
    ES_Anuncios_Personalizados consentimiento;
    consentimiento.activado = false;
    ASSERT_TRUE(ES_Guardado::Guardar("anuncios", guardado));
    ASSERT_TRUE(ES_Guardado::Guardar("anuncios_personalizados", consentimiento));
    std::ofstream(ES_Guardado::Fichero(c.llave), std::ios::binary | std::ios::trunc) << c.bytes;

    casa::test::HeadlessWorld w;
    ES_Anuncios_Controlador controlador;
    controlador.Inicializar();
    EXPECT_EQ(w.log().count(engine::LogLevel::error), 1) << w.log().dump();
    EXPECT_TRUE(w.log().contains("kept as")) << w.log().dump();
    std::stringstream aparte;
    aparte << std::ifstream(carpeta.ruta() / (c.llave + ".dat.ilegible"), std::ios::binary).rdbuf();
    EXPECT_EQ(aparte.str(), c.bytes) << "the unreadable file is kept as it was";

    const bool esAnuncios = c.llave == "anuncios";
    EXPECT_EQ(controlador.anuncios.desactivados, esAnuncios);
    EXPECT_EQ(controlador.anunciosPersonalizados.activado, !esAnuncios)
        << "the other record still loads";
    // The default must be on disk too, under the same key, so that the next start finds a readable
    // record.
    EXPECT_EQ(leer<ES_Anuncios>("anuncios").desactivados, esAnuncios);
    EXPECT_EQ(leer<ES_Anuncios_Personalizados>("anuncios_personalizados").activado, !esAnuncios);
  }
}

// With adverts not removed the notice stays; it plays only on Fantasma, 4 s after its start.
TEST(AdvertSettings, TheNoticeStaysWhenAdvertsAreOnPlaysOnFantasmaAndReplaysOncePerCycle) {
  CarpetaDeDatos carpeta("casa_aviso");
  ES_Anuncios activos;
  activos.desactivados = false;
  ASSERT_TRUE(ES_Guardado::Guardar("anuncios", activos));

  EscenaExtras e;
  ASSERT_NO_FATAL_FAILURE(e.cargar());
  // A missing notice also gives false here, so its presence is asserted separately before each
  // check that it is not playing.
  const auto estadoActual = [&] {
    auto* aviso = e.w.world().find("Aviso Anuncios");
    auto* animador = aviso ? aviso->getComponent<engine::Animator>() : nullptr;
    return animador && animador->currentStateInfo().isName("Inicio");
  };
  ASSERT_NE(e.w.world().find("Aviso Anuncios"), nullptr);
  // 3.8 s and then 4.2 s close in on the start from both sides.
  e.w.stepSeconds(3.8);
  EXPECT_FALSE(estadoActual());
  e.w.stepSeconds(0.4);
  EXPECT_TRUE(estadoActual());

  // Once the cycle passes 50 s the notice starts again, once: it then plays on freely.
  const auto tiempo = [&] {
    return e.w.world()
        .find("Aviso Anuncios")
        ->getComponent<engine::Animator>()
        ->currentStateInfo()
        .normalizedTime;
  };
  // Steps to 53.8 s on the game clock, whatever has run already. The animation begun at 4 s has
  // then looped more than 20 times, and the restart 50 s later falls within the next half second.
  // Ten seconds on the count is near 5.2; a restart in every frame would hold it near 0.
  e.w.stepSeconds(53.8 - e.w.gameTime());
  EXPECT_GT(tiempo(), 20);
  e.w.stepSeconds(0.5);
  EXPECT_LT(tiempo(), 0.5f);
  e.w.stepSeconds(10);
  EXPECT_NEAR(tiempo(), 5.2f, 0.4f) << "not restarted every frame";

  // The kept state carries Normal into the next load; the notice stays without playing.
  ES_EstadoJuego::estadoJuego->AsignarDificultad(ES_EstadoJuego::Dificultad::Normal);
  // The chosen difficulty outlives the reload, and 6 s is well past the 4 s at which the notice
  // would have played.
  ASSERT_NO_FATAL_FAILURE(e.cargar());
  ASSERT_NE(e.w.world().find("Aviso Anuncios"), nullptr);
  e.w.stepSeconds(6);
  EXPECT_FALSE(estadoActual());
  EXPECT_EQ(e.w.log().warningsAndErrors(), 0) << e.w.log().dump();
}

TEST(AdvertSettings, ThePolicyButtonOpensItsAddressInTheBrowser) {
  CarpetaDeDatos carpeta("casa_politica");
  const fs::path guion = carpeta.ruta() / "abrir.sh";
  const fs::path argumentos = carpeta.ruta() / "argumentos";
  // The script writes its arguments to a file where a browser would open them. The temporary
  // stream closes at the end of the statement, so the script is complete before it is made
  // executable and run.
  std::ofstream(guion) << "#!/bin/sh\necho \"$@\" > '" << argumentos.string() << "'\n";
  fs::permissions(guion, fs::perms::owner_all);
  engine::WebPage::setOpener(guion.string());

  EscenaExtras e;
  ASSERT_NO_FATAL_FAILURE(e.cargar());
  e.tocar("Boton Politica De Privacidad");
  // The opener's output can be read only once it has finished, hence the wait. The opener is set
  // through a static call and would outlast this test, so it is put back before the checks.
  engine::WebPage::waitForOpeners();
  engine::WebPage::setOpener("xdg-open");
  std::stringstream abierto;
  abierto << std::ifstream(argumentos).rdbuf();
  EXPECT_EQ(abierto.str(), "https://casa-juego.example/privacidad\n");
}

}  // namespace
