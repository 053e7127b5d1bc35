#pragma once

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/io/data_folder.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_path.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/hud/UI_Canvas.h"
#include "game/hud/UI_Observacion.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/interaction/IT_PuertaBase.h"
#include "game/player/FP_Controller.h"
#include "game/player/JG_Vision.h"
#include "tests/support/level_player.h"

// The includes above are those the station tests have always had from here.

namespace casa::test {

// The content folder with a stub of the ending scene "final" beside the level `escena`: every
// other folder of the content is linked in.
struct ContenidoConFinal {
  std::filesystem::path raiz;
  std::filesystem::path anterior = engine::Assets::contentRoot();
  explicit ContenidoConFinal(const std::string& escena) {
    namespace fs = std::filesystem;
    raiz = fs::temp_directory_path() / ("casa_final_" + std::to_string(::getpid()));
    fs::remove_all(raiz);
    fs::create_directories(raiz / "scenes");
    for (const auto& entrada : fs::directory_iterator(anterior))
      if (entrada.path().filename() != "scenes")
        fs::create_directory_symlink(fs::absolute(entrada.path()),
                                     raiz / entrada.path().filename());
    fs::create_symlink(fs::absolute(anterior / "scenes" / (escena + ".json")),
                       raiz / "scenes" / (escena + ".json"));
    std::ofstream(raiz / "scenes" / "final.json") << R"({"objects": [{"name": "Final"}]})";
    engine::Assets::setContentRoot(raiz);
  }
  ~ContenidoConFinal() {
    engine::Assets::setContentRoot(anterior);
    std::filesystem::remove_all(raiz);
  }
};

inline void Errores(const engine::Transform& camara, engine::Vector3 hacia, float& guinada,
                    float& cabeceo) {
  lookErrors(camara, hacia, guinada, cabeceo);
}
inline float Eje(float error) { return lookAxis(error); }

// The station tests' names for the shared level player: one frame per 60th of a second, a
// fresh data folder, the desktop axes walking along the navigation mesh.
class JugarNivel : public LevelPlayer {
 public:
  // The difficulty is kept in a run-wide state made before the load, or left without a state
  // (no value) when `dificultad` is empty.
  explicit JugarNivel(std::optional<ES_EstadoJuego::Dificultad> dificultad)
      : LevelPlayer(1.0 / 60.0) {
    useFreshDataFolder();
    if (dificultad) keepDifficulty(*dificultad);
  }

  bool Cargar(const std::string& escena) {
    if (!engine::SceneManager::of(world()).loadScene(escena) || !attach() || !vision) return false;
    // The walks plan on the navigation mesh, which the player's own obstacle would cut around
    // the player's feet, cutting narrow gaps off with it.
    if (auto* obstaculo = controller->getComponent<engine::NavMeshObstacle>())
      obstaculo->setEnabled(false);
    LevelPlayer::w.step(30);  // the player lands
    return true;
  }
  HeadlessWorld& w() { return LevelPlayer::w; }

  template <class T>
  T* Buscar(const std::string& nombreObjeto) {
    return find<T>(nombreObjeto);
  }
  bool IrA(const IT_Interactivo& objetivo, float distancia = 1.2f, double limite = 20,
           engine::Vector3 lado = engine::Vector3::zero()) {
    return approach(objetivo, distancia, limite, lado);
  }
  bool CaminarA(const engine::Vector3& punto, double limite = 20) {
    return walkPath(punto, PathWalk{.seconds = limite});
  }
  void Interactuar() { interact(); }
  void Soltar() { drop(); }
  bool TocarBoton(TipoAccion accion) { return tapButton(accion); }
  std::string Boton(TipoAccion accion) const { return shownButton(accion); }
  IT_Interactivo* EnMano() const { return held(); }
  IT_Interactivo* EnVista() const { return inView(); }
  std::string Leyenda() { return caption(); }
  engine::Vector3 Posicion() const { return position(); }
};

}  // namespace casa::test
