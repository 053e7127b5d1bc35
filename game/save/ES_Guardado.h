#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/reflection.h"

// Keeps one record per text key, each in its own "<key>.dat" file of the persistent data
// folder, as one binary object message wrapped in an `Archivo`.
class ES_Guardado {
 public:
  enum class ErrorGuardado { FicheroInexistente = 0 };

  static std::filesystem::path Ruta();

  // Replaces the key's file through the crash-safe writer. False, with the error logged, when
  // the record could not be written; the old file then stays as it was.
  template <class T>
  static bool Guardar(const std::string& llave, const T& valor) {
    return GuardarRegistro(llave, T::staticType(), &valor);
  }

  // The record stored under `llave`. Nothing with `error` empty when there is no file (logged)
  // or the file holds an empty `dato`; nothing with `error` set when the file is unreadable.
  template <class T>
  static std::optional<T> Cargar(const std::string& llave, std::string& error) {
    T valor{};
    if (!CargarRegistro(llave, T::staticType(), &valor, error)) return std::nullopt;
    return valor;
  }

  static bool Existe(const std::string& nombreFichero, const std::string& extension);

  // Moves the key's file to a free name beside it so that nothing overwrites it. The new path,
  // or an empty one with `error` set.
  static std::filesystem::path Apartar(const std::string& llave, std::string& error);

  static std::filesystem::path Fichero(const std::string& llave);

 private:
  static inline const std::string extensionArchivo = ".dat";

  static bool GuardarRegistro(const std::string& llave, const engine::TypeInfo& tipo,
                              const void* valor);
  static bool CargarRegistro(const std::string& llave, const engine::TypeInfo& tipo, void* valor,
                             std::string& error);
  static void Error(ErrorGuardado error, const std::string& llave);
};
