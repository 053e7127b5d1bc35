#pragma once

#include <string>

// The tag and layer names the code compares with or turns into layer masks. They must match
// the names the scene files use.
class ES_Tags {
 public:
  static inline const std::string Default = "Default";
  static inline const std::string Jugador = "Jugador";
  static inline const std::string Enemigo = "Enemigo";
  static inline const std::string Suelo = "Suelo";
  static inline const std::string Interactivo = "Interactivo";
  static inline const std::string Nulo = "Nulo";
  static inline const std::string Estatico = "Estatico";
  static inline const std::string Llave = "Llave";
  static inline const std::string ObjetoEnemigo = "ObjetoEnemigo";
  static inline const std::string Puerta = "Puerta";
  static inline const std::string Dron = "Dron";
  static inline const std::string Fantasma = "Fantasma";
  static inline const std::string Escalera = "Escalera";
  static inline const std::string ObjetoDeMaquina = "ObjetoDeMaquina";
  static inline const std::string Interactivo_C = "Interactivo_C";
  static inline const std::string Estatico_F = "Estatico_F";
  static inline const std::string Hueso = "Hueso";
  static inline const std::string Candado = "Candado";
  static inline const std::string BloquearDron = "BloquearDron";
};
