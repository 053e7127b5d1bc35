// Feeds arbitrary text to the scene reader and builds whatever it accepts.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_event.h"
#include "engine/core/world.h"
#include "engine/scene/scene_data.h"

namespace {

// The integers behind these names, 0 and 1, must stay equal to the pairs in the EnumNames
// specialisation below, which is what the reader sees.
enum class Side { left, right };

struct Knot {
  CASA_RECORD(Knot)
 public:
  float weight = 0;
  std::vector<engine::Vector3> points;
};

// A field of every kind, so the fuzzer reaches every value reader whatever modules are linked.
class Probe : public engine::Behaviour {
  CASA_TYPE(Probe, engine::Behaviour)
 public:
  bool b = false;
  int i = 0;
  double d = 0;
  std::string s;
  Side side = Side::left;
  engine::Vector2 v2;
  engine::Vector4 v4;
  engine::Quaternion q;
  engine::Color c;
  // An array of records that each hold a list, so a single field nests three kinds of reader.
  std::array<Knot, 2> knots;
  // std::vector<bool> packs its elements, so they have no addresses and must be read and written
  // by value.
  std::vector<bool> bits;
  engine::Ref<engine::GameObject> object;
  engine::Ref<Probe> other;
  engine::Ref<engine::Object> any;
  engine::SceneEvent event;
  void hit(int n) { i += n; }
};

}  // namespace

template <>
struct engine::EnumNames<Side> {
  static std::vector<std::pair<std::string, int>> get() { return {{"left", 0}, {"right", 1}}; }
};

CASA_REFLECT(Knot, "fuzz.Knot") { t.field("weight", &Knot::weight).field("points", &Knot::points); }

CASA_REFLECT(Probe, "fuzz.Probe") {
  t.field("b", &Probe::b).field("i", &Probe::i).field("d", &Probe::d).field("s", &Probe::s);
  t.field("side", &Probe::side).field("v2", &Probe::v2).field("v4", &Probe::v4);
  t.field("q", &Probe::q).field("c", &Probe::c).field("knots", &Probe::knots);
  t.field("bits", &Probe::bits).field("object", &Probe::object).field("other", &Probe::other);
  t.field("any", &Probe::any).field("event", &Probe::event);
  t.op("Hit", &Probe::hit);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Set up on the first input only, since a function static is initialised once per process; the
  // comma expression gives it a value to hold.
  static const bool quiet = (engine::Log::setConsoleEnabled(false), true);
  (void)quiet;
  // The view borrows the fuzzer's buffer, which has no terminating null, so the length must travel
  // with it.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Each input gets its own world, so objects built from one input can't affect the next.
  engine::World world;
  std::string error;
  auto scene = engine::SceneData::parse(text, "fuzz.json", world.layers(), error);
  // A rejected scene is a normal outcome, not a finding. The null test comes first because
  // activate is called through scene.
  if (!scene || !scene->activate(world, "fuzz", error)) return 0;
  // Bound calls run against whatever the file wired up.
  for (auto* probe : world.findObjectsOfType<Probe>(true)) probe->event.invoke(1);
  return 0;
}
