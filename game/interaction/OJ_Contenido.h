#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/interaction/OJ_Posicion.h"
#include "game/interaction/OJ_Posicion_ParaTirar.h"

// The level's spawn points by group. A spot handed out leaves its list for the rest of the
// level, so no two items share one.
class OJ_Contenido : public engine::Behaviour {
  CASA_TYPE(OJ_Contenido, engine::Behaviour)

 public:
  using Lista = std::vector<engine::Ref<OJ_Posicion>>;

  Lista posiciones;
  Lista posiciones_tamaño_pequeño;
  Lista posiciones_tamaño_grande;
  Lista posiciones_tamaño_muy_grande;
  Lista posiciones_bateria;
  Lista sugar;
  Lista Stick;
  Lista card;
  std::vector<engine::Ref<OJ_Posicion_ParaTirar>> posiciones_para_tirar;

  // A random free spot of the group, taken off its list; none (logged) when the group has
  // no spot left.
  OJ_Posicion* ObtenerPosicion_Elemento(OJ_Posicion::Grupo grupo);
  engine::Transform* ObtenerPosicion_ParaTirar();
  // Authoring: rebuilds every list from the spots of the scene.
  void Encontrar();

  Lista* ListaDe(OJ_Posicion::Grupo grupo);
};
