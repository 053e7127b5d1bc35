#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/interaction/TipoAccion.h"
#include "tests/support/headless_world.h"

namespace engine {
class CharacterController;
class Transform;
}  // namespace engine
class FP_Controller;
class FP_Input;
class IT_Interactivo;
class JG_Vision;
struct Boton;

namespace casa::test {

// Degrees to turn right (positive) and up (positive) to look from `eye` along `towards`.
void lookErrors(const engine::Transform& eye, engine::Vector3 towards, float& yaw, float& pitch);
// The desktop look axes' value that turns by an error in degrees, a part of it per frame.
float lookAxis(float error);

// A shipped level played the way a person plays it: keys, mouse motion, the desktop axes,
// touches and taps go through the engine's input layer, and nothing moves the player's body but
// its controller. The helpers steer by what a player sees (where a thing is), never by setting
// poses; long walks follow the navigation mesh's path, the game's own query.
class LevelPlayer {
 public:
  explicit LevelPlayer(double frameTime = 0.02) : w(frameTime) {}
  ~LevelPlayer();
  LevelPlayer(const LevelPlayer&) = delete;
  LevelPlayer& operator=(const LevelPlayer&) = delete;

  // Saves go to a temporary folder of this player's own, removed with it.
  void useFreshDataFolder();
  // A run-wide game state made before the load, holding `dificultad` as the menu leaves it.
  ES_EstadoJuego& keepDifficulty(ES_EstadoJuego::Dificultad dificultad);

  // Loads the scene, finds the player and lets it land; false (with the log) on failure.
  ::testing::AssertionResult load(const std::string& scene, int landFrames = 25);
  // Finds the player of the scene now loaded (after a load that the game itself started).
  ::testing::AssertionResult attach();

  HeadlessWorld w;
  engine::GameObject* player = nullptr;
  engine::CharacterController* capsule = nullptr;
  FP_Controller* controller = nullptr;
  FP_Input* fpInput = nullptr;
  JG_Vision* vision = nullptr;
  engine::Transform* camera = nullptr;

  engine::World& world() { return w.world(); }
  engine::Input& input() { return engine::Input::of(w.world()); }
  engine::Vector3 position() const;
  float feet() const;
  engine::Vector3 footPoint() const;
  engine::Vector3 facing() const;  // the camera's forward

  template <class T>
  T* find(const std::string& objectName) {
    for (T* c : world().template findObjectsOfType<T>(true))
      if (c->gameObject().name == objectName) return c;
    return nullptr;
  }

  // Steps until the condition holds, at most `seconds`; true when it held.
  bool until(const std::function<bool()>& condition, double seconds);
  // Holds a key for as long as the condition is false, at most `seconds`.
  bool holdUntil(engine::KeyCode key, const std::function<bool()>& condition, double seconds);
  // Holds one look axis until the view ray names `target` (or the time runs out).
  bool lookUntil(const char* axis, float value, const IT_Interactivo* target, double seconds);

  // Moves the mouse until the camera looks at `point` within `tolerance` degrees (the body
  // turns; the head pitches). False if it did not get there within `seconds`.
  bool lookAt(engine::Vector3 point, float tolerance = 1.5f, double seconds = 4.0);
  // Holds W, steering with the mouse, until the body is within `radius` of `point` across the
  // floor. False when it stalls for a second or runs out of `seconds`. `eachFrame` runs after
  // every frame while walking.
  bool walkTo(engine::Vector3 point, float radius = 0.25f, double seconds = 15.0,
              const std::function<void()>& eachFrame = {});

  struct PathWalk {
    double seconds = 20;
    bool partial = false;  // a partial path is walked to its end, the nearest reachable point
    float reach = 0;       // ends this far (across) short of the goal, at arm's length
    bool openDoors = true;
    // Corners by W and the mouse (as `walkTo`), in place of the desktop axes.
    bool byKeys = false;
    float radius = 0.3f;  // of the last corner, with `byKeys`
    // Ends the walk (false) in the frame it turns true.
    std::function<bool()> stopWhen;
  };
  // Runs before each frame of a path walk or an approach; true when it took the player
  // elsewhere (away from the enemy), and the walk plans again from where the player stands.
  std::function<bool()> interrupt;
  // False: paths are planned without the player's own navigation obstacle, whose carve round
  // the feet could cut the start off the mesh (it stays on for everyone else).
  bool planAroundOwnObstacle = true;
  // Walks the navigation path from the player's feet to `goal`: round the furniture, the last
  // leg straight to the point, opening closed doors on the way as a player opens them.
  bool walkPath(engine::Vector3 goal, const PathWalk& how);
  bool walkPath(engine::Vector3 goal) { return walkPath(goal, PathWalk{}); }
  // Turns toward `target` and walks up to `distance` (horizontal) from it, until the view ray
  // names it and the view has settled; false when that takes longer than `seconds`. It is
  // approached from `side` (world, horizontal); by default from the -z of its station's frame
  // (the group's child that holds it), the side that the stations face, or straight from the
  // player for a loose item.
  bool approach(const IT_Interactivo& target, float distance = 1.2f, double seconds = 20,
                engine::Vector3 side = engine::Vector3::zero());

  // Holds a key for a number of frames, then lets it go.
  void holdKey(engine::KeyCode key, int frames);
  // Presses and releases a key, then runs frames more so that its effects land.
  void tap(engine::KeyCode key, int frames = 3);
  // A tap on a screen point (finger 1).
  void touch(engine::Vector2 point);
  // A tap with finger 0: down in one frame, up in the next.
  void tapScreen(engine::Vector2 point);
  void interact();  // the interact key
  void drop();      // the drop key
  // Taps the on-screen button of `accion`, its press and its release; false while it is hidden.
  bool tapButton(TipoAccion accion);
  // Holds the on-screen button of `accion` down until `until` holds (at most `seconds`); false
  // while it is hidden.
  bool holdButton(TipoAccion accion, const std::function<bool()>& condition, double seconds);

  // The name of the shown button of `accion`, or "" when none shows.
  std::string shownButton(TipoAccion accion) const;
  IT_Interactivo* held() const;
  IT_Interactivo* inView() const;
  std::string caption();  // the caption line showing now

  // What a stuck play reports: the scene, where the player stands, what it looks at and the
  // last actions taken.
  void note(const std::string& action);
  std::string whereabouts();

 private:
  // One frame of mouse steering towards `point`; returns the angle left, in degrees.
  float steer(engine::Vector3 point, bool pitch);
  void stopAxes();
  // The shown button of `accion` (its image's centre on the screen), or null.
  const ::Boton* shown(TipoAccion accion, engine::Vector2& at) const;
  engine::Vector3 centre(const IT_Interactivo& target) const;
  const engine::Transform& eye() const;

  std::filesystem::path data_;
  std::deque<std::string> actions_;
};

}  // namespace casa::test
