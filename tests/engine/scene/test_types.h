#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_event.h"
#include "engine/core/transform.h"

namespace scene_test {

// Steps of the test components, in the order they ran.
std::vector<std::string>& journal();

enum class Mood { calm = 0, angry = 5 };

struct Waypoint {
  CASA_RECORD(Waypoint)
 public:
  engine::Vector3 point;
  float wait = 0;
  std::vector<int> marks;
};

// A tiny asset whose file holds its text.
class Note : public engine::Asset {
 public:
  static const char* assetKind() { return "test.note"; }
  std::string text;
};

// One field of every kind scene data can set.
class Everything : public engine::Behaviour {
  CASA_TYPE(Everything, engine::Behaviour)
 public:
  bool flag = false;
  int count = 0;
  float speed = 0;
  double precise = 0;
  std::string label;
  Mood mood = Mood::calm;
  engine::Vector2 v2;
  engine::Vector3 v3;
  engine::Vector4 v4;
  engine::Quaternion rotation;
  engine::Color tint;
  std::vector<float> weights;
  std::array<int, 3> slots{};
  std::vector<bool> switches;
  std::vector<Waypoint> route;
  Waypoint home;
  engine::Ref<engine::GameObject> target;
  engine::Ref<Everything> peer;
  engine::Ref<engine::Transform> anchor;
  std::shared_ptr<Note> note;
  engine::SceneEvent onUse;
};

// Receives bound calls and records its steps under its object's name.
class Receiver : public engine::Behaviour {
  CASA_TYPE(Receiver, engine::Behaviour)
 public:
  int received = 0;
  std::string said;
  void add(int n) { received += n; }
  void say(std::string text) { said = std::move(text); }
  void awake() override { journal().push_back(name() + ".awake"); }
  void start() override { journal().push_back(name() + ".start"); }
};

// Only the execution-order setting touches this type.
class Ordered : public engine::Behaviour {
  CASA_TYPE(Ordered, engine::Behaviour)
};

// Points the tests' content root at a fresh folder and restores it afterwards.
class ContentFolder {
 public:
  ContentFolder();
  ~ContentFolder();
  ContentFolder(const ContentFolder&) = delete;
  ContentFolder& operator=(const ContentFolder&) = delete;

  void write(const std::string& path, const std::string& text) const;
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
  std::filesystem::path previous_;
};

}  // namespace scene_test

template <>
struct engine::EnumNames<scene_test::Mood> {
  static std::vector<std::pair<std::string, int>> get() { return {{"calm", 0}, {"angry", 5}}; }
};
