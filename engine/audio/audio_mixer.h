#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"

namespace engine {

class AudioMixerGroup;

// A tree of groups, each with a volume in dB, and exposed parameters that set a group's volume
// by name. Authored values come from a data file (content/audio/mixers/*.mixer.json):
//   {"groups": [{"name": "Master", "volume": 0, "children": [{"name": "Music"}]}],
//    "exposed": {"MusicVolume": "Music"}}
// Group names are unique within a mixer. Volumes are clamped to -80..20 dB; -80 is silence.
class AudioMixer : public Asset, public std::enable_shared_from_this<AudioMixer> {
 public:
  static const char* assetKind() { return "AudioMixer"; }
  static constexpr float minDecibels = -80.0f;
  static constexpr float maxDecibels = 20.0f;

  // Null with `error` set (prefixed by `where`) when the data is malformed.
  static std::shared_ptr<AudioMixer> parse(std::string_view json, std::string_view where,
                                           std::string& error);
  static float decibelsToGain(float decibels);

  // False when no exposed parameter has that name (or the value is not finite).
  bool setFloat(std::string_view parameter, float decibels);
  bool getFloat(std::string_view parameter, float& decibels) const;
  bool clearFloat(std::string_view parameter);  // back to the authored value
  void resetToAuthored();
  // Every mixer still in use; run when a load replaces the loaded scenes.
  static void resetAll();

  std::shared_ptr<AudioMixerGroup> findGroup(std::string_view name);
  std::vector<std::string> groupNames() const;
  // The group's linear gain times its parents'.
  float chainGain(int group) const;
  const std::string& groupName(int group) const;

 private:
  struct Group {
    std::string name;
    int parent = -1;
    float authoredDb = 0;
    float db = 0;
    std::weak_ptr<AudioMixerGroup> handle;
  };
  struct Parameter {
    std::string name;
    int group = 0;
  };
  class Reader;
  int parameterGroup(std::string_view parameter) const;

  std::vector<Group> groups_;
  std::vector<Parameter> parameters_;
};

}  // namespace engine
