/*
 * Gathers units, skills and bundle names from a battle's record, and reads that record in the
 * first place. The lists are built anew for the caller, so adding to them leaves the deck and the
 * quest part as they were.
 */
#include "battle/mode/quest_battle_common.h"

#include "battle/data/battle_records.h"
#include "battle/data/conversion.h"
#include "battle/unit/unit_bundles.h"
#include "core/debug.h"

namespace Lumo {

SharedList<AllyUnitData> PartyAndFriend(const DeckData& deck) {
  SharedList<AllyUnitData> units = deck.allyUnits;
  if (deck.FriendUnit()) units.push_back(deck.FriendUnit());
  return units;
}

SharedList<PassiveSkillData> LeaderSkills(const DeckData& deck) {
  // There are two entries even without a friend; the second is then null.
  return {deck.leaderSkill, deck.friend_ ? deck.friend_->friendLeaderSkill : nullptr};
}

SharedList<EnemyUnitData> AllEnemies(const QuestPartData& part) {
  SharedList<EnemyUnitData> enemies;
  for (const auto& wave : part.questWaves) seq::Append(enemies, wave->enemyUnits);
  return enemies;
}

SharedList<UnitData> AllFighters(const QuestBattleData& battle) {
  SharedList<UnitData> units = AsUnitData(PartyAndFriend(*battle.deck));
  seq::Append(units, AllEnemies(*battle.questPart));
  return units;
}

std::vector<std::string> WithBackgrounds(std::vector<std::string> names, const QuestPartData& part) {
  for (const auto& wave : part.questWaves) UnitBundles::AddName(names, wave->backgroundImageName);
  return names;
}

// After a null the caller's isLoading stays set, so QuestBattleManagerBase::InitBattleData goes on
// waiting and nothing reads the missing battle.
Shared<QuestBattleData> ReadBattleRecord(const Shared<Model::Battle::QuestBattleData>& record) {
  try {
    return QuestBattleData::CreateFromServerData(Required(record, "questBattleData"));
  } catch (const FormatError& error) {
    Debug::LogError(error.what());
    AbandonBattle();
    return nullptr;
  }
}

}  // namespace Lumo
