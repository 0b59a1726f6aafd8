// The pages of the party screen: built for the mode, the page in the centre, its figures and its event bonuses.
#include "outgame/party/quest/party_pages.h"

#include <algorithm>

#include "api/records/challenge_cup_records.h"
#include "base/format.h"
#include "base/ordered_map.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/constants/ui_messages.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/entity/arena_entities.h"
#include "data/entity/party/party_data_entity.h"
#include "data/entity/party/quest_party_singleton.h"
#include "data/master/event_repositories.h"
#include "data/master/quest_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/records/deck_records.h"
#include "data/save/save_entries.h"
#include "outgame/party/page/party_event_effect_prefab.h"
#include "outgame/party/page/party_list_prefab.h"
#include "outgame/party/party_screen.h"
#include "outgame/party/quest/party_list_view.h"
#include "outgame/party/quest_sortie.h"
#include "outgame/party/rules/party_challenge_cup_logic.h"
#include "outgame/party/rules/party_logic.h"
#include "outgame/party/rules/quest_conditions_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/scene/base_controller.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {

using PartyScreen::Pages;

namespace {

Ref<QuestPartySingleton> Party() { return QuestPartySingleton::Instance(); }

SharedList<DeckDataRecord> NormalDecks() {
  return DeckDataModelRepository::Instance()->GetListByType(PartyLogic::DeckDataTypeNormal);
}

// The field must belong to the entry's own value: it is written through the reference first, so
// the Save that follows stores the new id.
template <class Entry>
void Store(Entry& entry, int& field, int deckDataId) {
  field = deckDataId;
  entry.Save();
}

}  // namespace

// The view's centre number is used directly as an index into Pages(), so the view and the page
// list must hold the same parties in the same order. setUI keeps them together by building the
// view's list from Pages().
PartyPages::Deck PartyPages::CenterDeck() const { return Pages().at(partyView->GetCenterTaretNo()); }
int PartyPages::GetDeckCost() const { return PartyLogic::GetPartyCost(CenterDeck()); }
// Outside the two arena modes this is true without any check. In them it repeats isSetDeck, which
// SettleOnPage sets again for each page that comes to rest.
bool PartyPages::IsSetPartyCard() const { return !IsPvpEvent(Mode()) || state.isSetDeck; }

// The deck id stored for pvp is looked up just to see whether that deck still exists. If it does,
// the page in the centre is returned, otherwise the first page, so a caller must be ready for no
// page when the list is empty.
PartyPages::Deck PartyPages::activeDeckData() const {
  const int arenaDeck = PlayerMng::Instance()->PvpPartySelectOptionLsd.Value->deckDataId;
  return DeckDataModelRepository::Instance()->GetByDeckDataId(arenaDeck) ? CenterDeck() : seq::FirstOrDefault(Pages());
}

// deckIndex counts from one, while positions in Pages() count from zero: the deck at position 0 is
// built with deckIndex 1.
PartyPages::Deck PartyPages::createPartyDataEntity(int deckIndex, const Shared<DeckDataRecord>& deckData) const {
  const auto page = MakeShared<PartyDataEntity>();
  page->CreateDeckData(deckIndex, deckData);
  return Complete(page);
}

template <class Content>
PartyPages::Deck PartyPages::createPartyDataEntity(const Shared<Content>& content, bool withExCards) const {
  const auto page = MakeShared<PartyDataEntity>();
  page->CreateDeckData(content->DeckData->deckIndex, content->DeckData, content->DeckCardDataList,
                       content->DeckUnitDataList);
  // The ex cards go in before Complete, so the skills and the mode's bonuses are worked out on a
  // page that already holds them.
  if (withExCards && content->ExDeckData) page->GenerateExCardDeck(content->ExDeckData->GetCardDataIds());
  return Complete(page);
}

// The order matters: the friend's card joins the page before UpdateFriendSkill runs on it. Modes
// other than Quest pass null, so a friend left over in the sortie doesn't get into their parties.
PartyPages::Deck PartyPages::Complete(const Deck& page) const {
  PartyLogic::UpdateLeaderSkill(page);
  page->AddFriendCardData(Mode() == PageMode::Quest ? sortie.friendDataRecord : nullptr);
  PartyLogic::UpdateFriendSkill(page);
  ApplyModeBonuses(page);
  return page;
}

// A page gets one of three treatments. The arena modes take their rules from the parameters held
// by the singleton, which must be set before any page is built; the remaining modes take the event
// set in the shared state.
void PartyPages::ApplyModeBonuses(const Deck& page) const {
  if (Mode() == PageMode::ChallengeCup) {
    page->SetLimitation();
    page->SetRule(Party()->challengeCupParameter->challengeCupMstId);
  } else if (Mode() == PageMode::LimtedArena) {
    page->SetLimitedArenaRule(Party()->limitedArenaParameter->limitedArenaMstId);
  } else {
    page->SetEventSpecialEffect(state.eventType, state.eventQuestMstId);
  }
}

// Only the remembered deck and its neighbours are built; the others are placeholders until they come near.
void PartyPages::getLocalDeckData() {
  const auto decks = NormalDecks();
  // A remembered id that matches no deck gives a negative index, which max turns into 0, so the
  // first deck and its neighbour are built.
  const int selected =
      std::max(seq::FindIndex(decks, [&](const auto& deck) { return deck->deckDataId == RememberedDeck(); }), 0);
  SharedList<PartyDataEntity> pages;
  for (int i = 0; i < seq::Size(decks); ++i) {
    // Pages that are already built are taken over as they are. With the remembered deck at
    // position 3, positions 2 to 4 are built; when position 4 is remembered next, just position 5
    // is new. A placeholder doesn't match i + 1, so it is replaced once it comes near. Since a
    // page found here isn't refreshed, a changed deck has to go through UpdateDeckUI.
    Deck page = seq::Find(Pages(), [&](const Deck& built) { return built->deckIndex == i + 1; });
    if (!page)
      page = std::abs(i - selected) <= 1 ? createPartyDataEntity(i + 1, decks[i]) : MakeShared<PartyDataEntity>();
    pages.push_back(page);
  }
  // The new list replaces the old one after the loop, because the search above still reads the old
  // pages.
  Pages() = pages;
}

void PartyPages::regenerationChallengeCupDeckDataList() {
  Pages() = seq::Select(Party()->challengeCupDeckDataEditList->contentList,
                        [this](const auto& content) { return createPartyDataEntity(content, true); });
}

// The loop appends to Pages() instead of replacing it, hence the reset before it.
void PartyPages::regenerationLimitedArenaDeckDataList() {
  const Ref<QuestPartySingleton> party = Party();
  party->ResetDeckDataList();
  for (const auto& content : party->limitedArenaDeckDataEditList->contentList) {
    const bool isOffence = content->DeckData->type == PartyLogic::LimitedArenaDeckTypeOffence;
    // With the offence flag set, a single deck passes: the button index counts from zero and
    // deckIndex from one, so button 2 keeps the offence deck with deckIndex 3. With the defence
    // flag set, all offence decks are left out. With neither flag, every deck gets a page.
    if (party->isLimitedArenaOffenceDeck &&
        !(isOffence && content->DeckData->deckIndex == party->limitedArenaOffenceBtnIndex + 1))
      continue;
    if (party->isLimitedArenaDefenceDeck && isOffence) continue;
    Pages().push_back(createPartyDataEntity(content, isOffence));
  }
}

void PartyPages::RegenerateArenaPages() {
  if (Mode() == PageMode::ChallengeCup) regenerationChallengeCupDeckDataList();
  if (Mode() == PageMode::LimtedArena) regenerationLimitedArenaDeckDataList();
}

int PartyPages::RememberedDeck() const {
  const auto saves = PlayerMng::Instance();
  if (Mode() == PageMode::ChallengeCup) return saves->ChallengeCupPartySelectOptionLsd.Value->deckDataId;
  if (Mode() == PageMode::LimtedArena) return saves->LimitedArenaPartySelectOptionLsd.Value->GetDeckDataId();
  return saves->PartySelectOptionLsd.Value->deckDataId;
}

// The mode picks the save entry, and each entry is saved at once. The limited arena keeps two ids
// in one entry: the defence flag selects the defence id, and without it the offence id is written.
void PartyPages::RememberDeck(int deckDataId) {
  const auto saves = PlayerMng::Instance();
  auto& cup = saves->ChallengeCupPartySelectOptionLsd;
  auto& arena = saves->LimitedArenaPartySelectOptionLsd;
  auto& normal = saves->PartySelectOptionLsd;
  if (Mode() == PageMode::ChallengeCup) return Store(cup, cup.Value->deckDataId, deckDataId);
  if (Mode() != PageMode::LimtedArena) return Store(normal, normal.Value->deckDataId, deckDataId);
  Store(arena, Party()->isLimitedArenaDefenceDeck ? arena.Value->defenceDeckDataId : arena.Value->offenceDeckDataId,
        deckDataId);
}

int PartyPages::getDeckIndex() const {
  const int deckDataId = RememberedDeck();
  // The deckIndex test must stay first: a placeholder has no deck to read an id from. When no page
  // matches, position 0 is returned, which in an empty list is no valid page.
  return std::max(
      seq::FindIndex(Pages(),
                     [&](const Deck& page) { return page->deckIndex > 0 && page->deck->deckDataId == deckDataId; }),
      0);
}

void PartyPages::setUI() {
  // The cost, save and condition checks below are made for the remembered page, not for the view's
  // centre, so the stored deck id must be up to date, and Pages() filled, before this runs.
  const Deck selected = Pages().at(getDeckIndex());
  PartyListView::ClassPartyListData list;
  list.listParty = seq::Select(Pages(), [this](const Deck& page) {
    return PartyListPrefab::ClassPartyData::Of(page, state.maxCost,
                                               !state.tapBlockMode && Mode() != PageMode::LimtedArena, 0);
  });
  list.iAp = sortie.getBattleStamina();
  list.iFp = Mode() == PageMode::ChallengeCup ? 1 : 0;
  list.isRuleCard = isEventRulePartyCard();
  list.isBlockMode = state.tapBlockMode;
  // A party that costs exactly the limit is allowed: with a limit of 100, a cost of 100 passes and
  // 101 is over.
  list.isCostOver = PartyLogic::GetPartyCost(selected) > state.maxCost;
  list.isSaveDeck = PartyLogic::ValidateSaveDeck(selected, IsPvpEvent(Mode())).isSave;
  list.isExQuestCondition = isMatchConditons();
  list.isExQuest = QuestConditionsMstModelRepository::Instance()->GetIsSuperEvolutionQuest(sortie.QuestSceneMstId);
  list.hasConditions = state.questConditionsLogic->AnyConditions();
  partyView->MakeList(list, Mode());
  checkDeckScroll();
  partyView->ChangeViewMode(Mode());
  // Comes after MakeList because setFrontStartDeck walks the view's list of pages.
  if (Party()->activeStartDeck) setFrontStartDeck();
}

// Flicking needs the start deck in front and no unsaved edit, so an edited party stays in the
// centre until it is saved or dropped.
void PartyPages::checkDeckScroll() { partyView->SetActiveScroll(Party()->activeStartDeck && !PartyScreen::IsEdited()); }

void PartyPages::OnClickStartDeck() {
  if (!state.isInit || Party()->activeStartDeck) return;
  // Set before checkDeckScroll, which reads it. It also makes a second tap return early while the
  // start deck is still appearing.
  Party()->activeStartDeck = true;
  checkDeckScroll();
  partyView->OnAppearStartDeck(screen.Guard([this] { setFrontStartDeck(); }));
}

void PartyPages::setFrontStartDeck() {
  Party()->activeStartDeck = true;
  if (IsPvpEvent(Mode())) partyView->SetExPageView(false, getDeckIndex());
  for (const auto& page : partyView->listParty) page->SetFrontStartDeck(true);
}

void PartyPages::CallBackFinishScroll() {
  checkDeckScroll();
  // Until the screen has finished opening, a scroll that ends just names the page; the pages,
  // figures and bonuses are left to the opening itself.
  if (!state.isInit) return ShowPartyName();
  screen.StartRoutine(SettleOnPage());
}

// The name goes up with the page it names: a placeholder page gets its members only as it settles.
void PartyPages::ShowPartyName() {
  const bool isOffenceDeck = Mode() == PageMode::LimtedArena && Party()->isLimitedArenaOffenceDeck;
  // An offence party of the limited arena is the single page in the list, so its centre number
  // would be 0 for every button; the button's index is used instead. Index 2 gives 3, shown as
  // "03".
  const int number = (isOffenceDeck ? Party()->limitedArenaOffenceBtnIndex : partyView->GetCenterTaretNo()) + 1;
  partyView->SetPartyName(state.tapBlockMode ? Localize("固定パーティ") : "パーティ" + ToText(number, "D2"));
  if (IsPvpEvent(Mode())) partyView->SetFormationName(PartyLogic::GetFormationName(CenterDeck()->deck));
}

// The steps depend on each other: the pages are built around the settled one, setUI hands them to
// the view, and then the bonuses are summed, since a placeholder has no cards to sum. Arena modes
// skip the rebuilding because all their pages are built at once.
Routine PartyPages::SettleOnPage() {
  co_await NextFrame();
  ShowPartyName();
  if (IsPvpEvent(Mode())) {
    state.isSetDeck = PartyLogic::GetDeckStatus(CenterDeck()->deck);
  } else if (!state.tapBlockMode) {
    // A long flick may end on a placeholder, which knows no deck.
    if (RememberedDeck() == 0) RememberDeck(NormalDecks().at(partyView->GetCenterTaretNo())->deckDataId);
    getLocalDeckData();
  }
  setUI();
  GetEventEffectNum();
  partyView->EndChangeDeck();
}

// targetNo is a position counted from zero. Arena modes rebuild all their pages from the edit
// lists; other modes rebuild this one page from its deck record, which replaces the copy that
// getLocalDeckData would otherwise keep.
void PartyPages::UpdateDeckUI(int targetNo) {
  if (IsPvpEvent(Mode())) {
    RegenerateArenaPages();
  } else {
    Pages().at(targetNo) = createPartyDataEntity(targetNo + 1, NormalDecks().at(targetNo));
  }
  partyView->UpdatePartyData(
      targetNo, PartyListPrefab::ClassPartyData::Of(Pages().at(targetNo), state.maxCost, !state.tapBlockMode, 0),
      Mode());
  setExplainText();
}

bool PartyPages::isEventEffectQuest() const { return Mode() == PageMode::Quest && !ListEventItems().empty(); }

void PartyPages::GetEventEffectNum() {
  // IsPrologue stands last because it needs an existing stage, which the mode and type tests make
  // likely to be there.
  if (Mode() != PageMode::Quest || sortie.QuestType != QuestTransitionData::TYPE_EVENT || IsPrologue()) return;
  const auto bonuses = SumEventBonuses();
  // When no card in the party gives a bonus, the event's items are listed instead, each with the
  // kinds of bonus it could get.
  partyView->SetUIEventEffectInfo(bonuses.empty() ? ListEventItems() : bonuses);
}

std::vector<PartyEventBonus> PartyPages::SumEventBonuses() const {
  OrderedMap<int, ClassItemData> sums;
  for (const auto& slot : CenterDeck()->slotDataList) {
    for (const auto& place : slot->GetCardEntities()) {
      for (const auto& effect : place->cardDetailEntity->lstEventEffect) {
        if (effect->effectType != CommonConst::EVENT_EFFECT_TYPE_ITEM) continue;
        ClassItemData& sum = sums[effect->effectTargetItemMstId];
        sum.iItemId = effect->effectTargetItemMstId;
        // Counts add up plainly, while a rate is a factor of which just the part above 1 is added:
        // cards with counts 2 and 3 and rates 1.5 and 1.2 raise the item's sums by 5 and 0.7.
        sum.iEffectValue += effect->effectValue;
        // A row that only adds a count has the rate 0, which must not cancel another card's rate.
        if (effect->effectRate > 0) sum.fEffectRate += effect->effectRate - 1;
      }
    }
  }
  return seq::Select(sums, [](const auto& entry) { return entry.second; });
}

std::vector<PartyEventBonus> PartyPages::ListEventItems() const {
  const auto rows = seq::Where(
      EventSpecialEffectMstModelRepository::Instance()->allRecordList(),
      [this](const auto& row) { return row->targetEventMstId == sortie.QuestMstId && row->effectTargetItemMstId > 0; });
  return seq::Select(
      seq::GroupBy(rows, [](const auto& row) { return row->effectTargetItemMstId; }), [](const auto& item) {
        using enum ClassItemData::BonusType;
        const bool hasValue = seq::Any(item.second, [](const auto& row) { return row->effectValue > 0; });
        const bool hasRate = seq::Any(item.second, [](const auto& row) { return row->effectRate > 0; });
        // Each item appears once, however many rows it has. A row with count 2 and rate 0 and
        // another with count 0 and rate 1.5 make the item Both.
        return ClassItemData{.iItemId = item.first,
                             .zeroBonusType = hasValue ? (hasRate ? Both : Value) : (hasRate ? Rate : None)};
      });
}

PageMode PartyPages::Mode() { return Party()->pageMode; }

// The stage must exist in the master data, as its record is read without a test.
bool PartyPages::IsPrologue() const {
  return QuestSceneMstModelRepository::Instance()->GetByQuestSceneMstId(sortie.QuestSceneMstId)->isPrologue;
}

void PartyPages::setExplainText() const {
  const char* text =
      "キャラクター、魔道具、記憶を選んでパーティ編成をしてください。左右フリックすることでパーティを変更できます。パー"
      "ティが決まったら「保存」をタップしてください。";
  if (state.tapBlockMode) {
    text = "このイベントバトルは、よりシナリオを楽しんでもらうため、特別な編成で挑むバトルになります。";
  } else if (Mode() == PageMode::ChallengeCup && Party()->IsInitChallengeCupPartyView()) {
    text = "闘技場用のパーティを編成してください。";
  } else if (Mode() == PageMode::ChallengeCup || (Mode() == PageMode::Quest && !PartyScreen::IsEdited())) {
    text = PartyFormationUIMessage::PARTY_CONFIRM_TICKER;
  }
  // The header is touched just when the text changes, so the repeated calls from UpdateDeckUI
  // don't set the same text again.
  if (Localize(text) != screen.explainText) HeaderFooterController::Instance()->SetExplainText(Localize(text));
}

bool PartyPages::isMatchConditons() const {
  return Mode() != PageMode::Quest ||
         state.questConditionsLogic->CheckPartyIsFulfillConditions(PartyScreen::Pages().at(getDeckIndex()));
}

// The mode and view tests come first, so the page list is not read in other modes, where it may
// still be empty.
bool PartyPages::isEventRulePartyCard() const {
  return Mode() == PageMode::ChallengeCup && !Party()->IsInitChallengeCupPartyView() &&
         PartyChallengeCupLogic::ValidatePartyCard(PartyScreen::Pages().at(0));
}

}  // namespace Lumo
