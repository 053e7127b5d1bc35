#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_event.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/interaction/IT_PuertaBase.h"

namespace engine {
class Animator;
}

// What the six receptors share: one exact item opens them (sound, `IEn`, perhaps an opening
// animation) and, `delay` seconds after each item taken, a caption and `IEnBef`.
class PZ_Receptor : public IT_Interactivo {
  CASA_TYPE(PZ_Receptor, IT_Interactivo)

 public:
  engine::Ref<engine::Animator> animator;
  std::string observacion;
  std::string observacionBeforeDelay;
  engine::SceneEvent IEn;
  engine::SceneEvent IEnBef;
  float delay = 0;

  void Interaccionar(TipoAccion accion, bool seSolto) override;
  void Abrir();
  bool Abierto() const { return abierto; }

  void update() override { VisibleParaMano = !abierto; }

 protected:
  // Uses up the receptor's item when the holder has one of exactly its class.
  virtual bool ConsumirPieza() = 0;
  virtual IT_PuertaBase::ClipSonidos Sonido() const = 0;
  virtual bool ConAnimacion() const { return false; }
  virtual bool ConObservacionRetrasada() const { return true; }

 private:
  engine::Routine WaitBeforeShow();

  bool abierto = false;
};
