// Steps about the memory box.
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text.h"
#include "tools/drive/client.h"

namespace Lumo::Drive {
namespace {

// "expect toggle on|off TEXT": the toggle that holds the shown text TEXT.
void ExpectToggle(Client&, Arguments& arguments) {
  const std::string state = arguments.Word();
  const bool on = state == "on";
  if (!on && state != "off") throw Failure("on or off, not " + state);
  const std::string text = arguments.Rest();
  for (const Ref<UiText>& label : Scenes::FindComponents<UiText>()) {
    if (label->Text() != text || !label->Object()->IsActiveInHierarchy()) continue;
    const Ref<UiToggle> toggle = label->Object()->GetComponentInParent<UiToggle>();
    if (!toggle) continue;
    if (toggle->IsOn() != on) throw Failure("The toggle " + text + " is " + (on ? "off" : "on"));
    return;
  }
  throw Failure("No toggle shows " + text);
}

const Step<Client> kSteps[] = {{"expect toggle", ExpectToggle}};

}  // namespace
}  // namespace Lumo::Drive
