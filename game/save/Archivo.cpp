/*
 * Wraps a record for saving and unwraps it again through the engine's nrbf reader and writer. Both
 * directions take their names from envoltorio, so what Escribir writes is what Leer looks for.
 */
#include "game/save/Archivo.h"

#include "engine/io/nrbf.h"

namespace {
engine::nrbf::Wrapper envoltorio() { return {Archivo::nombreClase, Archivo::nombreDato}; }
}  // namespace

std::vector<std::uint8_t> Archivo::Escribir(const engine::TypeInfo& tipo, const void* dato,
                                            std::string& error) {
  engine::nrbf::WriteOptions opciones;
  opciones.libraryName = biblioteca;
  return engine::nrbf::write(envoltorio(), tipo, dato, error, opciones);
}

Archivo::Lectura Archivo::Leer(std::span<const std::uint8_t> bytes, const engine::TypeInfo& tipo,
                               void* dato, std::string& error) {
  switch (engine::nrbf::read(bytes, envoltorio(), tipo, dato, error)) {
    case engine::nrbf::ReadResult::record:
      return Lectura::Dato;
    case engine::nrbf::ReadResult::nothing:
      return Lectura::Vacio;
    // Leaves the switch for the return below, so a failed read ends as Ilegible and never as
    // Vacio.
    case engine::nrbf::ReadResult::error:
      break;
  }
  return Lectura::Ilegible;
}
