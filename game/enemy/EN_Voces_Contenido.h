#pragma once

#include <array>
#include <vector>

#include "engine/core/reflection.h"
#include "game/enemy/EN_Voces_Grupo.h"

// The enemy's lines in one language: one array of lines per action and per special event.
struct EN_Voces_Contenido {
  CASA_RECORD(EN_Voces_Contenido)

 public:
  using Grupos = std::vector<EN_Voces_Grupo>;

  Grupos patrullar;
  Grupos perseguir;
  Grupos observar;
  Grupos atacar;
  Grupos verDron;
  Grupos escucharMuñeco;
  Grupos escucharTelefono;
  Grupos romperTelefono;
  Grupos escucharCrujido;

  struct Campo {
    const char* nombre;
    Grupos EN_Voces_Contenido::*grupos;
  };
  // Every array with its field name, for the checks made when the scene loads.
  static const std::array<Campo, 9>& Campos();
};
