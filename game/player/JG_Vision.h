#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"

class IT_Interactivo;
class JG_Jugador;

// The view ray: each frame, the interactive object straight ahead and its name on screen.
class JG_Vision : public engine::Behaviour {
  CASA_TYPE(JG_Vision, engine::Behaviour)

 public:
  engine::Ref<JG_Jugador> jugador;
  float distanciaMaxima = 2;
  int layerMask = -1;
  engine::Ref<IT_Interactivo> ElementoEnVista;
  engine::Ref<engine::Text> TextoNombre;
  engine::Ref<engine::GameObject> nomb;

  // Casts from `t`; the hiding-place camera calls it with its own transform.
  void ActualizarVision(engine::Transform& t);

  void update() override;

 private:
  void MostrarNombre(const std::string& nombre);
};
