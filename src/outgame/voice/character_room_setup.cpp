// The entry of the screen "CharacterRoom": the calls that report the counted taps and fetch the characters and
// memories, and the toast for the missions those taps achieved.
#include "outgame/voice/character_room_controller.h"

#include "api/answer.h"
#include "api/app_api_event_handler.h"
#include "api/endpoints/voice_api.h"
#include "base/seq.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/master/character_repositories.h"
#include "data/master/mission_repositories.h"
#include "data/master/voice_repositories.h"
#include "outgame/music/music_logic.h"
#include "resource/sound/voice_room_manager.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

// Waits on two calls; a refusal of either stops here with a toast, and leaves the taps and the heard voices to the
// next visit.
Routine CharacterRoomController::SetUp() {
  LocalSaveData<VoiceRoomTapCountData>& taps = PlayerMng::Instance()->VoiceRoomTapCountDataLsd;
  VoiceApi::TapCounts tapCounts;
  for (const CountData& count : taps.Value->characterList) tapCounts[count.VoiceMstId] = count.CountNum;

  PopupManager::Instance()->SetActiveMiniLoading(true);
  const auto answer = co_await Answer(VoiceApi::GetVoiceRoomCharacterDataList, tapCounts, kErrorsHere);
  if (answer) {
    voiceRoomCharacterDataList = answer->voiceRoomCharacterDataList;
    missionMessage(answer->achievementMissionTitleList);
  } else {
    AppAPIEventHandler::ShowErrorMessageByAlertManager(answer.errors);
  }
  PopupManager::Instance()->SetActiveMiniLoading(false);
  if (!answer) co_return;
  // Saved at once, so that a restart does not send the same taps again.
  taps.Value->ResetTapCount();
  taps.Save();

  VoiceRoomManager::Instance()->SendVoiceData();
  voiceRoomCharacterMstList = VoiceRoomCharacterMstModelRepository::Instance()->allRecordList();

  // A refusal shows its toast and leaves the rooms unset.
  const auto granted = co_await Answer(MusicLogic::GetMusicDataFromServer);
  if (!granted) co_return;

  InitShowCharacterIds();
  InitChapterBlock();
  const auto remembered = VoiceRoomCharacterMstModelRepository::Instance()->GetMstById(lsd->SelectCharacterMstId);
  const auto chapters = CharacterRoomChapterMstModelRepository::Instance()->allRecordList();
  if (remembered) {
    SelectChapter(remembered->chapterMstId);
  } else if (!chapters.empty()) {
    SelectChapter(chapters.at(0)->chapterMstId);
  }
}

void CharacterRoomController::missionMessage(const std::vector<std::string>& titles) {
  std::vector<std::string> texts;
  const auto add = [&texts](const std::string& text) {
    if (!seq::Contains(texts, text)) texts.push_back(text);
  };
  for (const std::string& title : titles) {
    const auto mission = seq::Find(MissionMstModelRepository::Instance()->allRecordList(),
                                   [&](const auto& row) { return row->missionTitle == title; });
    if (!mission) continue;
    if (mission->presentType == "voice") add(Localize("ボイス一覧にボイスが追加されました。"));
    if (mission->presentType == "dress") add(Localize("着せ替え一覧に衣装が追加されました。"));
  }
  if (!texts.empty()) AlertMessageManager::Instance()->Show(str::Join(texts, "\n"));
}

}  // namespace Lumo
