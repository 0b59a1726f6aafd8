/*
 * Turns the rows of the awakening table into cards, decides how much of each the player may see,
 * and draws them in a scrolling grid. CreateDataList counts the owned stages and stores a display
 * status under each stage's evolutionCardMstId; Record joins that status to the card when
 * CreateUnitCell fills a cell. Pictures are queued around the current position as the player
 * scrolls. A tap goes from the cell through PictorialView to the list, which opens the detail
 * popup. The screen class prepares the shared filter option, starts the list and then asks the
 * server about missions.
 */
#include "outgame/card/pictorial/pictorial_screen.h"

#include "api/answer.h"
#include "api/endpoints/pictorial_api.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/save/player_mng.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/master/card_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/player/pictorial_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "engine/ui/ui_text.h"
#include "outgame/card/list/card_sort_utility.h"
#include "resource/loader/image_loader.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/card/card_icon_generator.h"
#include "screen/popup/popup_manager.h"
#include "screen/scroll/list_scroll_view_loop.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

namespace {

// Rows with these serials appear neither in the list nor in its counter.
constexpr int kIgnoredSerials[] = {10000, 10001};

bool IsIgnored(int serial) { return seq::Contains(kIgnoredSerials, serial); }

// The awakening rows that the encyclopedia lists, in table order.
SharedList<EvolutionCardMstRecord> ListedRows() {
  return seq::Where(EvolutionCardMstModelRepository::Instance()->allRecordList(),
                    [](const auto& row) { return !IsIgnored(row->serial); });
}

// Ownership is looked up by serial and exact level, so a record of a higher stage does not make
// the lower ones owned.
bool IsOwned(const EvolutionCardMstRecord& row) {
  return PictorialDataModelRepository::Instance()->GetBySerialAndEvol(row.serial, row.evolutionLevel) != nullptr;
}

}  // namespace

// A cell.

void PictorialListPrefab::SetUI(const ClassData& record) {
  classData = record;
  // Emptied before ShowCard, which would otherwise be handed the picture path of a stage that is
  // to stay hidden.
  if (record.displayStatus == PictorialDisplayStatus::Question) classData.cardData->strCardPath = "";
  CardIconGenerator::ShowCard(cardBase, transCover, classData.cardData);
  objQuestion->SetActive(false);
  // A cell can be filled again for another card, so one that last showed a question mark must get
  // its icon back.
  cardBase->Object()->SetActive(true);
  if (record.displayStatus == PictorialDisplayStatus::Question) {
    cardBase->Object()->SetActive(false);
    objQuestion->SetActive(true);
    classData.isCanClick = false;
  } else {
    cardBase->SetActiveLv(false);
    // Whatever isCanClick the record came with is replaced here: a greyed stage shows its picture
    // but does not open.
    classData.isCanClick = record.displayStatus == PictorialDisplayStatus::Display;
  }
  cardBase->SetActiveNew(classData.cardData->isNew);
  longtap->actionClick = longtap->actionLogTap = Method(this, &PictorialListPrefab::OpenDetail);
}

void PictorialListPrefab::OpenDetail() {
  if (classData.isCanClick) view->LongtapIcon(Ref<PictorialListPrefab>(this));
}

void PictorialListPrefab::OnFrame() {
  // The cover waits until the icon's sprite check passes and is then set again on each frame.
  // Question cells keep theirs unchanged.
  if (!cardBase || !cardBase->CheckImageCharSprite()) return;
  if (classData.displayStatus == PictorialDisplayStatus::Grayout) cardBase->SetActiveCover(true);
  if (classData.displayStatus == PictorialDisplayStatus::Display) cardBase->SetActiveCover(false);
}

void PictorialListPrefab::SetUISort() {
  const auto& entity = classData.cardData->cardDetailParamEntity;
  textNo->SetText("No." + ToText(entity->cardNo));
}

void PictorialView::SetUINum(int count, int max) { textNum->SetText(Format("{0:#,0}/{1:#,0}", count, max)); }
void PictorialView::LongtapIcon(const Ref<PictorialListPrefab>& icon) { controller->LongtapIcon(icon); }

// The list.

void PictorialBaseListController::Initialize() {
  CardBaseListController::Initialize();
  // CreateDataList works out both counts, so they are shown after the base class has initialized.
  view->SetUINum(picCount, allCardCount);
  if (cardMultiFilterController) cardMultiFilterController->Initialize();
  RemakeCardIconList();
  // This is the list that OnClickRareBreak goes back to.
  pictorialCardList = myUnitModelList;
}

CardBaseListController::Cards PictorialBaseListController::CreateDataList() {
  const auto rows = ListedRows();
  // Only the records of listed stages count, so that the counter never claims more than the list holds.
  picCount = seq::Size(seq::Where(rows, [](const auto& row) { return IsOwned(*row); }));
  allCardCount = seq::Size(rows);
  pictorialDisplayStatusList.clear();
  Cards cards;
  int run = 0;
  for (const auto& row : rows) {
    PictorialDisplayStatus status = PictorialDisplayStatus::Display;
    if (IsOwned(*row)) {
      run = 0;
    } else {
      // For stages after an owned one, run is the distance from it. With levels 0 to 3 and just
      // level 0 owned, run goes 0, 1, 2, 3, which gives Display, Grayout, Question, Question. An
      // unowned level 0 starts at 2 instead, so that an owned last stage of the card before does
      // not grey the first stage of this one.
      run = row->evolutionLevel == 0 ? 2 : run + 1;
      status = run == 1 ? PictorialDisplayStatus::Grayout : PictorialDisplayStatus::Question;
    }
    const auto master = CardMstModelRepository::Instance()->GetLimitBreakMaxCard(row->serial, 0);
    if (!master) continue;
    const auto entity =
        CardDetailParamEntity::CreateUnowned(master->cardMstId, master->maxLevel, row->evolutionLevel, 0);
    entity->evolutionCardMstId = row->evolutionCardMstId;
    entity->cardNo = row->number;
    // Keyed by stage and not by position, so that the status is still found after filtering has
    // shortened the list.
    pictorialDisplayStatusList[row->evolutionCardMstId] = status;
    cards.push_back(entity);
  }
  return cards;
}

PictorialListPrefab::ClassData PictorialBaseListController::Record(const Card& card) const {
  const auto found = pictorialDisplayStatusList.find(card->evolutionCardMstId);
  PictorialListPrefab::ClassData record{.cardData = ClassCardCommonData::Of(card)};
  // A stage without a stored status is treated as hidden.
  record.displayStatus = found == pictorialDisplayStatusList.end() ? PictorialDisplayStatus::Question : found->second;
  record.cardData->isNew =
      PlayerMng::Instance()->PictorialNewGetDataLsd.Value->CheckNewEvolutionCard(card->evolutionCardMstId);
  return record;
}

void PictorialBaseListController::RemakeCardIconList() {
  CardBaseListController::RemakeCardIconList();
  StartRoutine(FillCells());
}

Routine PictorialBaseListController::FillCells() {
  co_await NextFrame();
  Refresh();
  CheckEmptyCard();
  // Queues the first 100 entries, 0 to 99, before any scrolling.
  QueueIcons(0, numLoadInitially + numLoadToward);
  finishLoader = true;
}

void PictorialBaseListController::CreateUnitCell(const Card& unitIconEntity, const Ref<SceneObject>& unitIconObj, int,
                                                 bool) {
  auto& cell = *unitIconObj->GetComponent<PictorialListPrefab>();
  cell.view = view;
  // SetUI comes before SetUISort, which reads the number from the record that SetUI stores.
  cell.SetUI(Record(unitIconEntity));
  cell.SetUISort();
}

void PictorialBaseListController::QueueIcons(int from, int to) {
  // The range excludes its end and is cut to the list, so callers may pass bounds below 0 or past
  // the last card. Hidden stages are skipped below, since their pictures are not shown.
  const int last = std::min(to, seq::Size(myUnitModelList));
  for (int index = std::max(from, 0); index < last; ++index) {
    const Card& card = myUnitModelList.at(static_cast<size_t>(index));
    const auto found = pictorialDisplayStatusList.find(card->evolutionCardMstId);
    if (found != pictorialDisplayStatusList.end() && found->second == PictorialDisplayStatus::Question) continue;
    const auto data = ClassCardCommonData::Of(card);
    if (!data->strCardPath.empty()) imageLoader->AddLoadingQueue(data->strCardPath);
  }
}

void PictorialBaseListController::OnScrollUp(const Ref<SceneObject>& obj, const Card& model) {
  CardBaseListController::OnScrollUp(obj, model);
  const int first = scrolLoop->iOffPieceCounter;
  // With first at 30 this asks for entries 30 to 129, as far as the list goes.
  QueueIcons(first, first + numLoadInitially + numLoadToward);
}

void PictorialBaseListController::OnScrollDown(const Ref<SceneObject>& obj, const Card& model) {
  CardBaseListController::OnScrollDown(obj, model);
  const int first = scrolLoop->iOffPieceCounter;
  // Looks back instead: with first at 80 it asks for entries 31 to 80. With first at 30 the range
  // would start at -19 and is cut to 0 to 30.
  QueueIcons(first - numLoadToward + 1, first + 1);
}

CardBaseListController::Cards PictorialBaseListController::execSortAndFilter(const Cards& detailDataList) {
  // Filtered only: entries keep the order of the awakening table.
  return CardSortUtility::MultiFilter(detailDataList, *PlayerMng::Instance()->CardSortOptionLsd.Value);
}

void PictorialBaseListController::PopupOpenSort() {
  CardBaseListController::PopupOpenSort();
  OpenSortPopup();
}

void PictorialBaseListController::LongtapIcon(const Ref<PictorialListPrefab>& icon) {
  const Card card = icon->GetData().cardData->cardDetailParamEntity;
  // The id is taken now, so that the read mark goes to the tapped stage. The cell itself may be
  // gone when the popup calls back, hence the check on icon.
  const int id = card->evolutionCardMstId;
  PopupManager::Instance()->ShowPopUp(card, CardDetailRoute::RouteB, Guard([icon, id](const Card&) {
                                        UserInventoryManager::Instance()->MarkAsReadPictorialCard(id);
                                        if (icon) icon->Icon()->SetActiveNew(false);
                                      }));
}

void PictorialBaseListController::OnClickRareBreak() {
  // Undoes filtering of the shown list by restoring the one kept in Initialize. The stored filter
  // option is not changed here.
  myUnitModelList = pictorialCardList;
  view->SetUINum(picCount, allCardCount);
  cacheList = pictorialCardList;
  RemakeCardIconList();
}

// The screen.

void PictorialCellGenerateController::Initialize(const Shared<BaseInitialData>&) {
  BgmCallLogic::PlayBgmHome();
  auto& option = *PlayerMng::Instance()->CardSortOptionLsd.Value;
  // The option is shared with the other card lists. Its kind flags 0 to 5 are switched off before
  // the list is initialized, so that a choice made elsewhere does not carry over into the filter
  // here.
  for (int kind = 0; kind <= 5; ++kind) option.SetKindIsOn(kind, false);
  controller->Initialize();
  controller->CheckFinishInitData(Guard([this] { StartRoutine(Missions()); }));
}

Routine PictorialCellGenerateController::Missions() {
  // The screen opens whether the call succeeds or not; only a success shows the banner.
  PopupManager::Instance()->SetActiveMiniLoading(false);
  SceneOpenAnim();
  const auto answer = co_await Answer(PictorialApi::AddPictorialMission, kErrorsHere);
  if (!answer) PopupManager::Instance()->SetActiveMiniLoading(false);
  // A failed call and a success without new titles both end here, with the screen already open.
  if (!answer || answer->achievementMissionTitleList.empty()) co_return;
  const std::vector<std::string> titles = answer->achievementMissionTitleList;
  co_await NextFrame();
  PopupManager::Instance()->OpenMission(titles);
}

}  // namespace Lumo
