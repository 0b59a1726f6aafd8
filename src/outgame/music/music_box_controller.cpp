/*
 * Drives the memory box from opening to leaving. Initialize copies the caller's request into
 * members, loads the entities into MusicDataEntityDic, lists them and selects one; that order
 * matters, since each step reads what the one before it left. OnMusicSelect then records the
 * selection in the Selected members and in MusicShareVariable, which the buttons for recollection,
 * equipping and enhancement act on. Sorting and filtering rebuild the list from the same
 * dictionary, and equipping hands the choice to the scene named by ReturnSceneName.
 */
#include "outgame/music/music_box_controller.h"

#include "api/endpoints/music_api.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/master/music_repositories.h"
#include "data/player/item_repositories.h"
#include "data/save/sort_options.h"
#include "data/save/temp_data_manager.h"
#include "engine/animation/tweener.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "kits/media/movie_player.h"
#include "outgame/music/music_list_view.h"
#include "outgame/music/music_logic.h"
#include "outgame/music/music_sort_filter_popup_controller.h"
#include "outgame/music/music_sort_filter_utility.h"
#include "outgame/music/music_status_view.h"
#include "outgame/music/music_transition_data.h"
#include "outgame/party/popups/popup_war_info_view.h"
#include "resource/file_util.h"
#include "resource/resource_util.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/way_back.h"
#include "screen/show_picture.h"
#include "screen/ui_sound.h"

namespace Lumo {
namespace {

void Toast(const std::string& text) { AlertMessageManager::Instance()->Show(text); }

// Gives 0 when the level table has no top row, so the status view still gets a number.
int MaxLevel() {
  const auto max = MusicLevelMstModelRepository::Instance()->GetByMaxLevel();
  return max ? max->level : 0;
}

}  // namespace

// Built anew on each call from the current selection, so SelectedMusicMovieName has to be set
// before this is used.
std::string MusicBoxController::MoviePath() const { return CommonConst::GetMusicMoviePath(SelectedMusicMovieName); }

void MusicBoxController::Initialize(const Shared<BaseInitialData>& data) {
  Shared<MusicTransitionData> param = data ? data.As<MusicTransitionData>() : nullptr;
  // Opening without transition data counts as a plain visit. The stand-by object lets the lines
  // below read param without a null test.
  if (!param) {
    param = MakeShared<MusicTransitionData>();
    param->isFromParty = false;
  }
  popupEnhance->controler = Ref<MusicBoxController>(this);
  // Has to come before SetMusicListView, which filters by the option that this clears.
  ResetFilter();
  IsFromParty = param->isFromParty;
  CurrentSelectedDeck = param->CurrentSelectedDeck;
  CurrentDeckListIndex = param->deckListIndex;
  CurrentSlotNo = param->currentSlotNo;
  EquipedMusicDataId = param->musicDataId;
  SelectedCharacterMstId = param->characterMstId;
  ReturnSceneName = param->returnSceneName;

  HeaderFooterController& header = *HeaderFooterController::Instance();
  if (IsFromParty) {
    BgmCallLogic::PlayUnitSelectBgm(ReturnSceneName);
    header.SetHeaderTextName(Localize("記憶選択"));
    header.SetExplainText(Localize("装備する記憶を選択してください。"));
  } else {
    BgmCallLogic::PlayBgmCharacterRoom();
    TempDataManager::Instance()->PartyEditOn = false;
    // The footer drops the history: back and the home button then lead home.
    KeepWayBack(SceneName::MusicTop, {SceneName::Home});
    header.SetHeaderTextName(Localize("記憶"));
    header.SetExplainText(Localize("記憶の回想と強化ができます。"));
  }
  header.SetHelpButtonOpenUrl(CommonConst::WebViewUrls::HelpMemory());

  InitData(SelectedCharacterMstId);
  SetMusicListView();
  // A data id below 1 means that nothing is equipped: 0 selects the first cell, 37 selects the
  // memory with data id 37.
  EquipedMusicDataId < 1 ? musicListView->SelectByIndex(0) : musicListView->SelectByDataId(EquipedMusicDataId);
  WaitInit();
}

// Filters last one visit; the sort type lasts. The entry is replaced, so no reference to it is kept across this.
void MusicBoxController::ResetFilter() {
  LocalSaveData<MusicSortOption>& entry = PlayerMng::Instance()->MusicSortOptionLsd;
  // Copied out first, because Reset replaces the value that holds it. Below, entry.Value is read
  // afresh for the same reason.
  const int sortType = entry.Value->sortType;
  entry.Reset();
  entry.Value->sortType = sortType;
  entry.Save(true);
}

// Fills the dictionary with each memory there is or, when a character is given, only with those
// paired with that character. An id below 1 stands for no character.
void MusicBoxController::InitData(int characterMstId) {
  std::vector<int> ids;
  if (characterMstId < 1) {
    ids = seq::Select(MusicMstModelRepository::Instance()->allRecordList(),
                      [](const auto& row) { return row->musicMstId; });
  } else {
    ids = seq::Select(MusicCharacterMstModelRepository::Instance()->GetAllByCharacerMstId(characterMstId),
                      [](const auto& row) { return row->musicMstId; });
  }
  MusicDataEntityDic.clear();
  for (const int id : ids) {
    if (MusicDataEntityDic.contains(id)) continue;  // a memory paired twice with the character is listed once
    const auto entity = MakeShared<MusicDataEntity>();
    entity->SetDataByMstId(id);
    MusicDataEntityDic[id] = entity;
  }
}

// Filters, sorts and shows the dictionary's entities, and returns the ids as displayed. With 1, 2
// and 3 loaded, 2 filtered out and the order descending, the result is {3, 1}. OnClickSort uses it
// to see whether the selection is still listed.
std::vector<int> MusicBoxController::SetMusicListView() {
  MusicSortOption& option = *PlayerMng::Instance()->MusicSortOptionLsd.Value;
  option.SetSaveKeyName(MusicSortOption::GetSaveKeyName());
  // Collects shared pointers, not copies of the entities, so a memory reloaded after an
  // enhancement shows its new values the next time the list is built.
  const SharedList<MusicDataEntity> all =
      seq::Select(MusicDataEntityDic, [](const auto& entry) { return entry.second; });
  std::vector<MusicCell::MusicCellData> cells;
  for (const Shared<MusicDataEntity>& entity :
       MusicSortFilterUtility::Sort(MusicSortFilterUtility::Filter(all, option), option)) {
    // Memories not owned are listed too; a data id below 1 marks them as unknown.
    cells.push_back({.iMstId = entity->MstId,
                     .iDataId = entity->DataId,
                     .level = entity->Level,
                     .number = entity->Number,
                     .strImageName = entity->ImageFileName,
                     .onClick = Method(this, &MusicBoxController::OnMusicSelect),
                     .isUnKnown = entity->DataId < 1});
  }
  musicListView->Setup(cells);
  return seq::Select(cells, [](const auto& cell) { return cell.iMstId; });
}

void MusicBoxController::WaitInit() {
  constexpr float kOpenDelay = 0.02f;
  PopupManager::Instance()->SetActiveMiniLoading(true);
  // The loading sign covers the short wait and goes only after the opening animation has been
  // started.
  Tweens::DelayedCall(kOpenDelay, Guard([this] {
                        SceneOpenAnim();
                        PopupManager::Instance()->SetActiveMiniLoading(false);
                      }),
                      true);
}

// The one place where the selection changes. An unknown id returns before anything is touched, so
// the previous selection stays whole.
void MusicBoxController::OnMusicSelect(int musicMstId) {
  const Shared<MusicDataEntity>* found = MusicDataEntityDic.Find(musicMstId);
  if (!found) return Debug::LogErrorFormat("MusicDataEntity存在しない！！！ musicMstId = {0}", musicMstId);
  const MusicDataEntity& entity = **found;
  // The enhancement reads its level and data id from here, so this has to change together with the
  // Selected members.
  MusicShareVariable::BaseMusicData = MusicDataModelRepository::Instance()->GetDataByMusicMstId(musicMstId);
  txtNumber->SetText(Format("No. {0}", entity.Number));
  textWord->SetText(entity.Name);
  ShowJacket(CommonConst::GetMusicJacketImagePath(entity.ImageFileName));
  SelectedMusicMstId = musicMstId;
  SelectedMusicDataId = entity.DataId;
  // Must be set before the next two lines, as MoviePath reads it; otherwise the player would get
  // the previous memory's file.
  SelectedMusicMovieName = entity.RecollectionName;
  // Also what a replay plays, once the player has taken the file.
  movieController->moviePath = FileUtil::GetLocalPath(MoviePath());
  movieController->SetFile(movieController->moviePath);
  SetMusicStatusView(musicMstId);
}

// A cached jacket shows at once; another is hidden until it arrives. The last request replaces any still loading, so
// an earlier memory's jacket never lands last.
void MusicBoxController::ShowJacket(const std::string& path) {
  // Has to come before the request: a cached picture may call back at once, and disabling the
  // image afterwards would leave it hidden.
  imgMusic->SetEnabled(false);
  ShowPicture(imgMusic, path, Guard([this] { imgMusic->SetEnabled(true); }));
}

// Builds the panel's data by one rule: a memory not owned gets the way to obtain it and no button
// callbacks, an owned one gets its level, texts and callbacks.
void MusicBoxController::SetMusicStatusView(int musicMstId) {
  const Shared<MusicDataEntity>* found = MusicDataEntityDic.Find(musicMstId);
  if (!found) return Debug::LogError("MusicDataEntity存在しない！！！");
  const MusicDataEntity& entity = **found;
  MusicStatusView::MusicStatusViewData status{
      .iMaxLevel = MaxLevel(), .isFromParty = IsFromParty, .isUnKnown = entity.DataId < 1};
  if (status.isUnKnown) {
    status.strHowToGet = entity.HowToGet;
  } else {
    status.iLevel = entity.Level;
    status.strPassiveDescription = MusicLogic::FillNote(entity.PassiveDescription, entity.PassiveValue);
    status.strActiveDescription = MusicLogic::FillNote(entity.ActiveDescription, entity.ActiveValue);
    status.strDescrition = entity.Description;
    // Equipping and levelling up exclude each other: the first is offered only to a visit from a
    // party screen, the second only to a plain one.
    if (IsFromParty) {
      status.onEquipClick = Method(this, &MusicBoxController::OnEquipClick);
    } else {
      status.onLevelupClick = Method(this, &MusicBoxController::OnLevelupClick);
    }
    status.onRecollectClick = Method(this, &MusicBoxController::OnRecollectClick);
  }
  musicStatusView->Setup(status);
}

void MusicBoxController::PlayConformSE() { UiSound::PlayConfirm(); }

void MusicBoxController::OnRecollectClick() {
  PlayConformSE();
  if (SelectedMusicDataId < 1) return Toast(Localize("未開放の記憶の回想を見れません。"));
  StartRoutine(PlayRecollection());
}

// The cover comes in, the movie starts under it, and the cover goes. A movie that cannot be installed or played stops
// the player and lets touches through again, so that nothing waits for ever.
Routine MusicBoxController::PlayRecollection() {
  FilterManager::Instance()->SetActiveMiniLoading(true);
  co_await ResourceUtil::CheckInstallCo(MoviePath(), true);
  FilterManager::Instance()->SetActiveMiniLoading(false);
  // The install may have failed. Leaving here is early enough that neither the cover nor the
  // player has to be put back.
  if (!ResourceUtil::isExistLocalFile(MoviePath())) co_return;

  const Ref<SceneObject> cover = imageCover->Object();
  // Keeps taps from the screen beneath for the whole playback; the last line of the routine lets
  // them through again.
  cover->catchesPointer = true;
  // A local of this routine that the tween's handler refers to, so the handler must be gone before
  // the routine ends.
  bool isFadeFinished = false;
  // Drops handlers left on the shared tween, so that only this run's flag is set.
  tweenFade->onFinished.Clear();
  tweenFade->onFinished.Add(Guard([&isFadeFinished] { isFadeFinished = true; }));
  tweenFade->PlayForward();
  co_await Until([&] { return isFadeFinished; });

  imageUnderlay->Object()->SetActive(true);
  imageMovie->Object()->SetActive(true);
  movieController->Play();
  co_await Until([this] {
    const auto status = movieController->GetStatus();
    return status == MoviePlayer::Status::Playing || status == MoviePlayer::Status::Error;
  });
  // After an error the cover simply stays closed and playback is not awaited. Otherwise it opens,
  // and the routine waits for the movie's end.
  if (movieController->GetStatus() != MoviePlayer::Status::Error) {
    tweenFade->PlayReverse();
    co_await Until([this] { return movieController->IsEnd(); });
  }

  movieController->Stop();
  imageMovie->Object()->SetActive(false);
  imageUnderlay->Object()->SetActive(false);
  // Still true from the first fade; without this the wait below would return at once.
  isFadeFinished = false;
  // After a normal playback the tween stands at 0, after an error at 1. Setting 1 makes both cases
  // end with the same fade from a full cover.
  tweenFade->SetTweenFactor(1);
  tweenFade->PlayReverse();
  co_await Until([&] { return isFadeFinished; });
  tweenFade->onFinished.Clear();
  cover->catchesPointer = false;
}

void MusicBoxController::OnEquipClick() {
  PlayConformSE();
  Equip(SelectedCharacterMstId, SelectedMusicMstId);
}

void MusicBoxController::OnMusicEquipButtonTap() {
  // Looks the memory up through the player's own data. Without a row it passes 0, but Equip tests
  // the selected data id before it looks at that number.
  const auto owned = MusicDataModelRepository::Instance()->GetById(SelectedMusicDataId);
  Equip(TempDataManager::Instance()->charMstId, owned ? owned->musicMstId : 0);
}

// Refuses in turn a memory not owned, one not paired with the character, and the one already
// equipped. Only then does it send the result, which names the memory by its data id and returns
// deck and slot as they came in.
void MusicBoxController::Equip(int characterMstId, int musicMstId) {
  if (SelectedMusicDataId < 1) return Toast(Localize("未開放の記憶は装備できません。"));
  if (!MusicCharacterMstModelRepository::Instance()->GetDataByMusicIdAndCharacterId(musicMstId, characterMstId))
    return Toast(Localize("選択中のキャラクターに、この記憶は装備できません。"));
  if (SelectedMusicDataId == EquipedMusicDataId) return Toast(Localize("この記憶を装備中です。"));
  // Set after all the refusals, so a rejected tap does not mark the party as edited.
  TempDataManager::Instance()->PartyEditOn = true;
  const auto result = MakeShared<MusicSelectTransitionData>();
  result->InitParamType = "MusicSelect";
  result->selectedMusicDataId = SelectedMusicDataId;
  result->CurrentSelectedDeck = CurrentSelectedDeck;
  result->CurrentDeckListIndex = CurrentDeckListIndex;
  result->currentSlotNo = CurrentSlotNo;
  // The closing callback holds its own copies of the scene name and the result, so it needs
  // nothing from this controller when it runs.
  const std::string scene = ReturnSceneName;
  SceneCloseAnim(Unowned([scene, result] { SceneLoader::Instance()->StartChangeScene(scene, result); }));
}

void MusicBoxController::OnClickEffect() {
  PopupWarInfoView::ClassData summary;
  // Walks the dictionary and not the displayed list, so owned memories hidden by the filter are
  // summed up as well.
  for (const auto& [id, entity] : MusicDataEntityDic) {
    if (entity->DataId <= 0) continue;
    const PopupMusicInfoListPrefab::ClassData row{
        .iLv = entity->Level,
        .strMusicName = entity->Name,
        .strMusicSkill = MusicLogic::FillNote(entity->PassiveDescription, entity->PassiveValue)};
    // The effect type picks the list: 1, 2 or 3. A memory with another type appears in none of
    // them.
    if (entity->PassiveEffectType == 1) summary.listMusicDataParamUp.push_back(row);
    if (entity->PassiveEffectType == 2) summary.listMusicDataAbnormal.push_back(row);
    if (entity->PassiveEffectType == 3) summary.listMusicDataOther.push_back(row);
  }
  EffectSummary().SetUI(summary);
  EffectSummary().ShowMusicTab();
  PopupManager::Instance()->OpenPopup(EnumPopupType::NoTitle, EffectSummary().Object(), "");
}

// Last among the screen's popups, where the layout would have put it.
PopupWarInfoView& MusicBoxController::EffectSummary() {
  // Built on the first call and kept, so later calls refill the same popup.
  if (!popupWarInfoView) popupWarInfoView = Instantiate<PopupWarInfoView>(ui::View<PopupWarInfoView>(), objPopupInner);
  return *popupWarInfoView;
}

void MusicBoxController::OnClickSort() {
  popupSortFilter->Init();
  // The filter may hide the memory selected, which then gives way to the first one listed, or hide them all.
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, popupSortFilter->Object(), "", Guard([this] {
                                        const std::vector<int> listed = SetMusicListView();
                                        // With 12 selected, a list of {12, 5} keeps 12 and a list
                                        // of {5, 9} moves to 5. An empty list changes nothing, so
                                        // the panel goes on showing 12.
                                        if (seq::Contains(listed, SelectedMusicMstId)) {
                                          musicListView->SelectByMstId(SelectedMusicMstId);
                                        } else if (!listed.empty()) {
                                          musicListView->SelectByIndex(0);
                                        }
                                      }));
}

}  // namespace Lumo
