// Save entries of one-off flags and small settings.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "core/save/local_save_data.h"

namespace Lumo {

// Unrelated values that share one save entry. The defaults are what a freshly made object holds.
struct CommonFlagOption : LocalSaveDataValueBase {
  bool ViewedSpecialItemPage = false;
  int RaidDifficultyNo = 0;
  bool IsErrorLocalDb = false;
  bool IsFirstTutorial1_3 = false;

  std::string GetSaveDataKey() const override { return "CommonFlagOption"; }
};
// The macro sees only the fields named here, so a member added to the struct has to be added to
// this list to be part of the record.
LUMO_RECORD(CommonFlagOption, void, ViewedSpecialItemPage, RaidDifficultyNo, IsErrorLocalDb, IsFirstTutorial1_3);

// One flag for each guidance, false until it was viewed. A new flag belongs in three places: here,
// in the LUMO_RECORD list and in SkipAll.
struct TutorialStateOption : LocalSaveDataValueBase {
  bool ViewedStory = false;
  bool ViewedGuild = false;
  bool ViewedQuestBoard = false;
  bool ViewedRaidTop = false;
  bool ViewedWorldBossTop = false;
  bool ViewedCardMenu = false;
  bool ViewedEnhanceCharacter = false;
  bool ViewedEvolutionCharacter = false;
  bool ViewedLimitBreakCharacter = false;
  bool ViewedRarityBreakCharacter = false;
  bool ViewedLimitBreakMagicItem = false;
  bool ViewedCardSell = false;
  bool ViewedQuestParty = false;
  bool ViewedCharacterRoom = false;
  bool ViewedMission = false;
  bool ViewedShop = false;
  bool ViewedPresentBox = false;
  bool ViewedHelpBox = false;

  std::string GetSaveDataKey() const override { return "TutorialStateOption"; }
  void SkipAll();
};
LUMO_RECORD(TutorialStateOption, void, ViewedStory, ViewedGuild, ViewedQuestBoard, ViewedRaidTop, ViewedWorldBossTop,
            ViewedCardMenu, ViewedEnhanceCharacter, ViewedEvolutionCharacter, ViewedLimitBreakCharacter,
            ViewedRarityBreakCharacter, ViewedLimitBreakMagicItem, ViewedCardSell, ViewedQuestParty,
            ViewedCharacterRoom, ViewedMission, ViewedShop, ViewedPresentBox, ViewedHelpBox);

// Two separate lists: a menu type may be in the first and not in the second, which tells an
// unlocked menu apart from one whose dialog was also shown.
struct MenuRestrictionData : LocalSaveDataValueBase {
  std::vector<int> unlockedMenuTypes;
  std::vector<int> showedUnlockDialogMenuTypes;

  std::string GetSaveDataKey() const override { return "MenuRestrictionData"; }
  // Appends without looking for the type first. A repeat lengthens the list but does not change
  // the answer of IsUnlock, which tests only for presence.
  void SetUnlockMenuType(int menuType) { unlockedMenuTypes.push_back(menuType); }
  bool IsUnlock(int menuType) const;
  // Does not touch the unlocked list; the caller records the unlocking separately.
  void SetShowedDialogMenuType(int menuType) { showedUnlockDialogMenuTypes.push_back(menuType); }
  bool IsShowedDialog(int menuType) const;
};
LUMO_RECORD(MenuRestrictionData, void, unlockedMenuTypes, showedUnlockDialogMenuTypes);

// Both names start with usable defaults, so a new object already names a background and a tune.
struct TopBackGroundOption : LocalSaveDataValueBase {
  std::string TopBgPrefabName = "applytitle_default_1";
  std::string TopBgmName = "musicBase";

  std::string GetSaveDataKey() const override { return "TopBackGroundOption"; }
};
LUMO_RECORD(TopBackGroundOption, void, TopBgPrefabName, TopBgmName);

// Where the walk of the treasure-door presentation begins.
enum class StartingPointType { Entrance, Door };

struct TreasureBoxOption : LocalSaveDataValueBase {
  StartingPointType startingPointType = StartingPointType::Entrance;

  std::string GetSaveDataKey() const override { return "TreasureBoxOption"; }
};
LUMO_RECORD(TreasureBoxOption, void, startingPointType);

// The three values are filled by position in SetQuestAdvData, so their order here matters.
struct QuestAdvEntry {
  int QuestSceneMstId = 0;
  int PartNum = 0;
  std::string StoryName;
};
LUMO_RECORD(QuestAdvEntry, void, QuestSceneMstId, PartNum, StoryName);

// The scenario still to be played after the running battle.
struct QuestAdvData : LocalSaveDataValueBase {
  // Null when no scenario is waiting, which is the state after ResetAdvData; check it before
  // reading the entry.
  Shared<QuestAdvEntry> advData;

  std::string GetSaveDataKey() const override { return "QuestAdvData"; }
  void SetQuestAdvData(int sceneId, int partNum, const std::string& storyName);
  // Gives up only this object's share of the entry.
  void ResetAdvData() { advData = nullptr; }
};
LUMO_RECORD(QuestAdvData, void, advData);

}  // namespace Lumo
