/*
 * Checks how scene JSON becomes live objects: field values, references, templates, settings, and
 * the refusal of bad or oversized input. Most tests pass text to load(), which parses it and
 * activates the result in a headless world, then look components up by object name and compare
 * their values. Templates and notes are written into a temporary content folder before the scene
 * that names them is loaded. The failure tests load a scene holding "Survivor" first, then require
 * an error that names the place and a world where that object is still present.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/scene_settings.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_data.h"
#include "tests/engine/scene/test_types.h"
#include "tests/support/headless_world.h"

namespace {

using engine::Vector3;
using scene_test::Everything;
using scene_test::Receiver;

// GoogleTest builds a new fixture for each test, so the world and the content folder start fresh.
// Members are destroyed in reverse order, so content puts the old content root back before the
// world goes.
class SceneReaderTest : public ::testing::Test {
 protected:
  // The journal is one static list for the whole process; lines left by an earlier test would
  // break the exact comparison of its contents.
  void SetUp() override { scene_test::journal().clear(); }

  // Runs both stages and returns null when either fails. Activation is skipped when parsing gave
  // no data, so error then still holds the parse message. The tests expect the path given here in
  // messages, though none of them writes such a file, and "test" becomes the scene's name.
  engine::Scene* load(const std::string& text, std::string* errorOut = nullptr) {
    std::string error;
    auto data = engine::SceneData::parse(text, "scenes/test.json", w.world().layers(), error);
    engine::Scene* scene = data ? data->activate(w.world(), "test", error) : nullptr;
    // Written on success as well, so a caller that reuses one string for several loads never reads
    // the message of an earlier one.
    if (errorOut) *errorOut = error;
    return scene;
  }

  // Returns the T on the first object whose name matches exactly. Names looked up this way need to
  // be unique within a test's scene, or the visiting order decides which object is checked.
  template <class T>
  T& component(const std::string& objectName) {
    engine::GameObject* go = nullptr;
    // The callback returns true to go on and false to stop at the match.
    w.world().forEachObject(
        [&](engine::GameObject& g) {
          if (g.name != objectName) return true;
          go = &g;
          return false;
        },
        true);
    EXPECT_NE(go, nullptr) << objectName;
    T* c = go ? go->getComponent<T>() : nullptr;
    EXPECT_NE(c, nullptr) << objectName;
    return *c;
  }

  casa::test::HeadlessWorld w;
  scene_test::ContentFolder content;
};

TEST_F(SceneReaderTest, FieldsOfEveryKindReachTheComponent) {
  // The asset has to exist before the load, because the "note" field below is resolved to a loaded
  // Note and not kept as a path.
  content.write("notes/hello.note", "hola");
  // The scene mixes the accepted spellings: vectors as arrays or as x/z keys, a colour as hex
  // text, infinity as a string. References are plain ids where the field's type settles what is
  // meant, as "all" does for peer, or an id with a component name, as for anchor.
  ASSERT_NE(load(R"({
    // comments are allowed
    "objects": [
      {"id": "house", "name": "House", "tag": "Respawn",
       "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
       "children": [
         {"id": "door", "name": "Door", "active": false,
          "components": [{"type": "test.Receiver"}]},
         {"id": "all", "name": "All", "components": [{"type": "test.Everything", "enabled": false,
          "fields": {
            "flag": true, "count": -7, "speed": "inf", "precise": 0.125, "label": "hola",
            "mood": "angry", "v2": [1, 2], "v3": {"x": 1, "z": 3}, "v4": [1, 2, 3, 4],
            "rotation": [0, 0, 90], "tint": "#ff800080",
            "weights": [0.5, 1], "slots": [4, 5], "switches": [true, false, true],
            "route": [{"point": [1, 0, 0], "wait": 2, "marks": [1, 2]}], "home": {"wait": 1.5},
            "target": "door", "peer": "all", "anchor": {"id": "house", "component": "Transform"},
            "note": "notes/hello.note",
            "onUse": [{"target": "door", "component": "test.Receiver", "operation": "Add",
                       "argument": 3},
                      {"target": "door", "operation": "SetActive", "argument": true}]
          }}]}
       ]}
    ]})"),
            nullptr);
  // A valid scene must also load quietly; the dump shows the log if it did not.
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();

  auto& e = component<Everything>("All");
  EXPECT_FALSE(e.enabled());
  EXPECT_TRUE(e.flag);
  EXPECT_EQ(e.count, -7);
  // JSON has no literal for infinity, so the string "inf" stands for it in a number field. Other
  // text is refused, as the "fast" case further down shows.
  EXPECT_EQ(e.speed, std::numeric_limits<float>::infinity());
  // 0.125 is a power of two and exact in binary, so plain equality holds.
  EXPECT_EQ(e.precise, 0.125);
  EXPECT_EQ(e.label, "hola");
  EXPECT_EQ(e.mood, scene_test::Mood::angry);
  EXPECT_EQ(e.v2, engine::Vector2(1, 2));
  // The object form left out y, which stays at 0.
  EXPECT_EQ(e.v3, Vector3(1, 0, 3));
  EXPECT_EQ(e.v4, engine::Vector4(1, 2, 3, 4));
  // Angles go through a quaternion and back, which costs some precision, hence the tolerance.
  EXPECT_NEAR(e.rotation.eulerAngles().z, 90, 1e-3);
  // The text #ff800080 is read as red, green, blue, alpha: 0x80 is 128, so green and alpha are
  // both 128 / 255, about 0.502.
  EXPECT_NEAR(e.tint.g, 128 / 255.0f, 1e-6);
  EXPECT_NEAR(e.tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(e.weights, (std::vector<float>{0.5f, 1}));
  // A fixed array may be given fewer items than it holds: 4 and 5 fill the first two slots and the
  // third stays 0. Too many items is an error, covered by the "slots" case below.
  EXPECT_EQ(e.slots, (std::array<int, 3>{4, 5, 0}));
  EXPECT_EQ(e.switches, (std::vector<bool>{true, false, true}));
  ASSERT_EQ(e.route.size(), 1u);
  EXPECT_EQ(e.route[0].point, Vector3(1, 0, 0));
  EXPECT_EQ(e.route[0].marks, (std::vector<int>{1, 2}));
  EXPECT_EQ(e.home.wait, 1.5f);
  ASSERT_NE(e.note, nullptr);
  EXPECT_EQ(e.note->text, "hola");

  // References resolve across the hierarchy; a switched-off target still counts.
  auto& house = e.transform().parent()->gameObject();
  EXPECT_EQ(house.name, "House");
  EXPECT_EQ(house.tag, "Respawn");
  EXPECT_EQ(e.anchor.get(), &house.transform());
  // An object may refer to itself: "all" is the id of the object that carries this component.
  EXPECT_EQ(e.peer.get(), &e);
  ASSERT_TRUE(e.target);
  EXPECT_FALSE(e.target->activeSelf());
  EXPECT_EQ(house.transform().localPosition(), Vector3(1, 2, 3));
  EXPECT_NEAR(house.transform().localEulerAngles().y, 90, 1e-3);
  EXPECT_EQ(house.transform().localScale(), Vector3(2, 2, 2));

  // The bound event calls each operation with its constant argument, in order.
  e.onUse.invoke();
  // The second binding names no component, so SetActive goes to the object itself. The first one
  // ran while the door was still inactive, and Add(3) took received from 0 to 3 all the same.
  EXPECT_TRUE(e.target->activeSelf());
  EXPECT_EQ(e.target->getComponent<Receiver>()->received, 3);
}

TEST_F(SceneReaderTest, TemplatesAreInstancedWithOverridesAndTheirOwnIds) {
  // The ids "self" and "bulb" belong to the template. Two instances are made below, so each needs
  // its own meaning for them.
  content.write("templates/lamp.json", R"({
    "id": "self", "name": "Lamp",
    "components": [{"type": "test.Everything",
                    "fields": {"count": 1, "label": "lamp", "peer": "self", "target": "bulb"}}],
    "children": [{"id": "bulb", "name": "Bulb", "components": [{"type": "test.Receiver"}]}]
  })");
  // Override keys are a component type, with the child's name in front when the component sits on
  // a child, as in "Bulb/test.Receiver". From outside, an object within an instance is reached as
  // instance id, slash, template id: "lampB/bulb".
  ASSERT_NE(load(R"({"objects": [
    {"id": "player", "name": "Player"},
    {"id": "lampA", "template": "templates/lamp.json", "name": "Lamp A",
     "transform": {"position": [5, 0, 0]},
     "overrides": {"test.Everything": {"label": "A", "target": "player"},
                   "Bulb/test.Receiver": {"received": 9}}},
    {"id": "lampB", "template": "templates/lamp.json"},
    {"name": "Watcher", "components": [{"type": "test.Everything",
                                        "fields": {"target": "lampB/bulb"}}]}
  ]})"),
            nullptr);

  auto& a = component<Everything>("Lamp A");
  EXPECT_EQ(a.label, "A");
  // Overrides replace single fields. The count was not among them, so the template's 1 remains.
  EXPECT_EQ(a.count, 1);
  EXPECT_EQ(a.transform().localPosition(), Vector3(5, 0, 0));
  EXPECT_EQ(a.target->name, "Player");  // an override names ids of the scene
  EXPECT_EQ(a.peer.get(), &a);          // the template's own ids stay inside each instance
  EXPECT_EQ(a.transform().child(0)->gameObject().getComponent<Receiver>()->received, 9);

  // The second instance gives no name and keeps the template's "Lamp". The lookup compares whole
  // names, so "Lamp A" does not match.
  auto& b = component<Everything>("Lamp");
  EXPECT_EQ(b.label, "lamp");
  EXPECT_EQ(b.peer.get(), &b);
  ASSERT_TRUE(b.target);
  EXPECT_EQ(b.target.get(), &b.transform().child(0)->gameObject());
  // The 9 given to the first lamp's bulb must not leak into the template or into other instances.
  EXPECT_EQ(b.target->getComponent<Receiver>()->received, 0);
  EXPECT_EQ(component<Everything>("Watcher").target.get(), b.target.get());
}

TEST_F(SceneReaderTest, StaticMarkComesFromObjectsAndInstancesAndSurvivesACopy) {
  // The template carries the mark, so one instance can take it as it is and the other can turn it
  // off.
  content.write("templates/wall.json", R"({"name": "Wall", "static": true})");
  ASSERT_NE(load(R"({"objects": [
    {"name": "Floor", "static": true, "children": [{"name": "Rug"}]},
    {"template": "templates/wall.json"},
    {"template": "templates/wall.json", "name": "Moving Wall", "static": false}
  ]})"),
            nullptr);
  // A missing object fails the expectation and then counts as not static, so the lambda never
  // follows a null pointer.
  const auto isStatic = [this](const char* name) {
    const engine::GameObject* go = w.world().find(name);
    EXPECT_NE(go, nullptr) << name;
    return go && go->isStatic;
  };
  EXPECT_TRUE(isStatic("Floor"));
  EXPECT_FALSE(isStatic("Rug"));  // a mark of its own, not inherited
  EXPECT_TRUE(isStatic("Wall"));
  // The instance's own "static": false wins over the template's true.
  EXPECT_FALSE(isStatic("Moving Wall"));
  // A copy made at run time carries the mark along with the rest of the object.
  EXPECT_TRUE(engine::instantiate(*w.world().find("Floor")).isStatic);
}

TEST_F(SceneReaderTest, SettingsApplyAndObjectsSetUpAfterTheSceneLoadedHook) {
  // The hook writes to the same journal as the components, which lets one comparison at the end
  // prove their relative order.
  w.world().sceneLoaded.add([&](engine::Scene& scene) {
    scene_test::journal().push_back("loaded " + scene.name + " with " +
                                    std::to_string(scene.roots().size()) + " roots");
  });
  // The objects use the layer name "Floor" that this same file defines, so the layer settings must
  // take effect before object layers are resolved. Object "b" gives its layer by number instead.
  ASSERT_NE(load(R"({
    "settings": {
      "layers": {"names": {"8": "Floor", "9": "Zones"}, "ignore": [["Zones", "Floor"]]},
      "executionOrder": {"test.Ordered": -50},
      "weather": {"rain": true}
    },
    "objects": [
      {"name": "a", "layer": "Floor", "components": [{"type": "test.Receiver"}]},
      {"name": "b", "layer": 9, "components": [{"type": "test.Receiver"}]}
    ]})"),
            nullptr);
  const auto& layers = w.world().layers();
  EXPECT_EQ(layers.index("Floor"), 8);
  // The file lists the pair as Zones, Floor and the check asks for 8, 9, so the ignore rule holds
  // in both directions.
  EXPECT_FALSE(layers.collides(8, 9));
  // Only the listed pair is switched off; Floor still collides with itself.
  EXPECT_TRUE(layers.collides(8, 8));
  EXPECT_EQ(component<Receiver>("a").gameObject().layer(), 8);
  // The order is stored on the type and not on an instance: the scene holds no Ordered component
  // at all.
  EXPECT_EQ(scene_test::Ordered::staticType().executionOrder, -50);
  // An unknown section is a warning only.
  EXPECT_TRUE(w.log().contains(engine::LogLevel::warning, "'weather'"));

  w.step();
  // The hook's line comes first, when both roots exist but neither has woken. After that each
  // awake runs before the first start, so a start may rely on every object of the scene being
  // awake.
  EXPECT_EQ(scene_test::journal(), (std::vector<std::string>{"loaded test with 2 roots", "a.awake",
                                                             "b.awake", "a.start", "b.start"}));
}

// A settings section made for the tests. Its handler accepts the default value and refuses false,
// which gives a section that parses well but fails when applied.
struct StrictSection {
  CASA_RECORD(StrictSection)

 public:
  bool strict = true;
};

CASA_REFLECT(StrictSection, "test.StrictSection") { t.field("strict", &StrictSection::strict); }

TEST_F(SceneReaderTest, FailingSettingsSectionLeavesTheLoadedSceneAlone) {
  // The handler reports failure by returning false after filling error. The loader puts the
  // section's name in front, giving "'test.strict': must be strict".
  engine::SceneSettings::registerSection<StrictSection>(
      "test.strict", [](engine::World&, const StrictSection& section, std::string& error) {
        if (section.strict) return true;
        error = "must be strict";
        return false;
      });
  ASSERT_NE(load(R"({"objects": [{"name": "Survivor"}]})"), nullptr);
  std::string error;
  EXPECT_EQ(
      load(R"({"settings": {"test.strict": {"strict": false}}, "objects": [{"name": "New"}]})",
           &error),
      nullptr);
  EXPECT_NE(error.find("'test.strict': must be strict"), std::string::npos) << error;
  // A typo in a section is refused like a typo in a component's fields.
  EXPECT_EQ(load(R"({"settings": {"test.strict": {"strickt": true}}, "objects": []})", &error),
            nullptr);
  EXPECT_NE(error.find("unknown field 'strickt'"), std::string::npos) << error;
  // Both refused loads must leave the first scene in place and create nothing of their own.
  EXPECT_NE(w.world().find("Survivor"), nullptr);
  EXPECT_EQ(w.world().find("New"), nullptr);
}

// Gives balanced brackets, so nested(2) is "[[]]". The text is valid JSON, which leaves depth as
// the only ground for refusing it.
std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Each hostile file is generated small; each once crashed the game, hung it or ate all memory.
TEST_F(SceneReaderTest, HostileFilesHitACapNamingTheFileAndChangeNothing) {
  // Something must be loaded already, or the closing checks could not show that refused files
  // change nothing.
  ASSERT_NE(load(R"({"objects": [{"name": "Survivor"}]})"), nullptr);
  // Templates that hold two of the next one: 2^25 objects from 26 small files.
  for (int i = 0; i < 25; ++i) {
    const std::string next =
        R"({"template": "templates/double)" + std::to_string(i + 1) + R"(.json"})";
    content.write("templates/double" + std::to_string(i) + ".json",
                  R"({"name": "L", "children": [)" + next + "," + next + "]}");
  }
  content.write("templates/double25.json", R"({"name": "Leaf"})");
  // One crowd is a parent with 1000 empty children, 1001 objects in all. The comma is put before
  // each item except the first.
  std::string crowd = R"({"name": "Crowd", "children": [)";
  for (int i = 0; i < 1000; ++i) crowd += std::string(i ? "," : "") + "{}";
  content.write("templates/crowd.json", crowd + "]}");
  // The deep value sits in the template this time, so the error must name the template's file and
  // not the scene that uses it.
  content.write(
      "templates/deep.json",
      R"({"name": "Deep", "components": [{"type": "test.Everything", "fields": {"label": )" +
          nested(90'000) + "}}]}");
  // 101 crowds of 1001 objects make 101101, just over the cap of 100000. With only 101 instances
  // the cap of 10000 on instances stays out of reach, so the object cap is the one tested.
  std::string crowds = R"({"objects": [)";
  for (int i = 0; i < 101; ++i)
    crowds += std::string(i ? "," : "") + R"({"template": "templates/crowd.json"})";
  // Every string in mentions must occur in the error; what labels a failure, since all cases run
  // inside one test.
  const struct {
    const char* what;
    std::string json;
    std::vector<std::string> mentions;
  } cases[] = {
      {"deep settings section",
       R"({"settings": {"test.strict": )" + nested(55'000) + "}}",
       {"scenes/test.json", "nested deeper than 512 levels (line 1)"}},
      {"deep field value",
       R"({"objects": [{"name": "A", "components": [{"type": "test.Everything", "fields": {"label": )" +
           nested(90'000) + "}}]}]}",
       {"scenes/test.json", "nested deeper than 512"}},
      {"deep template",
       R"({"objects": [{"template": "templates/deep.json"}]})",
       {"templates/deep.json", "nested deeper than 512"}},
      {"doubling templates",
       R"({"objects": [{"template": "templates/double0.json"}]})",
       {"templates/double", "more than 10000 template instances in one scene"}},
      {"too many objects", crowds + "]}", {"templates/crowd.json", "more than 100000 objects"}},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(load(c.json, &error), nullptr) << c.what;
    for (const auto& m : c.mentions)
      EXPECT_NE(error.find(m), std::string::npos) << c.what << ": " << error;
  }
  EXPECT_NE(w.world().find("Survivor"), nullptr);
  // A refused scene must not stay behind as an empty entry in the world's list.
  EXPECT_EQ(w.world().scenes().size(), 1u);

  // An oversized scene is refused before it is read.
  content.write("scenes/huge.json", "{}");
  // Changes the length on disk without building that much text in memory. One byte over the limit
  // tests the boundary itself.
  std::filesystem::resize_file(content.root() / "scenes/huge.json",
                               engine::SceneData::maxFileBytes + 1);
  std::string error;
  // This goes through read(), which takes a scene name and finds the file, because the size check
  // concerns files and load() hands over text directly.
  EXPECT_EQ(engine::SceneData::read("huge", w.world().layers(), error), nullptr);
  EXPECT_NE(error.find("huge.json"), std::string::npos) << error;
  EXPECT_NE(error.find("over the cap"), std::string::npos) << error;
}

// One scene that must be refused. The text in what becomes the test's name, and each string in
// mentions must occur in the error, in no set order. They are fragments, so the rest of a message
// may be reworded.
struct BadScene {
  const char* what;
  const char* json;
  std::vector<std::string> mentions;
};

// Adds the parameter to the shared fixture, so each case runs as a separate test with its own
// world and folder.
class SceneReaderErrors : public SceneReaderTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(SceneReaderErrors, NameFileObjectAndFieldAndChangeNothing) {
  // Both templates are written for every case, though only a few use them. The second one is an
  // instance of itself and serves the "contains itself" case.
  content.write("templates/plain.json", R"({"name": "Plain"})");
  content.write("templates/loop.json", R"({"template": "templates/loop.json"})");
  ASSERT_NE(load(R"({"objects": [{"name": "Survivor"}]})"), nullptr);
  std::string error;
  EXPECT_EQ(load(GetParam().json, &error), nullptr);
  for (const auto& m : GetParam().mentions) EXPECT_NE(error.find(m), std::string::npos) << error;
  EXPECT_NE(w.world().find("Survivor"), nullptr);
  // Most cases call the faulty object "A", so finding it would mean that a failed load had left
  // part of its scene behind.
  EXPECT_EQ(w.world().find("A"), nullptr);
  EXPECT_EQ(w.world().scenes().size(), 1u);
}

// Messages give a path down to the fault: 'P/A' is object A under P, and 'route[0].wait' is a
// field of the first record in a list, counted from 0. A new case needs a what text that stays
// unique once its punctuation and spaces become underscores, since GoogleTest rejects duplicate
// names.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneReaderErrors,
    ::testing::Values(
        BadScene{"malformed JSON",
                 R"({"objects": [{"name": "A",)",
                 {"scenes/test.json", "malformed JSON", "line 1"}},
        BadScene{"unknown component type",
                 R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                 {"scenes/test.json", "object 'A'", "unknown component type 'Nope'"}},
        BadScene{"unknown field",
                 R"({"objects": [{"name": "A", "components": [
                     {"type": "test.Everything", "fields": {"sped": 1}}]}]})",
                 {"object 'A'", "component 'test.Everything'", "unknown field 'sped'"}},
        BadScene{"wrong value type",
                 R"({"objects": [{"name": "A", "components": [
                     {"type": "test.Everything", "fields": {"speed": "fast"}}]}]})",
                 {"object 'A'", "field 'speed'", "should be a number, not a string"}},
        BadScene{"wrong value inside a list of records",
                 R"({"objects": [{"name": "P", "children": [{"name": "A", "components": [
                     {"type": "test.Everything", "fields": {"route": [{"wait": true}]}}]}]}]})",
                 {"object 'P/A'", "field 'route[0].wait'", "not a bool"}},
        BadScene{"dangling reference",
                 R"({"objects": [{"name": "A", "components": [
                     {"type": "test.Everything", "fields": {"target": "ghost"}}]}]})",
                 {"field 'target'", "no object with id 'ghost'"}},
        BadScene{"reference to a missing component",
                 R"({"objects": [{"id": "p", "name": "Plain"}, {"name": "A", "components": [
                     {"type": "test.Everything", "fields": {"peer": "p"}}]}]})",
                 {"field 'peer'", "'p' has no test.Everything"}},
        BadScene{"bound call to an unknown operation",
                 R"({"objects": [{"id": "a", "name": "A", "components": [{"type": "test.Receiver"},
                     {"type": "test.Everything", "fields": {"onUse": [
                       {"target": "a", "component": "test.Receiver", "operation": "Fly"}]}}]}]})",
                 {"field 'onUse[0]'", "'test.Receiver' has no operation 'Fly'"}},
        BadScene{"bound call without its argument",
                 R"({"objects": [{"id": "a", "name": "A", "components": [{"type": "test.Receiver"},
                     {"type": "test.Everything", "fields": {"onUse": [
                       {"target": "a", "component": "test.Receiver", "operation": "Add"}]}}]}]})",
                 {"field 'onUse[0]'", "'Add' needs an argument (int)"}},
        BadScene{"unknown enumeration name",
                 R"({"objects": [{"name": "A", "components": [
                     {"type": "test.Everything", "fields": {"mood": "sad"}}]}]})",
                 {"field 'mood'", "has no value named 'sad' (one of: calm, angry)"}},
        BadScene{"too many items for an array",
                 R"({"objects": [{"name": "A", "components": [
                     {"type": "test.Everything", "fields": {"slots": [1, 2, 3, 4]}}]}]})",
                 {"field 'slots'", "at most 3 items"}},
        BadScene{"missing asset",
                 R"({"objects": [{"name": "A", "components": [
                     {"type": "test.Everything", "fields": {"note": "notes/none.note"}}]}]})",
                 {"field 'note'", "cannot load test.note 'notes/none.note'"}},
        BadScene{"unknown layer",
                 R"({"objects": [{"name": "A", "layer": "Nowhere"}]})",
                 {"object 'A'", "unknown layer 'Nowhere'"}},
        BadScene{"duplicate id",
                 R"({"objects": [{"id": "x", "name": "A"}, {"id": "x"}]})",
                 {"duplicate id 'x'"}},
        BadScene{"missing template",
                 R"({"objects": [{"template": "templates/none.json"}]})",
                 {"scenes/test.json: template instance under the scene: template "
                  "'templates/none.json'"}},
        BadScene{"override of a component the template lacks",
                 R"({"objects": [{"name": "A", "template": "templates/plain.json",
                     "overrides": {"test.Receiver": {"received": 1}}}]})",
                 {"object 'A', overrides", "has no component 'test.Receiver'"}},
        BadScene{"template that holds itself",
                 R"({"objects": [{"template": "templates/loop.json"}]})",
                 {"'templates/loop.json' contains itself"}},
        BadScene{"static mark that is not a bool",
                 R"({"objects": [{"name": "A", "static": 1}]})",
                 {"object 'A'", "\"static\" must be a bool"}},
        BadScene{"unknown object key",
                 R"({"objects": [{"name": "A", "colour": 1}]})",
                 {"object 'A': unknown key 'colour'"}}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "unknown field"
      // becomes "unknown_field". The cast is needed because isalnum is undefined for negative char
      // values.
      std::string name = info.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
