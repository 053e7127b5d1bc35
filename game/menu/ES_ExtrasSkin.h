#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/save/ES_Datos_Controlador.h"

// Put on a menu or level object that wears a skin: at its start it shows the selected skin of
// its kind on its own material instances.
class ES_ExtrasSkin : public engine::Behaviour {
  CASA_TYPE(ES_ExtrasSkin, engine::Behaviour)

 public:
  ES_Datos_Controlador::TipoSkin tipoSkin = ES_Datos_Controlador::TipoSkin::Gorro;

  virtual void Cargar_Skin();

  void awake() override;
  void start() override;

 private:
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
  std::vector<std::shared_ptr<engine::Material>> materiales;
};
