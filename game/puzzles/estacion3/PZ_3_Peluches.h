#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

class PZ_3_Peluche;
class PZ_3_Puerta;

// Draws the right plush and shuffles the colours over the plushes at each load, and hands both
// to the scanner door.
class PZ_3_Peluches : public engine::Behaviour {
  CASA_TYPE(PZ_3_Peluches, engine::Behaviour)

 public:
  static constexpr std::size_t minimoMateriales = 3;

  engine::Ref<PZ_3_Puerta> puerta;
  std::vector<engine::Ref<PZ_3_Peluche>> peluches;
  std::vector<std::shared_ptr<engine::Material>> materiales;

  int IndiceSeleccionado() const { return indiceSeleccionado; }
  const std::shared_ptr<std::vector<std::shared_ptr<engine::Material>>>& MaterialesMezclados()
      const {
    return materialesMezclados;
  }

  void awake() override;
  void start() override;

 private:
  // One error naming the first bad field; false leaves the station without a draw.
  bool Valida();
  void LeerRenderers();

  int indiceSeleccionado = -1;
  std::vector<engine::Ref<engine::MeshRenderer>> renderersPeluches;
  std::shared_ptr<std::vector<std::shared_ptr<engine::Material>>> materialesMezclados;
};
