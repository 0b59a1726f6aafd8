// The skills' changes outside the flow of attacks: their conversion, and the save of an interrupted battle.
#include "base/seq.h"
#include "battle/core/battle_manager.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/data/battle_save_data.h"
#include "battle/skill/music_switch_manager.h"
#include "battle/skill/music_switch_skill_controller.h"
#include "battle/skill/player_skill_group_controller.h"
#include "battle/skill/skill_enemy_group_controller.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_manager.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/skill_repositories.h"

namespace Lumo {
namespace {

using ConvertCategory = SkillEffectData::ConvertCategory;

// Level 0 is a normal skill. Null when the master data lacks it.
Shared<SkillData> SkillFromMaster(int skillMstId, int level) {
  if (level <= 0) {
    const auto skill = SkillMstModelRepository::Instance()->GetMstById(skillMstId);
    if (!skill) return nullptr;
    return SkillData::CreateFromMasterData(*skill,
                                           SkillEffectiveMstModelRepository::Instance()->GetBySkillMstId(skillMstId));
  }
  // The level is part of the key for the skill and for its effects, so a level that the table
  // lacks gives null.
  const auto skill = RareBreakSkillMstModelRepository::Instance()->GetDataById(skillMstId, level);
  if (!skill) return nullptr;
  return SkillData::CreateFromMasterData(
      *skill, level, RareBreakSkillEffectMstModelRepository::Instance()->GetBySkillMstIdAndLevel(skillMstId, level));
}

// Makes one record for each slot, in the order of the slots and even for a slot without
// controllers, because RestoreSlots finds a slot's record by its index alone.
template <class SlotRecord>
SharedList<SlotRecord> SaveSlots(const SkillGroupController& group) {
  return seq::Select(group.skillSlotList, [](const Shared<SkillSlot>& slot) {
    const auto record = MakeShared<SlotRecord>();
    for (const auto& controller : slot->SlotList) {
      if (controller) record->skillPanels.push_back(controller->ConvertToSaveData());
    }
    return record;
  });
}

// Pairs slots and panels with their records by index and stops at the shorter list: with three
// slots and two records, the third slot keeps the state it has. The slots must be filled before
// the call, for nothing is created here.
template <class SlotRecord>
void RestoreSlots(const SkillGroupController& group, const SharedList<SlotRecord>& records) {
  for (size_t i = 0; i < std::min(group.skillSlotList.size(), records.size()); ++i) {
    const auto& controllers = group.skillSlotList[i]->SlotList;
    for (size_t j = 0; j < std::min(controllers.size(), records[i]->skillPanels.size()); ++j)
      controllers[j]->RestoreFromSaveData(*records[i]->skillPanels[j]);
  }
}

// The held state, and not its merged copy: only that one is told when it runs out.
Shared<UnitState> FindSong(const UnitList& allies) {
  Shared<UnitState> song;
  for (const UnitRef& ally : allies) {
    ally->condition.Refresh();
    for (const auto& state : ally->condition.stateList) {
      if (state->source == StateSource::MusicSwitch) song = state;
    }
  }
  return song;
}

}  // namespace

// Puts the new skill's data into the SpecialAttack the unit already has, so whoever refers to that
// object meets the converted skill. The new data is fetched before the old is touched: a return of
// false leaves the attack as it was.
bool BattleSkillManager::ConvertSkillIfValid(const UnitRef& unit, ConvertCategory convertCategory, int beforeSkillMstId,
                                             int afterSkillMstId) {
  const auto attack = seq::Find(unit->IsPlayer() ? specialAttacks : enemySpecialAttacks, [&](const auto& each) {
    return each && each->UserUnit() == unit && each->skillMstId == beforeSkillMstId;
  });
  if (!attack) return false;
  // Checked only once the attack is found, so an unknown category throws for a skill the unit
  // holds and returns false for one it does not.
  if (convertCategory != ConvertCategory::Skill && convertCategory != ConvertCategory::RareBreakSkill)
    throw std::out_of_range("convertCategory");
  // The category must agree with the level the attack has now: Skill needs level 0, RareBreakSkill
  // level 1 or more. RareBreakSkill asked of an attack of level 0 compares true with false and is
  // refused.
  if ((convertCategory == ConvertCategory::RareBreakSkill) != (attack->skillLevel >= 1)) return false;
  // The level carries over: an attack of level 2 becomes the new skill at level 2.
  const auto skill = SkillFromMaster(afterSkillMstId, attack->skillLevel);
  if (!skill) return false;
  attack->SetSkillData(*skill, unit, battleManager.Get(), attack->skillUseController);
  if (unit->skillSlot) HandSlotTo(unit, unit->skillSlot);
  return true;
}

Shared<QuestBattleSaveSkillGroupData> BattleSkillManager::ConvertToSaveData(bool isAfterContinue) {
  const PlayerSkillGroupController& container = *skillPanelContainerController;
  // This clears the flags of the live panels, and does so before SaveSlots below turns the panels
  // into records.
  if (isAfterContinue) {
    for (const auto& panel : container.AllControllers()) panel->isReserve = false;
  }
  return MakeShared<QuestBattleSaveSkillGroupData>(
      QuestBattleSaveSkillGroupData{.isAllyRecast = container.IsRecasting,
                                    .recastTime = container.RecastTime,
                                    .recastPassTime = container.RecastPassTime,
                                    .isFirstLocking = container.musicSwitchManager->isFirstLocking,
                                    .isNextLocking = container.musicSwitchManager->isNextLocking,
                                    .musicSwitch = container.MusicSwitch->ConvertToSaveMusicData(),
                                    .musicSwitchPanel = container.MusicSwitch->ConvertToSaveData(),
                                    .skillSlots = SaveSlots<QuestBattleSaveSkillSlotData>(container)});
}

// The recast is not taken back: a resumed battle starts with its own.
void BattleSkillManager::RestoreFromSaveData(const QuestBattleSaveSkillGroupData& saveSkillGroupData) {
  // The queue is rebuilt last, because continueReserveStatus reads the flags and numbers of the
  // restored panels. The allies' states must be in place before the call, since FindSong looks for
  // the song among them.
  const PlayerSkillGroupController& container = *skillPanelContainerController;
  container.musicSwitchManager->RestoreFromSaveData(saveSkillGroupData);
  container.MusicSwitch->RestoreFromSaveData(*saveSkillGroupData.musicSwitch, *saveSkillGroupData.musicSwitchPanel,
                                             FindSong(allySide->GetUnitList(false)));
  RestoreSlots(container, saveSkillGroupData.skillSlots);
  continueReserveStatus();
}

void BattleSkillManager::continueReserveStatus() {
  std::vector<PanelRef> panels = {skillPanelContainerController->MusicSwitch};
  seq::Append(panels, skillPanelContainerController->AllSkills());
  // The queue's order comes from the panels' own numbers: panels numbered 5, 2 and 4 are queued as
  // 2, 4, 5, and number 2 is then the one CurrentSkillPanel returns.
  trgSkillPanelList = seq::SortedBy(seq::Where(panels, [](const PanelRef& panel) { return panel->isReserve; }),
                                    [](const PanelRef& panel) { return panel->reserveNum; });
  isSkillReserve = HasSkillList();
  SkillReserveSequenceSet();
}

// The values are matched to the struct's fields by position, so they must follow the order in
// which it declares them.
Shared<QuestBattleSaveEnemySkillGroupData> BattleSkillManager::ConvertToSaveDataEnemy() const {
  const SkillGroupController& group = *skillEnemyGroupController;
  return MakeShared<QuestBattleSaveEnemySkillGroupData>(QuestBattleSaveEnemySkillGroupData{
      group.IsRecasting, group.RecastTime, group.RecastPassTime, SaveSlots<QuestBattleSaveEnemySkillSlotData>(group)});
}

// Unlike the player's side, the enemies do take their recast back. Panels are restored only in
// slots already filled, as RestoreSlots goes no further than the slot list.
void BattleSkillManager::RestoreFromSaveDataEnemy(const QuestBattleSaveEnemySkillGroupData& saveSkillGroupData) {
  skillEnemyGroupController->IsRecasting = saveSkillGroupData.isEnemyRecast;
  skillEnemyGroupController->RecastTime = saveSkillGroupData.recastTime;
  skillEnemyGroupController->RecastPassTime = saveSkillGroupData.recastPassTime;
  RestoreSlots(*skillEnemyGroupController, saveSkillGroupData.skillSlots);
}

}  // namespace Lumo
