#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/save/ES_Datos.h"
#include "game/save/ES_Skin_Contenedor.h"
#include "game/save/ES_Skin_Ganada.h"

class UI_VisualizadorSkins;

// The chest's lottery: a kind with a locked skin at random, then one of its locked skins by the
// catalogue's weights; the skin is unlocked and saved.
class SC_SistemaCofre : public engine::Behaviour {
  CASA_TYPE(SC_SistemaCofre, engine::Behaviour)

 public:
  class EstadoSkinCofre {
   public:
    int index = 0;
    bool valor = false;
    float probabilidad = 0;
  };

  class CategoriaCofre {
   public:
    CategoriaCofre(int index, const ES_Datos::Desbloqueados& desbloqueados);

    int index = 0;
    std::vector<EstadoSkinCofre> skinsEstados;

    std::vector<float> ObtenerProbabilidades() const;
  };

  // Unlocks one locked skin, fills `skin_Informaicion` when given and answers its catalogue
  // record; none when no locked skin has a weight above 0.
  const ES_Skin_Contenedor* GenerarSkin(ES_Skin_Ganada* skin_Informaicion);
  void Actualizar_Datos();
  static bool Esta_Todo_Desbloqueado(const std::vector<EstadoSkinCofre>& lista);

  const std::vector<CategoriaCofre>& Categorias() const { return categorias; }

  void awake() override;
  void start() override;

 private:
  std::vector<CategoriaCofre> categorias;
  engine::Ref<UI_VisualizadorSkins> visualizador;
};
