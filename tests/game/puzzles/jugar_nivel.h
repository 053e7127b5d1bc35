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
#include "tests/support/headless_world.h"

class FP_Controller;
class JG_Vision;
class IT_Cartera;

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

// A level scene played as a player plays it: the desktop axes walk and turn the player, the
// interact and drop keys act, the HUD's buttons are tapped. Nothing here moves a body.
class JugarNivel {
 public:
  // Temporary data folder; the difficulty is kept in a run-wide state made before the load,
  // or left without a state (no value) when `dificultad` is empty.
  explicit JugarNivel(std::optional<ES_EstadoJuego::Dificultad> dificultad);
  ~JugarNivel();

  bool Cargar(const std::string& escena);
  HeadlessWorld& w() { return w_; }
  engine::World& world() { return w_.world(); }
  engine::Input& input() { return engine::Input::of(w_.world()); }

  template <class T>
  T* Buscar(const std::string& nombreObjeto) {
    for (T* c : world().template findObjectsOfType<T>(true))
      if (c->gameObject().name == nombreObjeto) return c;
    return nullptr;
  }

  // Turns toward `objetivo` and walks up to `distancia` (horizontal) from it, until the view
  // ray names it and the view has settled; false when that takes longer than `limite` seconds.
  // It is approached from `lado` (world, horizontal); by default from the -z of its station's frame
  // (the group's child that holds it), the side that the stations face, or straight from the player
  // for a loose item.
  bool IrA(const IT_Interactivo& objetivo, float distancia = 1.2f, double limite = 20,
           engine::Vector3 lado = engine::Vector3::zero());
  // Walks to a point on the floor along the navigation mesh, opening closed doors on the way.
  bool CaminarA(const engine::Vector3& punto, double limite = 20);
  void Interactuar();  // the interact key
  void Soltar();       // the drop key
  // Taps the on-screen button of `accion`, its press and its release; false while it is hidden.
  bool TocarBoton(TipoAccion accion);

  // The name of the shown button of `accion`, or "" when none shows.
  std::string Boton(TipoAccion accion) const;
  IT_Interactivo* EnMano() const;
  IT_Interactivo* EnVista() const;
  std::string Leyenda();  // the caption line showing now
  engine::Vector3 Posicion() const;

 private:
  void Detener();
  engine::Vector3 Centro(const IT_Interactivo& objetivo) const;

  std::string datos_;
  HeadlessWorld w_;
  FP_Controller* fp_ = nullptr;
  JG_Vision* vision_ = nullptr;
};

namespace jugar_detalle {

using engine::Vector3;

inline constexpr float gradosPorRadian = 57.29578f;

inline Vector3 Plano(Vector3 v) { return {v.x, 0, v.z}; }

// Degrees to turn right (positive) and up (positive) to look from `camara` along `hacia`.
inline void Errores(const engine::Transform& camara, Vector3 hacia, float& guinada,
                    float& cabeceo) {
  const Vector3 frente = camara.forward();
  guinada = Vector3::signedAngle(Plano(frente), Plano(hacia), Vector3::up());
  const float deseado = std::atan2(hacia.y, Plano(hacia).magnitude()) * gradosPorRadian;
  const float actual = std::asin(std::clamp(frente.y, -1.0f, 1.0f)) * gradosPorRadian;
  cabeceo = deseado - actual;
}

inline float Eje(float error) { return std::clamp(error * 0.12f, -4.0f, 4.0f); }

}  // namespace jugar_detalle

using engine::Vector3;
using jugar_detalle::Eje;
using jugar_detalle::Errores;
using jugar_detalle::Plano;

inline JugarNivel::JugarNivel(std::optional<ES_EstadoJuego::Dificultad> dificultad) {
  static int serie = 0;
  datos_ = (std::filesystem::temp_directory_path() /
            ("casa_jugar_" + std::to_string(::getpid()) + "_" + std::to_string(++serie)))
               .string();
  std::filesystem::create_directories(datos_);
  engine::DataFolder::setOverride(datos_);
  if (dificultad) w_.add<ES_EstadoJuego>("Estado Juego").AsignarDificultad(*dificultad);
}

inline JugarNivel::~JugarNivel() {
  engine::DataFolder::setOverride({});
  std::error_code ignorado;
  std::filesystem::remove_all(datos_, ignorado);
}

inline bool JugarNivel::Cargar(const std::string& escena) {
  if (!engine::SceneManager::of(world()).loadScene(escena)) return false;
  fp_ = world().findObjectOfType<FP_Controller>();
  vision_ = world().findObjectOfType<JG_Vision>();
  if (!fp_ || !vision_) return false;
  // The walks plan on the navigation mesh, which the player's own obstacle would cut around the
  // player's feet, cutting narrow gaps off with it.
  if (auto* obstaculo = fp_->getComponent<engine::NavMeshObstacle>()) obstaculo->setEnabled(false);
  w_.step(30);  // the player lands
  return true;
}

inline Vector3 JugarNivel::Posicion() const { return fp_->transform().position(); }

inline Vector3 JugarNivel::Centro(const IT_Interactivo& objetivo) const {
  if (const auto* c = objetivo.getComponent<engine::Collider>(); c && c->enabled())
    return c->bounds().center;
  return objetivo.transform().position();
}

inline void JugarNivel::Detener() {
  input().clearAxis("Vertical");
  input().clearAxis("Horizontal");
  input().clearAxis("Mouse X");
  input().clearAxis("Mouse Y");
}

inline bool JugarNivel::IrA(const IT_Interactivo& objetivo, float distancia, double limite,
                            Vector3 lado) {
  const double fin = w_.gameTime() + limite;
  // First to the spot in front of it.
  if (lado == Vector3::zero()) {
    // The station's frame: the ancestor just below the group.
    const engine::Transform* grupo = objetivo.transform().parent();
    while (grupo && grupo->parent() && grupo->parent()->parent()) grupo = grupo->parent();
    // Something loose (a dropped item) is walked up to from where the player stands.
    lado = grupo ? grupo->forward() * -1.0f : Posicion() - Centro(objetivo);
  }
  const Vector3 frente = Centro(objetivo) + Plano(lado).normalized() * distancia;
  if (Plano(frente - Posicion()).magnitude() > 0.5f && !CaminarA(frente, limite)) return false;
  int estable = 0;
  while (w_.gameTime() < fin) {
    const Vector3 centro = Centro(objetivo);
    float guinada = 0;
    float cabeceo = 0;
    Errores(vision_->transform(), centro - vision_->transform().position(), guinada, cabeceo);
    const float lejos = Plano(centro - Posicion()).magnitude();
    input().setAxis("Mouse X", Eje(guinada));
    input().setAxis("Mouse Y", Eje(cabeceo));
    // Slows down on the way in: the controller eases its speed.
    const float paso = std::clamp((lejos - distancia) * 0.8f, 0.0f, 1.0f);
    input().setAxis("Vertical", std::abs(guinada) < 25 ? paso : 0.0f);
    const bool listo = lejos <= distancia + 0.3f && EnVista() == &objetivo &&
                       std::abs(guinada) < 5 && std::abs(cabeceo) < 8;
    estable = listo ? estable + 1 : 0;
    if (std::getenv("JUGAR_TRAZA") && w_.world().time().frameCount % 20 == 0)
      std::fprintf(stderr, "t=%.2f pos=(%.2f,%.2f,%.2f) lejos=%.2f gu=%.1f ca=%.1f vista=%s\n",
                   w_.gameTime(), Posicion().x, Posicion().y, Posicion().z, lejos, guinada, cabeceo,
                   EnVista() ? EnVista()->gameObject().name.c_str() : "-");
    if (estable >= 5) {
      Detener();
      w_.step(15);
      if (EnVista() == &objetivo) return true;
      estable = 0;
    }
    w_.step();
  }
  Detener();
  return false;
}

inline bool JugarNivel::CaminarA(const Vector3& punto, double limite) {
  const double fin = w_.gameTime() + limite;
  // Along the navigation mesh's path, round the furniture; the last leg straight to the point.
  std::vector<Vector3> tramos;
  engine::NavMeshPath ruta;
  if (engine::NavMesh::calculatePath(world(), Posicion(), punto, ruta) && ruta.corners.size() > 1)
    tramos.assign(ruta.corners.begin() + 1, ruta.corners.end());
  tramos.push_back(punto);
  if (std::getenv("JUGAR_TRAZA")) {
    std::fprintf(stderr, "ruta %d:", static_cast<int>(ruta.status));
    for (const Vector3& c : ruta.corners) std::fprintf(stderr, " (%.2f,%.2f,%.2f)", c.x, c.y, c.z);
    std::fprintf(stderr, "\n");
  }
  std::size_t siguiente = 0;
  while (w_.gameTime() < fin) {
    const Vector3 hacia = Plano(tramos[siguiente] - Posicion());
    if (hacia.magnitude() < (siguiente + 1 < tramos.size() ? 0.15f : 0.3f)) {
      if (++siguiente < tramos.size()) continue;
      Detener();
      w_.step(10);
      return true;
    }
    // A closed door on the way is opened as a player opens it; a jammed one in view to the
    // side stays shut, and the path does not lead through it.
    if (const auto* puerta = dynamic_cast<const IT_PuertaBase*>(EnVista());
        puerta && !puerta->_abierta && !puerta->bloqueada) {
      Detener();
      Interactuar();
      w_.stepSeconds(1.5);
      continue;
    }
    float guinada = 0;
    float cabeceo = 0;
    Errores(vision_->transform(), hacia, guinada, cabeceo);
    if (std::getenv("JUGAR_TRAZA") && w_.world().time().frameCount % 20 == 0)
      std::fprintf(stderr, "caminar t=%.2f pos=(%.2f,%.2f) a=(%.2f,%.2f) gu=%.1f\n", w_.gameTime(),
                   Posicion().x, Posicion().z, tramos[siguiente].x, tramos[siguiente].z, guinada);
    input().setAxis("Mouse X", Eje(guinada));
    input().setAxis("Mouse Y", Eje(cabeceo));
    input().setAxis("Vertical", std::abs(guinada) < 25 ? 1.0f : 0.0f);
    w_.step();
  }
  Detener();
  return false;
}

inline void JugarNivel::Interactuar() {
  input().tapKey(engine::KeyCode::f);
  w_.step(2);
}

inline void JugarNivel::Soltar() {
  input().tapKey(engine::KeyCode::z);
  w_.step(2);
}

inline bool JugarNivel::TocarBoton(TipoAccion accion) {
  const UI_Canvas* canvas = UI_Canvas::canvas.get();
  if (!canvas) return false;
  for (const ::Boton& b : canvas->botones) {
    engine::Image* imagen = b.boton.get();
    // A hidden button takes no pointer: tapping it would reach what lies below.
    if (b.accion != accion || !imagen || !imagen->gameObject().activeInHierarchy() ||
        !imagen->enabled())
      continue;
    const Vector3 p = imagen->transform().position();
    input().press(0, {p.x, p.y});
    w_.step();
    input().release(0);
    w_.step(2);
    return true;
  }
  return false;
}

inline std::string JugarNivel::Boton(TipoAccion accion) const {
  const UI_Canvas* canvas = UI_Canvas::canvas.get();
  if (!canvas) return {};
  for (const ::Boton& b : canvas->botones) {
    const engine::Image* imagen = b.boton.get();
    if (b.accion == accion && imagen && imagen->gameObject().activeInHierarchy() &&
        imagen->enabled())
      return b.nombreBoton;
  }
  return {};
}

inline IT_Interactivo* JugarNivel::EnMano() const {
  const IT_Cartera* cartera = IT_Cartera::cartera.get();
  return cartera ? cartera->ElementoEnCartera() : nullptr;
}

inline IT_Interactivo* JugarNivel::EnVista() const { return vision_->ElementoEnVista.get(); }

inline std::string JugarNivel::Leyenda() {
  const UI_Observacion* o = world().findObjectOfType<UI_Observacion>();
  const engine::Text* t = o ? o->getComponentInChildren<engine::Text>(true) : nullptr;
  return t && t->enabled() ? t->text : std::string();
}

}  // namespace casa::test
