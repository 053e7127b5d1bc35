/*
 * Carries a scene load through its stages, with at most one stage step per `advance` call. The
 * file's text passes to the parser, and the parsed data waits until activation is allowed. Success
 * and failure both end in `finish`.
 */
#include "engine/scene/scene_load_operation.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/atomic_file.h"
#include "engine/scene/scene_data.h"

namespace engine {

SceneLoadOperation::SceneLoadOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}
SceneLoadOperation::~SceneLoadOperation() = default;

float SceneLoadOperation::progress() const {
  switch (stage_) {
    case Stage::reading:
      return 0.0f;
    case Stage::parsing:
      return 0.3f;
    case Stage::ready:
      return 0.9f;
    case Stage::done:
      return 1.0f;
  }
  return 0.0f;
}

void SceneLoadOperation::advance(World& world) {
  std::string error;
  switch (stage_) {
    case Stage::reading: {
      std::filesystem::path file;
      if (!SceneData::scenePath(sceneName_, file) ||
          !readWholeFile(file, text_, error, SceneData::maxFileBytes))
        return fail("cannot load scene '" + sceneName_ + "': " + error);
      stage_ = Stage::parsing;
      return;
    }
    // Layer names resolve against the world's table as it is in this step, unless the file brings
    // its own.
    case Stage::parsing:
      data_ = SceneData::parse(text_, "scenes/" + sceneName_ + ".json", world.layers(), error);
      text_.clear();
      if (!data_) return fail(error);
      stage_ = Stage::ready;
      return;
    case Stage::ready:
      // Leaves the stage unchanged, so each later call tests the flag again.
      if (!allowSceneActivation) return;
      if (!data_->activate(world, sceneName_, error)) return fail(error);
      data_.reset();
      finish();
      return;
    case Stage::done:
      return;
  }
}

void SceneLoadOperation::fail(std::string error) {
  // Keeps a finished operation's outcome and stops `completed` from firing twice.
  if (stage_ == Stage::done) return;
  failed_ = true;
  error_ = std::move(error);
  Log::error(error_);
  data_.reset();
  finish();
}

void SceneLoadOperation::finish() {
  // Set before the event, so handlers already see the operation as done.
  stage_ = Stage::done;
  completed.invoke(*this);
}

}  // namespace engine
