#pragma once

#include <memory>
#include <string>

#include "engine/core/reflection.h"
#include "engine/render/texture.h"

// One skin of the catalogue; `probabilidad` is its weight in the chest's draw.
class ES_Skin_Contenedor {
  CASA_RECORD(ES_Skin_Contenedor)

 public:
  std::string nombre;
  std::string descripcion;
  int rareza = 0;
  std::shared_ptr<engine::Texture> textura;
  float probabilidad = 0;
};
