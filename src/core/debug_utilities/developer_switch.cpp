/*
 * Holds a flag that starts off; TurnOn sets it and opens the catalogue's developer tools.
 */
#include "core/debug_utilities/developer_switch.h"

#include "engine/scene/catalogue.h"

namespace Lumo {
namespace {

bool isOn = false;

}  // namespace

bool DeveloperSwitch::IsOn() { return isOn; }

void DeveloperSwitch::TurnOn() {
  isOn = true;
  Catalogue::Get().SetDeveloperToolsOpen(true);
}

}  // namespace Lumo
