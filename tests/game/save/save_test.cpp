/*
 * Checks how the progress record of skins and cards lives on disk: written with defaults at the
 * first read, rewritten at each registration, loaded again after a restart, and set aside when it
 * cannot be read. SaveTest points the data folder at a temporary one, so tests can inspect, delete
 * or damage the file between calls. What a save wrote is checked by decoding the file without the
 * game's own loader, and what a failure did is checked in both the folder and the world's log.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/io/atomic_file.h"
#include "engine/io/data_folder.h"
#include "engine/io/nrbf.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/save/ES_Datos_Contenido.h"
#include "game/save/ES_Datos_Controlador.h"
#include "game/save/ES_Guardado.h"
#include "tests/support/headless_world.h"

namespace {

namespace fs = std::filesystem;
using TipoSkin = ES_Datos_Controlador::TipoSkin;
using AccionSkin = ES_Datos_Controlador::AccionSkin;

// A file that cannot be opened gives an empty vector and no error, so only a comparison with known
// bytes shows that something was read.
std::vector<std::uint8_t> leerBytes(const fs::path& fichero) {
  std::ifstream in(fichero, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Truncating keeps old content from trailing behind shorter new bytes. An empty vector leaves an
// empty file, which is one of the unreadable cases below.
void escribirBytes(const fs::path& fichero, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(fichero, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Compares raw bytes, so a name with an ñ is found only if the file stores it in the same encoding
// as the literal.
bool contiene(const std::vector<std::uint8_t>& bytes, const std::string& texto) {
  const std::vector<std::uint8_t> buscado(texto.begin(), texto.end());
  return std::search(bytes.begin(), bytes.end(), buscado.begin(), buscado.end()) != bytes.end();
}

// Decodes a progress file with the engine codec alone.
ES_Datos decodificar(const fs::path& fichero) {
  ES_Datos datos;
  // Set before the read, so a record that leaves this field untouched comes back with -1 and not
  // with the value of a new ES_Datos.
  datos.skinsPorObjeto = -1;
  std::string error;
  const auto bytes = leerBytes(fichero);
  // ASSERT cannot be used in a function that returns a value. After a failed EXPECT the caller
  // still gets a record to compare.
  EXPECT_EQ(engine::nrbf::read(bytes, {"Archivo", "dato"}, datos, error),
            engine::nrbf::ReadResult::record)
      << error;
  return datos;
}

// A record of another class, for files that hold the wrong thing.
struct Otro {
  CASA_RECORD(Otro)
 public:
  int valor = 1;
};
CASA_REFLECT(Otro, "test.Otro") { t.field("valor", &Otro::valor); }

class SaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs at the same time apart, and the folder is emptied in case an
    // earlier run with the same id left files.
    carpeta = fs::temp_directory_path() / ("casa_save_test_" + std::to_string(::getpid()));
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    engine::DataFolder::setOverride(carpeta);
  }
  // The write hook and the folder override belong to the whole process. Resetting them here covers
  // a test that stopped at a failed assertion; otherwise the next test would inherit them.
  void TearDown() override {
    engine::setAtomicWriteHook({});
    engine::DataFolder::setOverride({});
    fs::remove_all(carpeta);
  }
  fs::path fichero() const { return carpeta / "datos.dat"; }

  fs::path carpeta;
  // Built before SetUp redirects the data folder, so the tests add the state component themselves,
  // once the redirection is in place.
  casa::test::HeadlessWorld w;
};

TEST_F(SaveTest, FirstReadWritesTheDefaultRecordAndARestartLoadsIt) {
  auto& estado = w.add<ES_EstadoJuego>("Estado");
  EXPECT_FALSE(fs::exists(fichero())) << "nothing is read or written before the first read";

  auto& controlador = estado.DatosControlador();
  ASSERT_TRUE(fs::exists(fichero()));
  EXPECT_EQ(decodificar(fichero()), ES_Datos{});
  const auto bytes = leerBytes(fichero());
  for (const char* nombre : {"Archivo", "dato", "ES_Datos", "skinsMuñeco_Desbloqueado",
                             "skinsMuñeco_Seleccionado", "cartas_Desbloqueado"})
    EXPECT_TRUE(contiene(bytes, nombre)) << nombre;
  // The progress file and the two advert-settings files.
  EXPECT_EQ(std::distance(fs::directory_iterator(carpeta), {}), 3) << "no temporary is left";

  // Later reads only return the controller.
  fs::remove(fichero());
  // With the file gone, a second initialisation would write the defaults again. Its absence shows
  // that the call only returned the controller.
  EXPECT_EQ(&estado.DatosControlador(), &controlador);
  EXPECT_FALSE(fs::exists(fichero()));

  controlador.Registrar_Skin(4, TipoSkin::Muñeco, AccionSkin::Desbloquear);
  controlador.Registrar_Skin(7, TipoSkin::Dron, AccionSkin::Seleccionar);
  // Set in memory alone. It reaches the disk with the registration below, which writes the whole
  // record and not just the skin it was given.
  controlador.datos.cartas_Desbloqueado[299] = true;
  controlador.Registrar_Skin(2, TipoSkin::Gorro, AccionSkin::Desbloquear);

  // Plays the part of a restart: this controller shares nothing with the first one but the file.
  ES_Datos_Controlador reinicio;
  reinicio.Inicializar();
  EXPECT_EQ(reinicio.datos, controlador.datos);
  EXPECT_TRUE(reinicio.Consultar_Skin_Desbloqueada(4, TipoSkin::Muñeco));
  EXPECT_EQ(reinicio.Consultar_Skin_Seleccionada(TipoSkin::Dron), 7);
  EXPECT_TRUE(reinicio.datos.cartas_Desbloqueado[299]);
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

TEST_F(SaveTest, RegistrarSkinRewritesTheFileEveryTime) {
  ES_Datos_Controlador controlador;
  controlador.Inicializar();
  struct Caso {
    int index;
    int skin;
    int accion;
    bool cambia;
  };
  // The numbers are cast to the enumerations in the loop, which lets values outside them in. The
  // last row selects skin 3 of kind 2, and the checks after the loop read it back as
  // TipoSkin::Puerta.
  const Caso casos[] = {
      {0, 0, 0, false},   // already unlocked
      {5, 9, 0, false},   // a kind outside the enumeration
      {5, 1, 7, false},   // an action outside the enumeration
      {42, 1, 1, false},  // an index that is no skin
      {3, 2, 1, true},    // selecting does not ask whether the skin is unlocked
  };
  for (const auto& c : casos) {
    // Deleted before each call, so a file found afterwards was written by that call.
    fs::remove(fichero());
    const ES_Datos antes = controlador.datos;
    controlador.Registrar_Skin(c.index, static_cast<TipoSkin>(c.skin),
                               static_cast<AccionSkin>(c.accion));
    ASSERT_TRUE(fs::exists(fichero())) << c.index;
    EXPECT_EQ(decodificar(fichero()), controlador.datos) << c.index;
    // The change is judged on the record in memory, because the file is written even when nothing
    // in it differs.
    EXPECT_EQ(controlador.datos != antes, c.cambia) << c.index;
  }
  EXPECT_EQ(controlador.Consultar_Skin_Seleccionada(TipoSkin::Puerta), 3);
  EXPECT_FALSE(controlador.Consultar_Skin_Desbloqueada(3, TipoSkin::Puerta));
  // One error for five rows: an unknown kind or action changes nothing and logs nothing, while an
  // index that is no skin is reported.
  EXPECT_EQ(w.log().count(engine::LogLevel::error), 1) << "the index 42 is reported";
}

TEST_F(SaveTest, QueriesAnswerFromTheRecord) {
  auto& estado = w.add<ES_EstadoJuego>("Estado");
  auto& c = estado.DatosControlador();
  // These fields are set directly and never saved, so the answers below have to come from the
  // record in memory.
  c.datos.skinsArma_Desbloqueado[9] = true;
  c.datos.skinsPantallaCine_Seleccionado = 6;
  c.datos.skinsMuñeco_Desbloqueado.fill(true);

  EXPECT_TRUE(c.Consultar_Skin_Desbloqueada(9, TipoSkin::Arma));
  EXPECT_FALSE(c.Consultar_Skin_Desbloqueada(9, TipoSkin::Gorro));
  EXPECT_TRUE(c.Consultar_Skin_Desbloqueada(0, TipoSkin::Dron));
  EXPECT_FALSE(c.Consultar_Skin_Desbloqueada(0, static_cast<TipoSkin>(6)));
  EXPECT_EQ(c.Consultar_Skin_Seleccionada(TipoSkin::PantallaCine), 6);
  EXPECT_EQ(c.Consultar_Skin_Seleccionada(static_cast<TipoSkin>(-1)), 0);
  // Sections are numbered like the kinds: 3 is Muñeco, filled above, and 0 is Gorro, which still
  // has locked skins. 6 is no kind and counts as unlocked, while the skin query answers false for
  // the same number.
  EXPECT_TRUE(c.Consultar_Seccion_Desbloqueada(3));
  EXPECT_FALSE(c.Consultar_Seccion_Desbloqueada(0));
  EXPECT_TRUE(c.Consultar_Seccion_Desbloqueada(6));
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();

  // All kinds are asked of the kept state's controller, and one locked skin is enough.
  ES_Datos_Controlador otro;
  // Muñeco is not in this list because it was filled above; with these five, all six kinds are
  // complete.
  for (auto* d : {&c.datos.skinsGorro_Desbloqueado, &c.datos.skinsArma_Desbloqueado,
                  &c.datos.skinsPuerta_Desbloqueado, &c.datos.skinsPantallaCine_Desbloqueado,
                  &c.datos.skinsDron_Desbloqueado})
    d->fill(true);
  EXPECT_TRUE(otro.Consultar_Todas_Las_Skins_Desbloqueadas());
  c.datos.skinsDron_Desbloqueado[5] = false;
  EXPECT_FALSE(otro.Consultar_Todas_Las_Skins_Desbloqueadas());

  // Indexes run from 0 to 9, so 10 and -1 are the first values past either end. Each answers false
  // and logs one error, unlike the unknown kind above, which was silent.
  EXPECT_FALSE(c.Consultar_Skin_Desbloqueada(10, TipoSkin::Arma));
  EXPECT_FALSE(c.Consultar_Skin_Desbloqueada(-1, TipoSkin::Arma));
  EXPECT_EQ(w.log().count(engine::LogLevel::error), 2);
}

TEST_F(SaveTest, ObtenerSkinContenedorReadsEachKindsOwnArray) {
  auto& contenido = w.add<ES_Datos_Contenido>("Catalogo");
  // The order must match the numbers of TipoSkin. Each entry is named after its array and index,
  // "3/8" being entry 8 of Muñeco, so an answer from the wrong array shows in its name.
  std::vector<std::vector<ES_Skin_Contenedor>*> arrays = {
      &contenido.skinsGorro,  &contenido.skinsArma,         &contenido.skinsPuerta,
      &contenido.skinsMuñeco, &contenido.skinsPantallaCine, &contenido.skinsDron};
  for (std::size_t k = 0; k < arrays.size(); ++k) {
    arrays[k]->resize(10);
    for (int i = 0; i < 10; ++i)
      (*arrays[k])[i].nombre = std::to_string(k) + "/" + std::to_string(i);
  }
  for (int k = 0; k < 6; ++k) {
    const auto* skin = contenido.ObtenerSkin_Contenedor(8, static_cast<TipoSkin>(k));
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->nombre, std::to_string(k) + "/8");
  }
  EXPECT_EQ(contenido.ObtenerSkin_Contenedor(0, static_cast<TipoSkin>(6)), nullptr);
  // Index 5 is fine for a full array of 10 but not for one of 3: the limit is the size of the
  // array itself.
  contenido.skinsPuerta.resize(3);
  EXPECT_EQ(contenido.ObtenerSkin_Contenedor(5, TipoSkin::Puerta), nullptr);
  EXPECT_EQ(w.log().count(engine::LogLevel::error), 1);
}

// Shortens the record's first bool array by one element.
std::vector<std::uint8_t> arrayCorto(std::vector<std::uint8_t> bytes) {
  const std::uint8_t diez[] = {10, 0, 0, 0, 1};
  auto it = std::search(bytes.begin(), bytes.end(), std::begin(diez), std::end(diez));
  EXPECT_NE(it, bytes.end());
  *it = 9;
  // Lowering the count to 9 and taking one element out go together. The bytes behind the array
  // still line up, and its size is the one thing wrong with the file.
  bytes.erase(it + 5);
  return bytes;
}

TEST_F(SaveTest, AnUnreadableFileIsKeptAsideAndTheGameStartsWithDefaults) {
  std::string error;
  ES_Datos seleccion42;
  // 42 is stored like any other number but names no skin, so this file decodes and has to be
  // refused for its content.
  seleccion42.skinsArma_Seleccionado = 42;
  const Otro otro;
  const auto valido =
      engine::nrbf::write({"Archivo", "dato"}, ES_Datos::staticType(), &seleccion42, error);
  // A null pointer in place of the record writes the usual root with nothing in it. It serves the
  // last part of the test, where the file counts as readable.
  const auto datosPorDefecto =
      engine::nrbf::write({"Archivo", "dato"}, ES_Datos::staticType(), nullptr, error);
  ES_Datos correcto;
  const auto bytesCorrectos = engine::nrbf::write({"Archivo", "dato"}, &correcto, error);
  struct Caso {
    const char* nombre;
    std::vector<std::uint8_t> bytes;
  };
  const Caso casos[] = {
      {"not the format", {'h', 'o', 'l', 'a'}},
      {"empty file", {}},
      {"wrong root", engine::nrbf::write({"Paquete", "dato"}, &otro, error)},
      {"wrong record", engine::nrbf::write({"Archivo", "dato"}, &otro, error)},
      {"selection 42", valido},
      {"array of 9", arrayCorto(bytesCorrectos)},
      {"cut short", {bytesCorrectos.begin(), bytesCorrectos.begin() + 40}},
  };
  for (const auto& c : casos) {
    // Emptied for each case, because a copy left by the case before would hold the name
    // datos.dat.ilegible and the new one would get another name.
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    escribirBytes(fichero(), c.bytes);
    w.log().clear();

    ES_Datos_Controlador controlador;
    controlador.Inicializar();
    EXPECT_EQ(controlador.datos, ES_Datos{}) << c.nombre;
    EXPECT_EQ(w.log().count(engine::LogLevel::error), 1) << c.nombre << "\n" << w.log().dump();
    EXPECT_TRUE(w.log().contains(engine::LogLevel::error, "datos.dat")) << c.nombre;
    const auto aparte = carpeta / "datos.dat.ilegible";
    ASSERT_TRUE(fs::exists(aparte)) << c.nombre;
    // The copy must hold the refused bytes unchanged, while datos.dat itself already contains a
    // default record for the next start.
    EXPECT_EQ(leerBytes(aparte), c.bytes) << c.nombre;
    EXPECT_EQ(decodificar(fichero()), ES_Datos{}) << c.nombre;
  }

  // A second unreadable file does not replace the first one kept aside.
  escribirBytes(fichero(), {1, 2, 3});
  ES_Datos_Controlador controlador;
  controlador.Inicializar();
  EXPECT_EQ(leerBytes(carpeta / "datos.dat.ilegible2"), (std::vector<std::uint8_t>{1, 2, 3}));

  // One past the codec's cap is refused before it is read into memory, and kept aside as well.
  fs::remove_all(carpeta);
  fs::create_directories(carpeta);
  escribirBytes(fichero(), {1});
  // Growing the file on disk to one byte past the cap spares the test a buffer of that size. The
  // log text is checked because such a file would be refused for its content too, so the copy
  // alone would not prove that the cap was applied.
  const auto tope = engine::nrbf::ReadOptions{}.maxBytes + 1;
  fs::resize_file(fichero(), tope);
  w.log().clear();
  ES_Datos_Controlador enorme;
  enorme.Inicializar();
  EXPECT_TRUE(w.log().contains(engine::LogLevel::error, "over the cap")) << w.log().dump();
  EXPECT_EQ(fs::file_size(carpeta / "datos.dat.ilegible"), tope);

  // A file whose record is null is readable: the default record stays and nothing moves.
  fs::remove_all(carpeta);
  fs::create_directories(carpeta);
  escribirBytes(fichero(), datosPorDefecto);
  w.log().clear();
  ES_Datos_Controlador vacio;
  vacio.Inicializar();
  EXPECT_EQ(vacio.datos, ES_Datos{});
  // The bytes are compared because a rewrite with the defaults would load as the same record but
  // replace the null one in the file.
  EXPECT_EQ(leerBytes(fichero()), datosPorDefecto);
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

TEST_F(SaveTest, AnInterruptedSaveLeavesThePreviousFile) {
  ES_Datos_Controlador controlador;
  // Inicializar is not called here: the registration starts from the default record and creates
  // the file by itself.
  controlador.Registrar_Skin(1, TipoSkin::Arma, AccionSkin::Desbloquear);
  const auto antes = leerBytes(fichero());
  // A hook that returns false breaks the write off before the new content takes the place of the
  // old file.
  engine::setAtomicWriteHook([](const fs::path&) { return false; });
  controlador.Registrar_Skin(2, TipoSkin::Arma, AccionSkin::Desbloquear);
  engine::setAtomicWriteHook({});
  EXPECT_EQ(leerBytes(fichero()), antes);
  EXPECT_TRUE(w.log().contains(engine::LogLevel::error, "could not save 'datos'"))
      << w.log().dump();
  // Only datos.dat is left, so the interrupted write has not left its temporary behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(carpeta), {}), 1);
}

TEST_F(SaveTest, CargarOfAMissingKeyLogsTheKeyAndYieldsNothing) {
  std::string error;
  EXPECT_FALSE(ES_Guardado::Cargar<ES_Datos>("ausente", error));
  // A missing file is not a decoding failure: the error text stays empty, and the log names the
  // key instead.
  EXPECT_TRUE(error.empty());
  EXPECT_TRUE(w.log().contains(engine::LogLevel::error, "'ausente'"));
  // A key that climbs out of the data folder is refused, and the place it would have led to,
  // beside carpeta, must stay empty.
  EXPECT_FALSE(ES_Guardado::Guardar("../fuera", ES_Datos{}));
  EXPECT_FALSE(fs::exists(carpeta.parent_path() / "fuera.dat"));
}

}  // namespace
