/*
 * Runs a character's voice room, where an unlocked voice plays with its expression and a locked
 * one explains its condition. The controller fetches mission progress, builds the list entries
 * from master data and the player's voices, and hands them to the view. Cell events end in the
 * view, which handles expressions, the speech bubble and popups itself and calls the controller
 * back to reload once a reward is collected. Taps on the character are counted by the controller
 * and saved when the scene is disabled.
 */
#include "outgame/voice/voice_room_controller.h"

#include "api/answer.h"
#include "api/app_api_event_handler.h"
#include "api/endpoints/voice_api.h"
#include "api/server_time_utility.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/entity/card/card_utility.h"
#include "data/master/card_repositories.h"
#include "data/master/character_repositories.h"
#include "data/master/mission_repositories.h"
#include "data/master/records/voice_condition.h"
#include "data/master/voice_repositories.h"
#include "data/player/character_repositories.h"
#include "data/save/new_marks.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "outgame/mission/mission_receive_popups.h"
#include "outgame/voice/popup_mission_condition.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/sound_call_logic.h"
#include "resource/sound/voice_call_logic.h"
#include "screen/background/speech_bubble.h"
#include "screen/character/outgame_rich_spine_view.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_condition.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/show_picture.h"
#include "screen/ui_sound.h"
#include "screen/widget/ticker.h"

namespace Lumo {
namespace {

// How long the speech bubble is asked to stay. It does not depend on the length of the voice,
// which WaitVoiceEnd follows separately for the expression.
constexpr float kBubbleSeconds = 2;

}  // namespace

// A cell.

void VoiceListPrefab::SetUI(const ClassVoiceData& data) {
  // Kept because OnClick needs the lock, the cue and the expression later, when the entry passed
  // in may no longer exist.
  classVoiceData = data;
  tickerTitle->SetUI(data.strTitle);
  objLockIcon->SetActive(data.isLock);
}

void VoiceListPrefab::OnClick() {
  // A locked voice raises only the condition event: nothing plays and the expression stays.
  if (classVoiceData.isLock) return OnShowConditionPopup(classVoiceData);
  OnChangeExpression(classVoiceData.strExpression);
  // The voice has to start before OnVoicePlay is raised, because that handler begins waiting for
  // the voice to end.
  VoiceCallLogic::PlayVoiceAlone(classVoiceData.cueSheetName, classVoiceData.cueName);
  OnVoicePlay(classVoiceData.strTitle);
}

// The view.

void VoiceRoomView::SetBgImage(const std::string& bgImageName) {
  ShowPicture(imageBg, CommonConst::GetCharacterRoomBgImagePath(bgImageName));
}

void VoiceRoomView::SetCharacterProfile(const VoiceRoomCharacterMstRecord& character) {
  textCharacterName->SetText(character.name);
  textCharacterCv->SetText("CV:" + character.cv);
  // 0 is shown as female and every other value as male.
  textGender->SetText(character.gender == 0 ? "女" : "男");
  textBirthday->SetText(character.birthday);
  textDescription->SetText(character.description);
}

void VoiceRoomView::SetCharacterImage(const std::string& imageName) {
  // Both displays are hidden first and only the picture's callback shows one again, so the
  // previous figure is not left standing in the meantime.
  spineView->Object()->SetActive(false);
  imageCharacter->Object()->SetActive(false);
  ShowPicture(imageCharacter, CommonConst::GetCharacterDressImagePath(imageName),
              Guard([this] { imageCharacter->Object()->SetActive(true); }));
}

void VoiceRoomView::SetCharacterSpine(const std::string& spineName) {
  // Picture and spine exclude each other: each of the two setters hides the other's display.
  imageCharacter->Object()->SetActive(false);
  spineView->Object()->SetActive(true);
  spineView->Initialize();
  spineView->ReserveFadeIn(OutgameRichSpineView::defaultFadeTime);
  spineView->StartRoutine(spineView->SetUpView({spineName, true}));
}

void VoiceRoomView::ChangeExpression(const std::string& name) {
  // A character shown as a still picture has no active spine, so a change of expression is ignored
  // for it.
  if (spineView->Object()->IsActiveInHierarchy()) spineView->PlayPreset(name);
}

void VoiceRoomView::ReturnToDefaultExpression() {
  if (spineView->Object()->IsActiveInHierarchy()) spineView->PlayDefaultPreset();
}

// A new voice cancels the wait of the one before.
void VoiceRoomView::OnVoicePlay(const std::string& text) {
  voiceEndWait.Stop();
  speechBubble->SetUI(text);
  speechBubble->Open(true, true, kBubbleSeconds);
  // The handle is kept so that the next voice can stop this wait. Otherwise two waits would run
  // side by side, each putting the default expression back.
  voiceEndWait = StartRoutine(WaitVoiceEnd(Ref<VoiceRoomView>(this)));
}

// Works only through the reference passed in, and tests it after the wait because the view may be
// gone by then.
Routine VoiceRoomView::WaitVoiceEnd(Ref<VoiceRoomView> view) {
  // Gives the voice just started a frame to be reported as playing. Without it the loop below
  // could end at once and reset the expression while the voice is beginning.
  co_await NextFrame();
  co_await While([] { return MdwSoundMng::Instance()->IsVoicePlaying(); });
  if (view) view->ReturnToDefaultExpression();
}

void VoiceRoomView::InitLoop(const std::vector<VoiceListPrefab::ClassVoiceData>& entries, bool isChangeTab) {
  // The first call builds the list whatever the flag says. After that true rebuilds it, as setUp
  // and a tab change ask, and false refreshes the existing loop with new entries, as Reload asks.
  if (isChangeTab || !isInit) {
    createList(entries);
  } else {
    scrollLoopLogic.Refresh(entries, true);
  }
  objEmptyText->SetActive(entries.empty());
}

void VoiceRoomView::createList(const std::vector<VoiceListPrefab::ClassVoiceData>& entries) {
  isInit = true;
  // On the first call the logic has no loop attached yet, so there is nothing to reset.
  if (scrollLoopLogic.scrolLoop) scrollLoopLogic.Reset();
  scrollLoopLogic.Show<VoiceListPrefab>(
      scrolLoop, entries, Guard([this](VoiceListPrefab& cell, const VoiceListPrefab::ClassVoiceData& entry) {
        Connect(cell);
        cell.SetUI(entry);
      }));
}

// Each cell keeps one connection to each handler, however often it is filled.
void VoiceRoomView::Connect(VoiceListPrefab& cell) {
  cell.OnShowConditionPopup.Clear();
  cell.OnChangeExpression.Clear();
  cell.OnVoicePlay.Clear();
  cell.OnShowConditionPopup.Add(Method(this, &VoiceRoomView::onShowConditionPopup));
  cell.OnChangeExpression.Add(Method(this, &VoiceRoomView::ChangeExpression));
  cell.OnVoicePlay.Add(Method(this, &VoiceRoomView::OnVoicePlay));
}

void VoiceRoomView::onShowConditionPopup(const VoiceListPrefab::ClassVoiceData& entry) {
  // Only a voice with a mission record can have its reward collected here; the other conditions
  // are merely explained.
  if (entry.missionMst) {
    return objPopupMissionCondition->Open({.missionMst = entry.missionMst, .missionData = entry.missionData},
                                          Method(this, &VoiceRoomView::openCompletePopup));
  }
  openConditionPopup(entry);
}

void VoiceRoomView::openConditionPopup(const VoiceListPrefab::ClassVoiceData& entry) {
  const std::string title = Localize("開放条件");
  objPopupCondition->SetUI({.message = entry.strMessage, .objectId = entry.iObjectId, .imageType = entry.strItemType});
  // The object id decides the popup. An entry unlocked through a card carries the card's id, say
  // 1203, and opens the popup filled above; an entry with id 0 opens a plain text popup with the
  // message alone.
  if (entry.iObjectId > 0) {
    PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, objPopupCondition->Object(), title);
  } else {
    PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, entry.strMessage, title);
  }
}

void VoiceRoomView::openCompletePopup(const MissionElementView::ClassRecieveData& reward) {
  // Reloading as the reward popup opens lets the unlocked voice lose its lock in the list behind
  // it.
  PopupMissionCondition::ShowReward(missionReceiveResultPrefab, reward, Guard([this] {
                                      if (controller) controller->ReloadAndSetUI();
                                    }));
}

// The screen.

void VoiceRoomController::Initialize(const Shared<BaseInitialData>&) {
  BgmCallLogic::PlayBgmCharacterRoom();
  lsd = PlayerMng::Instance()->VoiceRoomDataLsd.Value;
  characterMstId = lsd->SelectCharacterMstId;
  voiceRoomCharacterMst = VoiceRoomCharacterMstModelRepository::Instance()->GetMstById(characterMstId);
  // Without a character record the player goes back to the character room and Open never starts.
  // setUp relies on this when it uses the record without a check, and OnDisable sees the null and
  // saves nothing.
  if (!voiceRoomCharacterMst) {
    return SceneCloseAnim(Unowned([] { SceneLoader::Instance()->StartAddScene(SceneName::CharacterRoom); }));
  }
  voiceRoomView->controller = Ref<VoiceRoomController>(this);
  characterRoomChapterMst =
      CharacterRoomChapterMstModelRepository::Instance()->GetByMstId(voiceRoomCharacterMst->chapterMstId);
  // A chapter that is not found leaves the background as it is.
  if (characterRoomChapterMst) voiceRoomView->SetBgImage(characterRoomChapterMst->bgImageName);
  HeaderFooterController::Instance()->SetHelpButtonOpenUrl(CommonConst::WebViewUrls::HelpCharacterProfile());
  StartRoutine(Open());
}

Routine VoiceRoomController::Open() {
  co_await getVoiceData();
  // After a failed fetch the list is not filled and the opening animation does not run; the error
  // has already been shown.
  if (!isFetched) co_return;
  setUp();
  isShown = true;
  SceneOpenAnim();
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

Routine VoiceRoomController::getVoiceData() {
  // Cleared first, so that isFetched speaks for this request only and not for an earlier one.
  isFetched = false;
  PopupManager::Instance()->SetActiveMiniLoading(true);
  const auto answer = co_await Answer(VoiceApi::GetUserVoiceDataList, kErrorsHere);
  if (answer) {
    seq::Append(voiceMissionDataList, answer->voiceMissionDataList);
    isFetched = true;
  } else {
    AppAPIEventHandler::ShowErrorMessageByAlertManager(answer.errors);
  }
  // Both outcomes come through here, so a refusal does not leave the loading sign on.
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

void VoiceRoomController::setUp() {
  voiceRoomView->SetCharacterProfile(*voiceRoomCharacterMst);
  characterVoiceMstList = CharacterVoiceMstModelRepository::Instance()->GetCharacterVoiceList(characterMstId);
  // Only voices the player has can be played by tapping the character, while the list also shows
  // locked ones.
  randomVoiceData = seq::Where(characterVoiceMstList, [](const Shared<CharacterVoiceMstRecord>& row) {
    return UserVoiceDataModelRepository::Instance()->GetUserVoiceDataById(row->voiceMstId) != nullptr;
  });
  categoryMstList = characterVoiceMstList;
  listData = MakeEntries(categoryMstList);
  // Passing true builds the list anew, together with its fill callback.
  voiceRoomView->InitLoop(listData, true);
  // An empty spine name marks a character who has only a still picture.
  if (voiceRoomCharacterMst->spineName.empty()) {
    voiceRoomView->SetCharacterImage(voiceRoomCharacterMst->imageName);
  } else {
    voiceRoomView->SetCharacterSpine(voiceRoomCharacterMst->spineName);
  }
}

// Turns rows into cell entries in the order given, locked ones included so that their condition
// can be read. It changes no state, so it can run again after each fetch.
std::vector<VoiceListPrefab::ClassVoiceData> VoiceRoomController::MakeEntries(
    const SharedList<CharacterVoiceMstRecord>& rows) const {
  std::vector<VoiceListPrefab::ClassVoiceData> entries;
  for (const auto& row : rows) {
    const bool unlocked = UserVoiceDataModelRepository::Instance()->GetUserVoiceDataById(row->voiceMstId) != nullptr;
    const auto voice = VoiceMstModelRepository::Instance()->GetMstById(row->voiceMstId);
    VoiceListPrefab::ClassVoiceData entry{.isLock = !unlocked};
    // The condition is filled in for unlocked voices too, but the view reads it only after a
    // locked cell is tapped.
    switch (ConditionOf(*row)) {
      case VoiceCondition::Mission:
        entry.missionMst = MissionMstModelRepository::Instance()->GetMstById(row->missionMstId);
        // Progress is looked up only for a mission that exists; missionData stays null when the
        // player has none.
        if (entry.missionMst) {
          entry.missionData = seq::Find(voiceMissionDataList, [&](const Shared<UserMissionDataRecord>& progress) {
            return progress->missionMstId == row->missionMstId;
          });
        }
        break;
      case VoiceCondition::Expert:
        // The message names the card and the level needed: with level 5, {0} becomes the card's
        // full name and {1} becomes 5. The card's id in iObjectId leads openConditionPopup to the
        // popup with the item.
        if (const auto card = CardMstModelRepository::Instance()->GetBySerial(row->serial, 0, 0)) {
          entry.strMessage = Localize("キャラクター「{0}」の絆Lv.{1}到達で開放されます。",
                                      CardUtility::GetCardFullName(card), row->expertLevel);
          entry.strItemType = "card";
          entry.iObjectId = card->cardMstId;
        }
        break;
      case VoiceCondition::Play:
        // iObjectId stays 0 here, so the text alone is shown.
        entry.strMessage = Localize("このボイスが再生されると開放されます。");
        break;
      case VoiceCondition::None:
        break;
    }
    // A row without a voice record has no title and no cue, so it is dropped, and the list can be
    // shorter than the rows.
    if (!voice) continue;
    entry.strTitle = voice->voiceTitle;
    entry.cueSheetName = voice->cueSheetName;
    entry.cueName = voice->cueName;
    entry.strExpression = row->expression;
    entries.push_back(entry);
  }
  return entries;
}

void VoiceRoomController::OnClickCharacterImage() {
  const auto row = VoiceCallLogic::PickTapVoice(randomVoiceData);
  // When no voice is picked, the tap is not counted.
  if (!row) return;
  PlayVoiceOf(row->voiceMstId);
  ++tapCount;
}

void VoiceRoomController::PlayVoiceOf(int voiceMstId) {
  const auto voice = VoiceMstModelRepository::Instance()->GetMstById(voiceMstId);
  if (!voice) return;
  // If several rows share the voice, the expression of the first one is used.
  const auto first = seq::Find(characterVoiceMstList, [&](const auto& row) { return row->voiceMstId == voiceMstId; });
  VoiceCallLogic::PlayVoiceAlone(voice->cueSheetName, voice->cueName);
  if (first) voiceRoomView->ChangeExpression(first->expression);
  // Comes after the voice has started, since it begins the wait that ends with the default
  // expression.
  voiceRoomView->OnVoicePlay(voice->voiceTitle);
}

void VoiceRoomController::ChanegTab(int category) {
  PlayConfirmSE();
  // The confirm sound has played by now, so tapping the current tab is heard but does not rebuild
  // the list.
  if (category == selectedConditionType) return;
  selectedConditionType = changeConditionType = category;
  listData = MakeEntries(characterVoiceMstList);
  voiceRoomView->InitLoop(listData, true);
}

void VoiceRoomController::PlayConfirmSE() { UiSound::PlayConfirm(); }

void VoiceRoomController::OnClickDressRoom() {
  SceneCloseAnim(Unowned([] { SceneLoader::Instance()->StartAddScene(SceneName::DressRoom); }));
}

void VoiceRoomController::ReloadAndSetUI() { StartRoutine(Reload()); }

// The tap mission that unlocked a voice is received by now; the voices a tap plays stay those of the set-up.
Routine VoiceRoomController::Reload() {
  co_await getVoiceData();
  // A failed fetch leaves the entries on screen untouched.
  if (!isFetched) co_return;
  characterVoiceMstList = CharacterVoiceMstModelRepository::Instance()->GetCharacterVoiceList(characterMstId);
  listData = MakeEntries(characterVoiceMstList);
  // With false the loop is refreshed rather than rebuilt, unlike after a tab change.
  voiceRoomView->InitLoop(listData, false);
}

// Runs as the scene is left, while the player manager still lives: a visit without taps writes 0.
void VoiceRoomController::OnDisable() {
  // Null when Initialize found no such character; without this test a count would be saved for an
  // id that has no record.
  if (!voiceRoomCharacterMst) return;
  LocalSaveData<VoiceRoomTapCountData>& taps = PlayerMng::Instance()->VoiceRoomTapCountDataLsd;
  taps.Value->SetCharacterTapCount(characterMstId, tapCount);
  taps.Save();
}

}  // namespace Lumo
