// Keeps the two records of an interrupted quest battle, enciphered, in the preferences. Every write reaches the disk at
// once.
#pragma once

#include "battle/data/battle_save_data.h"
#include "core/telmo_singleton.h"

namespace Lumo {

class BattleLocalSaveUtility : public TelmoSingleton<BattleLocalSaveUtility> {
 public:
  static constexpr char PrefStoreQuestBattleSaveKey[] = "QuestBattle_BattleSaveKey";
  static constexpr char PrefStoreQuestPartySaveKey[] = "QuestBattle_PartySaveKey";
  static constexpr int SaveDaysTerm = 7;

  // Notes only that the battle has begun; a resume then starts it from the beginning.
  Shared<QuestBattleSaveData> PreSaveQuestBattleData(int64_t questBattleDataId, int questType, bool is5on);
  Shared<QuestBattleSaveData> SaveQuestBattleData(const Shared<QuestBattleSaveData>& saveData);
  Shared<QuestBattleSavePartyData> SaveQuestPartyData();
  // Null when there is none, or when it cannot be read, which is logged.
  Shared<QuestBattleSaveData> GetQuestBattleData() const;
  Shared<QuestBattleSavePartyData> GetQuestPartyData() const;
  void DeleteQuestSaveData();
};

}  // namespace Lumo
