#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class DR_Dron;
class EN_Enemigo;

// Makes the enemy speak once when the player flies the drone close to it, and keeps its sound
// source off until the drone is out of range again.
class EN_Sensor : public engine::Behaviour {
  CASA_TYPE(EN_Sensor, engine::Behaviour)

 public:
  engine::Ref<EN_Enemigo> enemigo;
  engine::Ref<DR_Dron> dron;
  float distanciaMinima = 3;

  bool DronDetectado() const { return dronDetectado; }

  void start() override;
  void update() override;

 private:
  void AudioHD(bool activo) const;

  bool dronDetectado = false;
};
