#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

class EN_Vision;
class IT_DoorAnim;
class IT_Interactivo;
class IT_Puerta;

// The level's enemy. For now only the companion the player's side reaches through it.
class EN_Enemigo : public engine::Behaviour {
  CASA_TYPE(EN_Enemigo, engine::Behaviour)

 public:
  enum class EventoEspecial {
    Nulo = 0,
    VerDron = 1,
    EscucharMuñeco = 2,
    EscucharTelefono = 3,
    RomperTelefono = 4,
    EscucharCrujido = 5,
  };
  struct RuidoOido {
    engine::Vector3 posicion;
    EventoEspecial evento = EventoEspecial::Nulo;
  };

  engine::Ref<EN_Vision> vision;

  // For now a noise is only recorded, in the order heard.
  void Ruido(const engine::Vector3& posicion, EventoEspecial evento);
  const std::vector<RuidoOido>& RuidosOidos() const { return ruidosOidos; }

  // For now a door that touched the enemy is only recorded, in the order told.
  void Informar_AbrirPuerta(IT_Puerta& puerta);
  void Informar_AbrirPuerta(IT_DoorAnim& puerta);
  const std::vector<engine::Ref<IT_Interactivo>>& PuertasInformadas() const {
    return puertasInformadas;
  }

 private:
  std::vector<RuidoOido> ruidosOidos;
  std::vector<engine::Ref<IT_Interactivo>> puertasInformadas;
};

template <>
struct engine::EnumNames<EN_Enemigo::EventoEspecial> {
  static std::vector<std::pair<std::string, int>> get() {
    return {{"Nulo", 0},           {"VerDron", 1},
            {"EscucharMuñeco", 2}, {"EscucharTelefono", 3},
            {"RomperTelefono", 4}, {"EscucharCrujido", 5}};
  }
};
