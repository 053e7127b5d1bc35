/*
 * Picks one plush at random as the right one, deals shuffled materials over the plushes and gives
 * the door both the index and the shuffled list. The renderers are cached in awake, and start
 * makes the draw after Valida has accepted the fields. Plushes, renderers and shuffled materials
 * share one index, which is how the door's light can point at a plush by its colour.
 */
#include "game/puzzles/estacion3/PZ_3_Peluches.h"

#include <string>

#include "engine/core/transform.h"
#include "game/core/ES_Utilidades.h"
#include "game/puzzles/estacion3/PZ_3_Peluche.h"
#include "game/puzzles/estacion3/PZ_3_Puerta.h"

CASA_REFLECT(PZ_3_Peluches, "PZ_3_Peluches") {
  t.field("puerta", &PZ_3_Peluches::puerta);
  t.field("peluches", &PZ_3_Peluches::peluches);
  t.field("materiales", &PZ_3_Peluches::materiales);
}

void PZ_3_Peluches::awake() { LeerRenderers(); }

void PZ_3_Peluches::LeerRenderers() {
  renderersPeluches.clear();
  for (const auto& ref : peluches) {
    const PZ_3_Peluche* p = ref.get();
    const engine::Transform* hijo = p ? p->transform().child(0) : nullptr;
    // A plush without a usable renderer still gets a null entry, so the indices stay in step and
    // Valida can name the bad one.
    renderersPeluches.emplace_back(hijo ? hijo->gameObject().getComponent<engine::MeshRenderer>()
                                        : nullptr);
  }
}

bool PZ_3_Peluches::Valida() {
  // Plushes given after the set-up step are read now.
  if (renderersPeluches.size() != peluches.size()) LeerRenderers();
  if (!puerta) {
    logError("puerta is not set; no plush is drawn");
    return false;
  }
  if (peluches.empty()) {
    logError("peluches is empty; no plush is drawn");
    return false;
  }
  for (std::size_t i = 0; i < peluches.size(); ++i) {
    const std::string campo = "peluches[" + std::to_string(i) + "]";
    if (!peluches[i]) {
      logError(campo + " is not set; no plush is drawn");
      return false;
    }
    if (i >= renderersPeluches.size() || !renderersPeluches[i]) {
      logError(campo + " has no MeshRenderer on its first child; no plush is drawn");
      return false;
    }
  }
  // The minimum of three holds even for one or two plushes, because the door takes materiales[2]
  // for its solved light.
  if (materiales.size() < peluches.size() || materiales.size() < minimoMateriales) {
    logError("materiales has " + std::to_string(materiales.size()) + " colours for " +
             std::to_string(peluches.size()) + " plushes (at least as many, and three); no " +
             "plush is drawn");
    return false;
  }
  for (std::size_t i = 0; i < materiales.size(); ++i)
    if (!materiales[i]) {
      logError("materiales[" + std::to_string(i) + "] is missing; no plush is drawn");
      return false;
    }
  return true;
}

void PZ_3_Peluches::start() {
  if (!Valida()) return;
  indiceSeleccionado = random().range(0, static_cast<int>(peluches.size()));
  peluches[static_cast<std::size_t>(indiceSeleccionado)]->Seleccionado(true);
  // A copy is shuffled, so materiales keeps its set order and the door's solved colour is the same
  // in each draw.
  materialesMezclados =
      std::make_shared<std::vector<std::shared_ptr<engine::Material>>>(materiales);
  ES_Utilidades::Mezclar(*materialesMezclados, time());
  PZ_3_Puerta& p = *puerta;
  p.pelucheSeleccionado = indiceSeleccionado;
  p.materialesDesordenados = materialesMezclados;
  // Spare materials go on no plush: with 3 plushes and 5 materials the last two shuffled ones
  // appear in the door's light alone.
  for (std::size_t i = 0; i < renderersPeluches.size(); ++i)
    renderersPeluches[i]->setSharedMaterial((*materialesMezclados)[i]);
}
