/*
 * Fills the speed view with one row per unit and moves the bars afterwards. A listener registered
 * at program start calls Init with both sides' units; from then on setData reads each row's unit
 * and sets its bar.
 */
#include "battle/debug/speed_chaecker.h"

#include <algorithm>

#include "battle/core/battle_manager.h"
#include "battle/party/battle_friend_help_manager.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text.h"

namespace Lumo {
namespace {

// The view fills itself anew as a friend joins the fight, from the start of the run: the view is created only once it
// is shown.
void FillSpeedView(BattleManager& battle) {
  if (const auto debugArea = Scenes::FindObject("DebugArea")) {
    if (const auto speeds = debugArea->GetComponent<SpeedChaecker>()) {
      speeds->Init(battle.AllyUnitManager->GetUnitList(false), battle.EnemyUnitManager->GetUnitList(false));
    }
  }
}

[[maybe_unused]] const bool kListening = [] {
  BattleFriendHelpManager::OnFriendJoined.AddListener(&FillSpeedView);
  return true;
}();

}  // namespace

void SpeedChaecker::OnFirstFrame() {
  if (!SpeedDebug) SpeedDebug = Object()->Find("SpeedDebug");
}

void SpeedChaecker::Init(const UnitList& allyUnits, const UnitList& enemyUnits) {
  // Init may run before the first frame, so the container is looked up here; the null check there
  // makes a repeated call harmless.
  OnFirstFrame();
  atkUnitList = Joined(allyUnits, enemyUnits);
  for (const auto& child : SpeedDebug->Children()) child->DestroyNow();
  rows.clear();
  // A null unit keeps its place in the order, but its row gets no name and setData skips it.
  for (size_t i = 0; i < atkUnitList.size(); ++i) {
    const UnitRef& unit = atkUnitList[i];
    ui::Node row = DebugContainer;
    const Ref<SceneObject> made =
        Instantiate(row.At(Anchor::TopLeft, 0, -kRowPitch * static_cast<float>(i)).Scale(1), SpeedDebug);
    if (unit) made->Find("name")->GetComponent<UiText>()->SetText(unit->unitData->name);
    rows.push_back({unit, made->Find("Slider")->GetComponent<UiSlider>()});
  }
}

void SpeedChaecker::setData() {
  for (const SpeedRow& row : rows) {
    if (!row.unit || !row.bar) continue;
    // The bar takes a share from 0 to 1, so a gauge above MaxSpeed is shown as full.
    row.bar->SetValueSilently(std::min(row.unit->CurrentSpeed / GeneralUnitController::MaxSpeed, 1.0f));
  }
}

}  // namespace Lumo
