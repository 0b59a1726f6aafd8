/*
 * Keeps a typed line of text and a drop-down's choice, and draws both through labels. One static
 * reference names the focused field and another the drop-down opened last, so taking focus ends
 * the previous field's edit and CloseOpenList can find the list. Field edits pass through SetText,
 * which cuts to the limit, redraws and then reports a change; the drop-down keeps its index inside
 * the options.
 */
#include "engine/ui/ui_text_field.h"

#include <cmath>

#include "base/seq.h"
#include "base/strings.h"
#include "engine/scene/host.h"
#include "engine/ui/ui_scroll.h"

namespace Lumo {
namespace {

constexpr int kDropDownOrder = 30'000;
// What an open list leaves free along the screen's top and bottom, for the bars that a game lays there, and the least
// height that it opens below the field with.
constexpr float kScreenBarRoom = 80;
constexpr float kShortestList = 160;

Ref<UiTextField>& FocusedField() {
  static Ref<UiTextField> field;
  return field;
}

Ref<UiDropDown>& OpenDropDown() {
  static Ref<UiDropDown> dropDown;
  return dropDown;
}

}  // namespace

Ref<UiTextField> UiTextField::Focused() { return FocusedField(); }

void UiTextField::SetText(std::string value) {
  if (characterLimit > 0) value = str::Utf16Substring(value, 0, characterLimit);
  const bool changed = std::exchange(text, value) != value;
  // Runs even for unchanged text, because Type may just have dropped a composition.
  RefreshLooks();
  if (changed) onValueChanged(value);
}

void UiTextField::Focus() {
  if (Focused() && Focused() != this) Focused()->EndEdit();
  FocusedField() = this;
  RefreshLooks();
}

void UiTextField::EndEdit() {
  if (Focused() != this) return;
  // Focus goes first, so that the redraw in Compose leaves out the caret.
  FocusedField() = nullptr;
  Compose("");
  // Listeners get a copy, which stays whole if one of them changes the text.
  onEndEdit(std::string(text));
}

void UiTextField::Type(const std::string& typed) {
  std::u32string accepted = str::ToCodePoints(typed);
  // Control characters such as line breaks are dropped, and a digits field keeps 123 of 12a-3.
  std::erase_if(accepted,
                [this](char32_t c) { return c < U' ' || (content == Content::Digits && (c < U'0' || c > U'9')); });
  composition.clear();
  SetText(text + str::FromCodePoints(accepted));
}

void UiTextField::Compose(std::string unfinished) {
  composition = std::move(unfinished);
  RefreshLooks();
}

void UiTextField::Backspace() {
  const std::u32string letters = str::ToCodePoints(text);
  // Takes off a whole code point, not a byte, and leaves the text alone while a composition is
  // open.
  if (composition.empty() && !letters.empty()) SetText(str::FromCodePoints(letters.substr(0, letters.size() - 1)));
}

void UiTextField::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) Focus();
}

void UiTextField::OnDisable() {
  // Focus is dropped without onEndEdit.
  if (Focused() == this) FocusedField() = nullptr;
}

void UiTextField::OnFrame() {
  if (Focused() == this) RefreshLooks();
}

void UiTextField::RefreshLooks() {
  const bool focused = Focused() == this;
  const std::string shown = content == Content::Password ? std::string(str::ToCodePoints(text).size(), '*') : text;
  // The caret shows for the first 0.6 of each second; OnFrame redraws a focused field so that it
  // blinks.
  const char* caret = !focused ? "" : std::fmod(Time::Real(), 1.f) < 0.6f ? "|" : " ";
  if (placeholder) placeholder->SetActive(text.empty() && !focused);
  if (!label) return;
  TextStyle style = label->Style();
  // Typed tags must appear as text and not change the style.
  style.rich = false;
  label->SetStyle(style);
  label->SetText(shown + composition + caret);
}

void UiDropDown::SetOptions(std::vector<std::string> values) {
  options = std::move(values);
  // An empty list leaves the value at 0. Cutting five options to two turns a value of 4 into 1,
  // without onValueChanged.
  value = Clamp(value, 0, std::max(0, seq::Size(options) - 1));
  RefreshCaption();
}

void UiDropDown::SetValue(int index) {
  index = Clamp(index, 0, std::max(0, seq::Size(options) - 1));
  if (std::exchange(value, index) == index) return;
  RefreshCaption();
  onValueChanged(index);
}

void UiDropDown::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) Open();
}

// The list is a canvas of its own, so that nothing clips or covers it and a tap beside it closes it. It opens below the
// field, made shorter to stay clear of the bars along the screen's bottom (its rows scroll), or above the field where
// too little room is left below.
void UiDropDown::Open() {
  Close();
  OpenDropDown() = Ref<UiDropDown>(this);
  overlay = Instantiate(ui::Stack().Named("DropDown").OnScreen(kDropDownOrder).OnTap(this, &UiDropDown::Close));
  const Rect field = Object()->WorldRect();
  const ui::Node shape = ui::Node(listTemplate).Width(field.width).At(Anchor::Center);
  Ref<SceneObject> list = Instantiate(shape, overlay);
  const float edge = Screen::SizeInUnits().y / 2 - kScreenBarRoom;
  // Counts world y from mid-screen. On a screen 1000 high the edge is 420, so a field whose bottom
  // is at -300 has 120 below: too little for a list of 300, unless there is no more above.
  const float below = field.y + edge, above = edge - field.Max().y;
  const bool opensBelow = below >= std::min(list->Size().y, kShortestList) || below >= above;
  if (const float room = opensBelow ? below : above; list->Size().y > room) {
    list->DestroyNow();
    list = Instantiate(ui::Node(shape).Height(std::max(room, 0.0f)), overlay);
  }
  const Ref<SceneObject> rows = list->GetComponentInChildren<UiScroll>(true)->content;
  for (int index = 0; index < seq::Size(options); ++index) {
    const Ref<SceneObject> row = Instantiate(rowTemplate, rows);
    row->GetComponentInChildren<UiText>(true)->SetText(options[index]);
    row->GetComponentInChildren<UiButton>(true)->onClick.Add(Guard([this, index] {
      // Closing first lets a listener of the new value open a list again without this closing it.
      Close();
      SetValue(index);
    }));
  }
  const float height = list->Size().y;
  list->SetWorldPosition({field.Center().x, opensBelow ? field.y - height / 2 : field.Max().y + height / 2});
}

void UiDropDown::Close() {
  if (overlay) overlay->Destroy();
  overlay = nullptr;
}

bool UiDropDown::CloseOpenList() {
  const Ref<UiDropDown> dropDown = std::exchange(OpenDropDown(), nullptr);
  // A list that was already closed leaves its drop-down recorded here, so the overlay decides.
  if (!dropDown || !dropDown->overlay) return false;
  dropDown->Close();
  return true;
}

void UiDropDown::RefreshCaption() {
  if (caption) caption->SetText(options.empty() ? "" : options[value]);
}

}  // namespace Lumo
