#pragma once

#include <memory>

#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_handlers.h"

// Opens the skins screen with a fade, the menu camera off once it covers the view, the menu's
// sound lowered; `CerrarTienda` undoes it.
class UI_Boton_Tienda : public engine::Behaviour, public engine::PointerClickHandler {
  CASA_TYPE(UI_Boton_Tienda, engine::Behaviour)

 public:
  static constexpr float duracionAbrir = 0.45f;

  engine::Ref<engine::CanvasGroup> tienda;
  engine::Ref<engine::Camera> camaraDesactivar;
  std::shared_ptr<engine::AudioMixerGroup> audioMixerGroup;

  void CerrarTienda();
  bool TiendaAbierta() const { return tiendaAbierta; }

  void onPointerClick(const engine::PointerEventData& data) override;

 private:
  engine::Routine ActivarTienda();
  void VolumenMenu(float decibelios);

  bool tiendaAbierta = false;
  // The menu camera's layers before it stopped rendering, given back on closing.
  int mascaraCamara = -1;
};
