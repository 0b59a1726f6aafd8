/*
 * Runs the player icon screen from loading to equipping. Opening fetches the owned icons, prepares
 * the sort popup, then builds the list by matching the master rows on offer against them. The
 * popup edits pending values and writes them to the saved option, which the list builder and the
 * arrow read, so the option must be stored before either runs. Cells hand taps and long taps back
 * to the controller through callbacks; a tap sends the equip request, and a success leads on to
 * the profile scene.
 */
#include "outgame/profile/user_icon_controller.h"

#include "api/answer.h"
#include "api/app_api_event_handler.h"
#include "api/endpoints/user_api.h"
#include "api/server_time_utility.h"
#include "base/engine_log.h"
#include "base/format.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/master/item_repositories.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/format/format_utility.h"
#include "screen/header/header_footer_controller.h"
#include "screen/header/user_icon_utility.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/ui_sound.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

namespace {

using Cell = UserIconListPrefab::ClassData;

// Hands out the live saved option by reference, so the next BuildList sees a change at once; the
// Save call on UserIconOptionLsd is what stores it.
UserIconSortOption& Saved() { return *PlayerMng::Instance()->UserIconOptionLsd.Value; }

}  // namespace

// A cell.

void UserIconListPrefab::SetUI(const Shared<ClassData>& data) {
  IconData = data;
  isLock = data->isLock;
  objNew->SetActive(data->isNew);
  objLockCover->SetActive(isLock);
  longtap->actionClick = Method(this, &UserIconListPrefab::OnClick);
  longtap->actionLogTap = Method(this, &UserIconListPrefab::OnLongTap);
  // Both handlers are assigned above on each call and dropped here for a locked icon, so a cell
  // filled again with other data keeps nothing from its former icon.
  if (isLock) {
    longtap->actionClick = longtap->actionLogTap = nullptr;
    UserIconUtility::ViewUserIcon(data->iIconMstId, iconCommonEleObject);
    return;
  }
  UserIconUtility::ViewUserIcon(data->iIconMstId, iconCommonEleObject);
}

void UserIconListPrefab::OnClick() {
  if (!isLock) OnChangeIconAction(IconData->iIconMstId);
}

void UserIconListPrefab::OnLongTap() {
  if (isLock) return;
  SeCallLogic::PlaySeCommonConfirm();
  OnShowIconDetailAction(IconData);
}

void UserIconDetailPopup::SetUI(const ClassData& data) {
  textMessage->SetText(data.strDescription);
  UserIconUtility::ViewUserIcon(data.iIconMstId, objIconImage, true);
}

// The list.

void UserIconListView::InitLoop(const SharedList<Cell>& cells) {
  // The exchange returns the old flag while setting it: the first call sets up the loop with Fill,
  // and later calls reset and refresh that same loop with the new cells.
  if (std::exchange(isInit, true)) {
    scrollLoopLogic.Reset();
    scrollLoopLogic.Refresh(cells, false);
  } else {
    scrollLoopLogic.Show<UserIconListPrefab>(scrolLoop, cells, Method(this, &UserIconListView::Fill));
  }
  objEmptyCardText->SetActive(cells.empty());
}

void UserIconListView::Fill(UserIconListPrefab& cell, const Shared<Cell>& data) {
  // The callbacks need the controller, which Initialize sets before Open builds the first list.
  cell.OnChangeIconAction = Method(controller, &UserIconController::OnClickUserIcon);
  cell.OnShowIconDetailAction = Method(controller, &UserIconController::ShowDetail);
  cell.SetUI(data);
}

void UserIconListView::SetUINum(int owned, int total) { textNum->SetText(Format("{0}/{1}", owned, total)); }

void UserIconListView::SetFilterNum(bool isFilter, int count) {
  objFilterNum->SetActive(isFilter);
  textFilterNum->SetText(Format("絞り込み:{0}", FormatUtility::ToStringNumber(count)));
}

// The sort and filter popup.

const std::array<std::string, 3>& UserIconSortFilterPopup::IconSortTYpe() {
  // A label's position is the sortType value that BuildList tests. The texts are localized once,
  // on the first call, and kept from then on.
  static const std::array<std::string, 3> labels = {Localize("入手順"), "No.", Localize("ランク")};
  return labels;
}

void UserIconSortFilterPopup::Init() {
  isSound = false;
  UserIconSortOption& saved = Saved();
  // An index outside 0 to 2 would make the at() calls below throw.
  if (saved.sortType < 0 || saved.sortType > 2) saved.sortType = 0;
  // The sort index and the order have to be loaded before Save below, which writes both back;
  // otherwise it would store whatever the popup held before.
  tmpIndex = saved.sortType;
  textSortButton->SetText(IconSortTYpe().at(tmpIndex));
  objSort.at(tmpIndex)->SetOn(true);
  orderType = saved.orderType;
  isAsc = orderType == 1;
  // With the toggles off, Save stores every grade as on, so the screen opens unfiltered.
  for (const auto& toggle : gradeFilters) toggle->SetOn(false);
  Save();
  ShowOrder();
  if (!UserIconUtility::IsOnAllList(saved.filterGradeList)) {
    for (int grade = 0; grade < kGrades; ++grade) gradeFilters.at(grade)->SetOn(FlagOf(saved.filterGradeList, grade));
  }
  isSound = true;
}

void UserIconSortFilterPopup::OnClickSort(int index) {
  tmpIndex = index;
  // The first call is silent, whichever index it brings; later ones play the sound.
  if (!std::exchange(isOpenFirst, false)) SeCallLogic::PlaySeCommonConfirm();
}

void UserIconSortFilterPopup::OnClickAscDes() {
  isAsc = !isAsc;
  orderType = isAsc ? 1 : 0;
  ShowOrder();
}

void UserIconSortFilterPopup::ShowOrder() {
  objSortAscending->SetActive(isAsc);
  objSortDescending->SetActive(!isAsc);
}

void UserIconSortFilterPopup::ChangeToggle(bool isOn) {
  if (!isSound) return;
  if (isOn) {
    SeCallLogic::PlaySeCommonConfirm();
  } else {
    UiSound::PlayCancel();
  }
}

void UserIconSortFilterPopup::ResetFilter() {
  UiSound::PlayCancel();
  // Mutes ChangeToggle, so that one cancel sound stands for the whole reset. The stored filter
  // stays as it is until OK is pressed.
  isSound = false;
  for (const auto& toggle : gradeFilters) toggle->SetOn(false);
  isSound = true;
}

void UserIconSortFilterPopup::Save() {
  UserIconSortOption& saved = Saved();
  if (tmpIndex >= 0) saved.sortType = tmpIndex;
  // No grade chosen means no filter: off, off, off is stored as on, on, on, while off, on, off
  // stores grade index 1 alone.
  const bool allOff = !seq::Any(gradeFilters, [](const Ref<UiToggle>& toggle) { return toggle->IsOn(); });
  for (int grade = 0; grade < kGrades; ++grade)
    SetFlag(saved.filterGradeList, grade, allOff || gradeFilters.at(grade)->IsOn());
  saved.orderType = orderType;
  PlayerMng::Instance()->UserIconOptionLsd.Save();
}

void UserIconSortFilterPopup::OnClickSortOk() {
  // Save comes first because CloseSortWindow rebuilds the list from the saved option.
  // PopupOpenSort assigns that callback, so it must have run before.
  Save();
  textSortButton->SetText(IconSortTYpe().at(tmpIndex));
  CloseSortWindow();
}

// The screen.

void UserIconController::Initialize(const Shared<BaseInitialData>&) {
  view->controller = Ref<UserIconController>(this);
  StartRoutine(Open());
}

Routine UserIconController::Open() {
  PopupManager::Instance()->SetActiveMiniLoading(true);
  const auto answer = co_await Answer(UserApi::GetUserIconDataList, kErrorsHere);
  if (answer) {
    UserIconDataList = answer->userIconDataList;
  } else {
    // The screen still opens, empty, so that back leads out.
    AppAPIEventHandler::ShowErrorMessageByAlertManager(answer.errors);
  }
  // Init must precede BuildList: it corrects the saved sort type and resets the grade filter, and
  // BuildList reads both.
  sortPopup->Init();
  userIconMstList = UserIconMstModelRepository::Instance()->allRecordList();
  BuildList();
  TurnArrow();
  PopupManager::Instance()->SetActiveMiniLoading(false);
  SceneOpenAnim();
  // Comes after BuildList, since the cells copy their isNew mark there.
  UserIconUtility::ResetAllNewIcon();
}

void UserIconController::BuildList() {
  const UserIconSortOption& saved = Saved();
  const DateTime now = ServerTimeUtility::Now();
  SharedList<Cell> cells;
  int total = 0, owned = 0;
  for (const auto& row : userIconMstList) {
    // The window leaves out its start and takes in its end: a row starting exactly now is skipped,
    // one closing exactly now is still listed.
    if (row->valid != 1 || !(row->startTime < now && now <= row->closeTime)) continue;
    ++total;
    const auto mine = seq::Find(UserIconDataList, [&](const Shared<UserIconDataRecord>& icon) {
      return icon->userIconMstId == row->userIconMstId;
    });
    // Both counts are taken before the grade filter. With 10 icons on offer, 4 owned and 3 of the
    // 10 passing the filter, the screen shows 4/10 and a filter count of 3.
    if (mine) ++owned;
    if (!UserIconUtility::isTargetGrade(saved, row->grade)) continue;
    const auto cell = cells.emplace_back(MakeShared<Cell>());
    cell->iIconMstId = row->userIconMstId;
    cell->iIconNo = row->iconNo;
    cell->strDescription = row->description;
    cell->iGrade = row->grade;
    // Without a match the cell keeps its defaults: locked, not new, and the minimum time.
    if (mine) {
      cell->isLock = false;
      cell->createTime = mine->createdTime;
      cell->isNew = saved.IsNew(row->userIconMstId);
    }
  }
  // The lambdas capture nothing, so they convert to one function pointer type and a later line can
  // replace the key.
  int64_t (*key)(const Cell&) = [](const Cell& cell) { return cell.createTime.Ticks(); };
  if (saved.sortType == 1) key = [](const Cell& cell) { return int64_t{cell.iIconNo}; };
  if (saved.sortType == 2) key = [](const Cell& cell) { return int64_t{cell.iGrade}; };
  const bool isKnown = saved.sortType >= 0 && saved.sortType <= 2;
  if (!isKnown) EngineLog::Error(Format("ソートタイプ対応してない！SortType = {0}", saved.sortType));
  const bool isAscending = saved.orderType != 0;
  // Equal keys fall back to the master id, ascending in both orders. By time obtained, locked
  // icons share the minimum time, so they lead an ascending list and end a descending one. An
  // unknown sort type leaves the id as the sole criterion.
  std::ranges::stable_sort(cells, [&](const Shared<Cell>& a, const Shared<Cell>& b) {
    if (isKnown && key(*a) != key(*b)) return isAscending ? key(*a) < key(*b) : key(*a) > key(*b);
    return a->iIconMstId < b->iIconMstId;
  });
  view->InitLoop(cells);
  view->SetUINum(owned, total);
  const bool isFilter =
      !UserIconUtility::IsOffAllList(saved.filterGradeList) && !UserIconUtility::IsOnAllList(saved.filterGradeList);
  view->SetFilterNum(isFilter, seq::Size(cells));
}

void UserIconController::TurnArrow() {
  view->imageArrow->SetLocalRotation({Saved().orderType == 1 ? 0.f : 180.f, 0, 0});
}

void UserIconController::ShowDetail(const Shared<Cell>& cell) {
  detailPopup->SetUI({.iIconMstId = cell->iIconMstId, .strDescription = cell->strDescription, .isLock = cell->isLock});
  PopupManager::Instance()->OpenPopup(EnumPopupType::NoTitle, objDetailPopup);
}

void UserIconController::PopupOpenSort() {
  // The popup calls this after it has saved, so the list and the arrow both pick up the new option
  // before the popup closes.
  sortPopup->CloseSortWindow = Guard([this] {
    BuildList();
    TurnArrow();
    PopupManager::Instance()->CloseTopPopup();
  });
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, objPopupInnerSort, Localize("表示変更"));
}

void UserIconController::PlayConformSE() { SeCallLogic::PlaySeCommonConfirm(); }

void UserIconController::OnClickUserIcon(int userIconMstId) { StartRoutine(Equip(userIconMstId)); }

Routine UserIconController::Equip(int userIconMstId) {
  PopupManager::Instance()->SetActiveMiniLoading(true);
  const auto answer = co_await Answer(UserApi::EquipIcon, kErrorsHere, userIconMstId);
  // A failure ends the routine here with the screen still open, so the header and the scene change
  // follow a success alone.
  if (!answer) {
    PopupManager::Instance()->SetActiveMiniLoading(false);
    co_await StopRoutine();
  }
  HeaderFooterController::Instance()->SetUserIcon();
  SceneCloseAnim(Unowned([] { SceneLoader::Instance()->StartAddScene(SceneName::UserInfo); }));
}

}  // namespace Lumo
