/*
 * Covers the object model under the behaviours: transform hierarchies, searches by type and tag,
 * weak references, events and reflected types. The tests build small object trees in a headless
 * world and compare poses, search order and identity. Destruction shows up in two stages, as a
 * reference empties at once but the component leaves its object during a step. The last two
 * namespaces declare reflected classes that refer to each other or derive from one another, and
 * check what the type tables say about them.
 */
#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "tests/support/headless_world.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Neither this nor SubMarker declares a type table, yet a search for Marker must include
// SubMarker, and a search for SubMarker must pass over a plain Marker.
struct Marker : engine::Behaviour {
  int id = 0;
};
struct SubMarker : Marker {};

// Compares each axis with a tolerance, since rotations by 90 degrees in floats do not land exactly
// on whole numbers.
void expectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, WorldPoseThroughParentsAndReparenting) {
  casa::test::HeadlessWorld w;
  auto& parent = w.create("parent");
  parent.transform().setPosition({1, 0, 0});
  parent.transform().setRotation(Quaternion::euler(0, 90, 0));
  parent.transform().setLocalScale({2, 2, 2});
  auto& child = w.create("child", &parent);
  child.transform().setLocalPosition({0, 0, 1});
  // Scale, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), the turn of 90 degrees
  // about y makes it (2, 0, 0), and the parent's offset gives (3, 0, 0).
  expectNear(child.transform().position(), {3, 0, 0});
  expectNear(child.transform().forward(), {1, 0, 0});
  expectNear(parent.transform().inverseTransformPoint({3, 0, 0}), {0, 0, 1});

  // With true the world pose is kept, so the child's own scale takes over the 2 it had from its
  // parent.
  child.transform().setParent(nullptr, true);
  expectNear(child.transform().position(), {3, 0, 0});
  expectNear(child.transform().lossyScale(), {2, 2, 2});
  // With false the local values are kept instead: the numbers stay (3, 0, 0) but now count from
  // the parent.
  child.transform().setParent(&parent.transform(), false);
  expectNear(child.transform().localPosition(), {3, 0, 0});
  EXPECT_EQ(child.transform().siblingIndex(), 0);
  EXPECT_EQ(parent.transform().find("child"), &child.transform());
}

TEST(Transform, VersionChangesWithAnyAncestorWrite) {
  casa::test::HeadlessWorld w;
  auto& a = w.create("a");
  auto& b = w.create("b", &a);
  // The version lets a reader notice a moved object without comparing poses, so a write to an
  // ancestor must raise it too.
  const auto before = b.transform().version();
  a.transform().setPosition({0, 1, 0});
  EXPECT_GT(b.transform().version(), before);
}

TEST(Searches, OrderIsAndInactive) {
  casa::test::HeadlessWorld w;
  auto& first = w.create("first");
  auto& m1 = first.addComponent<Marker>();
  m1.id = 1;
  auto& nested = w.create("nested", &first);
  nested.addComponent<SubMarker>().id = 2;
  auto& hidden = w.create("hidden");
  hidden.addComponent<Marker>().id = 3;
  // Switched off, so the plain search and the tag search skip it; only the search called with true
  // counts it.
  hidden.setActive(false);
  hidden.tag = "Secret";

  auto all = w.world().findObjectsOfType<Marker>();
  ASSERT_EQ(all.size(), 2u);
  // A parent comes before its child in the results.
  EXPECT_EQ(all[0]->id, 1);
  EXPECT_EQ(all[1]->id, 2);
  EXPECT_EQ(w.world().findObjectsOfType<Marker>(true).size(), 3u);
  EXPECT_EQ(w.world().findObjectOfType<SubMarker>()->id, 2);
  EXPECT_EQ(first.getComponentInChildren<SubMarker>()->id, 2);
  EXPECT_EQ(nested.getComponentInParent<Marker>()->id, 2) << "self first";
  EXPECT_EQ(w.world().findWithTag("Secret"), nullptr);
  EXPECT_EQ(typeid(*all[1]), typeid(SubMarker));
}

TEST(Searches, KeptObjectsComeAfterLoadedScenes) {
  casa::test::HeadlessWorld w;
  auto& kept = w.create("kept");
  kept.addComponent<Marker>().id = 1;
  // Created first, but kept objects are listed after those of loaded scenes, so "loaded" leads the
  // results below.
  w.world().keepAcrossLoads(kept);
  w.create("loaded").addComponent<Marker>().id = 2;
  auto all = w.world().findObjectsOfType<Marker>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->id, 2);
  // Removes "loaded" and leaves the kept object, the single Marker that remains.
  w.world().unloadScenes();
  ASSERT_EQ(w.world().findObjectsOfType<Marker>().size(), 1u);
}

TEST(Refs, EmptyWhenUnsetOrDestroyedSwitchedOffStillCounts) {
  casa::test::HeadlessWorld w;
  engine::Ref<Marker> empty;
  EXPECT_FALSE(empty);
  auto& m = w.add<Marker>("m");
  engine::GameObject& owner = m.gameObject();
  engine::Ref<Marker> ref(m);
  // A reference to a base class made from another reference follows the same object, so it empties
  // along with it.
  engine::Ref<engine::Behaviour> base = ref;
  m.gameObject().setActive(false);
  EXPECT_TRUE(ref);
  // Destroys the component alone; its object lives on, which is why owner can still be asked
  // afterwards.
  w.world().destroy(m);
  EXPECT_FALSE(base);
  w.step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(owner.getComponent<Marker>(), nullptr);
}

TEST(Events, OrderedDuplicatesAndReplaceAll) {
  engine::Event<int> e;
  std::vector<int> seen;
  auto h = [&](int v) { seen.push_back(v); };
  // The same handler is added twice on purpose: duplicates are kept and called in the order added,
  // so 1 gives {1, 10, 1}.
  e += h;
  const int second = e.add([&](int v) { seen.push_back(v * 10); });
  e += h;
  e(1);
  EXPECT_EQ(seen, (std::vector<int>{1, 10, 1}));
  e.remove(second);
  // Replaces both remaining entries with one, so the next call is seen once.
  e.set(h);
  seen.clear();
  e(2);
  EXPECT_EQ(seen, std::vector<int>{2});
}

}  // namespace

namespace cycle {
// B and C hold references to each other, so at least one must be named before it is defined.
struct B;
struct C;
struct A : engine::Behaviour {
  CASA_TYPE(A, engine::Behaviour)
 public:
  engine::Ref<B> b;
};
struct B : engine::Behaviour {
  CASA_TYPE(B, engine::Behaviour)
 public:
  engine::Ref<C> c;
};
struct C : engine::Behaviour {
  CASA_TYPE(C, engine::Behaviour)
 public:
  engine::Ref<B> b;
};
// A leads into the loop between B and C, and neither of those can be described completely before
// the other is known.
CASA_REFLECT(A, "test.cycle.A") { t.field("b", &A::b); }
CASA_REFLECT(B, "test.cycle.B") { t.field("c", &B::c); }
CASA_REFLECT(C, "test.cycle.C") { t.field("b", &C::b); }

TEST(Reflection, ClassesThatReferToEachOtherRegister) {
  const auto* a = engine::TypeRegistry::find("test.cycle.A");
  ASSERT_NE(a, nullptr);
  const auto* field = a->findField("b");
  ASSERT_NE(field, nullptr);
  // Compares addresses: a field must point to the one table of its target class, not to an equal
  // copy.
  EXPECT_EQ(field->type->target(), &B::staticType());
  EXPECT_EQ(C::staticType().findField("b")->type->target()->name, "test.cycle.B");
}
}  // namespace cycle

namespace lookup {
struct Base : engine::Behaviour {
  CASA_TYPE(Base, engine::Behaviour)
};
// Unrelated to the Derived in other namespaces; the registered name, not the C++ name, is what
// tells types apart in the registry.
struct Derived : Base {
  CASA_TYPE(Derived, Base)
};
struct Unreflected : Derived {};  // reports Derived's table: found through the language
struct Other : engine::Behaviour {
  CASA_TYPE(Other, engine::Behaviour)
};
CASA_REFLECT(Base, "test.lookup.Base") {}
CASA_REFLECT(Derived, "test.lookup.Derived") {}
CASA_REFLECT(Other, "test.lookup.Other") {}

TEST(Searches, ByTypeTableAlongTheBaseChain) {
  casa::test::HeadlessWorld w;
  auto& go = w.create("go");
  auto& derived = go.addComponent<Derived>();
  auto& unreflected = go.addComponent<Unreflected>();
  auto& base = go.addComponent<Base>();
  // The first match in order of adding wins, even over an exact one: derived is a Base and was
  // added before base.
  EXPECT_EQ(go.getComponent<Base>(), &derived);
  EXPECT_EQ(go.getComponents<Base>(), (std::vector<Base*>{&derived, &unreflected, &base}));
  EXPECT_EQ(go.getComponents<Derived>(), (std::vector<Derived*>{&derived, &unreflected}));
  // Its reported table is Derived's, so a match by table alone would wrongly return the plain
  // derived component.
  EXPECT_EQ(go.getComponent<Unreflected>(), &unreflected);
  EXPECT_EQ(go.getComponent<engine::Behaviour>(), &derived);
  EXPECT_EQ(go.getComponent<engine::Transform>(), &go.transform());
  EXPECT_EQ(go.getComponent<Other>(), nullptr);
  EXPECT_EQ(w.world().findObjectOfType<Unreflected>(), &unreflected);
}
}  // namespace lookup
