#pragma once

#include <string>

namespace engine {
class World;
}

// The scenes the game moves between, and the one way every piece of it asks for a change.
struct ES_Escenas {
  static constexpr const char* menu = "menu";
  static constexpr const char* juego = "casa";
  static constexpr const char* final = "final";

  // Asks the scene's loader (`ES_EscenaCargando`) for the scene. A scene without a loader is
  // a scene data fault: it is logged, naming `quien`, and the scene loads without the panel.
  static void Cargar(engine::World& world, const std::string& escena, const std::string& quien);
};
