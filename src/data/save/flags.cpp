/*
 * Holds the longer methods of the flag entries and the record definitions of their types. The
 * methods change only the object in memory.
 */
#include "data/save/flags.h"

#include "base/seq.h"

namespace Lumo {

void TutorialStateOption::SkipAll() {
  // The list names each flag of TutorialStateOption; a flag added there is skipped only if it is
  // added here too.
  for (bool* viewed : {&ViewedStory, &ViewedGuild, &ViewedQuestBoard, &ViewedRaidTop, &ViewedWorldBossTop,
                       &ViewedCardMenu, &ViewedEnhanceCharacter, &ViewedEvolutionCharacter, &ViewedLimitBreakCharacter,
                       &ViewedRarityBreakCharacter, &ViewedLimitBreakMagicItem, &ViewedCardSell, &ViewedQuestParty,
                       &ViewedCharacterRoom, &ViewedMission, &ViewedShop, &ViewedPresentBox, &ViewedHelpBox}) {
    *viewed = true;
  }
}

bool MenuRestrictionData::IsUnlock(int menuType) const { return seq::Contains(unlockedMenuTypes, menuType); }

bool MenuRestrictionData::IsShowedDialog(int menuType) const {
  return seq::Contains(showedUnlockDialogMenuTypes, menuType);
}

void QuestAdvData::SetQuestAdvData(int sceneId, int partNum, const std::string& storyName) {
  // Builds a new entry instead of changing the old one, so whoever still holds the old pointer
  // keeps the old values.
  advData = MakeShared<QuestAdvEntry>(QuestAdvEntry{sceneId, partNum, storyName});
}

LUMO_RECORD_TYPE(CommonFlagOption);
LUMO_RECORD_TYPE(TutorialStateOption);
LUMO_RECORD_TYPE(MenuRestrictionData);
LUMO_RECORD_TYPE(TopBackGroundOption);
LUMO_RECORD_TYPE(TreasureBoxOption);
LUMO_RECORD_TYPE(QuestAdvEntry);
LUMO_RECORD_TYPE(QuestAdvData);

}  // namespace Lumo
