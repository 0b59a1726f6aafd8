/*
 * Loads the presents and the history from the server page by page, receives presents singly or in
 * bulk, and stores what they bring. Changes of box, list or order go through LoadShownList, which
 * starts the routine for the first page; later pages are requested when the last loaded row
 * scrolls into view. reloadPresentList holds the server's records, and the rows and the two id
 * lists for bulk receiving derive from it, so they must be renewed whenever it changes. boxType
 * and sortingId choose the endpoint and order of a request. A receive passes through savePresent
 * before its result popup opens, and ReloadAndSetUI then brings the list up to date.
 */
#include "outgame/present/present_controller.h"

#include <algorithm>

#include "api/answer.h"
#include "api/endpoints/home_api.h"
#include "api/endpoints/present_api.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/entity/card/card_data_entity.h"
#include "data/master/card_repositories.h"
#include "data/player/records/card_records.h"
#include "data/player/user_inventory_manager.h"
#include "outgame/present/present_view.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "presentation/new_stuff/new_stuff_get_controller.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/background/load_ahead.h"
#include "screen/header/header_footer_controller.h"
#include "screen/header/user_icon_utility.h"
#include "screen/header/user_symbol_utility.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

namespace {

void SetMiniLoading(bool isActive) { PopupManager::Instance()->SetActiveMiniLoading(isActive); }

// Compares without regard to case, so "FREECOIN" equals "freeCoin"; strings of different length
// are unequal.
bool SameKind(const std::string& a, const char* b) {
  return std::ranges::equal(a, std::string_view(b), [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

void PresentController::LoadBackgroundsAhead() { LoadAhead::Backgrounds(kBackground, kFeatured); }

void PresentController::Initialize(const Shared<BaseInitialData>&) {
  BgmCallLogic::PlayBgmHome();
  view->controller = this;
  const int stored = static_cast<int>(PlayerMng::Instance()->PresentOptionLsd.Value->sortType);
  // A stored order other than the two sends none.
  if (stored == 0 || stored == 1) sortType = static_cast<SortType>(stored);
  // listType and boxType must be set before selectSortType, which starts the load at once and
  // chooses the request by them.
  listType = ListType::Present;
  boxType = selectedBoxType = BoxType::Present;
  selectSortType(sortType);
  SetHeader();
  tutorial->PlayIfDue();
}

// An empty type leaves sortingId and the texts as they are but still loads the list.
void PresentController::selectSortType(std::optional<SortType> type) {
  if (type == SortType::New) {
    sortingId = "DESC";
    view->SortTypeText("新しい順");
    view->recieveMessage = Localize("新しい");
  } else if (type == SortType::Old) {
    sortingId = "ASC";
    view->SortTypeText("古い順");
    view->recieveMessage = Localize("古い");
  }
  LoadShownList();
}

void PresentController::SetHeader() const {
  const Ref<HeaderFooterController> header = HeaderFooterController::Instance();
  if (boxType == BoxType::Gacha) {
    header->SetHeaderTextName(Localize("ガチャプレゼントボックス"));
    header->SetExplainText(
        Localize("zarで手に入れたプレゼント一覧です。プレゼントの個別受け取りと、一括受け取りができます。"));
    return;
  }
  header->SetHeaderTextName(Localize("プレゼントボックス"));
  header->SetExplainText(Localize(
      "プレゼントの一覧です。プレゼントの個別受け取りと、一括受け取りができます。90日が経過したプレゼント／14日"
      "が経過した受け取り履歴は自動で削除されます。"));
}

void PresentController::LoadShownList() {
  // Ends a load that is still waiting, so that its answer can't fill the list after the box, the
  // order or the list has changed.
  StopAllRoutines();
  // Left set, the flag would make both scroll handlers return at once, and the new list could not
  // get its second page.
  isPageRequested = false;
  StartRoutine(listType == ListType::Present ? LoadPresentList() : LoadHistory());
}

// A refused first page still opens the screen, without rows, so that back works; its filter closes by itself.
Routine PresentController::LoadPresentList() {
  FilterManager::Instance()->CanvasFilterView(true, 5);
  reloadPresentList.clear();
  iPage = 0;
  // Counts the presents received singly since this load. The fresh total from the server already
  // leaves out earlier ones, so the count starts again at zero.
  iReceiveNum = 0;
  SetMiniLoading(true);
  const auto list = boxType == BoxType::Gacha ? &PresentApi::GetGachaPresentDataList : &PresentApi::GetPresentDataList;
  const auto answer = co_await Answer(list, kErrorsHere, 0, sortingId);
  if (answer) {
    reloadPresentList.assign(answer->PresentDataList.begin(), answer->PresentDataList.end());
    BuildRows();
  } else {
    // BuildRows doesn't run on this path, so without this the rows of the previous box or order
    // would be shown again.
    listPresentData.clear();
  }
  view->InitPresentLoop(listPresentData, false);
  // Runs after a refusal too, so that the bulk id lists become empty along with the rows.
  presentRecieveList();
  if (answer) {
    totalPresentDataNum = answer->count;
    FilterManager::Instance()->CanvasFilterView(false);
  }
  view->PresentListView();
  SetMiniLoading(false);
  SceneOpenAnim();
}

Routine PresentController::LoadHistory() {
  FilterManager::Instance()->CanvasFilterView(true, 5);
  const auto list = boxType == BoxType::Gacha ? &PresentApi::GetGachaHistoryDataList : &PresentApi::GetHistoryDataList;
  const auto answer = co_await Answer(list, kErrorsHere, 0, sortingId);
  if (!answer) {
    SetMiniLoading(false);
    FilterManager::Instance()->CanvasFilterView(false);
    // The routine has to end here, because the lines below read the answer.
    co_await StopRoutine();
  }
  listHistoryData = seq::Select(answer->PresentDataList, [](const Shared<PresentDataRecord>& record) {
    return HistoryRow{MakeShared<PresentDataEntity>(record)};
  });
  view->InitHistoryLoop(listHistoryData);
  totalHistoryDataNum = answer->count;
  FilterManager::Instance()->CanvasFilterView(false);
  view->HistoryListView();
  SceneOpenAnim();
}

// Remakes the rows in the order of reloadPresentList. The second value marks rows of the Gacha box
// and is taken from boxType at this moment.
void PresentController::BuildRows() {
  listPresentData = seq::Select(reloadPresentList, [this](const Shared<PresentDataRecord>& record) {
    return Row{MakeShared<PresentDataEntity>(record), boxType == BoxType::Gacha};
  });
}

// Derives the ids for both kinds of bulk receive from the rows, so it must follow each change to
// listPresentData. Rows 7 of type "card" and 8 of another type give {7, 8} and {8}.
void PresentController::presentRecieveList() {
  presentDataAllId = seq::Select(listPresentData, [](const Row& row) { return row.entity->presentDataId; });
  presentDataExceptCardId.clear();
  for (const Row& row : listPresentData) {
    if (row.entity->presentType != "card") presentDataExceptCardId.push_back(row.entity->presentDataId);
  }
  view->SetButtons(listPresentData);
}

// The next page starts after the rows loaded: singly received presents have left the server's list too.
void PresentController::OnPresentScrollUp(const Row& row) {
  const int loaded = static_cast<int>(reloadPresentList.size());
  // One request runs at a time. Fewer rows than a full page, less those received singly, mean that
  // the first page was also the last.
  if (isPageRequested || loaded < NUM_PRESENT_DATA_PER_PAGE - iReceiveNum) return;
  // Only the last loaded row asks for more; the empty check keeps back() valid.
  if (reloadPresentList.empty() || reloadPresentList.back()->presentDataId != row.entity->presentDataId) return;
  if (loaded >= totalPresentDataNum - iReceiveNum) return;
  // With 250 presents, 100 loaded and 3 received singly, 97 rows remain. 97 reaches 100 - 3 and is
  // below 250 - 3, so page 97 / 100 = 0 is requested again: the server's list has moved up by 3,
  // and that page now ends with 3 new presents. At 100 rows the next request is for page 1.
  iPage = loaded / NUM_PRESENT_DATA_PER_PAGE;
  RequestPresentPage(iPage);
}

void PresentController::RequestPresentPage(int page) {
  // Both callbacks clear the flag; if one left it set, scrolling would load nothing more until the
  // next LoadShownList.
  isPageRequested = true;
  const auto onSuccess = Guard([this](const Shared<PresentDataRes>& res) {
    isPageRequested = false;
    OnPresentPage(res->PresentDataList);
  });
  const auto onError = Guard([this](const Errors&) {
    isPageRequested = false;
    OnError();
  });
  if (boxType == BoxType::Gacha) {
    PresentApi::GetGachaPresentDataList(onSuccess, onError, page, sortingId);
  } else {
    PresentApi::GetPresentDataList(onSuccess, onError, page, sortingId);
  }
}

// A page may overlap the loaded rows, as when page 0 is requested again after single receives, so
// records are matched by presentDataId and known ones skipped. A new one goes to both lists at
// once, which keeps them in the same order.
void PresentController::OnPresentPage(const SharedList<PresentDataRecord>& records) {
  bool isAdded = false;
  for (const auto& record : records) {
    const bool isLoaded = seq::Any(reloadPresentList, [&](const Shared<PresentDataRecord>& loaded) {
      return loaded->presentDataId == record->presentDataId;
    });
    if (isLoaded) continue;
    reloadPresentList.push_back(record);
    listPresentData.push_back({MakeShared<PresentDataEntity>(record), boxType == BoxType::Gacha});
    isAdded = true;
  }
  // Without new records the rows, the bulk ids and the view are already right.
  if (!isAdded) return;
  view->ScrollExpand(listPresentData);
  presentRecieveList();
}

void PresentController::OnHistoryScrollUp(const HistoryRow& row) {
  const int loaded = static_cast<int>(listHistoryData.size());
  // The size check also guarantees that back() below has an element. With 200 of 350 rows loaded,
  // the page requested is 200 / 100 = 2, counted from zero.
  if (isPageRequested || loaded < NUM_PRESENT_DATA_PER_PAGE || loaded >= totalHistoryDataNum) return;
  if (listHistoryData.back().entity->presentDataId != row.entity->presentDataId) return;
  RequestHistoryPage(loaded / NUM_PRESENT_DATA_PER_PAGE);
}

void PresentController::RequestHistoryPage(int page) {
  isPageRequested = true;
  const auto onSuccess = Guard([this](const Shared<PresentHistoryDataRes>& res) {
    isPageRequested = false;
    // An empty page leaves the rows and the view as they are.
    if (res->PresentDataList.empty()) return;
    for (const auto& record : res->PresentDataList) listHistoryData.push_back({MakeShared<PresentDataEntity>(record)});
    view->HistoryScrollExpand(listHistoryData);
  });
  const auto onError = Guard([this](const Errors&) {
    isPageRequested = false;
    OnError();
  });
  if (boxType == BoxType::Gacha) {
    PresentApi::GetGachaHistoryDataList(onSuccess, onError, page, sortingId);
  } else {
    PresentApi::GetHistoryDataList(onSuccess, onError, page, sortingId);
  }
}

// Shared end of failed page and receive requests: it lifts the loading sign and the filter, and
// leaves the lists alone.
void PresentController::OnError() {
  SetMiniLoading(false);
  FilterManager::Instance()->CanvasFilterView(false);
}

void PresentController::OnClickChangeSortType() {
  // An empty sortType isn't equal to New, so the first tap then chooses New. From here on it has a
  // value, which the dereference below relies on.
  sortType = sortType == SortType::New ? SortType::Old : SortType::New;
  selectSortType(sortType);
  auto& stored = PlayerMng::Instance()->PresentOptionLsd;
  // Initialize turns the stored number back into SortType, so New must stay 0 and Old 1, here and
  // in PresentSortOption.
  stored.Value->sortType = static_cast<PresentSortOption::SortType>(*sortType);
  stored.Save();
}

void PresentController::OnChangeListBtn() {
  listType = listType == ListType::Present ? ListType::History : ListType::Present;
  LoadShownList();
  view->SortListText(listType);
}

void PresentController::OnChangeBoxTypeBtn(int box) {
  SeCallLogic::PlaySeCommonConfirm();
  // A second tap on the chosen box still plays the sound but loads nothing.
  if (box == static_cast<int>(selectedBoxType)) return;
  selectedBoxType = static_cast<BoxType>(box);
  // 1 and 2 are the values of BoxType. Another number is remembered as selected, while the list of
  // the current box loads again.
  if (box == 1 || box == 2) boxType = static_cast<BoxType>(box);
  LoadShownList();
  // Reads boxType, so it must come after the assignment above.
  SetHeader();
}

void PresentController::SetPresentRecieve(RecieveType type, const std::string& message) {
  const auto& source = type == RecieveType::All ? presentDataAllId : presentDataExceptCardId;
  // Takes the first ids in list order, at most one page: 230 loaded presents give 100 ids, 40 give
  // 40. The ids are kept in a member because the confirm popup opens only when the home data has
  // arrived.
  presentDataIds.assign(source.begin(), source.begin() + std::min<size_t>(source.size(), NUM_PRESENT_DATA_PER_PAGE));
  if (presentDataIds.empty()) return AlertMessageManager::Instance()->Show("受け取り可能のプレゼントはありません。");
  SetMiniLoading(true);
  HomeApi::GetHomeDataList(
      Guard([this, message](const Shared<HomeDataRes>& res) {
        std::string text = Localize("プレゼントを{0}ものから\n{1}件受け取りますか？", message, presentDataIds.size());
        // Present can be null, and then the note about the maximum is left out. The count is the
        // server's, so it can exceed the number of rows loaded here.
        if (res->Present && res->Present->count > NUM_PRESENT_DATA_PER_PAGE) {
          text += Localize("\n\n※まとめて受け取れる件数は\n最大{0}件です。", NUM_PRESENT_DATA_PER_PAGE);
        }
        view->OpenConfirmPopup(text, presentDataIds);
        SetMiniLoading(false);
      }),
      Guard([](const Errors&) { SetMiniLoading(false); }));
}

void PresentController::TapRecieveButton(const std::vector<int64_t>& ids) {
  if (ids.empty()) return;
  SetMiniLoading(true);
  // savePresent sets this flag but doesn't clear it. Left over from an earlier receive, it would
  // keep the result popup from opening.
  isGetNewCard = false;
  // The number is taken now and captured by value, so that the answer can be compared with it
  // without keeping the caller's vector.
  const int sent = static_cast<int>(ids.size());
  const auto onSuccess = Guard([this, sent](const Shared<PresentReceiveDataRes>& res) { OnBulkReceived(*res, sent); });
  const auto onError = Guard([this](const Errors&) { OnError(); });
  if (boxType == BoxType::Gacha) {
    PresentApi::GetGachaPresentReceiveDataList(onSuccess, onError, ids);
  } else {
    PresentApi::GetPresentReceiveDataList(onSuccess, onError, ids);
  }
}

// Of 8 sent, 8 received gives the plain count, 5 adds the note about the limit, and 0 replaces the
// whole text with the message that none of the 8 could be taken.
void PresentController::OnBulkReceived(const PresentReceiveDataRes& res, int sent) {
  const int received = static_cast<int>(res.receivedPresentDataIdList.size());
  itemListText = ToText(received) + Localize("件のプレゼントを受け取りました。");
  if (received < sent) itemListText += Localize("\n\n上限に達しているため受け取れないプレゼントがあります。");
  if (received == 0)
    itemListText = ToText(sent) + Localize("件のプレゼントは所持上限をオーバーしているため受け取れません。");
  missionTitleList = res.achievementMissionTitleList;
  // The texts are set before this call, because savePresent may run the callback before it
  // returns. The callback may also run later, after an animation, so it captures the number and
  // not the response, which is held here by reference.
  savePresent(res, Guard([this, received] {
                view->OpenCompletePopup(itemListText, missionTitleList, received > 0);
                SetMiniLoading(false);
              }));
}

void PresentController::SaveRecievePresent(const RecieveData& row) {
  // Kept until the answer comes: the error popup needs the type of the row, and the result popup
  // its name, object id, count and ids.
  popIndividualData = row;
  isGetNewCard = false;
  const auto onSuccess = Guard([this](const Shared<PresentReceiveDataRes>& res) { OnSingleReceived(*res); });
  const auto onError = Guard([this](const Errors&) { OnError(); });
  if (boxType == BoxType::Gacha) {
    PresentApi::GetGachaPresentReceiveDataList(onSuccess, onError, row.ids);
  } else {
    PresentApi::GetPresentReceiveDataList(onSuccess, onError, row.ids);
  }
}

void PresentController::OnSingleReceived(const PresentReceiveDataRes& res) {
  // An empty id list means that the present wasn't taken, so nothing is stored and the popup is
  // chosen by its type.
  if (res.receivedPresentDataIdList.empty()) {
    view->OpenAllPresentErrorPopup(popIndividualData.presentType);
    return SetMiniLoading(false);
  }
  missionTitle = res.achievementMissionTitleList;
  savePresent(res, Method(this, &PresentController::OpenSingleResult));
}

void PresentController::OpenSingleResult() {
  PresentReceiveResultView::ClassRecieveData result{.name = popIndividualData.name,
                                                    .objectId = popIndividualData.objectId,
                                                    .num = popIndividualData.num,
                                                    .presentType = popIndividualData.presentType};
  // Names of these types are shown without a number; the others pass through PresentNameWithCount
  // together with num.
  static constexpr std::array kUncounted{"questScene", "music", "icon", "symbol"};
  if (!seq::Contains(kUncounted, std::string_view(result.presentType)))
    result.name = PresentNameWithCount(result.name, result.num);
  view->OpenCompleteIndividualPopup(result, missionTitle, SameKind(result.presentType, "freeCoin"),
                                    popIndividualData.ids);
}

void PresentController::ReloadAndSetUI(const std::vector<int64_t>* ids) {
  if (!ids) return LoadShownList();
  if (!ids->empty()) {
    // A single receive sends one row, so the first id is enough to find the record to drop.
    std::erase_if(reloadPresentList,
                  [&](const Shared<PresentDataRecord>& record) { return record->presentDataId == ids->front(); });
  }
  // totalPresentDataNum stays as the first page reported it. OnPresentScrollUp subtracts this
  // count instead, so a total of 250 counts as 247 after three single receives.
  ++iReceiveNum;
  BuildRows();
  view->InitPresentLoop(listPresentData, true);
  presentRecieveList();
  SetMiniLoading(false);
}

void PresentController::savePresent(const PresentReceiveDataRes& res, Callback<> openPop) {
  if (!res.CardDataList.empty()) {
    std::vector<int> newCards;
    // The callback below fills newCards by reference, so it is tied to this scope. Declared after
    // newCards, this object is destroyed before it.
    Lifetime here;
    CardDataEntity::InsertOrReplaceByList(
        res.CardDataList, here.Guard([&](const Shared<CardDataRecord>& card) { newCards.push_back(card->cardMstId); }));
    CardAttributeMstModelRepository::Instance()->RemoveAttributeDataList(newCards);
    // With new cards, openPop is handed to the animation and the flag keeps the direct call below
    // from opening the popup a second time. If the list stays empty, the direct call opens it.
    if (!newCards.empty()) {
      NewStuffGetController::PlayNewCardGetAnimation(newCards, openPop);
      isGetNewCard = true;
    }
  }
  UserInventoryManager::Instance()->SaveObtainedStuffs(MakeShared<ObtainedStuffs>(ObtainedStuffs{
      .itemDataList = res.ItemDataList, .userData = res.UserData, .userIconDataList = res.userIconDataList}));
  // The call passes no data along, so the user data has to be saved first.
  if (res.UserData) HeaderFooterController::Instance()->ReloadHeaderData();
  if (!isGetNewCard) openPop();
  for (const auto& symbol : res.userSymbolDataList) UserSymbolUtility::SetNewSymbol(symbol->symbolMstId);
  for (const auto& icon : res.userIconDataList) UserIconUtility::SetNewIcon(icon->userIconMstId);
}

}  // namespace Lumo
