/*
 * Copies live objects and templates and checks what the copies refer to, where they end up and
 * which set-up calls they get. References to something inside the copied tree must lead to its
 * counterpart in the copy, while those leading outside stay as they are. The journal shared by the
 * test types records the set-up calls, so it is cleared before each test, and again once an
 * original has been built.
 */
#include "engine/scene/instantiate.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_data.h"
#include "tests/engine/scene/test_types.h"
#include "tests/support/headless_world.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using scene_test::Everything;
using scene_test::Receiver;

class InstantiateTest : public ::testing::Test {
 protected:
  void SetUp() override { scene_test::journal().clear(); }
  casa::test::HeadlessWorld w;
  scene_test::ContentFolder content;
};

TEST_F(InstantiateTest, CopiesRemapInternalReferencesAndKeepExternalOnes) {
  auto& outsider = w.create("Outsider");
  w.world().beginBatch();
  auto& root = w.create("Enemy");
  auto& eye = w.create("Eye", &root);
  eye.setActive(false);
  auto& brain = root.addComponent<Everything>();
  auto& receiver = eye.addComponent<Receiver>();
  receiver.received = 4;
  brain.setEnabled(false);
  brain.label = "brain";
  brain.route = {{Vector3(1, 2, 3), 0.5f, {7}}};
  brain.switches = {true, false};
  brain.peer = brain;
  brain.target = eye;
  brain.anchor = outsider.transform();
  // Invoking calls Add with 2 on the receiver. This target lies inside the tree and the next
  // binding's lies outside, so bound targets are held to the same rule as plain references.
  brain.onUse.bindings.push_back({engine::Ref<engine::Object>(&receiver), "Add", 2, false});
  brain.onUse.bindings.push_back(
      {engine::Ref<engine::Object>(&outsider), "SetActive", false, false});
  root.transform().setPosition(Vector3(1, 0, 0));
  w.world().endBatch();

  // Given a component, it copies the whole object with its children and returns the matching
  // component of the copy. The position passed in replaces the original's (1, 0, 0).
  auto& copy = engine::instantiate(brain, Vector3(0, 0, 10), Quaternion::identity());
  EXPECT_EQ(copy.gameObject().name, "Enemy(Clone)");
  EXPECT_EQ(copy.transform().position(), Vector3(0, 0, 10));
  EXPECT_FALSE(copy.enabled());
  EXPECT_EQ(copy.label, "brain");
  ASSERT_EQ(copy.route.size(), 1u);
  EXPECT_EQ(copy.route[0].marks, std::vector<int>{7});
  EXPECT_EQ(copy.switches, (std::vector<bool>{true, false}));

  // Inside the copy: remapped. Outside: kept.
  EXPECT_EQ(copy.peer.get(), &copy);
  ASSERT_TRUE(copy.target);
  EXPECT_NE(copy.target.get(), &eye);
  // The copied eye is the first child of the copy, and it stays inactive like the original.
  EXPECT_EQ(copy.target.get(), &copy.transform().child(0)->gameObject());
  EXPECT_FALSE(copy.target->activeSelf());
  EXPECT_EQ(copy.anchor.get(), &outsider.transform());
  auto* copiedReceiver = copy.target->getComponent<Receiver>();
  ASSERT_NE(copiedReceiver, nullptr);
  EXPECT_EQ(copiedReceiver->received, 4);

  copy.onUse.invoke();
  // The copied receiver starts from 4 and gains 2; the original stays at 4, so the binding was led
  // to the copy.
  EXPECT_EQ(copiedReceiver->received, 6);
  EXPECT_EQ(receiver.received, 4);
  EXPECT_FALSE(outsider.activeSelf());
}

TEST_F(InstantiateTest, CopySetsUpAsOneBatchAndUnderItsOriginal) {
  auto& original = w.create("Pair");
  original.addComponent<Receiver>();
  w.add<Receiver>("Child", &original);
  scene_test::journal().clear();

  // The parent is the object being copied, so the copy becomes a child of its own source. One
  // child under it, \"Child\", shows that it was not caught in its own copying.
  auto& copy = engine::instantiate(original, &original.transform());
  EXPECT_EQ(copy.transform().parent(), &original.transform());
  EXPECT_EQ(copy.transform().childCount(), 1u);  // it did not copy itself
  // The parent wakes before its child, and only the root of the copy gets the suffix.
  EXPECT_EQ(scene_test::journal(), (std::vector<std::string>{"Pair(Clone).awake", "Child.awake"}));
}

TEST_F(InstantiateTest, TemplateInstancesTakeThePoseAndParentGiven) {
  content.write("templates/crate.json", R"({
    "id": "crate", "name": "Crate", "transform": {"position": [0, 5, 0]},
    "components": [{"type": "test.Everything", "fields": {"peer": "crate", "count": 3}}]
  })");
  auto& shelf = w.create("Shelf");
  shelf.transform().setPosition(Vector3(10, 0, 0));

  auto* own = engine::instantiateTemplate(w.world(), "templates/crate.json", &shelf.transform());
  ASSERT_NE(own, nullptr);
  // No position was given, so the template's (0, 5, 0) counts from the shelf at (10, 0, 0).
  EXPECT_EQ(own->transform().position(), Vector3(10, 5, 0));
  auto* placed = engine::instantiateTemplate(w.world(), "templates/crate.json", Vector3(1, 2, 3),
                                             Quaternion::identity());
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->transform().position(), Vector3(1, 2, 3));
  auto* e = placed->getComponent<Everything>();
  EXPECT_EQ(e->count, 3);
  // The template names its peer by object id; in the instance that becomes the component of the
  // field's type on the new object itself.
  EXPECT_EQ(e->peer.get(), e);
  EXPECT_TRUE(e->hasAwoken());

  // A file that cannot be found gives null and an error naming the path, not an exception.
  EXPECT_EQ(engine::instantiateTemplate(w.world(), "templates/none.json"), nullptr);
  EXPECT_TRUE(w.log().contains(engine::LogLevel::error, "templates/none.json"));
}

}  // namespace
