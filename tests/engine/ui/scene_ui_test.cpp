/*
 * Loads a menu from scene text, taps its slider and its button, and checks that the bound
 * operations run on their targets. The canvas comes from the data, so the test uses a bare
 * headless world and sets the screen size before activating the scene. Bindings name their target
 * by id, and the slider hands its new value to the operation.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_data.h"
#include "engine/ui/slider.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

// A menu as scene data: the reflected names are the ones scene files use.
constexpr const char* kMenu = R"({
  "objects": [
    {"id": "menu", "name": "Menu",
     "components": [{"type": "Canvas", "fields": {"scaleMode": "scaleWithScreenSize",
                                                  "referenceResolution": [800, 600]}}],
     "children": [
       {"id": "volume", "name": "Volume", "components": [
         {"type": "RectTransform", "fields": {"sizeDelta": [200, 20], "anchoredPosition": [0, 100]}},
         {"type": "Image"},
         {"type": "Slider", "fields": {"maxValue": 10, "value": 5, "onValueChanged": [
           {"target": "settings", "component": "VolumeTarget", "operation": "SetVolume",
            "dynamic": true}]}}]},
       {"id": "play", "name": "Play", "components": [
         {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                                              "sizeDelta": [160, 60], "anchoredPosition": [0, 50]}},
         {"type": "Image", "fields": {"color": "#ffffff00"}},
         {"type": "Button", "fields": {"onClick": [
           {"target": "menu", "operation": "SetActive", "argument": false}]}}]}
     ]},
    {"id": "settings", "name": "Settings", "components": [{"type": "VolumeTarget"}]}
  ]})";

TEST(SceneUi, MenuFromSceneDataTakesPointers) {
  casa::test::HeadlessWorld w;
  engine::Screen::of(w.world()).setSize(1600, 1200);  // scale 2
  std::string error;
  // Parsing and activation both report through the error string, and the asserts stop the test
  // before a failed result is used.
  auto data = engine::SceneData::parse(kMenu, "scenes/menu.json", w.world().layers(), error);
  ASSERT_TRUE(data) << error;
  ASSERT_TRUE(data->activate(w.world(), "menu", error)) << error;
  auto* settings = w.world().findObjectOfType<casa::test::VolumeTarget>();
  auto* slider = w.world().findObjectOfType<engine::Slider>();
  ASSERT_TRUE(settings && slider);
  EXPECT_FLOAT_EQ(slider->value(), 5.0f);

  auto& in = engine::Input::of(w.world());
  // The slider is 200 units wide at scale 2, so x 900 is (900 - 600) / 400 = 0.75 of the way, or
  // 7.5 out of 10.
  in.press(0, {900, 800});  // slider: x 600..1000 at y 800
  in.release(0);
  // The button's anchor is the middle of the bottom edge, so its centre is (800, 50 * 2).
  in.press(0, {800, 100});  // the invisible play button
  in.release(0);
  // Two presses and two releases take a frame each.
  w.step(4);
  // A single entry also shows that loading the value 5 did not call the binding.
  EXPECT_EQ(settings->got, std::vector<float>{7.5f});
  EXPECT_EQ(w.world().find("Menu"), nullptr) << "the button switched the menu off";
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

}  // namespace
