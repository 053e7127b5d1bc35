/*
 * Declares a clickable tile whose two flags mirror the save data of a single skin.
 * Comprobar_Desbloqueo drives the four state setters, and each setter changes a flag together with
 * the picture that shows it.
 */
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "game/save/ES_Datos_Controlador.h"

class UI_Usar;
class UI_VisualizadorSkins;

// One skin tile: grey while locked, a frame (its first child's image) while selected; a click
// previews its skin.
class UI_Skin : public engine::Behaviour, public engine::PointerClickHandler {
  CASA_TYPE(UI_Skin, engine::Behaviour)

 public:
  // Kind and index together name the skin; both go into each query of the save data and into the
  // preview call.
  ES_Datos_Controlador::TipoSkin tipoSkin = ES_Datos_Controlador::TipoSkin::Gorro;
  int skinIndex = 0;

  void Boton_VisualizarSkin();
  void Comprobar_Desbloqueo();
  void Bloqueada();
  void Desbloqueada();
  void Seleccionar();
  void Deseleccionar();

  bool Desbloqueado() const { return desbloqueada; }
  bool Seleccionado() const { return seleccionada; }

  void awake() override;
  void onPointerClick(const engine::PointerEventData& data) override;

 private:
  void ObtenerReferencias();

  engine::Ref<UI_VisualizadorSkins> visualizador;
  engine::Ref<UI_Usar> botonUsar;
  engine::Ref<engine::Image> marcoSeleccion;
  engine::Ref<engine::Image> imagen;
  engine::Color colorDesbloqueada{1, 1, 1, 1};
  engine::Color colorBloqueada{0.3f, 0.3f, 0.3f, 1};
  // The setters update these even when the image is missing, so click handling does not depend on
  // the pictures.
  bool desbloqueada = false;
  bool seleccionada = false;
};
