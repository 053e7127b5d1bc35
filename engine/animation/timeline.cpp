/*
 * Reads timeline JSON into a Timeline, from the root through tracks down to clips and events.
 * Every level refuses unknown members and throws on bad data, so callers of parse get a complete
 * timeline or null. A clip without an end carries -1 until all tracks are read, because the
 * default duration depends on them; readTimeline then fills it in. After loading, clips and events
 * are in ascending time order and no clip ends before it starts.
 */
#include "engine/animation/timeline.h"

#include <algorithm>

#include "engine/animation/detail/json_reader.h"

namespace engine {
namespace {

using animation_detail::array;
using animation_detail::element;
using animation_detail::fail;
using animation_detail::Json;
using animation_detail::member;
using animation_detail::number;

// Used in log messages only; the loader is registered under Timeline::assetKind().
constexpr const char* fileKind = "timeline";
constexpr double maxSeconds = 1e6;

// Narrows the range that number allows to 0..maxSeconds, both ends included. The fallback passes
// through the same check.
double seconds(const Json& j, const char* key, double fallback, std::string_view where) {
  const double s = number(j, key, fallback, where);
  if (s < 0 || s > maxSeconds) fail(member(where, key), "must lie in 0..1e6 seconds");
  return s;
}

TimelineTrackType trackType(const std::string& name, std::string_view where) {
  if (name == "activation") return TimelineTrackType::activation;
  if (name == "animation") return TimelineTrackType::animation;
  if (name == "audio") return TimelineTrackType::audio;
  if (name == "event") return TimelineTrackType::event;
  fail(where, "unknown track type '" + name + "' (activation, animation, audio or event)");
}

// asAuthored is refused here, since it has meaning only on a player.
TimelineWrap wrapMode(const std::string& name, std::string_view where) {
  if (name == "none") return TimelineWrap::none;
  if (name == "hold") return TimelineWrap::hold;
  if (name == "loop") return TimelineWrap::loop;
  fail(where, "unknown wrap mode '" + name + "' (none, hold or loop)");
}

// Each type accepts only its own keys, so "clip" on an animation track is an error. onlyKeys also
// makes sure that `j` is an object before the shared part below reads it.
TimelineClip readClip(const Json& j, TimelineTrackType type, std::string_view where) {
  TimelineClip c;
  switch (type) {
    case TimelineTrackType::activation:
      animation_detail::onlyKeys(j, {"start", "end"}, where);
      break;
    case TimelineTrackType::animation:
      animation_detail::onlyKeys(
          j, {"start", "end", "state", "layer", "crossFade", "normalizedTime"}, where);
      c.state = animation_detail::requiredText(j, "state", where);
      c.layer = animation_detail::integer(j, "layer", -1, where);
      c.crossFade = static_cast<float>(seconds(j, "crossFade", 0, where));
      // Not a time in seconds, but held to the same 0..1e6 range.
      c.normalizedTime = static_cast<float>(seconds(j, "normalizedTime", 0, where));
      break;
    case TimelineTrackType::audio:
      animation_detail::onlyKeys(j, {"start", "end", "clip"}, where);
      c.audioClip = animation_detail::requiredText(j, "clip", where);
      break;
    // readTrack sends the entries of event tracks to readEvent instead.
    case TimelineTrackType::event:
      break;
  }
  c.start = seconds(j, "start", 0, where);
  const bool needsEnd = type == TimelineTrackType::activation;
  if (needsEnd && !j.contains("end")) fail(where, "missing 'end'");
  // -1 marks an open end. It cannot clash with an authored value, because seconds refuses negative
  // numbers.
  c.end = j.contains("end") ? seconds(j, "end", 0, where) : -1.0;
  // An end equal to the start is accepted and gives a clip of no length.
  if (j.contains("end") && c.end < c.start) fail(member(where, "end"), "is before 'start'");
  return c;
}

TimelineEvent readEvent(const Json& j, std::string_view where) {
  animation_detail::onlyKeys(j, {"time", "operation", "argument"}, where);
  TimelineEvent e;
  e.time = seconds(j, "time", 0, where);
  e.operation = animation_detail::requiredText(j, "operation", where);
  e.argument = animation_detail::argument(j, "argument", where);
  return e;
}

TimelineTrack readTrack(const Json& j, std::string_view where) {
  animation_detail::onlyKeys(j, {"name", "type", "clips", "events"}, where);
  TimelineTrack t;
  t.name = animation_detail::requiredText(j, "name", where);
  t.type = trackType(animation_detail::requiredText(j, "type", where), member(where, "type"));
  const bool events = t.type == TimelineTrackType::event;
  // onlyKeys lets both lists through, so the one that does not fit the track type is refused here,
  // even when it is empty.
  if (j.contains(events ? "clips" : "events"))
    fail(where,
         events ? "an event track has 'events', not 'clips'" : "only event tracks have 'events'");
  if (const Json* entries = array(j, events ? "events" : "clips", where)) {
    for (std::size_t i = 0; i < entries->size(); ++i) {
      const std::string at = element(where, events ? "events" : "clips", i);
      if (events) {
        t.events.push_back(readEvent((*entries)[i], at));
      } else {
        t.clips.push_back(readClip((*entries)[i], t.type, at));
      }
    }
  }
  // Stable, so clips with the same start keep their order in the file. Sorting waits until all
  // entries are read, which keeps the index in an error message equal to the position in the file.
  std::stable_sort(t.clips.begin(), t.clips.end(),
                   [](const auto& a, const auto& b) { return a.start < b.start; });
  std::stable_sort(t.events.begin(), t.events.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  return t;
}

// An open-ended clip counts by its start: start 4 with end -1 gives 4. An empty track gives 0.
double lastTime(const TimelineTrack& t) {
  double last = 0;
  for (const auto& c : t.clips) last = std::max({last, c.start, c.end});
  for (const auto& e : t.events) last = std::max(last, e.time);
  return last;
}

void readTimeline(const Json& root, Timeline& timeline, std::string_view where) {
  animation_detail::onlyKeys(root, {"duration", "wrapMode", "tracks"}, where);
  timeline.wrapMode =
      wrapMode(animation_detail::text(root, "wrapMode", "none", where), member(where, "wrapMode"));
  double end = 0;
  if (const Json* tracks = array(root, "tracks", where)) {
    for (std::size_t i = 0; i < tracks->size(); ++i) {
      const Json& t = (*tracks)[i];
      // Read ahead only to label error messages; readTrack does the real check. The is_object test
      // is needed because value() throws on anything else.
      const std::string name = t.is_object() ? t.value("name", std::string()) : std::string();
      timeline.tracks.push_back(readTrack(t, element(where, "tracks", i, name)));
      end = std::max(end, lastTime(timeline.tracks.back()));
    }
  }
  // An authored duration wins even when it is shorter than the content. With a clip ending at 5
  // and an event at 7 the default is 7. If the file says 4, an open clip starting at 1 ends at 4,
  // and one starting at 6 ends at 6, not before its start.
  timeline.duration = seconds(root, "duration", end, where);
  // Open-ended clips run to the end of the cut-scene.
  for (auto& t : timeline.tracks)
    for (auto& c : t.clips)
      if (c.end < 0) c.end = std::max(c.start, timeline.duration);
}

// Exists for its initialiser, which registers the loader during static initialisation.
[[maybe_unused]] const bool registered = animation_detail::registerFileLoader<Timeline>();

}  // namespace

std::shared_ptr<Timeline> Timeline::parse(std::string_view json, std::string_view where,
                                          std::string& error) {
  return animation_detail::parseAsset<Timeline>(fileKind, json, where, error, readTimeline);
}

// loadAsset passes the text on to parse, with the file path as the place in messages.
std::shared_ptr<Timeline> Timeline::loadFile(const std::filesystem::path& file,
                                             std::string& error) {
  return animation_detail::loadAsset<Timeline>(fileKind, file, error);
}

}  // namespace engine
