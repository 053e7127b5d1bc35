#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

// The drone's magnet: catches its one key when the key comes near and holds it until the player
// takes it; after that it never catches anything again.
class DR_Iman : public engine::Behaviour {
  CASA_TYPE(DR_Iman, engine::Behaviour)

 public:
  static constexpr float distanciaAtraccion = 0.5f;

  // The key's pose on the magnet, local.
  engine::Vector3 posicionLlave;
  engine::Vector3 rotacionLlave;
  bool llaveEnIman = false;
  engine::Ref<engine::Transform> llave;

  void Atraer();
  // Gives the key up for good.
  void SoltarLlave();

  void start() override;
  void update() override;
};
