#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/interaction/TipoAccion.h"

class FloatingUINew;

// Base of everything the player (or the enemy) can act on. An action arrives as one call of
// Interaccionar; on-screen buttons send each action twice, pressed then released.
//
// The set-up step empties the class-wide action sets, so a level's plain interactive objects
// clear what the previous level left. A subclass that defines its own awake replaces this one;
// call the base only when the class should take part in that reset.
class IT_Interactivo : public engine::Behaviour {
  CASA_TYPE(IT_Interactivo, engine::Behaviour)

 public:
  using TipoAccion = ::TipoAccion;

  static inline const std::vector<TipoAccion> AccionesPredeterminadas = {
      TipoAccion::Moverse, TipoAccion::MirarAlrededor, TipoAccion::Recoger, TipoAccion::Soltar,
      TipoAccion::Manejar, TipoAccion::Agacharse,      TipoAccion::Entrar,  TipoAccion::Conducto,
      TipoAccion::Casete,  TipoAccion::Disparar,       TipoAccion::Llamar};

  // The set last requested through AsignarAcciones; kept across scene loads.
  static inline std::vector<TipoAccion> acciones;

  std::string Nombre;
  engine::Ref<FloatingUINew> FloatingUIB;
  bool VisibleParaMano = false;

  // `seSolto` is false on a press and true on a release.
  virtual void Interaccionar(TipoAccion accion, bool seSolto);

  // Shows the buttons of this set unless it equals the set last shown through here.
  static void AsignarAcciones(const std::vector<TipoAccion>& nuevasAcciones);
  static const std::vector<int>& AccionesMostradas() { return accionesMostradas; }

  void awake() override;

 private:
  static inline std::vector<int> accionesMostradas;
};
