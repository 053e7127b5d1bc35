#pragma once

#include <memory>
#include <string>

#include "engine/core/async_operation.h"
#include "engine/core/event.h"

namespace engine {

class SceneData;

// Loading a scene by name over several frames, advanced once per frame by the world: the file
// is read, then parsed and checked (progress 0.3, then 0.9), then activated, replacing the
// loaded scenes; done turns true once the new scene is active. A failure logs an error and
// ends the operation as done and failed; the loaded scenes then stay.
class SceneLoadOperation : public AsyncOperation {
 public:
  explicit SceneLoadOperation(std::string sceneName);
  ~SceneLoadOperation() override;

  // False holds the loaded data at progress 0.9 until it turns true.
  bool allowSceneActivation = true;
  // Fires once, when the operation is done (failed or not).
  Event<SceneLoadOperation&> completed;

  const std::string& sceneName() const { return sceneName_; }
  bool isDone() const override { return stage_ == Stage::done; }
  float progress() const override;
  bool failed() const { return failed_; }
  const std::string& error() const { return error_; }

  void advance(World& world) override;
  void fail(std::string error);

 private:
  enum class Stage { reading, parsing, ready, done };
  void finish();

  std::string sceneName_;
  Stage stage_ = Stage::reading;
  std::string text_;
  std::unique_ptr<SceneData> data_;
  bool failed_ = false;
  std::string error_;
};

}  // namespace engine
