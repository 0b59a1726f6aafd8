// Steps about the memory box and the character rooms.
#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text.h"
#include "outgame/voice/dress_room_controller.h"
#include "tools/drive/client.h"
#include "tools/drive/sight.h"

namespace Lumo::Drive {
namespace {

bool ReadOnOff(Arguments& arguments) {
  const std::string state = arguments.Word();
  if (state != "on" && state != "off") throw Failure("on or off, not " + state);
  return state == "on";
}

// The shown texts TEXT, each once for every label that shows it.
std::vector<Ref<UiText>> ShownLabels(const std::string& text) {
  return seq::Where(Scenes::FindComponents<UiText>(), [&](const Ref<UiText>& label) {
    return label->Text() == text && label->Object()->IsActiveInHierarchy();
  });
}

// "expect shown N TEXT": exactly N labels show the whole text TEXT.
// The control of type T that holds the shown text TEXT.
template <class T>
Ref<T> ControlShowing(const std::string& text, const std::string& kind) {
  for (const Ref<UiText>& label : ShownLabels(text)) {
    if (const Ref<T> control = label->Object()->GetComponentInParent<T>()) return control;
  }
  throw Failure("No " + kind + " shows " + text);
}

// "expect toggle on|off TEXT": the toggle that holds the shown text TEXT.
void ExpectToggle(Client&, Arguments& arguments) {
  const bool on = ReadOnOff(arguments);
  const std::string text = arguments.Rest();
  if (ControlShowing<UiToggle>(text, "toggle")->IsOn() != on)
    throw Failure("The toggle " + text + " is " + (on ? "off" : "on"));
}

// "expect button on|off TEXT": the button that holds the shown text TEXT can be pressed, or is greyed out.
void ExpectButton(Client&, Arguments& arguments) {
  const bool on = ReadOnOff(arguments);
  const std::string text = arguments.Rest();
  if (ControlShowing<UiButton>(text, "button")->IsInteractable() != on)
    throw Failure("The button " + text + " is " + (on ? "off" : "on"));
}

// "expect worn TEXT": of the dress room's cells shown, the one titled TEXT, and no other, is marked as worn.
void ExpectWorn(Client&, Arguments& arguments) {
  const std::string title = arguments.Rest();
  bool found = false;
  for (const Ref<DressListPrefab>& cell : Scenes::FindComponents<DressListPrefab>()) {
    if (!cell->Object()->IsActiveInHierarchy()) continue;
    const bool isTitle = cell->Data().strTitle == title;
    found = found || isTitle;
    if (cell->Data().isSelect != isTitle)
      throw Failure(cell->Data().strTitle + (isTitle ? " is not marked" : " is marked too"));
  }
  if (!found) throw Failure("No costume cell shows " + title);
}

const Step<Client> kSteps[] = {
    {"expect toggle", "on|off TEXT: the toggle that shows TEXT is on or off", ExpectToggle},
    {"expect button", "on|off TEXT: the button that shows TEXT can be pressed, or is greyed out", ExpectButton},
    {"expect worn", "TEXT: of the dress room's cells shown, the costume TEXT alone is marked as worn", ExpectWorn}};

}  // namespace
}  // namespace Lumo::Drive
