#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/save/ES_Datos_Controlador.h"
#include "game/save/ES_Skin_Contenedor.h"

class ES_ExtrasSkin;
class UI_Rareza_Skin;

// The skin preview: a 3D model per kind wearing the previewed skin, with its name, description
// and rarity; it chooses the previewed skin and tells the tiles when the progress changed.
class UI_VisualizadorSkins : public engine::Behaviour {
  CASA_TYPE(UI_VisualizadorSkins, engine::Behaviour)

 public:
  using TipoSkin = ES_Datos_Controlador::TipoSkin;
  CASA_NESTED_ENUM(ConfiguracionVisualizador, Con_Interaccion = 0, Sin_Interaccion = 1)
  using Visualizador_Skins_Aplicar_Cambios = engine::Event<>;

  static constexpr float duracionAparicion = 1.0f;

  engine::Ref<engine::Animator> camara;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Text> ui_nombre;
  engine::Ref<engine::Text> ui_descripcion;
  engine::Ref<UI_Rareza_Skin> ui_rareza;
  engine::Ref<engine::MeshRenderer> meshRenderer_Gorro;
  engine::Ref<engine::MeshRenderer> meshRenderer_Arma;
  engine::Ref<engine::MeshRenderer> meshRenderer_Puerta;
  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> meshRenderer_Muñeco;
  engine::Ref<engine::MeshRenderer> meshRenderer_PantallaCine;
  engine::Ref<engine::MeshRenderer> meshRenderer_Dron;
  engine::Ref<engine::Image> fondoPanel;
  engine::Ref<ES_ExtrasSkin> skinGorroMenu;
  // The preview camera animator's start state (the advert notice plays the same name).
  std::string estadoInicio = "Inicio";

  bool _visualizando = false;
  int _index = 0;
  TipoSkin _tipoSkin = TipoSkin::Gorro;
  Visualizador_Skins_Aplicar_Cambios visualizador_Skins_Aplicar_Cambios;

  void Visualizar_Skin(int index, TipoSkin tipoSkin);
  void Configurar(ConfiguracionVisualizador configuracion);
  // False, with nothing saved, when the previewed skin is locked.
  bool Seleccionar_Skin_Globalmente();
  void Cerrar(bool reproducirSonidoCerrar);
  void Desactivar_Skins();

  void start() override;
  void update() override;

 private:
  engine::Routine Visualizar(ES_Skin_Contenedor skinContenedor);
  void MostrarModelo(const ES_Skin_Contenedor& skin);
};
