/*
 * Declares the chest's controller, whose start, tap routine and closing share the tap count, the
 * active flag and the saved state of two panels.
 */
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas_group.h"

class SC_SistemaCofre;
class UI_Usar;
class UI_VisualizadorSkins;

// The chest sequence: the chest camera, taps that shake the chest, its opening after nine
// taps or two seconds without one, and the won skin shown on the preview.
class SC_Cofre : public engine::Behaviour {
  CASA_TYPE(SC_Cofre, engine::Behaviour)

 public:
  engine::Ref<engine::Animator> animatorCofre;
  engine::Ref<engine::Animator> animatorCamaraCofre;
  engine::Ref<UI_VisualizadorSkins> visualizador_Skins;
  engine::Ref<SC_SistemaCofre> sistema_Cofre;
  engine::Ref<engine::CanvasGroup> canvas_Group_Inicio;
  engine::Ref<engine::CanvasGroup> canvas_Group_Tienda;
  engine::Ref<engine::GameObject> camaraMenu;
  engine::Ref<engine::GameObject> camaraAnimacion;
  engine::Ref<UI_Usar> botonUsar;
  std::string triggerToque = "Toque";
  std::string triggerAbrir = "Abrir";
  // The default text equals that of `triggerAbrir`, but this one is set on `animatorCamaraCofre`,
  // so either can be renamed without the other.
  std::string triggerCamara = "Abrir";

  void VideoRecompensadoCerrado(bool completado);
  void Desactivar();
  void Activar() {}
  void ResetearTriggers();
  void Ganar_Skin();

  int Toques() const { return toques; }
  bool Activo() const { return activo; }

 private:
  // What a panel had before the chest hid it; `Desactivar` writes it back.
  struct EstadoPanel {
    float alpha = 1;
    bool blocksRaycasts = true;
  };
  // Seconds since the last counted tap, not since the start: each counted tap sets the timer back
  // to 0.
  static constexpr float tiempoMaximoEntreToques = 2.0f;

  engine::Routine ContarToques();
  bool Toque() const;
  void Camaras(bool cofre);

  int toques = 0;
  // Set by the routine and cleared by `Desactivar`, not by the prize.
  bool activo = false;
  EstadoPanel inicioAntes;
  EstadoPanel tiendaAntes;
};
