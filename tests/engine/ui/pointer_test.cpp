/*
 * Drives presses, moves and releases through the input queue and compares the resulting order of
 * pointer events with the expected one. PointerLog components append to the list shared by the
 * UiWorld, so that list shows both who got an event and when. Input is queued first and only takes
 * effect as the world steps, which is why step counts follow the number of queued actions. Other
 * tests compare hit testing with the draw list, since an object can be drawn without taking
 * pointers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using casa::test::UiWorld;
using engine::Vector2;
using Events = std::vector<std::string>;

// The middle of the 800 x 600 screen, where a box placed at {0, 0} on the canvas is centred.
constexpr Vector2 kCenter{400, 300};

TEST(PointerEvents, ButtonPressAndReleaseSendsDownThenUpThenClick) {
  UiWorld ui;
  auto& go = ui.box("button", {0, 0}, {100, 100});
  auto& button = go.addComponent<engine::Button>();
  ui.log(go);
  int clicks = 0;
  button.onClick.addListener([&] { ++clicks; });

  ui.input().press(0, kCenter);
  ui.w.step();
  EXPECT_EQ(ui.events, (Events{"button:enter", "button:down"}));
  EXPECT_TRUE(button.isPressed());
  ui.input().release(0);
  ui.w.step();
  // The exit after the click comes from lifting the finger: a touch stops hovering once it is
  // released.
  EXPECT_EQ(ui.events,
            (Events{"button:enter", "button:down", "button:up", "button:click", "button:exit"}));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button.isPressed());
}

TEST(PointerEvents, ClickNeedsReleaseOverThePressedObjectWithoutDrag) {
  struct Case {
    const char* name;
    std::vector<Vector2> path;
    bool clicked;
  };
  // The box covers 350..450 x 250..350. The jitter is about 5.8 pixels from the press and still
  // clicks. The 30 pixel move starts a drag, so coming back does not restore the click, and (700,
  // 100) is off the box.
  const std::vector<Case> cases = {
      {"still", {}, true},
      {"jitter under the threshold", {{405, 303}}, true},
      {"dragged and back", {{430, 300}, {400, 300}}, false},
      {"released outside", {{700, 100}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UiWorld ui;
    auto& go = ui.box("button", {0, 0}, {100, 100});
    ui.log(go);
    ui.input().press(0, kCenter);
    ui.input().dragPath(0, c.path);
    ui.input().release(0);
    // One frame for the press, one for each path point and one for the release. With fewer steps
    // the release would still be queued.
    ui.w.step(static_cast<int>(c.path.size()) + 2);
    // Exactly one click counts, so a doubled click fails the cases that expect one.
    const bool clicked = std::count(ui.events.begin(), ui.events.end(), "button:click") == 1;
    EXPECT_EQ(clicked, c.clicked);
    EXPECT_EQ(std::count(ui.events.begin(), ui.events.end(), "button:up"), 1) << "up always";
  }
}

// Two boxes over each other; the top one is changed by each case.
TEST(PointerEvents, WhatStopsAGraphicFromTakingThePointer) {
  // The receiver and topDrawn are separate because they can differ: a graphic with raycastTarget
  // off is still drawn, yet the tap goes to the box below.
  struct Case {
    const char* name;
    std::function<void(engine::GameObject& top, UiWorld& ui)> change;
    const char* receiver;
    bool topDrawn;
  };
  const std::vector<Case> cases = {
      {"visible", [](auto&, auto&) {}, "top", true},
      {"alpha zero still takes it",
       [](engine::GameObject& top, UiWorld&) { top.getComponent<engine::Image>()->color.a = 0; },
       "top", true},
      {"image disabled",
       [](engine::GameObject& top, UiWorld&) {
         top.getComponent<engine::Image>()->setEnabled(false);
       },
       "below", false},
      {"object inactive", [](engine::GameObject& top, UiWorld&) { top.setActive(false); }, "below",
       false},
      {"not a pointer target",
       [](engine::GameObject& top, UiWorld&) {
         top.getComponent<engine::Image>()->raycastTarget = false;
       },
       "below", true},
      {"group does not block",
       [](engine::GameObject& top, UiWorld&) {
         top.addComponent<engine::CanvasGroup>().blocksRaycasts = false;
       },
       "below", true},
      {"a group ignoring a non-blocking parent group blocks again",
       [](engine::GameObject& top, UiWorld& ui) {
         // The parent here is the holder, whose group would let pointers through to the box below.
         // The group on the top box ignores it and blocks by its own setting.
         auto& holder = *top.transform().parent();
         holder.gameObject().addComponent<engine::CanvasGroup>().blocksRaycasts = false;
         top.addComponent<engine::CanvasGroup>().ignoreParentGroups = true;
         (void)ui;
       },
       "top", true},
      {"nested canvas disabled",
       [](engine::GameObject& top, UiWorld&) {
         top.addComponent<engine::Canvas>().setEnabled(false);
       },
       "below", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UiWorld ui;
    ui.log(ui.box("below", {0, 0}, {200, 200}));
    // The holder sits between canvas and top box so that a case can change a parent without
    // touching the box below, which is a sibling of the holder.
    auto& holder = ui.w.create("holder", ui.canvasObject);
    holder.addComponent<engine::RectTransform>().stretchToParent();
    auto& top = ui.box("top", {0, 0}, {100, 100}, &holder);
    ui.log(top);
    c.change(top, ui);
    ui.tap(kCenter);
    const std::string click = std::string(c.receiver) + ":click";
    EXPECT_NE(std::find(ui.events.begin(), ui.events.end(), click), ui.events.end())
        << ::testing::PrintToString(ui.events);
    const auto items = engine::UiSystem::of(ui.world()).drawList();
    // Matches by object address, so the box below, which is also in the list, cannot be taken for
    // the top one.
    const bool drawn = std::any_of(items.begin(), items.end(), [&](const auto& item) {
      return &item.graphic->gameObject() == &top;
    });
    EXPECT_EQ(drawn, c.topDrawn);
  }
}

TEST(PointerEvents, DisabledCanvasNeitherDrawsNorTakesPointers) {
  UiWorld ui;
  ui.log(ui.box("box", {0, 0}, {100, 100}));
  ui.canvas->setEnabled(false);
  ui.tap(kCenter);
  EXPECT_TRUE(ui.events.empty());
  EXPECT_TRUE(engine::UiSystem::of(ui.world()).drawList().empty());
}

TEST(PointerEvents, LaterSiblingIsOnTopAndSortingOrderRanksCanvases) {
  UiWorld ui;
  auto& first = ui.box("first", {0, 0}, {100, 100});
  auto& second = ui.box("second", {0, 0}, {100, 100});
  ui.log(first);
  ui.log(second);
  ui.tap(kCenter);
  EXPECT_EQ(ui.events.at(0), "second:enter");

  // Moves the second box behind the first, so both the hit order and the draw order must flip.
  second.transform().setAsFirstSibling();
  ui.events.clear();
  ui.tap(kCenter);
  EXPECT_EQ(ui.events.at(0), "first:enter");
  const auto items = engine::UiSystem::of(ui.world()).drawList();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(&items.back().graphic->gameObject(), &first) << "drawn last, on top";

  // A canvas made later but sorted lower stays underneath.
  auto& under = ui.w.create("UnderCanvas");
  // The new canvas has an equal box at the same place. Only its order of -1 keeps it beneath the
  // first canvas.
  under.addComponent<engine::Canvas>().sortingOrder = -1;
  ui.log(ui.box("under", {0, 0}, {100, 100}, &under));
  ui.events.clear();
  ui.tap(kCenter);
  EXPECT_EQ(ui.events.at(0), "first:enter");
}

TEST(PointerEvents, EventsBubbleToTheNearestHandlerAndUseStopsTheRest) {
  UiWorld ui;
  auto& panel = ui.box("panel", {0, 0}, {300, 300});
  auto& icon = ui.box("icon", {0, 0}, {50, 50}, &panel);
  // Two logs go on the same panel and none on the icon. The tap hits the icon, finds no handler
  // there and climbs to the panel, where the first log marks the event used. Without that, the
  // panel would log two clicks.
  auto& first = ui.log(panel);
  ui.log(panel);
  first.markUsed = true;
  ui.tap(kCenter);
  EXPECT_EQ(std::count(ui.events.begin(), ui.events.end(), "panel:click"), 1)
      << "the second handler on the object does not get a used event";
  EXPECT_EQ(icon.getComponent<casa::test::PointerLog>(), nullptr);
  EXPECT_EQ(engine::PointerEvents::of(ui.world()).selectedObject(), &panel);
}

TEST(PointerEvents, HoverMovesBetweenChildAndParentWithoutLeavingTheParent) {
  UiWorld ui;
  auto& panel = ui.box("panel", {0, 0}, {300, 300});
  auto& icon = ui.box("icon", {0, 0}, {50, 50}, &panel);
  ui.log(panel);
  ui.log(icon);
  auto& in = ui.input();
  // A mouse hovers without being pressed, so moves alone are enough to produce enter and exit.
  in.pointerMove(engine::Input::mousePointerId, kCenter);
  ui.w.step();
  EXPECT_EQ(ui.events, (Events{"icon:enter", "panel:enter"}));
  // This point is outside the icon (375..425) but inside the panel (250..550), so only the icon is
  // left.
  in.pointerMove(engine::Input::mousePointerId, {500, 300});
  ui.w.step();
  EXPECT_EQ(ui.events.back(), "icon:exit");
  in.pointerMove(engine::Input::mousePointerId, {790, 590});
  ui.w.step();
  EXPECT_EQ(ui.events.back(), "panel:exit");
  // Two enters and two exits in all: a fifth event would mean the panel was left or entered again
  // on the way.
  EXPECT_EQ(ui.events.size(), 4u);
  EXPECT_FALSE(
      engine::PointerEvents::of(ui.world()).isPointerOverUi(engine::Input::mousePointerId));
}

// The joystick keeps its drag after the finger leaves it, and a second finger on the look pad
// is a pointer of its own.
TEST(PointerEvents, DragLeavingTheJoystickStillReachesIt) {
  UiWorld ui;
  // Centred on (100, 100) and covering 25..175 both ways. The pad covers x 400..800 over the full
  // height.
  auto& stick = ui.box("stick", {-300, -200}, {150, 150});  // bottom-left corner
  auto& pad = ui.box("pad", {200, 0}, {400, 600});          // right half
  pad.getComponent<engine::Image>()->color.a = 0;
  auto& stickLog = ui.log(stick);
  ui.log(pad);

  auto& in = ui.input();
  // The first point is still on the stick but 20 pixels from the press, enough to start the drag.
  // The second is off the stick, and the last is over the pad.
  const std::vector<Vector2> away{{120, 100}, {300, 250}, {600, 500}};
  in.press(1, {100, 100});
  in.dragPath(1, away);
  ui.w.step(2);
  // The last two path points are still queued, so the drag has to go on reaching an object that
  // can no longer be hit.
  stick.getComponent<engine::Image>()->setEnabled(false);  // hides itself mid-drag
  in.press(2, {600, 300});
  ui.w.step(2);
  in.release(2);
  in.release(1);
  ui.w.step(3);

  // Keeps only the stick's entries, because the second finger's pad events are mixed in with them.
  const Events stickEvents = [&] {
    Events out;
    for (const auto& e : ui.events)
      if (e.rfind("stick:", 0) == 0) out.push_back(e);
    return out;
  }();
  EXPECT_EQ(stickEvents,
            (Events{"stick:enter", "stick:down", "stick:beginDrag", "stick:drag", "stick:exit",
                    "stick:drag", "stick:drag", "stick:up", "stick:endDrag"}));
  EXPECT_EQ(stickLog.dragPositions.back(), Vector2(600, 500));
  EXPECT_NE(std::find(ui.events.begin(), ui.events.end(), "pad:click"), ui.events.end());
  // The first finger ends over the pad, but its drag belongs to the stick, and the second finger
  // never moved.
  EXPECT_EQ(std::find(ui.events.begin(), ui.events.end(), "pad:drag"), ui.events.end());
}

}  // namespace
