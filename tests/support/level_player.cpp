/*
 * Plays a loaded level by feeding keys, mouse motion, axes and pointers to the input layer and
 * stepping the headless world so that the game reacts. `load` or `attach` must succeed first,
 * since the movement and look helpers use the pointers found there. Long walks plan a path over
 * the navigation mesh, then correct the look and the forward axis frame by frame; `approach` adds
 * a slow final part that ends on a steady view of the target. Helpers release the keys, axes and
 * fingers they held before they return. Actions are noted along the way, and `whereabouts` reports
 * the latest ones when a play gets stuck.
 */
#include "tests/support/level_player.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/io/data_folder.h"
#include "engine/math/mathf.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_path.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/hud/UI_Canvas.h"
#include "game/hud/UI_Observacion.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/interaction/IT_PuertaBase.h"
#include "game/player/FP_Controller.h"
#include "game/player/FP_Input.h"
#include "game/player/JG_Vision.h"

namespace casa::test {

using engine::Vector2;
using engine::Vector3;

namespace {
// Mouse pixels per degree of turn the look asks for (axis sensitivity 0.1, look sensitivity
// 2); steering takes a part of the error each frame so that the look's smoothing cannot
// overshoot.
constexpr float kPixelsPerDegree = 5.0f;
constexpr float kGain = 0.35f;
// With the two factors above, the limit takes effect at errors beyond about 86 degrees.
constexpr float kMaxPixels = 150.0f;
constexpr std::size_t kActionsKept = 12;

// Heading is measured from +z towards +x, so a turn from +z to +x gives 90. The difference is
// wrapped to take the short way round: from 170 to -170 degrees gives -340, which becomes 20.
float signedYaw(Vector3 from, Vector3 to) {
  const float a = std::atan2(from.x, from.z);
  const float b = std::atan2(to.x, to.z);
  float d = (b - a) * engine::mathf::rad2Deg;
  while (d > 180.0f) d -= 360.0f;
  while (d < -180.0f) d += 360.0f;
  return d;
}
// Elevation above the horizontal; the vector needs no unit length, because only the ratio of
// height to floor distance counts.
float pitchOf(Vector3 v) {
  return std::atan2(v.y, std::sqrt(v.x * v.x + v.z * v.z)) * engine::mathf::rad2Deg;
}
Vector3 flat(Vector3 v) { return {v.x, 0, v.z}; }
// Distance over the floor alone, so a target's height above the player does not count against
// arriving.
float across(Vector3 a, Vector3 b) { return flat(a - b).magnitude(); }

// Being set is enough to turn the trace on, whatever value the variable holds.
bool tracing() { return std::getenv("JUGAR_TRAZA") != nullptr; }

// Cuts the end of a polyline back, in 5 cm steps, until it lies `reach` from `goal`.
void shorten(std::vector<Vector3>& points, Vector3 goal, float reach) {
  // At least one point is left, so callers can still index the result. A `reach` of 0 cuts
  // nothing, because no distance is below it.
  while (points.size() > 1 && across(points.back(), goal) < reach) {
    const Vector3 leg = points[points.size() - 2] - points.back();
    // A last leg no longer than one step is dropped whole; stepping along it would carry the end
    // past the corner before it.
    if (leg.magnitude() <= 0.05f) {
      points.pop_back();
      continue;
    }
    points.back() = points.back() + leg.normalized() * 0.05f;
  }
}
}  // namespace

void lookErrors(const engine::Transform& eye, Vector3 towards, float& yaw, float& pitch) {
  const Vector3 forward = eye.forward();
  // Both directions are flattened first, so that looking up or down does not leak into the turn.
  yaw = Vector3::signedAngle(flat(forward), flat(towards), Vector3::up());
  const float wanted = std::atan2(towards.y, flat(towards).magnitude()) * engine::mathf::rad2Deg;
  // Rounding can leave a unit vector's y slightly beyond 1, where asin would give NaN.
  const float now = std::asin(std::clamp(forward.y, -1.0f, 1.0f)) * engine::mathf::rad2Deg;
  pitch = wanted - now;
}

// Proportional steering: an error of 10 degrees gives 1.2, and from about 33 degrees on the value
// stays at 4, keeping its sign.
float lookAxis(float error) { return std::clamp(error * 0.12f, -4.0f, 4.0f); }

LevelPlayer::~LevelPlayer() {
  // An empty path means that `useFreshDataFolder` was not called, so there is no override to undo
  // and no folder to remove.
  if (data_.empty()) return;
  engine::DataFolder::setOverride({});
  std::error_code ignored;
  // The overload with an error code reports a failed removal through it, which keeps a file system
  // error from being thrown out of the destructor.
  std::filesystem::remove_all(data_, ignored);
}

// Call it once per player, because `data_` remembers a single folder for the destructor. The
// process id keeps test processes running side by side apart, and the serial keeps players within
// one process apart.
void LevelPlayer::useFreshDataFolder() {
  static int serial = 0;
  data_ = std::filesystem::temp_directory_path() /
          ("casa_play_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
  std::filesystem::create_directories(data_);
  engine::DataFolder::setOverride(data_.string());
}

ES_EstadoJuego& LevelPlayer::keepDifficulty(ES_EstadoJuego::Dificultad dificultad) {
  auto& estado = w.add<ES_EstadoJuego>("Estado Juego");
  estado.AsignarDificultad(dificultad);
  return estado;
}

::testing::AssertionResult LevelPlayer::load(const std::string& scene, int landFrames) {
  if (!engine::SceneManager::of(w.world()).loadScene(scene))
    return ::testing::AssertionFailure() << "scene " << scene << " did not load\n"
                                         << w.log().dump();
  // The pointers must be found before the landing frames run, and a failure is passed on with its
  // own message.
  auto found = attach();
  if (!found) return found;
  w.step(landFrames);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult LevelPlayer::attach() {
  const std::string scene = world().activeScene().name;
  controller = w.world().findObjectOfType<FP_Controller>();
  player = nullptr;
  if (!controller) return ::testing::AssertionFailure() << scene << " has no FP_Controller";
  player = &controller->gameObject();
  capsule = player->getComponent<engine::CharacterController>();
  fpInput = player->getComponent<FP_Input>();
  vision = w.world().findObjectOfType<JG_Vision>();
  engine::Camera* main = engine::Camera::main(w.world());
  camera = main ? &main->transform() : nullptr;
  if (!capsule || !fpInput || !camera)
    return ::testing::AssertionFailure()
           << scene << ": the player lacks a capsule, input or camera";
  return ::testing::AssertionSuccess();
}

Vector3 LevelPlayer::position() const { return player->transform().position(); }

// Height of the capsule's bottom: with the body at y 1, a centre offset of 0 and a height of 1.8,
// it is 0.1.
float LevelPlayer::feet() const {
  return position().y + capsule->center.y - capsule->height * 0.5f;
}

Vector3 LevelPlayer::footPoint() const {
  const Vector3 p = position();
  return {p.x, feet(), p.z};
}

Vector3 LevelPlayer::facing() const { return camera->forward(); }

const engine::Transform& LevelPlayer::eye() const { return vision ? vision->transform() : *camera; }

// Tests before each step, so a condition that already holds costs no frame, and once more after
// the last step. With `seconds` at 0 it is a single test.
bool LevelPlayer::until(const std::function<bool()>& condition, double seconds) {
  for (double t = 0; t < seconds; t += w.frameTime()) {
    if (condition()) return true;
    w.step();
  }
  return condition();
}

bool LevelPlayer::holdUntil(engine::KeyCode key, const std::function<bool()>& condition,
                            double seconds) {
  input().keyDown(key);
  const bool ok = until(condition, seconds);
  input().keyUp(key);
  // Gives the game a frame in which the key is up; `ok` was settled before that frame.
  w.step();
  return ok;
}

// A null `target` waits until nothing is in view.
bool LevelPlayer::lookUntil(const char* axis, float value, const IT_Interactivo* target,
                            double seconds) {
  input().setAxis(axis, value);
  const bool ok = until([&] { return inView() == target; }, seconds);
  input().clearAxis(axis);
  w.step();
  return ok;
}

float LevelPlayer::steer(Vector3 point, bool pitch) {
  const Vector3 to = point - camera->position();
  const Vector3 f = facing();
  const float yaw = signedYaw(f, to);
  const float up = pitch ? pitchOf(to) - pitchOf(f) : 0.0f;
  const auto pixels = [](float degrees) {
    return std::clamp(degrees * kPixelsPerDegree * kGain, -kMaxPixels, kMaxPixels);
  };
  input().mouseMotion({pixels(yaw), pixels(up)});
  w.step();
  return std::max(std::fabs(yaw), std::fabs(up));
}

bool LevelPlayer::lookAt(Vector3 point, float tolerance, double seconds) {
  const int frames = static_cast<int>(seconds / w.frameTime());
  int settled = 0;
  for (int i = 0; i < frames; ++i) {
    // One frame outside the tolerance starts the count again.
    settled = steer(point, true) < tolerance ? settled + 1 : 0;
    if (settled >= 10) return true;  // held still, not swinging through
  }
  return false;
}

bool LevelPlayer::walkTo(Vector3 point, float radius, double seconds,
                         const std::function<void()>& eachFrame) {
  const auto left = [&] { return across(point, position()); };
  const int frames = static_cast<int>(seconds / w.frameTime());
  // The number of frames in one second, 50 at a frame time of 0.02; it limits both the turn at the
  // start and a stall.
  const int second = static_cast<int>(1.0 / w.frameTime());
  float best = left();
  int sinceProgress = 0;
  bool arrived = false;
  // Face it first, so that the walk does not curve round walls.
  for (int i = 0; i < second && std::fabs(signedYaw(facing(), point - position())) > 3.0f; ++i)
    steer({point.x, camera->position().y, point.z}, true);
  input().keyDown(engine::KeyCode::w);
  for (int i = 0; i < frames; ++i) {
    // Aiming at the camera's own height keeps the view level whatever y the caller passed.
    steer({point.x, camera->position().y, point.z}, true);
    if (eachFrame) eachFrame();
    const float now = left();
    if (now <= radius) {
      arrived = true;
      break;
    }
    // Only a gain of more than 1 cm on the best distance counts as progress, so jitter against a
    // wall cannot hide a stall.
    if (now < best - 0.01f) {
      best = now;
      sinceProgress = 0;
    } else if (++sinceProgress > second) {
      break;
    }
  }
  input().keyUp(engine::KeyCode::w);
  w.step(20);  // eases to a stop
  // The body moves on a little after the key is let go, and a stall may happen close by, so twice
  // the radius still counts as there.
  return arrived || left() <= radius * 2.0f;
}

// An axis keeps its value until cleared, so a walk that returned without this would leave the
// player moving or turning.
void LevelPlayer::stopAxes() {
  for (const char* axis : {"Vertical", "Horizontal", "Mouse X", "Mouse Y"}) input().clearAxis(axis);
}

bool LevelPlayer::walkPath(Vector3 goal, const PathWalk& how) {
  engine::NavMeshPath path;
  auto* own = planAroundOwnObstacle ? nullptr : player->getComponent<engine::NavMeshObstacle>();
  const bool carving = own && own->enabled();
  // Switched off just for the query and restored before any frame runs, and only if it was on, so
  // an obstacle that the game had disabled stays disabled.
  if (carving) own->setEnabled(false);
  const bool planned = engine::NavMesh::calculatePath(world(), footPoint(), goal, path);
  if (carving) own->setEnabled(true);
  std::ostringstream planNote;
  planNote << "walk to (" << goal.x << ", " << goal.y << ", " << goal.z << "), path "
           << static_cast<int>(path.status) << " with " << path.corners.size() << " corners";
  note(planNote.str());
  if (tracing()) {
    std::fprintf(stderr, "path %d:", static_cast<int>(path.status));
    for (const Vector3& c : path.corners) std::fprintf(stderr, " (%.2f,%.2f,%.2f)", c.x, c.y, c.z);
    std::fprintf(stderr, "\n");
  }
  if (how.byKeys) {
    if (!planned) return false;
    if (path.status != engine::NavMeshPathStatus::complete && !how.partial) return false;
    shorten(path.corners, goal, how.reach);
    // Corner 0 is the start under the player's feet and is skipped. Each further corner gets
    // `walkTo`'s default time limit, and the first one missed ends the walk.
    for (std::size_t i = 1; i < path.corners.size(); ++i)
      if (!walkTo({path.corners[i].x, 0, path.corners[i].z}, how.radius)) return false;
    return true;
  }
  const double end = w.gameTime() + how.seconds;
  std::vector<Vector3> legs;
  if (planned && path.corners.size() > 1) legs.assign(path.corners.begin() + 1, path.corners.end());
  // The goal is added even when planning failed or fell short, so the walk then heads straight for
  // it and `legs` is never empty.
  legs.push_back(goal);
  shorten(legs, goal, how.reach);
  std::size_t next = 0;
  while (w.gameTime() < end) {
    // Starts over with a new plan and the full time, since the old corners no longer fit the place
    // where the player stands.
    if (interrupt && interrupt()) return walkPath(goal, how);
    if (how.stopWhen && how.stopWhen()) {
      stopAxes();
      return false;
    }
    const Vector3 towards = flat(legs[next] - position());
    // Corners are passed more closely than the end, 0.15 against 0.3, because cutting one could
    // run the body into what the path goes round.
    if (towards.magnitude() < (next + 1 < legs.size() ? 0.15f : 0.3f)) {
      if (++next < legs.size()) continue;
      stopAxes();
      w.step(10);
      return true;
    }
    // A jammed door in view to the side stays shut, and the path does not lead through it.
    if (const auto* door = dynamic_cast<const IT_PuertaBase*>(inView());
        how.openDoors && door && !door->_abierta && !door->bloqueada) {
      stopAxes();
      note("opens " + door->gameObject().name);
      interact();
      // Waits for the door to swing before walking on. If it is still shut and in view afterwards,
      // the next pass tries again until the time runs out.
      w.stepSeconds(1.5);
      continue;
    }
    float yaw = 0;
    float pitch = 0;
    // `towards` is flat, so the wanted pitch is 0 and the view levels out during the walk.
    lookErrors(eye(), towards, yaw, pitch);
    if (tracing() && w.world().time().frameCount % 20 == 0)
      std::fprintf(stderr, "walk t=%.2f pos=(%.2f,%.2f) to=(%.2f,%.2f) yaw=%.1f\n", w.gameTime(),
                   position().x, position().z, legs[next].x, legs[next].z, yaw);
    input().setAxis("Mouse X", lookAxis(yaw));
    input().setAxis("Mouse Y", lookAxis(pitch));
    // Moves forward only when roughly facing the leg; with a larger error it turns on the spot
    // instead of walking off the path.
    input().setAxis("Vertical", std::abs(yaw) < 25 ? 1.0f : 0.0f);
    w.step();
  }
  stopAxes();
  note("walk timed out");
  return false;
}

// The collider's middle is preferred to the transform's position, which may lie at an edge or the
// base of the object.
Vector3 LevelPlayer::centre(const IT_Interactivo& target) const {
  if (const auto* c = target.getComponent<engine::Collider>(); c && c->enabled())
    return c->bounds().center;
  return target.transform().position();
}

bool LevelPlayer::approach(const IT_Interactivo& target, float distance, double seconds,
                           Vector3 side) {
  note("goes to " + target.gameObject().name);
  // Kept as passed in, so that a restart after an interruption works out the default side again
  // from the player's new position.
  const Vector3 asked = side;
  double end = w.gameTime() + seconds;
  // First to the spot in front of it.
  if (side == Vector3::zero()) {
    // The station's frame: the ancestor just below the group.
    const engine::Transform* group = target.transform().parent();
    while (group && group->parent() && group->parent()->parent()) group = group->parent();
    // Something loose (a dropped item) is walked up to from where the player stands.
    side = group ? group->forward() * -1.0f : position() - centre(target);
  }
  const Vector3 front = centre(target) + flat(side).normalized() * distance;
  // A walk that ends stuck short of the spot (something stands on its last corner) still leaves
  // the last steps to the look-and-step below.
  if (flat(front - position()).magnitude() > 0.5f &&
      !walkPath(front, PathWalk{.seconds = seconds})) {
    if (flat(front - position()).magnitude() > 0.8f) return false;
    // Within 0.8 of the spot the last part gets at least five seconds, even if the walk used up
    // the time.
    end = std::max(end, w.gameTime() + 5);
  }
  int settled = 0;
  while (w.gameTime() < end) {
    if (interrupt && interrupt()) return approach(target, distance, seconds, asked);
    const Vector3 c = centre(target);
    float yaw = 0;
    float pitch = 0;
    lookErrors(eye(), c - eye().position(), yaw, pitch);
    const float away = flat(c - position()).magnitude();
    input().setAxis("Mouse X", lookAxis(yaw));
    input().setAxis("Mouse Y", lookAxis(pitch));
    // Slows down on the way in: the controller eases its speed.
    const float pace = std::clamp((away - distance) * 0.8f, 0.0f, 1.0f);
    // At 0.5 beyond `distance` the pace is 0.4, and from 1.25 beyond it is full. It never goes
    // negative, so a player who is too close does not back away.
    input().setAxis("Vertical", std::abs(yaw) < 25 ? pace : 0.0f);
    const bool ready =
        away <= distance + 0.3f && inView() == &target && std::abs(yaw) < 5 && std::abs(pitch) < 8;
    settled = ready ? settled + 1 : 0;
    if (tracing() && w.world().time().frameCount % 20 == 0)
      std::fprintf(stderr, "t=%.2f pos=(%.2f,%.2f,%.2f) away=%.2f yaw=%.1f pitch=%.1f view=%s\n",
                   w.gameTime(), position().x, position().y, position().z, away, yaw, pitch,
                   inView() ? inView()->gameObject().name.c_str() : "-");
    // Five good frames in a row release the axes; the view is then tested again after the body has
    // come to rest, and losing the target starts the count anew.
    if (settled >= 5) {
      stopAxes();
      w.step(15);
      if (inView() == &target) return true;
      settled = 0;
    }
    w.step();
  }
  stopAxes();
  note("did not reach " + target.gameObject().name);
  return false;
}

void LevelPlayer::holdKey(engine::KeyCode key, int frames) {
  input().keyDown(key);
  w.step(frames);
  input().keyUp(key);
  w.step();
}

void LevelPlayer::tap(engine::KeyCode key, int frames) {
  input().tapKey(key);
  w.step(frames);
}

// Press and release are both given before the first step, unlike `tapScreen`, which runs a frame
// between them.
void LevelPlayer::touch(Vector2 point) {
  input().press(1, point);
  input().release(1);
  w.step(3);
}

void LevelPlayer::tapScreen(Vector2 point) {
  input().press(0, point);
  w.step();
  input().release(0);
  w.step();
}

void LevelPlayer::interact() {
  // Noted before the key is tapped, since the interaction may change what is in view.
  note(std::string("interact") + (inView() ? " with " + inView()->gameObject().name : ""));
  tap(engine::KeyCode::f, 2);
}

void LevelPlayer::drop() {
  note("drop");
  tap(engine::KeyCode::z, 2);
}

// `at` is written only when a button is found. The result points into the canvas's own list, so
// callers read it before they step the world.
const ::Boton* LevelPlayer::shown(TipoAccion accion, Vector2& at) const {
  const UI_Canvas* canvas = UI_Canvas::canvas.get();
  if (!canvas) return nullptr;
  for (const ::Boton& b : canvas->botones) {
    const engine::Image* image = b.boton.get();
    // A hidden button takes no pointer: tapping it would reach what lies below.
    if (b.accion != accion || !image || !image->gameObject().activeInHierarchy() ||
        !image->enabled())
      continue;
    const Vector3 p = image->transform().position();
    at = {p.x, p.y};
    return &b;
  }
  return nullptr;
}

bool LevelPlayer::tapButton(TipoAccion accion) {
  Vector2 at;
  const ::Boton* b = shown(accion, at);
  if (!b) return false;
  note("taps " + b->nombreBoton);
  input().press(0, at);
  w.step();
  input().release(0);
  w.step(2);
  return true;
}

// One frame runs with the finger down before the condition is first tested. True means only that
// the button was shown and pressed, so a caller who needs the condition must test it afterwards.
bool LevelPlayer::holdButton(TipoAccion accion, const std::function<bool()>& condition,
                             double seconds) {
  Vector2 at;
  const ::Boton* b = shown(accion, at);
  if (!b) return false;
  note("holds " + b->nombreBoton);
  input().press(0, at);
  w.step();
  until(condition, seconds);
  input().release(0);
  w.step();
  return true;
}

std::string LevelPlayer::shownButton(TipoAccion accion) const {
  Vector2 at;
  const ::Boton* b = shown(accion, at);
  return b ? b->nombreBoton : std::string();
}

IT_Interactivo* LevelPlayer::held() const {
  const IT_Cartera* cartera = IT_Cartera::cartera.get();
  return cartera ? cartera->ElementoEnCartera() : nullptr;
}

IT_Interactivo* LevelPlayer::inView() const {
  return vision ? vision->ElementoEnVista.get() : nullptr;
}

std::string LevelPlayer::caption() {
  const UI_Observacion* o = world().findObjectOfType<UI_Observacion>();
  const engine::Text* t = o ? o->getComponentInChildren<engine::Text>(true) : nullptr;
  // A disabled text counts as no caption, even if it still holds its last words.
  return t && t->enabled() ? t->text : std::string();
}

void LevelPlayer::note(const std::string& action) {
  std::ostringstream line;
  // Three significant digits, not decimals: 12.345 is written as 12.3 and 123.4 as 123.
  line.precision(3);
  line << "t=" << w.gameTime() << " " << action;
  actions_.push_back(line.str());
  // The oldest entry goes first, which leaves the latest twelve in order.
  if (actions_.size() > kActionsKept) actions_.pop_front();
}

std::string LevelPlayer::whereabouts() {
  std::ostringstream out;
  out << "scene " << world().activeScene().name;
  // Looks the player up afresh instead of using the stored pointers, so the report also works when
  // `attach` failed or the game has changed scene.
  if (const auto* fp = world().findObjectOfType<FP_Controller>()) {
    const Vector3 p = fp->transform().position();
    out << ", player at (" << p.x << ", " << p.y << ", " << p.z << ")";
  }
  const auto* eyes = world().findObjectOfType<JG_Vision>();
  const IT_Interactivo* seen = eyes ? eyes->ElementoEnVista.get() : nullptr;
  out << ", looking at " << (seen ? seen->gameObject().name : std::string("nothing"))
      << ", holding " << (held() ? held()->gameObject().name : std::string("nothing"))
      << "\nlast actions:";
  for (const std::string& a : actions_) out << "\n  " << a;
  return out.str();
}

}  // namespace casa::test
