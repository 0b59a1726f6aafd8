// A line of text that the player types, input methods included, and a drop-down list.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/node.h"

namespace Lumo {

class UiText;

class UiTextField : public UiControl, public ClickHandler {
 public:
  enum class Content { Any, Digits, Password };

  // The field that gets the keyboard, or null.
  static Ref<UiTextField> Focused();

  Ref<UiText> label;
  Ref<SceneObject> placeholder;
  Content content = Content::Any;
  int characterLimit = 0;  // In UTF-16 units; 0 for none.
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& Text() const { return text; }
  void SetText(std::string value);
  void Focus();
  void EndEdit();

  // From the keyboard.
  void Type(const std::string& typed);
  void Compose(std::string unfinished);
  void Backspace();

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnEnable() override { RefreshLooks(); }
  void OnDisable() override;

 private:
  void OnFrame() override;
  void RefreshLooks();

  std::string text;
  std::string composition;
};

class UiDropDown : public UiControl, public ClickHandler {
 public:
  Ref<UiText> caption;
  // The open list holds a UiScroll. Each row holds a UiButton and a UiText.
  ui::Node listTemplate;
  ui::Node rowTemplate;
  Event<int> onValueChanged;

  const std::vector<std::string>& Options() const { return options; }
  void SetOptions(std::vector<std::string> values);
  int Value() const { return value; }
  void SetValue(int index);
  void Open();
  void Close();
  // Closes whichever list is open, and says whether one was: the back key closes that before its popup.
  static bool CloseOpenList();

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnDisable() override { Close(); }

 private:
  void RefreshCaption();

  std::vector<std::string> options;
  int value = 0;
  Ref<SceneObject> overlay;
};

}  // namespace Lumo
