/*
 * Copies the row template once per special attack of each enemy and places the copies under
 * TimeDebug, 100 units apart per enemy and 60 per skill.
 */
#include "battle/debug/enemy_cool_debug.h"

#include "battle/unit/general_unit_controller.h"
#include "engine/ui/ui_text.h"

namespace Lumo {

void EnemyCoolDebug::Init(const UnitList& enemyUnits) {
  enemyList = enemyUnits;
  debugList.clear();
  for (size_t e = 0; e < enemyList.size(); ++e) setDebugObject(enemyList[e], static_cast<int>(e));
}

void EnemyCoolDebug::setDebugObject(const UnitRef& enemy, int index) {
  // A null enemy still uses up its index, so the third enemy stays at x 200 even when the second
  // is null.
  if (!enemy || !TimeDebug) return;
  const auto& skills = enemy->unitData->specialAttacks;
  for (size_t i = 0; i < skills.size(); ++i) {
    ui::Node row = DebugContainer;
    const auto made = Instantiate(
        row.At(Anchor::TopLeft, 100.0f * static_cast<float>(index), 60.0f * static_cast<float>(i)).Scale(1), TimeDebug);
    if (const auto name = made->Find("name")) name->GetComponent<UiText>()->SetText(enemy->unitData->name);
    debugList.push_back(made);
  }
}

}  // namespace Lumo
