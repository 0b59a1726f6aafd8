/*
 * Builds a unit from its record and fills a side with such units over several frames. Fill lets
 * the side settle the records, then starts Filling as a routine of that side and does not wait for
 * it; the side's isReady tells when the units stand. Filling clears the side, makes the units
 * through Create, announces their places, and waits for them and their skill prefabs before it
 * raises the flag.
 */
#include "battle/core/battle_units.h"

#include "base/seq.h"
#include "battle/core/battle_manager.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/effect/passive_skill.h"
#include "battle/skill/skill_enemy_group_controller.h"
#include "battle/unit/ally_unit_controller.h"
#include "battle/unit/unit_lines.h"
#include "battle/unit/unit_loader.h"
#include "battle/unit/unit_manager.h"

namespace Lumo {

UnitRef BattleUnits::Create(const Ref<SceneObject>& parent, const Shared<UnitData>& record, BattleManager& battle,
                            bool isEnemySide) {
  const auto object = UnitLoader::LoadObjectAndSetPrefab(parent, record->assetbundleName, record->prefabName,
                                                         UnitLoader::BundleKind::Unit);
  if (!object) return nullptr;
  const UnitRef unit = object->GetComponent<GeneralUnitController>();
  if (const auto character = unit.As<AllyUnitController>(); character && isEnemySide) {
    character->SetUnitData(record, true, &battle);
  } else {
    unit->SetUnitData(record, &battle);
  }
  ArmPassiveSkills(*unit, &battle, battle.IsLimitedPassiveSkill());
  // The unit gets a question and not a value, so it learns the manager's flag as it is at each
  // call.
  unit->isAllySkillPlaying = battle.Guard([&battle] { return battle.skillManager->isAllySkillUsedNow; });
  unit->SetGameSpeed(battle.gameSpeed);
  UnitLines::OnVoiceSetNamed.Dispatch(*unit, battle.voiceMapper.GetVoiceSetPath(*record));
  return unit;
}

void BattleUnits::Fill(UnitManager& side, const SharedList<UnitData>& records, BattleManager& battle) {
  const SharedList<UnitData> fielded = side.BeforeFill(records, battle);
  side.StartRoutine(Filling(&side, fielded, &battle));
  side.OnFilling(fielded);
}

// One unit a frame, so that a wave of heavy templates does not stall one.
Routine BattleUnits::Filling(Ref<UnitManager> side, SharedList<UnitData> records, Ref<BattleManager> battle) {
  side->isReady = false;
  side->AllClear();
  co_await Until([&] { return battle->voiceMapper.IsSettled(); });
  UnitList created;
  for (int arrayIndex = 0; arrayIndex < seq::Size(records); ++arrayIndex) {
    const Shared<UnitData> record = records[arrayIndex];
    // Positions count from 1: with five places, position 5 stands under ParentObjects[4], while 0
    // and 6 are skipped.
    if (!record || record->id == 0 || record->position < 1 || record->position > side->GetPositionCount()) continue;
    co_await NextFrame();
    const UnitRef unit = Create(side->ParentObjects.at(record->position - 1), record, *battle, side->IsEnemySide);
    if (!unit) continue;
    created.push_back(unit);
    unit->SetPopupPoint(side->PopupPoint(record->position - 1));
    // The index counts skipped records too: the record at index 2 reports 2 even if index 1 made
    // no unit.
    OnPlaceTaken.Dispatch(*side, unit, arrayIndex);
    unit->DoDisappear = side->DoDisappear;
    battle->ReloadSpecialAbilityEffect(unit);
  }
  co_await battle->SkillPrefabSetup(seq::Select(created, [](const UnitRef& unit) { return unit->unitData; }));
  // A unit that has gone in the meantime counts as ready, or the wait would never end.
  co_await Until([&] { return seq::All(created, [](const UnitRef& unit) { return !unit || unit->isReady; }); });
  // A side without units becomes ready as well, so that those waiting for it go on.
  if (!created.empty()) side->AfterInit();
  side->isReady = true;
  side->AfterFilled();
}

}  // namespace Lumo
