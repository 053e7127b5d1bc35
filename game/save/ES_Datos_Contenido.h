#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "game/save/ES_Datos_Controlador.h"
#include "game/save/ES_HuevosDeOro_Contenedor.h"
#include "game/save/ES_Poder_Contenedor.h"
#include "game/save/ES_Skin_Contenedor.h"

// The skin catalogue, filled in the scene: one array per skin kind, indexed like the progress
// record.
class ES_Datos_Contenido : public engine::Behaviour {
  CASA_TYPE(ES_Datos_Contenido, engine::Behaviour)

 public:
  std::vector<ES_Skin_Contenedor> skinsGorro;
  std::vector<ES_Skin_Contenedor> skinsArma;
  std::vector<ES_Skin_Contenedor> skinsPuerta;
  std::vector<ES_Skin_Contenedor> skinsMuñeco;
  std::vector<ES_Skin_Contenedor> skinsPantallaCine;
  std::vector<ES_Skin_Contenedor> skinsDron;
  std::vector<ES_Poder_Contenedor> poderes;
  std::vector<ES_HuevosDeOro_Contenedor> huevosDeOro;

  // Null for a kind outside the enumeration or an index the kind's array does not hold.
  const ES_Skin_Contenedor* ObtenerSkin_Contenedor(int index,
                                                   ES_Datos_Controlador::TipoSkin tipoSkin) const;

  // A chest weight below 0 or not a number becomes 0, with one error for the catalogue.
  void awake() override;

 private:
  const std::vector<ES_Skin_Contenedor>* Catalogo(ES_Datos_Controlador::TipoSkin tipoSkin) const;
};
