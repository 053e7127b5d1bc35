/*
 * Edits a UTF-8 string from the frame's keyboard input while the field has focus. Focus is tied to
 * the selected object in PointerEvents: activation selects this object, and update ends the edit
 * once something else is selected. Text changes pass through changed, which refreshes the visible
 * components before telling listeners. The limit counts characters, so the helpers below tell lead
 * bytes from continuation bytes.
 */
#include "engine/ui/input_field.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_events.h"

namespace engine {
namespace {

// UTF-8 continuation bytes have the bit form 10xxxxxx; counting the other bytes counts characters.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

std::size_t characterCount(const std::string& s) {
  std::size_t n = 0;
  for (const char c : s)
    if (!isContinuation(static_cast<unsigned char>(c))) ++n;
  return n;
}

// Length in bytes of the UTF-8 sequence starting with `lead`; stray bytes count as one.
std::size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

CASA_REFLECT(InputField, "InputField") {
  t.field("text", &InputField::text_);
  t.field("characterLimit", &InputField::characterLimit);
  t.field("textComponent", &InputField::textComponent);
  t.field("placeholder", &InputField::placeholder);
  t.field("onValueChanged", &InputField::onValueChanged);
  t.field("onEndEdit", &InputField::onEndEdit);
  t.op("SetText", &InputField::setText);
  t.op("ActivateInputField", &InputField::activateInputField);
  t.op("DeactivateInputField", &InputField::deactivateInputField);
}

void InputField::awake() {
  // Loaded text may exceed the limit, so it is cut before it is shown, without notifying.
  text_ = limited(std::move(text_));
  changed(false);
}

bool InputField::full() const {
  return characterLimit > 0 && characterCount(text_) >= static_cast<std::size_t>(characterLimit);
}

std::string InputField::limited(std::string value) const {
  if (characterLimit <= 0) return value;
  std::size_t n = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (isContinuation(static_cast<unsigned char>(value[i]))) continue;
    // Cuts at the lead byte of the first character too many, so no sequence is split. With limit
    // 2, "aéb" has leads at bytes 0, 1 and 3, and is resized to 3 bytes, "aé".
    if (n++ == static_cast<std::size_t>(characterLimit)) {
      value.resize(i);
      break;
    }
  }
  return value;
}

void InputField::setText(std::string value) {
  value = limited(std::move(value));
  if (value == text_) return;
  text_ = std::move(value);
  changed(true);
}

void InputField::setTextWithoutNotify(std::string value) {
  text_ = limited(std::move(value));
  changed(false);
}

void InputField::changed(bool notify) {
  if (Text* shown = textComponent.get()) shown->text = text_;
  if (Graphic* hint = placeholder.get()) hint->setEnabled(text_.empty());
  if (notify) onValueChanged.invoke(Value(text_));
}

void InputField::activateInputField() {
  if (!isInteractable()) return;
  focused_ = true;
  PointerEvents::of(world()).setSelectedObject(&gameObject());
}

void InputField::deactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that deactivates the field again returns at the guard
  // and onEndEdit is not repeated.
  focused_ = false;
  // The selection is cleared only if it is still this object; otherwise a press on another control
  // would lose its new selection here.
  if (auto* events = world().findService<PointerEvents>();
      events && events->selectedObject() == &gameObject())
    events->setSelectedObject(nullptr);
  onEndEdit.invoke(Value(text_));
}

void InputField::onDisable() {
  Selectable::onDisable();
  // Disabling a field in mid-edit therefore still raises onEndEdit.
  deactivateInputField();
}

void InputField::onPointerDown(const PointerEventData& data) {
  Selectable::onPointerDown(data);
  activateInputField();
}

void InputField::update() {
  if (!focused_) return;
  const auto* events = world().findService<PointerEvents>();
  if (!events || events->selectedObject() != &gameObject() || !isInteractable()) {
    deactivateInputField();
    return;
  }
  const Input& input = Input::of(world());
  // Comparing with this copy gives at most one notification a frame, and none if backspace and
  // typing cancel out.
  const std::string before = text_;
  if (input.getKeyDown(KeyCode::backspace)) eraseLast();
  typeText(input.inputString());
  if (text_ != before) changed(true);
  // Checked after the typing, so onValueChanged for the last characters comes before onEndEdit.
  if (input.getKeyDown(KeyCode::returnKey) || input.getKeyDown(KeyCode::keypadEnter) ||
      input.getKeyDown(KeyCode::escape))
    deactivateInputField();
}

void InputField::typeText(const std::string& typed) {
  for (std::size_t i = 0; i < typed.size();) {
    const auto lead = static_cast<unsigned char>(typed[i]);
    // The minimum keeps a sequence cut short at the end of the input from reading past it.
    const std::size_t length = std::min(sequenceLength(lead), typed.size() - i);
    const std::string piece = typed.substr(i, length);
    i += length;
    // Tested for each piece because the text grows in this loop; once full, the rest of the input
    // is dropped.
    if (full()) return;
    // The validator takes a single char, so multi-byte characters bypass it.
    if (length > 1) {
      text_ += piece;
      continue;
    }
    char c = piece[0];
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) continue;  // controls come as keys
    if (onValidateInput) c = onValidateInput(c);
    if (c != '\0') text_ += c;
  }
}

// Pops continuation bytes until a lead or ASCII byte has gone, so "é" loses both its bytes at
// once.
void InputField::eraseLast() {
  while (!text_.empty()) {
    const auto last = static_cast<unsigned char>(text_.back());
    text_.pop_back();
    if (!isContinuation(last)) break;
  }
}

}  // namespace engine
