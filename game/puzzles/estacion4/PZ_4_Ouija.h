#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "game/interaction/IT_Interactivo.h"

class PZ_4_Puerta;
class PZ_4_TrozoOuija;

// The ouija board of station 4: its pieces complete it, then each use makes the planchette
// glide over the three symbols of the code drawn at this load.
class PZ_4_Ouija : public IT_Interactivo {
  CASA_TYPE(PZ_4_Ouija, IT_Interactivo)

 public:
  std::vector<engine::Ref<PZ_4_TrozoOuija>> trozosScript;
  std::vector<engine::Ref<engine::GameObject>> trozosTablero;
  engine::Ref<engine::Transform> visorOuija;
  std::vector<engine::Ref<engine::Transform>> letras_1, letras_2, numeros;
  float tiempoMovimiento = 1;
  float tiempoSobreLetra = 0.5f;
  engine::Ref<PZ_4_Puerta> puerta;

  void Interaccionar(TipoAccion accion, bool seSolto) override;
  void OuijaCompletada() { tableroCompleto = true; }
  bool TableroCompleto() const { return tableroCompleto; }
  int TrozosColocados() const { return trozosColocados; }
  bool Recorriendo() const { return recorriendo; }
  // The spot of code symbol i (0..2), or none when the data could not form a code.
  engine::Transform* Objetivo(int i) const;

 protected:
  void start() override;
  void update() override;

 private:
  void AsignarTrozo();
  void ActivarTrozo(int trozo);
  engine::Routine RecorrerTablero();

  std::vector<engine::Ref<engine::Transform>> letras_1_Mezcladas, letras_2_Mezcladas,
      numeros_Mezclados;
  bool tableroCompleto = false;
  int trozosColocados = 0;
  bool recorriendo = false;
  bool valido = false;
  std::string observacionFaltanTrozos = "Le faltan trozos a la tabla.";
};
