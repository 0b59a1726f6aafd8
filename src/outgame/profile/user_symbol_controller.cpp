/*
 * Runs the title screen: it loads the owned titles, lists them sorted and filtered, and equips the
 * one that is tapped. The popup's choices go into the saved option, which BuildList, the filter
 * count and the arrow depend on, so Initialize prepares the popup before loading starts. The
 * entities are made once on opening and kept, and each OK in the popup rebuilds the rows from
 * them. A tap travels from the row through the list to the controller, which sends the request and
 * on success changes to the profile scene.
 */
#include "outgame/profile/user_symbol_controller.h"

#include "api/answer.h"
#include "api/app_api_event_handler.h"
#include "api/endpoints/user_api.h"
#include "api/server_time_utility.h"
#include "base/format.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/entity/user_symbol_data_entity.h"
#include "data/master/item_repositories.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/format/format_utility.h"
#include "screen/header/header_footer_controller.h"
#include "screen/header/user_symbol_utility.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/ui_sound.h"

namespace Lumo {

namespace {

using Entity = UserSymbolDataEntity;

// Returns the live option, so edits count for the next BuildList at once; the Save call on
// UserSymbolOptionLsd stores them.
UserSymbolSortOption& Saved() { return *PlayerMng::Instance()->UserSymbolOptionLsd.Value; }

// The start is left out and the end taken in: a title starting exactly now is not current yet, one
// closing exactly now still is.
bool IsCurrent(const SymbolMstRecord& row, DateTime now) { return row.startTime < now && now <= row.closeTime; }

}  // namespace

// A row.

void UserSymbolListPrefab::SetUI(const Shared<Entity>& entity) {
  SymbolData = entity;
  symbolView->SetUI(UserSymbolUtility::GetSymbolDataBySymbolMstId(entity->symbolMstId, true));
  // A title without master data shows empty texts rather than failing.
  textSymbolName->SetText(entity->masterData ? entity->masterData->name : "");
  textConditions->SetText(entity->masterData ? entity->masterData->conditionDetail : "");
  objNew->SetActive(entity->isNew);
}

void UserSymbolListPrefab::OnClick() {
  SeCallLogic::PlaySeCommonConfirm();
  // The row passes its own scene object, from which OnClickSymbol finds this component again.
  // Without a list or controller the tap only sounds.
  if (listView && listView->controller) listView->controller->OnClickSymbol(Object());
}

// The list.

void UserSymbolListView::InitLoop(const SharedList<Entity>& entities) {
  // Rows are rebuilt from nothing on each call. The references are cleared along with the objects,
  // so listPrefabs never points at rows of the former list.
  transGrid->DestroyChildren();
  listPrefabs.clear();
  for (const auto& entity : entities) {
    const Ref<UserSymbolListPrefab> row =
        Instantiate<UserSymbolListPrefab>(ui::View<UserSymbolListPrefab>(), transGrid);
    // Gives the row its way back to the controller, without which a tap would lead nowhere.
    row->SetView(Ref<UserSymbolListView>(this));
    row->SetUI(entity);
    listPrefabs.push_back(row);
  }
  scrollRect->SetActive(!entities.empty());
  objNoneList->SetActive(entities.empty());
}

void UserSymbolListView::SetUI(const ClassData& data) {
  objFilterNum->SetActive(data.isFilter);
  textFilterNum->SetText(Format("絞り込み:{0}", data.iFilterNum));
  textNum->SetText(Format("{0}/{1}", FormatUtility::ToStringNumber(data.iHaveSymbolNum),
                          FormatUtility::ToStringNumber(data.iAllSymbolNum)));
  SetSortArrowRotation();
}

void UserSymbolListView::SetSortArrowRotation() {
  // Order 1 leaves the arrow as drawn; any other value turns it half way round the x axis.
  imageArrow->SetLocalRotation({Saved().orderType == 1 ? 0.f : 180.f, 0, 0});
}

void UserSymbolListView::OnClickList(const Ref<SceneObject>& row) {
  if (controller) controller->OnClickSymbol(row);
}

// The sort and filter popup.

const std::array<std::string, 3>& UserSymbolSortFilterPopup::SymbolSortType() {
  // The positions match the sort types in BuildList: 0 by time obtained, 1 by rarity, 2 by the
  // contents order key. The texts are localized once, on the first call.
  static const std::array<std::string, 3> labels = {Localize("入手順"), Localize("ランク"), Localize("獲得箇所")};
  return labels;
}

void UserSymbolSortFilterPopup::Init() {
  isSound = true;
  UserSymbolSortOption& saved = Saved();
  // Keeps the index valid for at(): -1 becomes 0 and 7 becomes 2.
  tmpIndex = std::clamp(saved.sortType, 0, 2);
  objSort.at(tmpIndex)->SetOn(true);
  orderType = saved.orderType;
  isAsc = orderType == 1;
  // Runs after the sort index and order are loaded, because it ends in Save, which writes both
  // back.
  InitResetFilter();
  ShowOrder();
  textSortButton->SetText(SymbolSortType().at(tmpIndex));
}

void UserSymbolSortFilterPopup::InitResetFilter() {
  // Mutes the toggles while they are set from code and then restores whatever sound state was
  // there before.
  const bool wasSound = std::exchange(isSound, false);
  for (const auto* toggles : {&rarityFilters, &contentsFilters}) {
    for (const auto& toggle : *toggles) toggle->SetOn(false);
  }
  isSound = wasSound;
  // With the toggles off this stores every flag as on, so the screen opens unfiltered.
  Save();
}

void UserSymbolSortFilterPopup::ResetTab() { toggleSort->SetOn(true); }

void UserSymbolSortFilterPopup::OnClickSort(int index) {
  tmpIndex = index;
  // The exchange makes the first call silent; later ones play the sound.
  if (!std::exchange(isOpenFirst, false)) SeCallLogic::PlaySeCommonConfirm();
}

void UserSymbolSortFilterPopup::OnClickAscDes() {
  isAsc = !isAsc;
  orderType = isAsc ? 1 : 0;
  ShowOrder();
}

void UserSymbolSortFilterPopup::ShowOrder() {
  objSortAscending->SetActive(isAsc);
  objSortDescending->SetActive(!isAsc);
}

void UserSymbolSortFilterPopup::ChangeToggle(bool isOn) {
  if (!isSound) return;
  if (isOn) {
    SeCallLogic::PlaySeCommonConfirm();
  } else {
    UiSound::PlayCancel();
  }
}

void UserSymbolSortFilterPopup::ResetFilter() {
  UiSound::PlayCancel();
  // One cancel sound covers the whole reset, so the toggles change in silence. Unlike
  // InitResetFilter this does not save: the list keeps its filter until OK.
  isSound = false;
  for (const auto* toggles : {&rarityFilters, &contentsFilters}) {
    for (const auto& toggle : *toggles) toggle->SetOn(false);
  }
  isSound = true;
}

void UserSymbolSortFilterPopup::Save() {
  UserSymbolSortOption& saved = Saved();
  if (tmpIndex >= 0) saved.sortType = tmpIndex;
  saved.orderType = orderType;
  const auto isOn = [](const Ref<UiToggle>& toggle) { return toggle->IsOn(); };
  // Both groups are judged together. With nothing chosen every flag is stored as on; with rarity
  // index 1 alone chosen, that one flag is on and the contents flags are all off.
  const bool allOff = !seq::Any(rarityFilters, isOn) && !seq::Any(contentsFilters, isOn);
  for (int rarity = 0; rarity < seq::Size(rarityFilters); ++rarity)
    SetFlag(saved.filterRarityList, rarity, allOff || rarityFilters[rarity]->IsOn());
  // Toggles and kContents are paired by position, so kContents needs an entry for each toggle or
  // at() throws.
  for (size_t kind = 0; kind < contentsFilters.size(); ++kind)
    saved.SetContentsIsOn(kContents.at(kind), allOff || contentsFilters[kind]->IsOn());
  PlayerMng::Instance()->UserSymbolOptionLsd.Save();
}

void UserSymbolSortFilterPopup::OnClickSortOk() {
  // Must come before CloseSortWindow, which rebuilds the list from the saved option.
  Save();
  textSortButton->SetText(SymbolSortType().at(std::clamp(tmpIndex, 0, 2)));
  CloseSortWindow();
}

// The screen.

void UserSymbolController::Initialize(const Shared<BaseInitialData>&) {
  symbolListView->controller = Ref<UserSymbolController>(this);
  PopupManager::Instance()->SetActiveMiniLoading(true);
  FilterManager::Instance()->CanvasFilterView(true, 5);
  // Set before the popup can be used, since OnClickSortOk calls it without a test.
  sortPopup->CloseSortWindow = Guard([this] {
    BuildList();
    PopupManager::Instance()->CloseTopPopup();
  });
  sortPopup->Init();
  StartRoutine(Open());
}

Routine UserSymbolController::Open() {
  const auto answer = co_await Answer(UserApi::GetUserSymbolDataList, kErrorsHere);
  if (answer) {
    MakeEntities(&answer->userSymbolDataList);
  } else {
    // The screen still opens, with the default title, so that back leads out.
    AppAPIEventHandler::ShowErrorMessageByAlertManager(answer.errors);
    MakeEntities(nullptr);
  }
  BuildList();
  FilterManager::Instance()->CanvasFilterView(false);
  PopupManager::Instance()->SetActiveMiniLoading(false);
  // Follows BuildList, so the rows have already shown their isNew marks when these are reset.
  UserSymbolUtility::ResetAllNewSymbol();
}

// Appends to the entity list without clearing it, so it must run once per opening. Null records
// mean that the request failed, and the default title is then the sole candidate.
void UserSymbolController::MakeEntities(const SharedList<UserSymbolDataRecord>* records) {
  const auto fallback = MakeShared<UserSymbolDataRecord>();
  fallback->symbolMstId = CommonConst::USER_SYMBOL_DEFAULT_MST_ID;
  // The epoch makes the default title count as the oldest when sorting by time obtained.
  fallback->createdTime = CommonConst::UnixEpochTime();
  if (const auto entity = MakeShared<Entity>(fallback); entity->masterData) UserSymbolDataEntityList.push_back(entity);
  if (!records) return;
  const DateTime now = ServerTimeUtility::Now();
  for (const auto& record : *records) {
    if (record->symbolMstId == CommonConst::USER_SYMBOL_DEFAULT_MST_ID) continue;  // listed already
    const auto entity = MakeShared<Entity>(record);
    // Entities without master data are kept out here and above, which lets BuildList read
    // masterData without a test.
    if (entity->masterData && IsCurrent(*entity->masterData, now)) UserSymbolDataEntityList.push_back(entity);
  }
}

void UserSymbolController::BuildList() {
  const UserSymbolSortOption& saved = Saved();
  const DateTime now = ServerTimeUtility::Now();
  UserSymbolListView::ClassData counts;
  // Counts the owned titles before the filter, so a filter changes iFilterNum but not this number.
  counts.iHaveSymbolNum = seq::Size(UserSymbolDataEntityList);
  counts.iAllSymbolNum = seq::Count(SymbolMstModelRepository::Instance()->allRecordList(), [&](const auto& row) {
    return row->valid == 1 && row->startTime <= now && now < row->closeTime;
  });
  // Matching either group is enough. With rarity index 1 alone chosen, the contents flags are off
  // and the rarity decides; a choice in both groups widens the list rather than narrowing it.
  SharedList<Entity> listed = seq::Where(UserSymbolDataEntityList, [&](const Shared<Entity>& entity) {
    return UserSymbolUtility::isTargetRarity(saved, entity->masterData->rarity) ||
           UserSymbolUtility::isTargetContents(saved, str::ToUpper(entity->masterData->conditionType));
  });
  int64_t (*key)(const Entity&) = [](const Entity& entity) { return entity.createdTime.Ticks(); };
  if (saved.sortType == 1) key = [](const Entity& entity) { return int64_t{entity.masterData->rarity}; };
  if (saved.sortType == 2) key = [](const Entity& entity) { return int64_t{entity.GetOrderKeyByContents()}; };
  // Sorts descending first and reverses for ascending, so ties turn round as well. Titles A, B, C
  // with rarities 2, 3, 2 come out as B, A, C descending and C, A, B ascending.
  std::ranges::stable_sort(listed,
                           [key](const Shared<Entity>& a, const Shared<Entity>& b) { return key(*a) > key(*b); });
  if (saved.orderType == 1) std::ranges::reverse(listed);
  symbolListView->InitLoop(listed);
  const bool allOff = UserSymbolUtility::IsOffAllList(saved.filterRarityList) &&
                      UserSymbolUtility::IsOffAllList(saved.filterContentsList);
  const bool allOn = UserSymbolUtility::IsOnAllList(saved.filterRarityList) &&
                     UserSymbolUtility::IsOnAllList(saved.filterContentsList);
  // Either extreme, both groups wholly off or wholly on, counts as unfiltered. A choice in one
  // group alone is a filter.
  counts.isFilter = !allOff && !allOn;
  counts.iFilterNum = seq::Size(listed);
  symbolListView->SetUI(counts);
  SceneOpenAnim();
}

void UserSymbolController::OnClickSortFilter() {
  // Brings the sort tab to the front before the popup opens, whichever tab was used last.
  sortPopup->ResetTab();
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, objPopupSortFilter, "");
}

void UserSymbolController::PlayConformSE() { SeCallLogic::PlaySeCommonConfirm(); }

void UserSymbolController::OnClickSymbol(const Ref<SceneObject>& row) {
  const auto view = row->GetComponent<UserSymbolListPrefab>();
  // An object that carries no title row is ignored, before anything is put over the screen.
  if (!view) return;
  PopupManager::Instance()->SetActiveMiniLoading(true);
  // Both covers go up before the request starts; Equip takes them down again when it fails.
  FilterManager::Instance()->CanvasFilterView(true, 5);
  StartRoutine(Equip(view->GetData()->symbolMstId));
}

Routine UserSymbolController::Equip(int symbolMstId) {
  const auto answer = co_await Answer(UserApi::EquipSymbol, kErrorsHere, symbolMstId);
  if (!answer) {
    FilterManager::Instance()->CanvasFilterView(false);
    PopupManager::Instance()->SetActiveMiniLoading(false);
    // Ends the routine, so the header and the scene change below follow a success alone and the
    // list stays usable.
    co_await StopRoutine();
  }
  HeaderFooterController::Instance()->SetUserSymbol();
  // The closure captures nothing of this screen, so it can run once the closing animation is over.
  // The loader call differs from the icon screen's StartAddScene, and ForgetIconScreenBehind in
  // the profile looks for the icon screen alone.
  SceneCloseAnim(Unowned([] { SceneLoader::Instance()->StartChangeSceneRemovePageBackHistory(SceneName::UserInfo); }));
}

}  // namespace Lumo
