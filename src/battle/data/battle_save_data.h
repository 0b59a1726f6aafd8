// The two records kept on the device while a quest battle runs, so that it can be resumed after the game is closed:
// a snapshot of the battle, and the choice of quest and friend that led into it.
#pragma once

#include "base/callback.h"
#include "base/record.h"
#include "battle/data/skill_effect_data.h"
#include "battle/data/state_source.h"

namespace Lumo {

// A declaration is enough here, as the card conversions only take it by reference and return it
// through Shared. The .cpp file includes the full record.
struct CardDataRecord;

// One state on a unit. The giver is written down as a side and a position, not as a reference to a
// live unit, so it has to be looked up again once the units exist.
struct QuestBattleSaveUnitStateData {
  // None is the zero value, which is what fromSide starts with.
  enum class FromSide { None, Ally, Enemy };

  Shared<SkillEffectData> skillEffectData;
  StateSource source{};
  FromSide fromSide{};  // of the giver
  // Has to be read together with fromSide, which tells whose positions it refers to.
  int fromUnitPosition = 0;
  int remainingTurn = 0;
  bool isRetortTarget = false;
};
// Lists each field of the struct in the order of declaration, as the other LUMO_RECORD lines here
// do. Keep the list in step when a field is added, renamed or removed.
LUMO_RECORD(QuestBattleSaveUnitStateData, void, skillEffectData, source, fromSide, fromUnitPosition, remainingTurn,
            isRetortTarget);

// Holds no position, unlike the enemy's record: the slots that the friend and the reserve units
// took are kept in QuestBattleSaveData.
struct QuestBattleSaveAllyUnitData {
  int id = 0;
  int hp = 0;
  bool isAlive = false;
  SharedList<QuestBattleSaveUnitStateData> unitStates;
};
LUMO_RECORD(QuestBattleSaveAllyUnitData, void, id, hp, isAlive, unitStates);

struct QuestBattleSaveEnemyUnitData {
  int id = 0;
  int hp = 0;
  bool isAlive = false;
  int position = 0;
  SharedList<QuestBattleSaveUnitStateData> unitStates;
};
LUMO_RECORD(QuestBattleSaveEnemyUnitData, void, id, hp, isAlive, position, unitStates);

// Used for both sides: the slots of allies and enemies hold lists of it, and the ally group has
// one more for its music switch.
struct QuestBattleSaveSkillPanelData {
  bool isReady = false;
  float coolTime = 0;
  float coolPassTime = 0;
  bool isReserve = false;
  int reserveNum = 0;
  bool isCurrent = false;
  bool isCooling = false;
};
LUMO_RECORD(QuestBattleSaveSkillPanelData, void, isReady, coolTime, coolPassTime, isReserve, reserveNum, isCurrent,
            isCooling);

struct QuestBattleSaveSkillSlotData {
  SharedList<QuestBattleSaveSkillPanelData> skillPanels;
};
LUMO_RECORD(QuestBattleSaveSkillSlotData, void, skillPanels);

// Has the same content as the ally slot but is a type of its own, so a slot of one side cannot be
// put into the other side's group by mistake.
struct QuestBattleSaveEnemySkillSlotData {
  SharedList<QuestBattleSaveSkillPanelData> skillPanels;
};
LUMO_RECORD(QuestBattleSaveEnemySkillSlotData, void, skillPanels);

struct QuestBattleSaveMusicSwitchData {
  bool isPlaying = false;
  bool isCanAction = false;
};
LUMO_RECORD(QuestBattleSaveMusicSwitchData, void, isPlaying, isCanAction);

// The ally side as a tree: the group holds slots, and each slot holds its panels. musicSwitch and
// musicSwitchPanel are null until they are set, so check them before use.
struct QuestBattleSaveSkillGroupData {
  bool isAllyRecast = false;
  float recastTime = 0;
  float recastPassTime = 0;
  bool isFirstLocking = false;
  bool isNextLocking = false;
  Shared<QuestBattleSaveMusicSwitchData> musicSwitch;
  Shared<QuestBattleSaveSkillPanelData> musicSwitchPanel;
  SharedList<QuestBattleSaveSkillSlotData> skillSlots;
};
LUMO_RECORD(QuestBattleSaveSkillGroupData, void, isAllyRecast, recastTime, recastPassTime, isFirstLocking,
            isNextLocking, musicSwitch, musicSwitchPanel, skillSlots);

// The enemy's counterpart, with its own recast but without the lock flags and the music switch of
// the ally group.
struct QuestBattleSaveEnemySkillGroupData {
  bool isEnemyRecast = false;
  float recastTime = 0;
  float recastPassTime = 0;
  SharedList<QuestBattleSaveEnemySkillSlotData> skillSlots;
};
LUMO_RECORD(QuestBattleSaveEnemySkillGroupData, void, isEnemyRecast, recastTime, recastPassTime, skillSlots);

// A new one has null groups and empty lists, so look at isPreSave before relying on the units or
// skill groups. questBattleDataId and questType are also in QuestBattleSavePartyData, which allows
// the two records to be compared.
struct QuestBattleSaveData {
  bool isPreSave = false;  // written before the battle was set up: it resumes from the start
  int64_t questBattleDataId = 0;
  int questType = 0;
  bool is5on = false;  // set by the pre-save only
  int waveCount = 0;
  int turnCount = 0;
  int friendPosition = 0;            // 0 while the friend waits
  // For example, {0, 3} means that the first reserve unit has not entered and the second one took
  // slot 3.
  std::vector<int> subUnitPosition;  // the slot that each reserve unit entered, or 0
  int treasureRainbowCount = 0;
  int treasureGoldCount = 0;
  int treasureSilverCount = 0;
  std::vector<int> aliveEnemyPositionList;
  SharedList<QuestBattleSaveAllyUnitData> allyUnits;
  SharedList<QuestBattleSaveEnemyUnitData> enemyUnits;
  Shared<QuestBattleSaveSkillGroupData> skillGroup;
  Shared<QuestBattleSaveEnemySkillGroupData> enemySkillGroup;
  std::vector<int> deathHistoryUnitIds;
  bool isAfterContinue = false;
  // Kept as text, not as a DateTime.
  std::string saveTime;
  int continueCount = 0;  // the continues that the snapshot holds
};
LUMO_RECORD(QuestBattleSaveData, void, isPreSave, questBattleDataId, questType, is5on, waveCount, turnCount,
            friendPosition, subUnitPosition, treasureRainbowCount, treasureGoldCount, treasureSilverCount,
            aliveEnemyPositionList, allyUnits, enemyUnits, skillGroup, enemySkillGroup, deathHistoryUnitIds,
            isAfterContinue, saveTime, continueCount);

// One of the friend's cards.
struct QuestBattleSaveCardData {
  // This and ConvertToCardData share one copy routine in the .cpp file. A new field has to be
  // added to the struct, to LUMO_RECORD and to that routine.
  static Shared<QuestBattleSaveCardData> CreateFromCardData(const CardDataRecord& card);
  Shared<CardDataRecord> ConvertToCardData() const;

  int64_t cardDataId = 0;
  int userId = 0;
  int cardMstId = 0;
  int level = 0;
  int exp = 0;
  int evolutionLevel = 0;
  int expertLevel = 0;
  int expertExp = 0;
  int hpBonus = 0;
  int attackBonus = 0;
  int defenceBonus = 0;
  bool isProtected = false;
  // Text here but a DateTime in CardDataRecord; the two conversions translate it.
  std::string createdTime;
};
LUMO_RECORD(QuestBattleSaveCardData, void, cardDataId, userId, cardMstId, level, exp, evolutionLevel, expertLevel,
            expertExp, hpBonus, attackBonus, defenceBonus, isProtected, createdTime);

// The friend's record is stored flat, under names that begin with friend. Those fields keep their
// defaults when no friend was taken.
struct QuestBattleSavePartyData {
  // Call it while TempDataManager still holds the choice that led into the battle.
  static Shared<QuestBattleSavePartyData> CreateFromTempData();
  void ConvertToTempData(const Callback<void(bool)>& onFinish) const;

  int questMstId = 0;
  int questSceneMstId = 0;
  int questPartNum = 0;
  int questType = 0;
  int64_t questBattleDataId = 0;
  // The player's own deck, as against friendDeckDataId; 0 when there was no deck to read.
  int deckDataId = 0;
  // The moment at which this record was created. It is not given back to TempDataManager.
  DateTime testTime;
  int friendUserId = 0;
  int fixedFriendMstId = 0;
  std::string friendName;
  int friendLevel = 0;
  DateTime friendLastQuestBringTime;
  int friendStatus = 0;
  int friendPoint = 0;
  int friendMusicMstId = 0;
  int friendDeckIndex = 0;
  int friendDeckDataId = 0;
  int friendSymbolMstId = 0;
  DateTime friendLastPlayTime;
  // Holds the character and the support cards together; which one is the character is worked out
  // again on restoring.
  SharedList<QuestBattleSaveCardData> friendCardList;
};
LUMO_RECORD(QuestBattleSavePartyData, void, questMstId, questSceneMstId, questPartNum, questType, questBattleDataId,
            deckDataId, testTime, friendUserId, fixedFriendMstId, friendName, friendLevel, friendLastQuestBringTime,
            friendStatus, friendPoint, friendMusicMstId, friendDeckIndex, friendDeckDataId, friendSymbolMstId,
            friendLastPlayTime, friendCardList);

}  // namespace Lumo
