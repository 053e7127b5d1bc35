/*
 * Checks that pointers reach objects in the 3D world through the main camera, with the same event
 * order as UI boxes. Scene3d adds a camera and a crate with a collider to a UiWorld, whose canvas
 * is empty and so leaves the screen centre free. Each case then changes one thing that should
 * redirect or stop the ray, taps the centre and looks at who got the press.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer_events.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using casa::test::UiWorld;
using Events = std::vector<std::string>;

// A main camera at the origin looking down +z at a 1 m crate 5 m away, screen centre on it.
struct Scene3d {
  explicit Scene3d(UiWorld& ui) {
    auto& cameraObject = ui.w.create("Camera");
    // The pointer code finds the camera by this tag, and one case below removes it to cut the
    // crate off.
    cameraObject.tag = engine::Camera::mainCameraTag;
    camera = &cameraObject.addComponent<engine::Camera>();
    crate = &ui.w.create("crate");
    crate->transform().setPosition({0, 0, 5});
    crate->addComponent<engine::BoxCollider>();
    ui.log(*crate);
  }
  // Both point to objects in the UiWorld's world, so a Scene3d must not be used after that is
  // gone.
  engine::Camera* camera;
  engine::GameObject* crate;
};

TEST(WorldPointer, CollidersUnderThePointerTakeTheSameSteps) {
  UiWorld ui;
  Scene3d scene(ui);
  ui.tap({400, 300});
  EXPECT_EQ(ui.events,
            (Events{"crate:enter", "crate:down", "crate:up", "crate:click", "crate:exit"}));
  const auto* data = engine::PointerEvents::of(ui.world()).eventData(engine::Input::mousePointerId);
  EXPECT_EQ(data, nullptr) << "touches leave no event data behind";
}

TEST(WorldPointer, WhatKeepsTheRayOffTheCrate) {
  struct Case {
    const char* name;
    std::function<void(UiWorld&, Scene3d&)> change;
    const char* receiver;  // nullptr: nothing gets the press
  };
  // The crate's near face is 4.5 m away, so a far plane of 3 m cuts it off. Clearing bit 8 of the
  // mask hides just the layer the crate was moved to. In the last case the crate's own log is
  // disabled, so the press has to climb to the body.
  const std::vector<Case> cases = {
      {"a UI graphic on top wins",
       [](UiWorld& ui, Scene3d&) {
         ui.log(ui.box("button", {0, 0}, {100, 100}));
       },
       "button"},
      {"ignore-raycast layer", [](UiWorld&, Scene3d& s) { s.crate->setLayer(2); }, nullptr},
      {"camera does not see the layer",
       [](UiWorld&, Scene3d& s) {
         s.crate->setLayer(8);
         s.camera->cullingMask = ~(1 << 8);
       },
       nullptr},
      {"beyond the far plane", [](UiWorld&, Scene3d& s) { s.camera->farClipPlane = 3; }, nullptr},
      {"no main camera", [](UiWorld&, Scene3d& s) { s.camera->gameObject().tag = "Untagged"; },
       nullptr},
      {"a handler on the body's object above the collider",
       [](UiWorld& ui, Scene3d& s) {
         auto& body = ui.w.create("body");
         body.addComponent<engine::Rigidbody>().isKinematic = true;
         ui.log(body);
         s.crate->getComponent<casa::test::PointerLog>()->setEnabled(false);
         s.crate->transform().setParent(&body.transform());
       },
       "body"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UiWorld ui;
    Scene3d scene(ui);
    c.change(ui, scene);
    ui.tap({400, 300});
    const auto down = std::find_if(ui.events.begin(), ui.events.end(),
                                   [](const std::string& e) { return e.ends_with(":down"); });
    if (c.receiver) {
      // An assert, because the next line would otherwise read past the end of the list.
      ASSERT_NE(down, ui.events.end());
      EXPECT_EQ(*down, std::string(c.receiver) + ":down");
    } else {
      // The message is evaluated only if the check fails, and then there is an event to print.
      EXPECT_EQ(down, ui.events.end()) << *down;
    }
  }
}

}  // namespace
