#pragma once

#include <string>

#include "engine/core/behaviour.h"

// The button that opens the privacy-policy page in the system's browser.
class UI_Politica_De_Privacidad : public engine::Behaviour {
  CASA_TYPE(UI_Politica_De_Privacidad, engine::Behaviour)

 public:
  std::string urlPoliticaDePrivacidad = "https://casa-juego.example/privacidad";

  void Abrir_Politica_De_Privacidad();
};
