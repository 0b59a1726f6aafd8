/*
 * Feeds a scrolling grid with one entry per awakening row that has a card, and fills a side panel
 * for the entry picked. CreateDataList builds the entries and execSortAndFilter narrows them;
 * ListRoutine then takes myUnitModelList over into shownCards, and a search puts a part of it
 * there instead. Icon loading and scrolling index into shownCards, so it has to match what the
 * scroll logic holds. A pick is kept as a cell in the view, and ShowSelected works the whole panel
 * out from that cell each time. A grant goes to the present API and reports by alert.
 */
#include "outgame/card/debug/debug_card_all_data_controller.h"

#include "api/endpoints/support_api.h"
#include "api/server_time_utility.h"
#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/lumo_shell.h"
#include "core/save/player_mng.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_logic.h"
#include "data/master/card_repositories.h"
#include "data/master/event_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/master/quest_repositories.h"
#include "data/master/raid_repositories.h"
#include "data/player/pictorial_repositories.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text_field.h"
#include "outgame/card/list/card_sort_utility.h"
#include "resource/loader/image_loader.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {
namespace {

// SetCampain compares questType with this, which keeps quests of other types out of the event
// pull-down.
constexpr int kEventQuestType = 3;
// SetCampain puts this in front of a raid's id, and the search and ShowSelected look for it to
// tell raids from quests, so all three have to use the same text.
constexpr char kRaid[] = "レイド";

void SetSpinner(bool isShown) { PopupManager::Instance()->SetActiveMiniLoading(isShown); }

}  // namespace

// ---- the screen

void DebugCardAllDataGenerateController::Initialize(const Shared<BaseInitialData>&) {
  // Before any answer has set the clock, every master row up to the end of 2030 counts as open.
  if (ServerTimeUtility::Mode == ServerTimeUtility::TimecopMode::None) {
    ServerTimeUtility::SetNow(DateTime(2030, 12, 31, 0, 0, 0, DateTimeKind::Local));
  }
  baseController->Initialize();
  baseController->CheckFinishInitData(Guard([] { SetSpinner(false); }));
  SceneOpenAnim();
}

// ---- the list

void DebugCardAllDataController::Initialize() {
  // Relies on the page's Layout having set view and view->statusView in its Then step.
  view->controller = this;
  view->statusView->controller = this;
  view->toggleRareBreak->onValueChanged.Add(
      view->Guard([view = view](bool isOn) { view->OnClickRareBreakToggle(isOn); }));
  CardBaseListController::Initialize();
  // CreateDataList writes both counts, which are 0 before it has run, so this comes after the base
  // class's set-up.
  view->SetUINum(picCount, allCardCount);
  StartRoutine(ListRoutine());
}

// Joins each awakening row to a card by serial and makes an unowned entity at the row's evolution
// level. With 10 rows of which 2 find no card, allCardCount is 10 and the list has 8 entries.
CardBaseListController::Cards DebugCardAllDataController::CreateDataList() {
  const auto rows = EvolutionCardMstModelRepository::Instance()->allRecordList();
  allCardCount = seq::Size(rows);
  std::set<int> serials;
  for (const auto& record : PictorialDataModelRepository::Instance()->allRecordList()) serials.insert(record->serial);
  // Counts a serial once however many records carry it: serials 7, 7 and 9 give 2.
  picCount = static_cast<int>(serials.size());
  std::map<int, Shared<CardMstRecord>> firstCardOfSerial;
  for (const auto& card : CardMstModelRepository::Instance()->GetListByLimitBreakLevel(0)) {
    // emplace leaves an existing entry alone, so of several cards with one serial the first in the
    // list is used.
    firstCardOfSerial.emplace(card->serial, card);
  }
  pictorialDisplayStatusList.clear();
  Cards cards;
  for (const auto& row : rows) {
    const auto card = firstCardOfSerial.find(row->serial);
    if (card == firstCardOfSerial.end()) continue;
    const auto entity = CardDetailParamEntity::CreateUnowned(card->second->cardMstId, 1, row->evolutionLevel, 0);
    // The search by awakening id and the lookup of the display status both go by this id, so it
    // has to be the row's own.
    entity->evolutionCardMstId = row->evolutionCardMstId;
    entity->cardNo = row->number;
    pictorialDisplayStatusList[row->evolutionCardMstId] = PictorialDisplayStatus::Display;
    cards.push_back(entity);
  }
  return cards;
}

CardBaseListController::Cards DebugCardAllDataController::execSortAndFilter(const Cards& list) {
  // The options are read at each call and not kept here, so what PlayerMng holds at that moment
  // decides the list.
  return CardSortUtility::ExecMultiFilter(list, *PlayerMng::Instance()->CardSortOptionLsd.Value);
}

void DebugCardAllDataController::RemakeCardIconList() {
  CardBaseListController::RemakeCardIconList();
  // ListRoutine sets shownCards back to the whole filtered list, so a remake also ends a search.
  StartRoutine(ListRoutine());
}

Routine DebugCardAllDataController::ListRoutine() {
  co_await NextFrame();
  co_await Until([] { return LumoShell::Instance()->IsReadyUserAccount(); });
  // Has to come before QueueIcons, which reads shownCards and not myUnitModelList.
  shownCards = myUnitModelList;
  Refresh();
  CheckEmptyCard();
  QueueIcons(0, numLoadInitially + numLoadToward);
  finishLoader = true;
  SetCampain();
}

void DebugCardAllDataController::CreateUnitCell(const Card& entity, const Ref<SceneObject>& obj, int, bool) {
  const auto found = pictorialDisplayStatusList.find(entity->evolutionCardMstId);
  DebugCardAllDataListPrefab::ClassData record{.cardData = ClassCardCommonData::Of(entity)};
  // An entry without a status keeps the default of ClassData, which is Display.
  if (found != pictorialDisplayStatusList.end()) record.displayStatus = found->second;
  record.cardData->isNew = entity->newFlg;
  obj->GetComponent<DebugCardAllDataListPrefab>()->SetUI(record, *this);
}

// Queues the pictures of the entries from "from" up to, but not including, "to", cut to the list:
// with 30 cards, 0 to 100 queues entries 0 to 29, and an empty list queues nothing. Entries shown
// as a question and cards without a picture path are passed over.
void DebugCardAllDataController::QueueIcons(int from, int to) {
  const Cards& shown = shownCards;
  const int last = std::min(to, seq::Size(shown));
  for (int index = std::max(from, 0); index < last; ++index) {
    const Card& card = shown.at(static_cast<size_t>(index));
    const auto found = pictorialDisplayStatusList.find(card->evolutionCardMstId);
    if (found != pictorialDisplayStatusList.end() && found->second == PictorialDisplayStatus::Question) continue;
    const auto data = ClassCardCommonData::Of(card);
    if (!data->strCardPath.empty()) imageLoader->AddLoadingQueue(data->strCardPath);
  }
}

void DebugCardAllDataController::OnScrollUp(const Ref<SceneObject>& obj, const Card& model) {
  CardBaseListController::OnScrollUp(obj, model);
  const int first = scrolLoop->iOffPieceCounter;
  QueueIcons(first, first + numLoadInitially + numLoadToward);
}

void DebugCardAllDataController::OnScrollDown(const Ref<SceneObject>& obj, const Card& model) {
  CardBaseListController::OnScrollDown(obj, model);
  const int first = scrolLoop->iOffPieceCounter;
  // Looks back from the first entry: at 60 it queues 11 to 60, at 20 it queues 1 to 20. Entry 0 is
  // left out because ListRoutine and DebugRefresh have queued it already.
  QueueIcons(std::max(first - numLoadToward + 1, 1), first + 1);
}

void DebugCardAllDataController::PopupOpenSort() {
  CardBaseListController::PopupOpenSort();
  OpenSortPopup();
}

// ---- searches: they show a part of the filtered list, which stays as it is, and leave the count alone

CardBaseListController::Cards DebugCardAllDataController::SearchIn(
    const std::function<bool(const CardDetailParamEntity&)>& test) const {
  // Starts from myUnitModelList and not from shownCards, so a second search does not narrow the
  // first.
  return seq::Where(myUnitModelList, [&](const Card& card) { return test(*card); });
}

// Refills the cells that exist instead of having the base class remake them. The scroll position
// and the scroll logic's data are reset first, so that cell 0 stands for entry 0 again.
void DebugCardAllDataController::DebugRefresh(const Cards& list) {
  shownCards = list;
  scrolLoop->ResetScroll();
  scrollLoopLogic.ReInitData(list);
  size_t index = 0;
  for (const Ref<SceneObject>& cell : scrolLoop->GetObjList()) {
    // Cells beyond the list are switched off: 3 hits in 40 cells leave cells 0 to 2 on. An empty
    // result hides them all.
    cell->SetActive(index < list.size());
    if (index < list.size()) CreateUnitCell(list[index], cell, 0, false);
    ++index;
  }
  QueueIcons(0, numLoadInitially + numLoadToward);
}

void DebugCardAllDataController::OnClickSearchEvolutionCardMstId(int id) {
  DebugRefresh(SearchIn([id](const auto& card) { return card.evolutionCardMstId == id; }));
}

void DebugCardAllDataController::OnClickSearchCardMstId(int id) {
  // Entries carry the id of their serial's card at limit break level 0, so one id can bring
  // several evolution levels, while the id of a card at a higher limit break brings none.
  DebugRefresh(SearchIn([id](const auto& card) { return card.cardMstId == id; }));
}

// An entry whose name holds "レイド" is taken for a raid, whatever it is.
void DebugCardAllDataController::OnClickSearchEventSpecialEffectMst(const DebugCardAllDataView::ClassDataEvent& event) {
  const bool isRaid = str::Contains(event.strQuestName, kRaid);
  // The id may be a quest's or a raid's, and only the event type passed with it says which.
  const auto rows = EventSpecialEffectMstModelRepository::Instance()->GetListByEventTypeAndEventMstId(
      isRaid ? CommonConst::EVENT_SPECIAL_EFFECT_RAID : CommonConst::EVENT_SPECIAL_EFFECT_QUEST, event.iQuestMstId);
  std::set<int> cardIds;
  for (const auto& row : rows) cardIds.insert(row->cardMstId);
  DebugRefresh(SearchIn([&](const auto& card) { return cardIds.contains(card.cardMstId); }));
}

void DebugCardAllDataController::SetCampain() {
  std::vector<DebugCardAllDataView::ClassDataEvent> events;
  for (const auto& quest : QuestMstModelRepository::Instance()->allRecordList()) {
    if (quest->questType == kEventQuestType) events.push_back({quest->questMstId, quest->questType, quest->name});
  }
  for (const auto& raid : RaidMstModelRepository::Instance()->allRecordList()) {
    events.push_back({raid->raidMstId, 0, kRaid + ToText(raid->raidMstId)});
  }
  view->SetUIEventPullDown(events);
}

// ---- the card chosen

void DebugCardAllDataController::Select(const Ref<SceneObject>& cell) {
  // Stored first, because ShowSelected takes the card from this cell.
  view->selectedCell = cell;
  ShowSelected();
  view->toggleRareBreak->SetOnSilently(false);
  view->selectionMarker->SetParent(cell);
  view->selectionMarker->SetActive(true);
}

void DebugCardAllDataController::OnClickRareBreak(bool isOn) {
  if (!isOn) view->toggleRareBreak->SetOnSilently(false);
  ShowSelected();
}

// Builds the record anew from the cell's own entity, so switching the limit break off brings the
// plain numbers back. Before the first pick there is no cell and nothing happens.
void DebugCardAllDataController::ShowSelected() {
  const Ref<SceneObject> cell = view->selectedCell;
  if (!cell) return;
  Card card = cell->GetComponent<DebugCardAllDataListPrefab>()->GetData().cardData->cardDetailParamEntity;
  // Only the local pointer moves to the limit-broken card; the cell keeps its own. Cards other
  // than gear are shown as they are.
  if (view->toggleRareBreak->IsOn() && card->type == CardType::gear) card = CardLogic::GetRareBreakMaxLevelData(card);
  DebugCardAllDataStatusView::ClassData record;
  record.cardData = card;
  record.popupCardData = CardDetailLogic::Instance()->GetCardDetailData(card, CardDetailRoute::RouteC);
  if (const auto event = view->CurrentEvent(); event && !str::Contains(event->strQuestName, kRaid)) {
    record.eventSpecialDataList =
        EventSpecialEffectMstModelRepository::Instance()->GetListByCardMstIdAndEventTypeAndEventMstId(
            card->cardMstId, CommonConst::EVENT_SPECIAL_EFFECT_QUEST, event->iQuestMstId);
  }
  auto& status = record.Status;
  status.iHpMin = card->baseHp;
  // The total includes the awakening and super evolution shares, so both come off: hp 1200 with
  // evoHp 150 and superEvolutionHp 50 gives 1000. Attack and defence work the same way.
  status.iHpMax = card->hp - card->superEvolutionHp - card->evoHp;
  status.iHpEvo = card->evoHp;
  status.iAtkMin = card->baseAttack;
  status.iAtkMax = card->attack - card->superEvolutionAttack - card->evoAttack;
  status.iAtkEvo = card->evoAttack;
  status.iDefMin = card->baseDefence;
  status.iDefMax = card->defence - card->superEvolutionDefence - card->evoDefence;
  status.iDefEvo = card->evoDefence;
  // Speed and the two critical values have no separate base figure here, so Min and Max are the
  // same.
  status.iSpeedMin = status.iSpeedMax = card->speed - card->superEvolutionSpeed - card->evoSpeed;
  status.iSpeedEvo = card->evoSpeed;
  status.dCrtMin = status.dCrtMax = card->criticalRate - card->evoCriticalRate - card->superEvolutionCriticalRate;
  status.dCrtEvo = card->evoCriticalRate;
  status.dCrdMin = status.dCrdMax =
      card->criticalRateDamage - card->evoCriticalRateDamage - card->superEvolutionCriticalRateDamage;
  status.dCrdEvo = card->evoCriticalRateDamage;
  const auto stage =
      EvolutionCardMstModelRepository::Instance()->GetBySerialAndEvolutionLevel(card->serial, card->evolutionLevel);
  record.strHomeImage = stage ? stage->image : "";
  view->SetCardData(record);
}

void DebugCardAllDataController::LongtapIcon(const Ref<CardIconBaseView>& icon) {
  OpenDetailFromIcon(icon, CardDetailRoute::RouteB, nullptr);
}

void DebugCardAllDataController::GetPresentSupportCardDataList(int iId, int iNum) {
  // Both callbacks below take the spinner down again; another way out of the request would have to
  // do so too.
  SetSpinner(true);
  Support::PresentApi::GetPresentSupportCardDataList(
      Guard([iId](const Shared<PresentSupportDataRes>&) {
        AlertMessageManager::Instance()->Show(Format("CardMstId = {0} をプレゼント BOX へ付与しました", iId));
        SetSpinner(false);
      }),
      Guard([](const Errors& errors) {
        std::string text;
        // The line break goes in front of each reason but the first, so two errors make two lines
        // with no blank one.
        for (const auto& error : errors) text += (text.empty() ? "" : "\n") + error->reason;
        AlertMessageManager::Instance()->Show(text);
        SetSpinner(false);
      }),
      iId, iNum, 1);
}

}  // namespace Lumo
