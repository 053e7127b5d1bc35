#pragma once

#include <memory>

#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handlers.h"

class UI_Diapositivas;

// The menu's comic button: opens a comic over the menu with its own music, and closes it at
// the comic's end, by a bound close control or by the back key. A closed comic does not run.
class UI_Ver_Comic : public engine::Behaviour, public engine::PointerClickHandler {
  CASA_TYPE(UI_Ver_Comic, engine::Behaviour)

 public:
  // The exposed parameter of `audioMixerGroup`'s mixer that holds the menu's own sound.
  static constexpr const char* parametroMenu = "VolumenMenu";

  engine::Ref<engine::Canvas> canvasComic;
  engine::Ref<engine::Canvas> canvasMenu;
  engine::Ref<UI_Diapositivas> diapositivas;
  engine::Ref<engine::AudioSource> musicaComic;
  std::shared_ptr<engine::AudioMixerGroup> audioMixerGroup;

  void Activar_Comic();
  void Desactivar_Comic();
  bool Abierto() const { return comicAbierto; }

  void start() override;
  void update() override;
  void onPointerClick(const engine::PointerEventData& data) override;

 private:
  void VolumenMenu(float decibelios);

  bool comicAbierto = false;
};
