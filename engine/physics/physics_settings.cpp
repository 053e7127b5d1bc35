// The "physics" section of a scene's settings: gravity, fixed step, query defaults.
#include <cmath>
#include <string>

#include "engine/core/scene_settings.h"
#include "engine/core/time.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// Bullet's own defaults, which a section that leaves a member out keeps.
struct PhysicsSection {
  CASA_RECORD(PhysicsSection)

 public:
  Vector3 gravity{0.0f, -9.81f, 0.0f};
  double fixedTimestep = Time{}.fixedDeltaTime;
  bool queriesHitTriggers = true;
  int solverIterations = 10;
};

CASA_REFLECT(PhysicsSection, "PhysicsSettings") {
  t.field("gravity", &PhysicsSection::gravity);
  t.field("fixedTimestep", &PhysicsSection::fixedTimestep);
  t.field("queriesHitTriggers", &PhysicsSection::queriesHitTriggers);
  t.field("solverIterations", &PhysicsSection::solverIterations);
}

// Checks all the values before it writes the first one, so a rejected section leaves the world as
// it was.
bool apply(World& world, const PhysicsSection& section, std::string& error) {
  const Vector3& g = section.gravity;
  if (!std::isfinite(g.x) || !std::isfinite(g.y) || !std::isfinite(g.z)) {
    error = "'gravity' should be [x, y, z] of finite numbers";
    return false;
  }
  // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
  if (!(section.fixedTimestep > 0.0 && section.fixedTimestep <= Time::maximumDeltaTime)) {
    error = "'fixedTimestep' should be a number of seconds in (0, 1/3]";
    return false;
  }
  // setSolverIterations would quietly clamp; here 300 is reported as an error instead.
  if (section.solverIterations < 1 || section.solverIterations > 255) {
    error = "'solverIterations' should be an integer in 1..255";
    return false;
  }
  // Creates the physics world if this scene has none yet.
  PhysicsWorld& physics = PhysicsWorld::of(world);
  physics.setGravity(g);
  world.time().fixedDeltaTime = section.fixedTimestep;
  physics.setQueriesHitTriggers(section.queriesHitTriggers);
  physics.setSolverIterations(section.solverIterations);
  return true;
}

// The comma expression registers the section during static initialisation and then yields true.
// The variable exists just to make that call happen.
[[maybe_unused]] const bool registered =
    (SceneSettings::registerSection<PhysicsSection>("physics", &apply), true);

}  // namespace
}  // namespace engine
