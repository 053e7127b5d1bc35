/*
 * Turns records into bytes and back, with one file per key in the data folder. Saving checks the
 * key, encodes the record and hands the bytes to the atomic writer. Loading checks the key, that
 * the file exists and its size before it decodes. Saving logs its failures, while loading returns
 * them as text, so that the caller can tell an unreadable file from one that is absent or holds
 * nothing.
 */
#include "game/save/ES_Guardado.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <system_error>

#include "engine/core/log.h"
#include "engine/io/atomic_file.h"
#include "engine/io/data_folder.h"
#include "engine/io/nrbf.h"
#include "game/save/Archivo.h"

namespace {

// A key names a file inside the data folder, never a path out of it.
bool llaveValida(const std::string& llave) {
  // Both separators are refused on every platform: "datos" passes, while "a/b" and "..\x" do not.
  return !llave.empty() && llave != "." && llave != ".." &&
         llave.find_first_of("/\\") == std::string::npos;
}

std::string textoLlave(const std::string& llave) { return "'" + llave + "'"; }

}  // namespace

std::filesystem::path ES_Guardado::Ruta() { return engine::DataFolder::path(); }

// Joins the path without checking the key, so the methods that touch the file check it first.
std::filesystem::path ES_Guardado::Fichero(const std::string& llave) {
  return Ruta() / (llave + extensionArchivo);
}

bool ES_Guardado::Existe(const std::string& nombreFichero, const std::string& extension) {
  if (!llaveValida(nombreFichero)) return false;
  std::error_code ec;
  // The error_code overload makes a failed query answer false instead of throwing. A folder of
  // that name is not a regular file and also gives false.
  return std::filesystem::is_regular_file(Ruta() / (nombreFichero + extension), ec);
}

bool ES_Guardado::GuardarRegistro(const std::string& llave, const engine::TypeInfo& tipo,
                                  const void* valor) {
  if (!llaveValida(llave)) {
    engine::Log::error("ES_Guardado: cannot save under the key " + textoLlave(llave) +
                       ": a key must name a file of the data folder");
    return false;
  }
  std::string error;
  const auto bytes = Archivo::Escribir(tipo, valor, error);
  const auto fichero = Fichero(llave);
  // Empty output means that encoding failed. The writer is then skipped, so the old file is not
  // replaced by an empty one.
  if (!bytes.empty()) {
    const std::string_view texto(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (engine::writeFileAtomically(fichero, texto, error)) return true;
  }
  engine::Log::error("ES_Guardado: could not save " + textoLlave(llave) + " to " +
                     fichero.string() + ": " + error);
  return false;
}

bool ES_Guardado::CargarRegistro(const std::string& llave, const engine::TypeInfo& tipo,
                                 void* valor, std::string& error) {
  // An absent file returns false with `error` empty, so text left over from an earlier call must
  // not survive.
  error.clear();
  if (!llaveValida(llave)) {
    error = "the key " + textoLlave(llave) + " does not name a file of the data folder";
    return false;
  }
  if (!Existe(llave, extensionArchivo)) {
    Error(ErrorGuardado::FicheroInexistente, llave);
    return false;
  }
  std::string texto;
  // The codec refuses more than this anyway; a larger file is not read into memory at all.
  if (!engine::readWholeFile(Fichero(llave), texto, error, engine::nrbf::ReadOptions{}.maxBytes))
    return false;
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(texto.data()),
                                            texto.size());
  switch (Archivo::Leer(bytes, tipo, valor, error)) {
    case Archivo::Lectura::Dato:
      return true;
    case Archivo::Lectura::Vacio:
      error.clear();
      return false;
    case Archivo::Lectura::Ilegible:
      break;
  }
  // The caller tells an unreadable file from an empty record by `error` alone, so a failure
  // without a reason still needs a text.
  if (error.empty()) error = "unreadable save file";
  return false;
}

std::filesystem::path ES_Guardado::Apartar(const std::string& llave, std::string& error) {
  if (!llaveValida(llave)) {
    error = "the key " + textoLlave(llave) + " does not name a file of the data folder";
    return {};
  }
  // Earlier unreadable copies stay too: each one gets a name of its own.
  return engine::moveAside(Fichero(llave), ".ilegible", error);
}

void ES_Guardado::Error(ErrorGuardado error, const std::string& llave) {
  switch (error) {
    case ErrorGuardado::FicheroInexistente:
      engine::Log::error("ES_Guardado: there is no save file for the key " + textoLlave(llave) +
                         " in the data folder");
      break;
  }
}
