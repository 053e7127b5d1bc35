#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

// A line of text the player types while it is being edited. Pressing it starts editing;
// Return, Escape or a press elsewhere ends it. Each typed character passes through
// onValidateInput, which returns the character to insert or '\0' to drop it (characters
// outside ASCII are inserted as they come). characterLimit counts characters; 0 is no limit.
class InputField : public Selectable {
  CASA_TYPE(InputField, Selectable)

 public:
  int characterLimit = 0;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;   // shown while the text is empty
  SceneEvent onValueChanged;  // the text, after each change
  SceneEvent onEndEdit;       // the text, when editing ends
  std::function<char(char)> onValidateInput;

  const std::string& text() const { return text_; }
  // Cut to the limit; notifies when the text changes.
  void setText(std::string value);
  void setTextWithoutNotify(std::string value);

  bool isFocused() const { return focused_; }
  void activateInputField();
  void deactivateInputField();

  void awake() override;
  void update() override;
  void onDisable() override;
  void onPointerDown(const PointerEventData& data) override;

 private:
  void typeText(const std::string& typed);
  void eraseLast();
  void changed(bool notify);
  bool full() const;
  std::string limited(std::string value) const;

  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
