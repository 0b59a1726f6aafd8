#include "battle/debug/battle_debug_parts.h"

#include "battle/core/battle_manager.h"
#include "battle/debug/battle_debug_manager.h"
#include "battle/debug/debug_window_controller.h"
#include "battle/debug/speed_chaecker.h"
#include "battle/hud/pause_panel_controller.h"
#include "core/debug_utilities/developer_switch.h"

namespace Lumo {

using namespace ui;

namespace {

// Ten rows of the speed view are 800 high; at this scale they fit between the wave counters and the skill panels.
constexpr float kSpeedViewScale = 0.5f;

}  // namespace

std::vector<Node> BattleDebugParts() {
  if (!DeveloperSwitch::IsOn()) return {};
  return {View<BattleDebugManager>(), View<SpeedChaecker>().Scale(kSpeedViewScale).At(Anchor::TopLeft, 16, -172),
          View<DebugWindowController>()};
}

void WireBattleDebugParts(SceneObject& hud, BattleManager& battle) {
  if (!DeveloperSwitch::IsOn() || !battle.pausePanelController) return;
  battle.pausePanelController->DebugWindow = hud.GetComponentInChildren<DebugWindowController>(true);
}

}  // namespace Lumo
