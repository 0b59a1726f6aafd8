/*
 * Chooses which music or sound effect a screen gets and passes it to the sound manager. Music goes
 * through the "if changed" plays, so asking again for what is already in use does not restart it.
 */
#include "resource/sound/sound_call_logic.h"

#include "core/constants/quest_common_const.h"
#include "data/entity/party/quest_party_singleton.h"
#include "data/save/temp_data_manager.h"
#include "resource/sound/mdw_sound_mng.h"

namespace Lumo {

namespace {

// Passed as a play's fadeOut, hence milliseconds, unlike the seconds of a stop.
constexpr float ReleaseMilliseconds = 500;

}  // namespace

void BgmCallLogic::PlayBgm(const std::string& cueSheet) {
  MdwSoundMng::Instance()->PlayBgmIfChaged(cueSheet, {}, {}, 0, 0, ReleaseMilliseconds);
}

void BgmCallLogic::PlayBgmTitle() {
  // Read from the package, so this music needs no download.
  MdwSoundMng::Instance()->PlayBgmIfChagedStreamingAssets("musicBase", {}, {}, 0, 0, ReleaseMilliseconds);
}

void BgmCallLogic::PlayQuestSceneBgm(int questType) {
  // The story test comes first and wins if a type passes both.
  if (QuestCommonConst::IsStoryQuestType(questType)) return PlayBgmStorySelect();
  if (QuestCommonConst::IsSpQuest(questType)) return PlayBgmGuildSelect();
  PlayBgmBattleSelect();
}

// For any other scene name nothing is called and the current music goes on. Outside deck mode,
// "QuestParty" relies on SelectQuestType having been set beforehand.
void BgmCallLogic::PlayUnitSelectBgm(const std::string& returnSceneName) {
  if (returnSceneName == "QuestParty") {
    if (QuestPartySingleton::Instance()->pageMode == PageMode::Deck) return PlayBgmCardMenu();
    PlayQuestSceneBgm(TempDataManager::Instance()->SelectQuestType);
  } else if (returnSceneName == "RaidParty" || returnSceneName == "WorldBossParty" || returnSceneName == "PvpParty") {
    PlayBgmGuildSelect();
  }
}

void SeCallLogic::PlaySeCommonConfirm() { MdwSoundMng::Instance()->PlaySe("common", "se_confirm"); }

}  // namespace Lumo
