/*
 * Loads a mixer from JSON and works out the gain of its groups. parse() hands the document to
 * Reader, which flattens the group tree into a vector linked by parent indices, then resolves the
 * exposed parameters to indices in it. Setting a parameter changes one group's current dB value,
 * and chainGain() reads those values each time it is called, so a change reaches child groups
 * without any update pass. Successfully parsed mixers are also listed weakly, which lets
 * resetAll() reach them.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/audio/audio_mixer_group.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// A function-local static is built on first use, so it is ready even if called during static
// initialisation. The weak pointers keep no mixer alive.
std::vector<std::weak_ptr<AudioMixer>>& liveMixers() {
  static std::vector<std::weak_ptr<AudioMixer>> mixers;
  return mixers;
}

// Clears out expired entries on each add, so the list does not grow with mixers long gone.
void track(const std::shared_ptr<AudioMixer>& mixer) {
  auto& all = liveMixers();
  std::erase_if(all, [](const auto& m) { return m.expired(); });
  all.push_back(mixer);
}

std::shared_ptr<Asset> loadMixerAsset(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = file.string() + ": cannot read";
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  auto mixer = AudioMixer::parse(text.str(), file.string(), error);
  if (mixer) mixer->name = file.filename().string();
  return mixer;
}

[[maybe_unused]] const bool mixerLoaderRegistered =
    (Assets::registerLoader(AudioMixer::assetKind(), &loadMixerAsset), true);

}  // namespace

// Walks the JSON tree into the flat group list; parents come before their children.
class AudioMixer::Reader {
 public:
  Reader(AudioMixer& mixer, std::string& error) : mixer_(mixer), error_(error) {}

  // Recurses with group() to walk the tree depth first; parent is -1 for the top level.
  bool groups(const Json& list, int parent) {
    if (!list.is_array()) return fail("\"groups\"/\"children\" must be a list");
    for (const Json& g : list)
      if (!group(g, parent)) return false;
    return true;
  }

  // Must run after groups(), because names are resolved against the finished list. Null stands for
  // an absent "exposed" and leaves the mixer without parameters.
  bool exposed(const Json& map) {
    if (map.is_null()) return true;
    if (!map.is_object()) return fail("\"exposed\" must map parameter names to group names");
    for (const auto& [parameter, groupName] : map.items()) {
      if (!groupName.is_string()) return fail("exposed '" + parameter + "' must name a group");
      const int index = find(groupName.get<std::string>());
      if (index < 0)
        return fail("exposed '" + parameter + "' names unknown group '" +
                    groupName.get<std::string>() + "'");
      mixer_.parameters_.push_back({parameter, index});
    }
    return true;
  }

 private:
  // The contains() and type checks come before the reads, since a const lookup needs the key to
  // exist and get() throws on a wrong type.
  bool group(const Json& g, int parent) {
    if (!g.is_object() || !g.contains("name") || !g["name"].is_string())
      return fail("every group needs a \"name\"");
    const std::string name = g["name"].get<std::string>();
    // The search covers the whole mixer, not just siblings, because parameters and findGroup()
    // look groups up by bare name.
    if (find(name) >= 0) return fail("group '" + name + "' appears twice");
    float db = 0;
    if (g.contains("volume")) {
      if (!g["volume"].is_number()) return fail("group '" + name + "': volume must be dB");
      db = std::clamp(g["volume"].get<float>(), minDecibels, maxDecibels);
    }
    // Both dB fields start at the authored value. setFloat() changes only the current one, so the
    // authored one stays available for resets.
    mixer_.groups_.push_back({name, parent, db, db, {}});
    // Children store this index as their parent: with Master at 0, its first child Music sits at 1
    // with parent 0. A reference would not do, as adding children can reallocate the vector.
    const int index = static_cast<int>(mixer_.groups_.size()) - 1;
    return !g.contains("children") || groups(g["children"], index);
  }

  int find(const std::string& name) const {
    for (std::size_t i = 0; i < mixer_.groups_.size(); ++i)
      if (mixer_.groups_[i].name == name) return static_cast<int>(i);
    return -1;
  }

  // Returns false so that callers can report and leave in one statement.
  bool fail(std::string message) {
    error_ = std::move(message);
    return false;
  }

  AudioMixer& mixer_;
  std::string& error_;
};

std::shared_ptr<AudioMixer> AudioMixer::parse(std::string_view json, std::string_view where,
                                              std::string& error) {
  // The flags turn off exceptions, so bad text yields a discarded value, and allow comments in the
  // JSON.
  const Json doc = Json::parse(json, nullptr, false, true);
  auto mixer = std::make_shared<AudioMixer>();
  std::string problem;
  Reader reader(*mixer, problem);
  if (doc.is_discarded() || !doc.is_object()) {
    problem = "not a JSON object";
  } else if (!doc.contains("groups")) {
    problem = "no \"groups\"";
  } else if (reader.groups(doc["groups"], -1) &&
             reader.exposed(doc.contains("exposed") ? doc["exposed"] : Json())) {
    if (mixer->groups_.empty()) problem = "no groups";
  }
  // A Reader failure falls through the chain above with its message already in problem, so this
  // one test catches each kind of error.
  if (!problem.empty()) {
    error = std::string(where) + ": " + problem;
    return nullptr;
  }
  track(mixer);
  return mixer;
}

// The bottom of the range is cut to exact silence, where the formula would give 0.0001. Otherwise
// 20 dB is a factor of 10: -20 gives 0.1, 0 gives 1 and 20 gives 10.
float AudioMixer::decibelsToGain(float decibels) {
  if (decibels <= minDecibels) return 0.0f;
  return std::pow(10.0f, std::min(decibels, maxDecibels) / 20.0f);
}

int AudioMixer::parameterGroup(std::string_view parameter) const {
  for (const auto& p : parameters_)
    if (p.name == parameter) return p.group;
  return -1;
}

bool AudioMixer::setFloat(std::string_view parameter, float decibels) {
  const int group = parameterGroup(parameter);
  // Non-finite values are turned away here because clamp would pass NaN on into the gains.
  if (group < 0 || !std::isfinite(decibels)) {
    Log::warning("audio mixer '" + name + "': cannot set '" + std::string(parameter) + "'" +
                 (group < 0 ? ": no such exposed parameter" : ": value is not finite"));
    return false;
  }
  groups_[static_cast<std::size_t>(group)].db = std::clamp(decibels, minDecibels, maxDecibels);
  return true;
}

bool AudioMixer::getFloat(std::string_view parameter, float& decibels) const {
  const int group = parameterGroup(parameter);
  // The caller's decibels value is left untouched when the name is unknown.
  if (group < 0) return false;
  decibels = groups_[static_cast<std::size_t>(group)].db;
  return true;
}

bool AudioMixer::clearFloat(std::string_view parameter) {
  const int group = parameterGroup(parameter);
  if (group < 0) return false;
  auto& g = groups_[static_cast<std::size_t>(group)];
  g.db = g.authoredDb;
  return true;
}

void AudioMixer::resetToAuthored() {
  for (auto& g : groups_) g.db = g.authoredDb;
}

void AudioMixer::resetAll() {
  for (const auto& weak : liveMixers())
    if (auto mixer = weak.lock()) mixer->resetToAuthored();
}

// Hands out one shared handle per group for as long as somebody holds it. The handle owns the
// mixer, so the mixer keeps it only weakly; a strong pointer both ways would never be freed.
// shared_from_this() needs the mixer to be held by a shared_ptr, as parse() arranges.
std::shared_ptr<AudioMixerGroup> AudioMixer::findGroup(std::string_view groupName) {
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    Group& g = groups_[i];
    if (g.name != groupName) continue;
    if (auto existing = g.handle.lock()) return existing;
    auto made = std::make_shared<AudioMixerGroup>(shared_from_this(), static_cast<int>(i));
    made->name = g.name;
    made->path = path.empty() ? std::string() : path + "#" + g.name;
    g.handle = made;
    return made;
  }
  return nullptr;
}

std::vector<std::string> AudioMixer::groupNames() const {
  std::vector<std::string> out;
  for (const auto& g : groups_) out.push_back(g.name);
  return out;
}

// Walks from the group up to the root, multiplying linear gains: Music at -20 dB under Master at
// -20 dB gives 0.1 * 0.1 = 0.01. One silent parent makes the whole product 0, and an index out of
// range gives 1.
float AudioMixer::chainGain(int group) const {
  float gain = 1.0f;
  for (int i = group; i >= 0 && i < static_cast<int>(groups_.size());
       i = groups_[static_cast<std::size_t>(i)].parent)
    gain *= decibelsToGain(groups_[static_cast<std::size_t>(i)].db);
  return gain;
}

const std::string& AudioMixer::groupName(int group) const {
  // at() throws for a bad index; -1 becomes a huge unsigned value and throws too.
  return groups_.at(static_cast<std::size_t>(group)).name;
}

}  // namespace engine
