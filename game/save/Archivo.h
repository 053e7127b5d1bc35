#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/reflection.h"

// The wrapper every save file holds: class `Archivo` with one Object member `dato` that refers
// to the stored record, or is null.
class Archivo {
 public:
  static constexpr const char* nombreClase = "Archivo";
  static constexpr const char* nombreDato = "dato";
  // Recorded for the game's own classes.
  static constexpr const char* biblioteca =
      "Casa, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

  enum class Lectura { Dato, Vacio, Ilegible };

  // One complete message; no bytes and `error` set when the record cannot be written.
  static std::vector<std::uint8_t> Escribir(const engine::TypeInfo& tipo, const void* dato,
                                            std::string& error);
  // Fills `dato` only on `Dato`; `Ilegible` comes with `error` saying what is wrong.
  static Lectura Leer(std::span<const std::uint8_t> bytes, const engine::TypeInfo& tipo, void* dato,
                      std::string& error);
};
