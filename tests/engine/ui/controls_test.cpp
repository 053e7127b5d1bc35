/*
 * Drives the UI controls with simulated pointer and keyboard input, and checks the values, events
 * and drawn state that result. Boxes are placed around the centre of an 800 x 600 screen, so a tap
 * at (400, 300) hits a centred control. Input is queued first and takes effect as the world is
 * stepped, so checks on typed text come after a step. The last test loads sprites from a temporary
 * content root and puts the earlier root back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/core/scene_event.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using casa::test::UiWorld;
using engine::KeyCode;
using engine::Vector2;

// A 200 x 20 slider centred on the 800 x 600 screen: x 300..500.
engine::Slider& makeSlider(UiWorld& ui, casa::test::VolumeTarget& target) {
  auto& go = ui.box("slider", {0, 0}, {200, 20});
  auto& slider = go.addComponent<engine::Slider>();
  // Only the upper end is set; the expected values below rest on a lower end of 0.
  slider.maxValue = 10;
  auto& fill = ui.w.create("fill", &go).addComponent<engine::RectTransform>();
  slider.fillRect = &fill;
  // Builds in code what a scene file would describe as a bound event. The operation is looked up
  // by name, and dynamic makes the call pass the slider's current value instead of a stored
  // argument.
  engine::EventBinding binding;
  binding.target = &target;
  binding.operation = "SetVolume";
  binding.dynamic = true;
  slider.onValueChanged.bindings.push_back(binding);
  return slider;
}

TEST(Slider, BoundOperationReceivesTheValueWhileDragging) {
  UiWorld ui;
  auto& target = ui.w.add<casa::test::VolumeTarget>("settings");
  auto& slider = makeSlider(ui, target);
  auto& in = ui.input();
  // The last point lies far right of the slider's end at 500, so the drag also tests clamping.
  const std::vector<Vector2> path{{353, 300}, {450, 300}, {790, 300}};
  in.press(0, {350, 300});
  in.dragPath(0, path);
  in.release(0);
  ui.w.step(5);
  // No drag threshold for a slider: even the 3 pixel move counts.
  const std::vector<float> want{2.5f, 2.65f, 7.5f, 10.0f};
  ASSERT_EQ(target.got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(target.got[i], want[i], 1e-4f);
  EXPECT_FLOAT_EQ(slider.value(), 10.0f);
  // The fill's upper anchor follows the value as a fraction of the range, so a full slider reaches
  // 1.
  EXPECT_EQ(slider.fillRect->anchorMax(), Vector2(1, 1));
  slider.setValue(10);
  EXPECT_EQ(target.got.size(), 4u) << "no event without a change";
}

TEST(Slider, DirectionWholeNumbersAndInteractivity) {
  struct Case {
    const char* name;
    engine::SliderDirection direction;
    bool wholeNumbers;
    bool groupInteractable;
    float pressX;
    std::vector<float> got;
  };
  // Pressing at 350 is a quarter of the way along, which counts as three quarters from the right:
  // 7.5. At 355 the raw value is 2.75 and rounds to 3. An empty list means that no event may
  // arrive.
  const std::vector<Case> cases = {
      {"right to left", engine::SliderDirection::rightToLeft, false, true, 350, {7.5f}},
      {"whole numbers round", engine::SliderDirection::leftToRight, true, true, 355, {3.0f}},
      {"a non-interactable group freezes it",
       engine::SliderDirection::leftToRight,
       false,
       false,
       350,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UiWorld ui;
    auto& target = ui.w.add<casa::test::VolumeTarget>("settings");
    auto& slider = makeSlider(ui, target);
    slider.direction = c.direction;
    slider.wholeNumbers = c.wholeNumbers;
    // The group sits on the canvas object and not on the slider, so the case also shows that its
    // setting reaches the controls below it.
    ui.canvasObject->addComponent<engine::CanvasGroup>().interactable = c.groupInteractable;
    ui.tap({c.pressX, 300});
    EXPECT_EQ(target.got, c.got);
  }
}

// The parts of an input field under test, with lists for the events it sends. Tests add their own
// listeners, since one that captured the local inside makeField could outlive it.
struct FieldSetup {
  engine::InputField* field;
  engine::Text* shown;
  std::vector<std::string> changes;
  std::vector<std::string> ends;
};

FieldSetup makeField(UiWorld& ui) {
  FieldSetup s;
  auto& go = ui.box("field", {0, 0}, {300, 40});
  s.field = &go.addComponent<engine::InputField>();
  s.shown = &ui.w.create("text", &go).addComponent<engine::Text>();
  s.field->textComponent = s.shown;
  // The hook sees one char at a time and its result is what gets inserted. The cast keeps toupper
  // within its defined range.
  s.field->onValidateInput = [](char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  };
  return s;
}

TEST(InputField, HookUpperCasesEachTypedCharacter) {
  UiWorld ui;
  FieldSetup s = makeField(ui);
  // Events carry a variant; std::get throws if it holds anything other than a string.
  s.field->onValueChanged.addListener(
      [&](const engine::Value& v) { s.changes.push_back(std::get<std::string>(v)); });
  s.field->onEndEdit.addListener(
      [&](const engine::Value& v) { s.ends.push_back(std::get<std::string>(v)); });

  ui.tap({400, 300});
  EXPECT_TRUE(s.field->isFocused());
  // All seven characters arrive before a single step, so they cause one change event with the full
  // text and not seven.
  ui.input().typeText("hola ñu");
  ui.w.step();
  EXPECT_EQ(s.field->text(), "HOLA ñU") << "characters outside ASCII pass as they are";
  EXPECT_EQ(s.shown->text, "HOLA ñU");
  // One backspace removes the whole ñ, although it takes two bytes in UTF-8. The text goes from
  // "HOLA ñU" to "HOLA ñ" to "HOLA ", with an event for each. Return then ends the editing.
  ui.input().tapKey(KeyCode::backspace);
  ui.input().tapKey(KeyCode::backspace);
  ui.input().tapKey(KeyCode::returnKey);
  ui.w.step(6);
  EXPECT_EQ(s.field->text(), "HOLA ");
  EXPECT_FALSE(s.field->isFocused());
  EXPECT_EQ(s.changes, (std::vector<std::string>{"HOLA ñU", "HOLA ñ", "HOLA "}));
  EXPECT_EQ(s.ends, std::vector<std::string>{"HOLA "});

  ui.input().typeText("x");
  ui.w.step();
  EXPECT_EQ(s.field->text(), "HOLA ") << "not edited once editing ended";
}

TEST(InputField, LimitRejectedCharactersAndPressingElsewhere) {
  UiWorld ui;
  FieldSetup s = makeField(ui);
  s.field->characterLimit = 4;
  // Returning the null character rejects the input.
  s.field->onValidateInput = [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) ? c : '\0';
  };
  s.field->onEndEdit.addListener(
      [&](const engine::Value& v) { s.ends.push_back(std::get<std::string>(v)); });
  ui.tap({400, 300});
  ui.input().typeText("1a2b345");
  ui.w.step();
  // The letters are dropped and do not count towards the limit: 1, 2, 3 and 4 fill the four places
  // and the 5 no longer fits.
  EXPECT_EQ(s.field->text(), "1234");
  ui.tap({20, 20});  // empty screen
  EXPECT_FALSE(s.field->isFocused());
  // Pressing elsewhere ends the editing just as return does, and the event fires once with the
  // final text.
  EXPECT_EQ(s.ends, std::vector<std::string>{"1234"});
  s.field->setText("987654");
  // The limit also applies to text set from code, where the extra characters are cut from the end.
  EXPECT_EQ(s.field->text(), "9876");
}

TEST(Button, NotInteractableButStillTakesThePointer) {
  UiWorld ui;
  // Records the pointer events of the larger box under the button, so an empty list proves that
  // nothing fell through.
  ui.log(ui.box("below", {0, 0}, {200, 200}));
  auto& go = ui.box("button", {0, 0}, {100, 100});
  auto& button = go.addComponent<engine::Button>();
  int clicks = 0;
  button.onClick.addListener([&] { ++clicks; });
  go.addComponent<engine::CanvasGroup>().interactable = false;
  ui.tap({400, 300});
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(ui.events.empty()) << "the button still covers what is below";
  // Nothing is rebuilt between the taps; changing the flag on the group is enough to make the
  // button respond.
  go.getComponent<engine::CanvasGroup>()->interactable = true;
  ui.tap({400, 300});
  EXPECT_EQ(clicks, 1);
}

TEST(Graphic, CrossFadeEasesTheTintNotTheColour) {
  // With steps of 0.1 seconds, the five steps below cover half of the one-second fade, so alpha
  // should read 0.5.
  UiWorld ui{0.1};
  auto& image = *ui.box("caption", {0, 0}, {10, 10}).getComponent<engine::Image>();
  image.color = {1, 0, 0, 1};
  image.crossFadeAlpha(0, 1.0f, true);
  // Stopping scaled time shows that the fade's last argument makes it run on unscaled time.
  ui.world().time().timeScale = 0;
  ui.w.step(5);
  EXPECT_NEAR(image.drawColor().a, 0.5f, 1e-4f) << "unscaled time runs at time scale 0";
  // Runs past the end of the fade, where alpha must rest at 0 and not go below it. The image's own
  // colour keeps alpha 1, since the fade changes only the tint applied when drawing.
  ui.w.step(10);
  EXPECT_FLOAT_EQ(image.drawColor().a, 0.0f);
  EXPECT_FLOAT_EQ(image.color.a, 1.0f);
}

TEST(Sprite, LoadsImagesAndRejectsBrokenOnes) {
  // 2 x 2 opaque red PNG.
  const unsigned char png[] = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
      0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72,
      0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
      0xcf, 0xc0, 0xf0, 0x1f, 0x84, 0x19, 0x60, 0x0c, 0x00, 0x47, 0xca, 0x07, 0xf9, 0x67, 0x59,
      0x6e, 0xb7, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  const auto root =
      std::filesystem::temp_directory_path() / ("casa_ui_sprites_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "textures");
  // The stream is a temporary, so the file is flushed and closed at the end of the statement,
  // before anything loads it. Binary mode stops newline bytes from being altered on some
  // platforms.
  std::ofstream(root / "textures/red.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png), sizeof(png));
  std::ofstream(root / "textures/broken.png", std::ios::binary) << "not a picture";
  // The content root and the cache are global, so the old root is kept for the end of the test and
  // cached assets are dropped on each switch.
  const auto previousRoot = engine::Assets::contentRoot();
  engine::Assets::setContentRoot(root);
  engine::Assets::clearCache();

  std::string error;
  auto red = engine::Assets::load<engine::Sprite>("textures/red.png", error);
  ASSERT_TRUE(red) << error;
  EXPECT_EQ(red->texture->width(), 2);
  EXPECT_EQ(red->rect, engine::Rect(0, 0, 2, 2));
  EXPECT_EQ(red->texture->getPixel(1, 1), engine::Color32(255, 0, 0, 255));
  EXPECT_FALSE(engine::Assets::load<engine::Sprite>("textures/broken.png", error));
  EXPECT_NE(error.find("broken.png"), std::string::npos) << error;

  // The rectangle starts at (1, 1) and asks for 5 x 5, but the texture is 2 x 2, so only 1 x 1
  // remains. Divided by the texture size, that gives 0.5 for each of the four UV values.
  auto part = engine::Sprite::create(red->texture, {1, 1, 5, 5});
  EXPECT_EQ(part->rect, engine::Rect(1, 1, 1, 1)) << "clipped to the texture";
  EXPECT_EQ(part->uvRect(), engine::Rect(0.5f, 0.5f, 0.5f, 0.5f));

  engine::Assets::setContentRoot(previousRoot);
  engine::Assets::clearCache();
  std::filesystem::remove_all(root);
}

}  // namespace
