#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/reflection.h"
#include "engine/core/value.h"

namespace engine {

// What a cut-scene does at its end. `asAuthored` is only for players: use the timeline's.
CASA_ENUM(TimelineWrap, asAuthored, none, hold, loop)

enum class TimelineTrackType { activation, animation, audio, event };

// A range of a track. Activation: the bound object is active inside [start, end). Animation:
// `state` starts on the bound object's animator at `start`. Audio: `audioClip` (a content
// path) plays from `start` and stops at `end`.
struct TimelineClip {
  double start = 0;
  double end = 0;
  std::string state;
  int layer = -1;
  float crossFade = 0;       // seconds; 0 plays at once
  float normalizedTime = 0;  // where the state starts
  std::string audioClip;
};

struct TimelineEvent {
  double time = 0;
  std::string operation;
  Value argument;
};

struct TimelineTrack {
  std::string name;  // players bind tracks to objects by this name
  TimelineTrackType type = TimelineTrackType::event;
  std::vector<TimelineClip> clips;    // ascending start
  std::vector<TimelineEvent> events;  // ascending time; event tracks only
};

// An authored cut-scene (content/timelines/*.json).
class Timeline : public Asset {
 public:
  static const char* assetKind() { return "Timeline"; }

  double duration = 0;
  TimelineWrap wrapMode = TimelineWrap::none;
  std::vector<TimelineTrack> tracks;

  static std::shared_ptr<Timeline> parse(std::string_view json, std::string_view where,
                                         std::string& error);
  static std::shared_ptr<Timeline> loadFile(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
