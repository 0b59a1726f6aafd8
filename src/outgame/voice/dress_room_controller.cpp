/*
 * Drives the costume screen: a list cell raises events, the view passes them on, and the
 * controller talks to the server and keeps track of the worn costume. Opening fetches the mission
 * progress first and fills the view only when that succeeds. The worn costume's id is held twice,
 * in the controller's characterDressMstId and the view's IntSelectDressId, and both must change
 * together because cells take their mark from the view's copy. Taps on the picture are counted
 * during the visit and saved when the screen is disabled.
 */
#include "outgame/voice/dress_room_controller.h"

#include "api/answer.h"
#include "api/app_api_event_handler.h"
#include "api/endpoints/voice_api.h"
#include "base/seq.h"
#include "core/common_system_init.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/master/character_repositories.h"
#include "data/master/mission_repositories.h"
#include "data/master/voice_repositories.h"
#include "data/player/character_repositories.h"
#include "data/save/new_marks.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "outgame/mission/mission_receive_popups.h"
#include "outgame/voice/popup_mission_condition.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/voice_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/item/item_icon_data.h"
#include "screen/item/item_icon_generator.h"
#include "screen/popup/popup_condition.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/show_picture.h"
#include "screen/ui_sound.h"

namespace Lumo {

// A cell.

void DressListPrefab::SetUI(const ClassDressData& data, const Ref<DressRoomView>& owner) {
  // The cell keeps its own copy, because OnClick and Data() read it long after the caller's entry,
  // a local of the fill callback, is gone.
  classDressData = data;
  view = owner;
  textTitle->SetText(data.strTitle);
  background->color = data.isLock ? filterColor : Color::Hex(0xFFFFFF);
  objLockIcon->SetActive(data.isLock);
  // A cell may be filled again with another entry, so the icon of the last one is removed first;
  // otherwise icons would pile up in the slot.
  iconCommonEleObject->DestroyChildren();
  objIcon = ItemIconGenerator::GenerateGeneralIcon(
      iconCommonEleObject, ItemIconData::Of(data.imageType, data.objectId, data.isLock ? 0 : 1));
  SetSelect(data.isSelect);
}

void DressListPrefab::SetSelect(bool isSelect) {
  classDressData.isSelect = isSelect;
  objSelectBg->SetActive(isSelect);
}

// A locked cell stops at the condition popup and leaves the marks as they are. An unlocked one
// marks itself at once, before the server has answered; ChangeDress moves the mark back if the
// change is refused.
void DressListPrefab::OnClick() {
  UiSound::PlayConfirm();
  if (classDressData.isLock) return OnShowConditionPopup(classDressData);
  // Clearing has to come before marking, because ClearSelection also reaches this cell.
  if (view) view->ClearSelection();
  SetSelect(true);
  OnChangeDress(classDressData.iVoiceRoomCharacterMstId, classDressData.iCharacterDressMstId);
}

// The view.

void DressRoomView::SetCharacterImage(const std::string& imageName, bool isChangeCharacterScale) {
  // The scale is only ever set here, never restored; with the flag false the image keeps the size
  // it has. The controller takes the flag from isDeviceiPad.
  if (isChangeCharacterScale) imageCharacter->Object()->SetLocalScale({0.89f, 0.89f, 1});
  // The layout starts the image hidden; the callback handed to ShowPicture is what turns it on.
  ShowPicture(imageCharacter, CommonConst::GetCharacterDressImagePath(imageName),
              Guard([this] { imageCharacter->Object()->SetActive(true); }));
}

void DressRoomView::InitLoop(const std::vector<DressListPrefab::ClassDressData>& entries) {
  // Only the first call builds the loop and hands over the fill callback. Later calls pass new
  // entries to the same loop, which goes on using that callback.
  if (isInit) return scrollLoopLogic.Refresh(entries, true);
  isInit = true;
  scrollLoopLogic.Show<DressListPrefab>(
      scrolLoop, entries, Guard([this](DressListPrefab& cell, const DressListPrefab::ClassDressData& entry) {
        // The mark is decided when a cell is filled and replaces the isSelect of the entry, which
        // may be out of date. If the entries were made while 101 was worn and 102 has been put on
        // since, the cell of 102 gets true and that of 101 false. The test against 0 keeps locked
        // cells, whose id is 0, unmarked while IntSelectDressId is 0 too.
        DressListPrefab::ClassDressData shown = entry;
        shown.isSelect = shown.iCharacterDressMstId != 0 && shown.iCharacterDressMstId == IntSelectDressId;
        Connect(cell);
        cell.SetUI(shown, Ref<DressRoomView>(this));
      }));
}

// Clears before adding because the same cell can be filled many times. Without it, a cell filled
// three times would send three change requests for one tap.
void DressRoomView::Connect(DressListPrefab& cell) {
  cell.OnShowConditionPopup.Clear();
  cell.OnChangeDress.Clear();
  cell.OnShowConditionPopup.Add(Method(this, &DressRoomView::onShowConditionPopup));
  cell.OnChangeDress.Add(Method(this, &DressRoomView::onChangeDress));
}

// Leaves out the loop's inactive objects. Their cells need no update, since they take the mark
// from IntSelectDressId when they are next filled.
std::vector<Ref<DressListPrefab>> DressRoomView::ActiveCells() const {
  std::vector<Ref<DressListPrefab>> cells;
  for (const Ref<SceneObject>& view : scrolLoop->GetObjList()) {
    if (!view->IsActiveSelf()) continue;
    if (const auto cell = view->GetComponentInChildren<DressListPrefab>(true)) cells.push_back(cell);
  }
  return cells;
}

// Changes the cells only and leaves IntSelectDressId alone, because the worn costume has not
// changed until the server agrees.
void DressRoomView::ClearSelection() {
  for (const Ref<DressListPrefab>& cell : ActiveCells()) cell->SetSelect(false);
}

void DressRoomView::MarkWorn(int characterDressMstId) {
  // Stored as well as shown, so that cells filled later agree with those marked now. An argument
  // of 0 unmarks every active cell, as an id of 0 fails the first test and any other id the
  // second.
  IntSelectDressId = characterDressMstId;
  for (const Ref<DressListPrefab>& cell : ActiveCells()) {
    const int id = cell->Data().iCharacterDressMstId;
    cell->SetSelect(id != 0 && id == characterDressMstId);
  }
}

void DressRoomView::onShowConditionPopup(const DressListPrefab::ClassDressData& entry) {
  // Only an entry with a mission record gets the popup that can collect a reward. A mission
  // condition whose record was not found has a null missionMst and falls through to the plain
  // popup, which shows the costume's title.
  if (entry.missionMst) {
    return objPopupMissionCondition->Open({.missionMst = entry.missionMst, .missionData = entry.missionData},
                                          Method(this, &DressRoomView::openCompletePopup));
  }
  objPopupCondition->SetUI({.message = entry.strTitle});
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, objPopupCondition->Object(), Localize("開放条件"));
}

void DressRoomView::onChangeDress(int voiceRoomCharacterMstId, int characterDressMstId) {
  if (controller) controller->OnChangeDress(voiceRoomCharacterMstId, characterDressMstId);
}

void DressRoomView::openCompletePopup(const MissionElementView::ClassRecieveData& reward) {
  // The list is fetched again as the reward popup opens, so that a costume unlocked by the mission
  // can lose its lock behind it.
  PopupMissionCondition::ShowReward(missionReceiveResultPrefab, reward, Guard([this] {
                                      if (controller) controller->ReloadAndSetUI();
                                    }));
}

// The screen.

void DressRoomController::Initialize(const Shared<BaseInitialData>&) {
  lsd = PlayerMng::Instance()->VoiceRoomDataLsd.Value;
  characterMstId = lsd->SelectCharacterMstId;
  // Must be set before the player can tap: the view drops taps and costume changes while it has no
  // controller.
  dressRoomView->controller = Ref<DressRoomController>(this);
  isChangeCharacterScale = CommonSystemInit::Instance()->isDeviceiPad;
  HeaderFooterController::Instance()->SetExplainText(
      Localize("キャラクターごとのボイスを聴いたり、着せ替えすることができます。"));
  StartRoutine(Open());
}

Routine DressRoomController::Open() {
  // The routine returns no result; its outcome is read from isFetched on the next line.
  co_await getDressData();
  if (!isFetched) co_return;
  // Without a selected character the player is sent to the character room. isEntered stays false
  // on this path, which keeps OnDisable from saving a tap count under id 0.
  if (characterMstId == 0) {
    SceneCloseAnim(Unowned([] { SceneLoader::Instance()->StartAddScene(SceneName::CharacterRoom); }));
    co_return;
  }
  isEntered = true;
  HeaderFooterController::Instance()->SetHeaderTextName(Localize("着せ替え一覧"));
  // A missing character record only leaves the two labels unfilled; the rest of the screen is
  // still set up.
  if (const auto character = VoiceRoomCharacterMstModelRepository::Instance()->GetMstById(characterMstId)) {
    dressRoomView->textCharacterName->SetText(character->name);
    dressRoomView->textCharacterCv->SetText("CV:" + character->cv);
  }
  // Fills the list and requests the picture before the opening animation starts.
  setUp();
  SceneOpenAnim();
}

Routine DressRoomController::getDressData() {
  // Reset on every call, so that a failed reload is not taken for the success of the first fetch.
  isFetched = false;
  PopupManager::Instance()->SetActiveMiniLoading(true);
  const auto answer = co_await Answer(VoiceApi::GetCharacterDressData, kErrorsHere, nullptr, characterMstId);
  if (answer) {
    seq::Append(dressMissionDataList, answer->dressMissionDataList);
    isFetched = true;
  } else {
    AppAPIEventHandler::ShowErrorMessageByAlertManager(answer.errors);
  }
  // Reached by both outcomes, so an error does not leave the loading sign on.
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

void DressRoomController::setUp() {
  characterDressMstList = CharacterDressMstModelRepository::Instance()->GetCharacterDressList(characterMstId);
  characterVoiceMstList = CharacterVoiceMstModelRepository::Instance()->GetCharacterVoiceList(characterMstId);
  // Taps draw from this list, so it holds only the voices the player has.
  randomVoiceData = seq::Where(characterVoiceMstList, [](const Shared<CharacterVoiceMstRecord>& row) {
    return UserVoiceDataModelRepository::Instance()->GetUserVoiceDataById(row->voiceMstId) != nullptr;
  });
  PopupManager::Instance()->SetActiveMiniLoading(false);
  // The worn id has to be known before MakeEntries and InitLoop run, as both compare costumes with
  // it. Without a record for the character it keeps its value, 0 on a first visit.
  if (const auto worn = VoiceRoomCharacterDataModelRepository::Instance()->GetMstById(characterMstId)) {
    characterDressMstId = dressRoomView->IntSelectDressId = worn->wearCharacterDressMstId;
  }
  characterDressMst = CharacterDressMstModelRepository::Instance()->GetMstById(characterDressMstId);
  if (characterDressMst) dressRoomView->SetCharacterImage(characterDressMst->characterImg, isChangeCharacterScale);
  dressRoomView->ClearSelection();
  listData = MakeEntries();
  dressRoomView->InitLoop(listData);
}

std::vector<DressListPrefab::ClassDressData> DressRoomController::MakeEntries() const {
  std::vector<DressListPrefab::ClassDressData> entries;
  for (const auto& row : characterDressMstList) {
    const bool owned = CharacterDressDataModelRepository::Instance()->GetMstById(row->characterDressMstId) != nullptr;
    // A costume of this type is left out of the list altogether until it is owned, whereas other
    // locked costumes are listed with a lock.
    if (row->conditionType == "zederir" && !owned) continue;
    // A default costume needs no ownership record, but only with condition id 0: an unowned
    // "default" row with id 0 is unlocked, one with id 5 is locked.
    const bool unlocked = owned || (row->conditionType == "default" && row->conditionId == 0);
    DressListPrefab::ClassDressData entry{.isLock = !unlocked};
    // The two ids stay 0 for a locked costume, and the marking code relies on that. The icon uses
    // objectId, which is filled either way.
    if (unlocked) {
      entry.iVoiceRoomCharacterMstId = row->voiceRoomCharacterMstId;
      entry.iCharacterDressMstId = row->characterDressMstId;
    }
    // The mission is attached to unlocked costumes too, but a cell reads it only when tapped while
    // locked. missionData stays null if no progress is found for the mission.
    if (row->conditionType == "mission") {
      entry.missionMst = MissionMstModelRepository::Instance()->GetMstById(row->conditionId);
      if (entry.missionMst) {
        entry.missionData = seq::Find(dressMissionDataList, [&](const Shared<UserMissionDataRecord>& progress) {
          return progress->missionMstId == row->conditionId;
        });
      }
    }
    entry.isSelect = row->characterDressMstId == characterDressMstId;
    entry.strTitle = row->dressName.empty() ? Localize("タイトル") : row->dressName;
    entry.imageType = "dress";
    entry.objectId = row->characterDressMstId;
    entries.push_back(entry);
  }
  return entries;
}

void DressRoomController::OnChangeDress(int voiceRoomCharacterMstId, int dressMstId) {
  StartRoutine(ChangeDress(voiceRoomCharacterMstId, dressMstId));
}

// A refusal puts the mark back on the costume that is still worn.
Routine DressRoomController::ChangeDress(int voiceRoomCharacterMstId, int dressMstId) {
  PopupManager::Instance()->SetActiveMiniLoading(true);
  const auto answer = co_await Answer(VoiceApi::GetUpdateVoiceRoomCharacterData, kErrorsHere, nullptr,
                                      voiceRoomCharacterMstId, dressMstId);
  // The errors are shown before the loading sign goes, and the sign goes before either outcome is
  // handled.
  if (!answer) AppAPIEventHandler::ShowErrorMessageByAlertManager(answer.errors);
  PopupManager::Instance()->SetActiveMiniLoading(false);
  // The tapped cell has already marked itself, while characterDressMstId changes only after a
  // success. With 101 worn and 102 refused, this marks 101 again and unmarks 102.
  if (!answer) co_return dressRoomView->MarkWorn(characterDressMstId);
  const Shared<VoiceRoomCharacterDataRecord>& worn = answer->voiceRoomCharacterData;
  if (const auto dress = CharacterDressMstModelRepository::Instance()->GetMstById(worn->wearCharacterDressMstId))
    dressRoomView->SetCharacterImage(dress->characterImg, isChangeCharacterScale);
  // The view's id is set directly, without MarkWorn, because the tapped cell took the mark in
  // OnClick. Cells filled from now on follow the new id.
  characterDressMstId = dressRoomView->IntSelectDressId = dressMstId;
  characterDressMst = CharacterDressMstModelRepository::Instance()->GetMstById(dressMstId);
}

// Sets the worn costume without asking the server.
void DressRoomController::ChangeDressId(int dressMstId) {
  characterDressMstId = dressMstId;
  // MarkWorn also stores the id in the view, which keeps the two copies equal.
  dressRoomView->MarkWorn(dressMstId);
}

// A voice whose expression has no picture of the costume keeps the picture shown.
void DressRoomController::OnClickCharacterImage() {
  const auto row = VoiceCallLogic::PickTapVoice(randomVoiceData);
  if (!row) return;
  const auto voice = VoiceMstModelRepository::Instance()->GetMstById(row->voiceMstId);
  if (!voice) return;
  // If several rows share the voice, the expression comes from the first in the list, whichever
  // row was picked.
  const auto first =
      seq::Find(characterVoiceMstList, [&](const auto& each) { return each->voiceMstId == row->voiceMstId; });
  VoiceCallLogic::PlayVoiceAlone(voice->cueSheetName, voice->cueName);
  const std::string picture = GetExpressionPath(first ? first->expression : std::string());
  if (!picture.empty()) dressRoomView->SetCharacterImage(picture, isChangeCharacterScale);
  // Reached only when a voice was played; a tap that found no row or no voice record returns
  // earlier and is not counted.
  ++tapCount;
}

// The worn costume's picture for the expression, else its "_01" picture; empty without either.
std::string DressRoomController::GetExpressionPath(const std::string& expression) const {
  return CharacterDressExpressionMstModelRepository::Instance()->GetImageNameByCharacterDressMstIdAndExpression(
      characterDressMstId, expression);
}

void DressRoomController::OnClickVoice() {
  // The callback captures nothing, so it does not need this controller when the closing animation
  // ends.
  SceneCloseAnim(Unowned([] { SceneLoader::Instance()->StartChangeSceneRemovePageBackHistory(SceneName::VoiceRoom); }));
}

void DressRoomController::PlayConfirmSE() { UiSound::PlayConfirm(); }

void DressRoomController::ReloadAndSetUI() { StartRoutine(Reload()); }

Routine DressRoomController::Reload() {
  co_await getDressData();
  // After a failure the old list stays on screen. After a success only the costumes and their
  // entries are rebuilt; the picture, the worn id and the voices for taps are left alone.
  if (!isFetched) co_return;
  characterDressMstList = CharacterDressMstModelRepository::Instance()->GetCharacterDressList(characterMstId);
  listData = MakeEntries();
  dressRoomView->InitLoop(listData);
}

void DressRoomController::OnDisable() {
  // True only after a successful fetch with a character selected, so a visit that never got that
  // far does not touch the saved counts.
  if (!isEntered) return;
  LocalSaveData<VoiceRoomTapCountData>& taps = PlayerMng::Instance()->VoiceRoomTapCountDataLsd;
  taps.Value->SetCharacterTapCount(characterMstId, tapCount);
  taps.Save();
}

}  // namespace Lumo
