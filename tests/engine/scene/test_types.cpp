/*
 * Registers the test components, record and asset loader with the engine's reflection and asset
 * registries, and manages the temporary content folder. The registered names are the words scene
 * files use, so they must agree with the JSON in the tests. ContentFolder redirects the global
 * content root while it lives, so its lifetime must enclose the loads that depend on it.
 */
#include "tests/engine/scene/test_types.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/assets.h"
#include "engine/io/atomic_file.h"

namespace scene_test {

// A static inside the function is built on first use, so the list is ready whenever a component
// first writes to it. Callers get the list itself and may clear it.
std::vector<std::string>& journal() {
  static std::vector<std::string> lines;
  return lines;
}

CASA_REFLECT(Waypoint, "test.Waypoint") {
  t.field("point", &Waypoint::point);
  t.field("wait", &Waypoint::wait);
  t.field("marks", &Waypoint::marks);
}

CASA_REFLECT(Everything, "test.Everything") {
  t.field("flag", &Everything::flag)
      .field("count", &Everything::count)
      .field("speed", &Everything::speed)
      .field("precise", &Everything::precise)
      .field("label", &Everything::label)
      .field("mood", &Everything::mood)
      .field("v2", &Everything::v2)
      .field("v3", &Everything::v3)
      .field("v4", &Everything::v4)
      .field("rotation", &Everything::rotation)
      .field("tint", &Everything::tint)
      .field("weights", &Everything::weights)
      .field("slots", &Everything::slots)
      .field("switches", &Everything::switches)
      .field("route", &Everything::route)
      .field("home", &Everything::home)
      .field("target", &Everything::target)
      .field("peer", &Everything::peer)
      .field("anchor", &Everything::anchor)
      .field("note", &Everything::note)
      .field("onUse", &Everything::onUse);
}

// Fields can be set from scene data, while operations are what bound events call by name. The
// string that say() stores is not registered, so a scene cannot set it as a field.
CASA_REFLECT(Receiver, "test.Receiver") {
  t.field("received", &Receiver::received);
  t.op("Add", &Receiver::add);
  t.op("Say", &Receiver::say);
}

// Nothing to list, but the type still needs its name registered for the execution-order setting to
// find it.
CASA_REFLECT(Ordered, "test.Ordered") {}

namespace {
// Runs the registration during static initialisation, before main. The comma expression discards
// the call's result and yields true, which gives the variable a value to hold.
[[maybe_unused]] const bool noteLoader =
    (engine::Assets::registerLoader(Note::assetKind(),
                                    [](const std::filesystem::path& file, std::string& error) {
                                      std::string text;
                                      // On failure the reader's message stays in error and the
                                      // null pointer signals it.
                                      if (!engine::readWholeFile(file, text, error))
                                        return std::shared_ptr<engine::Asset>();
                                      auto note = std::make_shared<Note>();
                                      note->text = text;
                                      return std::shared_ptr<engine::Asset>(note);
                                    }),
     true);
}  // namespace

// The old root is saved in the initialiser, before the body replaces it. The process id keeps
// parallel runs apart and the counter separates folders within one run. The cache is cleared
// because tests reuse relative paths with different contents.
ContentFolder::ContentFolder() : previous_(engine::Assets::contentRoot()) {
  static int counter = 0;
  root_ = std::filesystem::temp_directory_path() /
          ("casa_scene_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  std::filesystem::create_directories(root_);
  engine::Assets::setContentRoot(root_);
  engine::Assets::clearCache();
}

ContentFolder::~ContentFolder() {
  engine::Assets::setContentRoot(previous_);
  engine::Assets::clearCache();
  std::error_code ec;
  // The error_code overload reports failure instead of throwing, which a destructor must not do.
  std::filesystem::remove_all(root_, ec);
}

void ContentFolder::write(const std::string& path, const std::string& text) const {
  std::string error;
  // The path has to be relative, since joining an absolute one would drop root_. ASSERT_TRUE
  // returns from this function only, and it compiles here because the function returns void.
  ASSERT_TRUE(engine::writeFileAtomically(root_ / path, text, error)) << error;
}

}  // namespace scene_test
