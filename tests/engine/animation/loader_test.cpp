/*
 * Checks that the animator controller and timeline parsers refuse bad input with a useful message,
 * and that the shipped content files parse. The two refusal tests run tables of broken JSON and
 * look for a fragment of the message both in the error string and in the log. The remaining tests
 * cover the default duration, loading through the asset cache's content root, and a walk over the
 * content folders. Paths are built from the CASA_SOURCE_DIR environment variable, so the tests
 * that touch the disk need it set.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/animation/animator_controller.h"
#include "engine/animation/timeline.h"
#include "engine/core/assets.h"
#include "tests/support/log_capture.h"

namespace {

using engine::AnimatorController;
using engine::Timeline;

// Matching a fragment leaves the rest of the wording free to change, while the parts written here
// act as a contract: edit a parser message and the row must follow.
struct BadFile {
  const char* json;
  const char* error;  // a fragment the message must carry, with its place in the file
};

// An unset variable is recorded as a failure, then the current folder is used, because building a
// path from a null pointer is undefined behaviour.
std::filesystem::path sourceDir() {
  const char* dir = std::getenv("CASA_SOURCE_DIR");
  EXPECT_TRUE(dir) << "CASA_SOURCE_DIR is not set";
  return dir ? dir : ".";
}

TEST(AnimationFiles, BadControllersAreRefusedWithTheirPlace) {
  // Where a fragment holds a path, it checks that the parser tracks nesting and index. For keys at
  // times 1 and then 0, the second one is out of order, so the message must say keys[1], not
  // keys[0]. The row with an event at time 2 gives no state length, so it relies on the default
  // length being shorter than that.
  const BadFile cases[] = {
      {R"({"layers": [)", "inline.json: invalid JSON"},
      {R"({"layer": []})", "unknown member 'layer'"},
      {R"({"layers": []})", "at least one layer"},
      {R"({"layers": [{"states": [{"name": "A", "length": 0}]}]})",
       "layers[0].states[0] 'A'.length: must be above 0"},
      {R"({"layers": [{"states": [{"name": "A", "length": "long"}]}]})", "expected a number"},
      {R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})", "duplicate state name"},
      {R"({"parameters": [{"name": "P", "type": "double"}], "layers": [{"states": [{"name": "A"}]}]})",
       "unknown parameter type 'double'"},
      {R"({"layers": [{"states": [{"name": "A"}],
           "transitions": [{"from": "A", "to": "B", "exitTime": 1}]}]})",
       "transitions[0].to: unknown state 'B'"},
      {R"({"layers": [{"states": [{"name": "A"}],
           "transitions": [{"from": "*", "to": "A", "conditions": [{"parameter": "Go"}]}]}]})",
       "unknown parameter 'Go'"},
      {R"({"parameters": [{"name": "F", "type": "float"}], "layers": [{"states": [{"name": "A"}],
           "transitions": [{"from": "*", "to": "A", "conditions": [{"parameter": "F", "mode": "if"}]}]}]})",
       "mode does not fit parameter 'F'"},
      {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]}]})",
       "needs conditions or an exit time"},
      {R"({"layers": [{"states": [{"name": "A", "clip": [{"property": "localScale", "keys": [
           {"time": 1, "value": [1, 1, 1]}, {"time": 0, "value": [0, 0, 0]}]}]}]}]})",
       "keys[1]: keys must be in time order"},
      {R"({"layers": [{"states": [{"name": "A", "clip": [{"property": "localPosition",
           "keys": [{"time": 0, "value": [1, 2]}]}]}]}]})",
       "expected [x, y, z]"},
      {R"({"layers": [{"states": [{"name": "A", "events": [{"time": 2, "operation": "X"}]}]}]})",
       "events[0].time: must lie within the state"},
  };
  for (const auto& c : cases) {
    // A new capture for each row, so a message logged for an earlier row cannot satisfy this one.
    casa::test::LogCapture log;
    std::string error;
    EXPECT_FALSE(AnimatorController::parse(c.json, "inline.json", error)) << c.json;
    EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error;
    // The parser has to report twice: to the caller through the error string and to the log, since
    // a caller may drop the string.
    EXPECT_TRUE(log.contains(engine::LogLevel::error, c.error));
  }
}

TEST(AnimationFiles, BadTimelinesAreRefusedWithTheirPlace) {
  // An activation clip must state its end, while an audio clip may leave it out, as the duration
  // test relies on. Event times are bounded on both sides, and members are checked against the
  // track type, which is why an event track with clips and an audio clip with a volume are both
  // refused.
  const BadFile cases[] = {
      {R"({"wrapMode": "bounce"})", "inline.json: wrapMode: unknown wrap mode 'bounce'"},
      {R"({"tracks": [{"name": "V", "type": "video"}]})", "unknown track type 'video'"},
      {R"({"tracks": [{"name": "L", "type": "activation", "clips": [{"start": 1}]}]})",
       "tracks[0] 'L'.clips[0]: missing 'end'"},
      {R"({"tracks": [{"name": "L", "type": "activation", "clips": [{"start": 2, "end": 1}]}]})",
       "is before 'start'"},
      {R"({"tracks": [{"name": "E", "type": "event", "events": [{"time": -1, "operation": "X"}]}]})",
       "events[0].time: must lie in 0..1e6 seconds"},
      {R"({"tracks": [{"name": "E", "type": "event", "clips": []}]})",
       "an event track has 'events'"},
      {R"({"tracks": [{"name": "E", "type": "event", "events": [{"time": 1}]}]})",
       "missing 'operation'"},
      {R"({"tracks": [{"name": "A", "type": "animation", "clips": [{"start": 1}]}]})",
       "missing 'state'"},
      {R"({"tracks": [{"name": "A", "type": "audio", "clips": [{"start": 1, "clip": "a.wav",
           "volume": 2}]}]})",
       "unknown member 'volume'"},
  };
  for (const auto& c : cases) {
    casa::test::LogCapture log;
    std::string error;
    EXPECT_FALSE(Timeline::parse(c.json, "inline.json", error)) << c.json;
    EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error;
    EXPECT_TRUE(log.contains(engine::LogLevel::error, c.error));
  }
}

// With no duration given, the latest time in any track sets it: the audio clip starts at 2 and the
// event is at 7.5, so the result is 7.5. That value must be known before the open clip can be
// given its end.
TEST(AnimationFiles, TimelineDurationDefaultsToItsLastEntry) {
  std::string error;
  auto t = Timeline::parse(R"({"tracks": [
      {"name": "S", "type": "audio", "clips": [{"start": 2, "clip": "a.wav"}]},
      {"name": "E", "type": "event", "events": [{"time": 7.5, "operation": "X"}]}]})",
                           "inline.json", error);
  ASSERT_TRUE(t) << error;
  EXPECT_DOUBLE_EQ(t->duration, 7.5);
  EXPECT_DOUBLE_EQ(t->tracks[0].clips[0].end, 7.5) << "an open-ended clip runs to the end";
}

TEST(AnimationFiles, AssetLoaderNamesTheMissingFile) {
  // The content root is a setting shared by the whole program, and asset paths below are relative
  // to it.
  engine::Assets::setContentRoot(sourceDir() / "tests/engine/animation/data");
  casa::test::LogCapture log;
  std::string error;
  EXPECT_FALSE(engine::Assets::load<AnimatorController>("absent.json", error));
  EXPECT_NE(error.find("absent.json"), std::string::npos) << error;
  EXPECT_TRUE(log.contains(engine::LogLevel::error, "absent.json"));
  // A path that climbs out of the content root must not yield an asset.
  EXPECT_FALSE(engine::Assets::load<Timeline>("../door.json", error));
}

// Uses full paths with loadFile, so it depends neither on the content root set above nor on cached
// assets.
TEST(AnimationFiles, EveryContentFileLoads) {
  int files = 0;
  for (const char* folder : {"content/animators", "content/timelines"}) {
    for (const auto& entry : std::filesystem::directory_iterator(sourceDir() / folder)) {
      // Other files may lie beside the JSON and are passed over. Subfolders are not entered, as
      // this iterator does not recurse.
      if (entry.path().extension() != ".json") continue;
      std::string error;
      const bool animators = std::string(folder).ends_with("animators");
      // Each branch is compared with nullptr so that both give a bool, although the two loaders
      // return different types.
      const bool ok = animators ? AnimatorController::loadFile(entry.path(), error) != nullptr
                                : Timeline::loadFile(entry.path(), error) != nullptr;
      // Not fatal, so one run lists all the files that fail to load.
      EXPECT_TRUE(ok) << error;
      ++files;
    }
  }
  // Guards against a pass in which the loop found nothing to check; the count is taken over both
  // folders together.
  EXPECT_GT(files, 0);
}

}  // namespace
