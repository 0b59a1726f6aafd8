#include "outgame/voice/character_room_controller.h"

#include <algorithm>
#include <cmath>

#include "api/answer.h"
#include "api/app_api_event_handler.h"
#include "api/endpoints/voice_api.h"
#include "api/server_time_utility.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/master/card_repositories.h"
#include "data/master/character_repositories.h"
#include "data/master/mission_repositories.h"
#include "data/master/music_repositories.h"
#include "data/master/voice_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/item_repositories.h"
#include "data/save/last_choices.h"
#include "data/save/new_marks.h"
#include "engine/animation/animated.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "outgame/music/music_logic.h"
#include "outgame/music/music_transition_data.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "outgame/voice/voice_room_manager.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/scroll/center_on_child.h"
#include "screen/show_picture.h"
#include "screen/ui_sound.h"

namespace Lumo {

// The screen.

void CharacterRoomController::Initialize(const Shared<BaseInitialData>&) {
  lsd = PlayerMng::Instance()->VoiceRoomDataLsd.Value;
  BgmCallLogic::PlayBgmCharacterRoom();
  charaListView->controller = Ref<CharacterRoomController>(this);
  charaListView->textCharacterName->SetText("");
  charaListView->textCharacterCv->SetText("CV:");
  StartRoutine(SetUp());
  SceneOpenAnim();
  tutorial->PlayIfDue();
}

// Waits on two calls; a refusal of either stops here with a toast, and leaves the taps and the heard voices to the
// next visit.
Routine CharacterRoomController::SetUp() {
  Lifetime here;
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

  bool granted = false, grantRefused = false;
  MusicLogic::GetMusicDataFromServer(here.Guard([&] { granted = true; }), here.Guard([&](const Errors& errors) {
    AppAPIEventHandler::ShowErrorMessageByAlertManager(errors);
    grantRefused = granted = true;
  }));
  co_await Until([&] { return granted; });
  if (grantRefused) co_return;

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

void CharacterRoomController::InitShowCharacterIds() {
  const std::vector<int> cards = seq::Distinct(CardDataModelRepository::Instance()->GetCardMstIds());
  std::vector<int> met;
  for (const auto& card : CardMstModelRepository::Instance()->allRecordList()) {
    if (card->type == "gear" && seq::Contains(cards, card->cardMstId)) AddOnce(met, card->characterMstId);
  }
  const std::vector<int> memories = seq::Select(MusicDataModelRepository::Instance()->allRecordList(),
                                                [](const auto& owned) { return owned->musicMstId; });
  for (const auto& pair : MusicCharacterMstModelRepository::Instance()->allRecordList()) {
    if (seq::Contains(memories, pair->musicMstId)) AddOnce(met, pair->characterMstId);
  }
  std::ranges::sort(met);
  showCharacterMstIds = met;
}

void CharacterRoomController::InitChapterBlock() {
  showChapterMstIds.clear();
  for (const auto& character : voiceRoomCharacterMstList) {
    if (seq::Contains(showCharacterMstIds, character->voiceRoomCharacterMstId))
      AddOnce(showChapterMstIds, character->chapterMstId);
  }
  chapterBlockView->Init({.ChapterIds = showChapterMstIds,
                          .OnChapterButtonClickCallback = Method(this, &CharacterRoomController::SelectChapter)});
}

void CharacterRoomController::SelectChapter(int chapterMstId) {
  if (chapterMstId == SelectedChapterMstId) return;
  SelectedChapterMstId = chapterMstId;
  for (const Ref<ChapterButton>& button : chapterBlockView->ChapterButtonList)
    button->SetFocus(button->ChapterMstId == chapterMstId);
  if (const auto chapter = CharacterRoomChapterMstModelRepository::Instance()->GetByMstId(chapterMstId))
    bgBlockView->Show(chapter->bgImageName);

  const DateTime now = ServerTimeUtility::Now();
  listData.clear();
  for (const auto& character : voiceRoomCharacterMstList) {
    if (character->chapterMstId != chapterMstId ||
        !seq::Contains(showCharacterMstIds, character->voiceRoomCharacterMstId))
      continue;
    if (character->startTime < now && now <= character->closeTime)
      listData.push_back({character->voiceRoomCharacterMstId, character->imageName, character->sortNum});
  }
  std::ranges::stable_sort(listData, {}, &VoiceCharaListPrefab::ClassVoiceRoomCharacterData::iSortNum);
  charaListView->InitLoop(listData);
  if (listData.empty()) return;
  const int remembered = seq::FindIndex(
      listData, [this](const auto& entry) { return entry.iVoiceRoomCharacterMstId == lsd->SelectCharacterMstId; });
  charaListView->SetUICenterTarget(std::max(remembered, 0));
}

void CharacterRoomController::ShowCharacter(int characterMstId) {
  const auto character = VoiceRoomCharacterMstModelRepository::Instance()->GetMstById(characterMstId);
  if (!character) return;
  charaListView->textCharacterName->SetText(character->name);
  charaListView->textCharacterCv->SetText("CV:" + character->cv);
  SetCharacterMstId(characterMstId);
}

void CharacterRoomController::SetCharacterMstId(int characterMstId) {
  SelectedCharacterMstId = characterMstId;
  lsd->SelectCharacterMstId = characterMstId;
}

void CharacterRoomController::PlayConfirmSE() { UiSound::PlayConfirm(); }

void CharacterRoomController::OnClickCharacterList() {
  if (SelectedCharacterMstId < 1) return;
  SceneCloseAnim(Unowned([] { SceneLoader::Instance()->StartAddScene(SceneName::VoiceRoom); }));
}

void CharacterRoomController::OnClickMusic() {
  if (SelectedCharacterMstId < 1) return;
  PlayerMng::Instance()->MusicSelectOptionLsd.Value->IsFromVoiceRoom = true;
  const auto data = MakeShared<MusicTransitionData>();
  data->isFromParty = false;
  data->characterMstId = SelectedCharacterMstId;
  SceneCloseAnim(Unowned([data] { SceneLoader::Instance()->StartAddScene(SceneName::MusicTop, data); }));
}

}  // namespace Lumo
