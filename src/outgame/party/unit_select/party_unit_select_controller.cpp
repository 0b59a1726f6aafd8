/*
 * Runs the choice of cards for a party on a working copy, so that the party handed in stays as it
 * was. Initialize settles the cost cap and the slots to show, then hands over to the view, whose
 * choice of a position comes back through setSelectSlotData. Much depends on that position: which
 * kind of card is labelled, what a card would add to the cost and whether it can be tapped. A
 * change of position restarts the list one frame later, and CreateDataList has to label the cards
 * before CreateItemData reads the labels for a cell.
 */
#include "outgame/party/unit_select/party_unit_select_controller.h"

#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/save/player_mng.h"
#include "data/entity/card/card_parameter.h"
#include "data/entity/event/event_scene_mst_entity.h"
#include "data/entity/party/slot_data_entity.h"
#include "data/master/card_repositories.h"
#include "data/master/event_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/master/records/card.h"
#include "data/master/records/evolution.h"
#include "data/player/card_repositories.h"
#include "data/player/records/party_rules.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "data/save/save_entries.h"
#include "engine/ui/controls.h"
#include "outgame/card/list/card_sort_utility.h"
#include "outgame/event/event_scene_logic.h"
#include "outgame/party/rules/party_challenge_cup_logic.h"
#include "outgame/party/rules/party_limited_arena_logic.h"
#include "outgame/party/rules/party_logic.h"
#include "outgame/party/rules/quest_conditions_logic.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_name.h"
#include "screen/view_entity.h"

namespace Lumo {
namespace {

using Position = Shared<CardPartyCardEntity>;

int CostAt(const Position& position) { return position->IsSetCard() ? position->cardMstRecord->cost : 0; }

}  // namespace

// Gear comes first, then the two supports. The pointers are shared with the slot, so a change made
// through one of them changes the slot itself.
std::vector<Position> PartyUnitSelectController::PositionsOf(const SlotDataEntity& slot) {
  return {slot.gearCardEntity, slot.support1CardEntity, slot.support2CardEntity};
}

// Yields null when no position holds the card. A hit at the friend's index counts as not held, so
// a friend's card is not labelled as part of the player's own party.
Position PartyUnitSelectController::Holding(const Shared<PartyDataEntity>& party, int64_t cardDataId) {
  const Position found = party->GetDataEntityFromCardDataId(cardDataId);
  return found && found->deckIndex != CommonConst::DECKINDEX_FRIEND ? found : nullptr;
}

void PartyUnitSelectBaseController::Initialize(const Shared<BaseInitialData>& data) {
  const auto selection = data.As<PartyUnitSelectInitData>();
  BgmCallLogic::PlayUnitSelectBgm(selection->returnSceneName);
  list->baseController = this;
  list->Initialize(selection);
  // The opening animation and the end of the loading display wait for this callback, so the scene
  // does not open on a list that is still being set up.
  list->CheckFinishInitData(Guard([this] {
    SceneOpenAnim();
    PopupManager::Instance()->SetActiveMiniLoading(false);
  }));
}

void PartyUnitSelectController::Initialize(const Shared<PartyUnitSelectInitData>& data) {
  initData = data;
  // The copy has to exist before the steps below, since the cost sum, the blocks and the edited
  // position all read it.
  CreateWorkingParty();
  SetUpFilterButtons();
  // Three caps, of which the last one set wins: the player's own, a fixed one from the opening
  // screen, and that of the cup rules. With fixMaxCost 80 and a cup cost of 60 the cap is 60; with
  // 0 for both it is the player's own. The cup's cap replaces the others even when it is higher.
  maxCost = data->fixMaxCost >= 1 ? data->fixMaxCost : PartyLogic::GetPlayerMaxCost();
  cupRules.SetData(data->useRule, GetDeckCost());
  if (cupRules.GetLessCost() >= 1) maxCost = cupRules.GetLessCost();
  const Origin origin = GetOrigin();
  view->controller = this;
  view->SetActiveObjectGroup(origin.hasCost);
  view->SetPartyName(origin.isNumbered ? Format("パーティ{0}", ToText(data->partyData->deckIndex, "D2"))
                                       : "専用パーティ");
  SetUINum();
  // This selects the tapped position, which builds the list.
  view->Initialize(CreateBlocks(), *data->entity);
}

bool PartyUnitSelectController::IsFromArena() const { return initData->returnSceneName == SceneName::PvpParty; }

// Members that a branch does not name keep their defaults, so a bare slot count means a numbered
// party with costs and no sub members. A scene that matches no branch gets a slot count of 0, and
// CreateBlocks then makes nothing but empty blocks.
PartyUnitSelectController::Origin PartyUnitSelectController::GetOrigin() const {
  constexpr int kRaidSlots = 6;
  const std::string& scene = initData->returnSceneName;
  // The quest party screen also edits the five-slot parties of the cup and the limited arena.
  if (IsFromArena() || (scene == SceneName::QuestParty && initData->useRule)) return {CommonConst::SET_PVP_SLOT_NUM};
  // Reached only without useRule, because the check above has already taken the quest party screen
  // with rules. Swapping the two would give those parties the wrong number of slots.
  if (scene == SceneName::QuestParty) return {CommonConst::SET_SLOT_NUM};
  if (scene == SceneName::HexaQuestParty) return {CommonConst::SET_HEXA_QUEST_SLOT_NUM};
  if (scene == SceneName::ConditionsQuestParty)
    return {.slotCount = CommonConst::SET_CONDITIONS_QUEST_NUM, .isNumbered = false};
  if (scene == SceneName::RaidParty)
    return {.slotCount = kRaidSlots, .hasSubSlot = true, .hasCost = false, .isNumbered = false};
  if (scene == SceneName::WorldBossParty)
    return {.slotCount = CommonConst::SET_WORLD_BOSS_SLOT_NUM, .hasCost = false, .isNumbered = false};
  return {};
}

void PartyUnitSelectController::CreateWorkingParty() {
  partyDataEntity = MakeShared<PartyDataEntity>(initData->partyData);
  // New slots with new card entities replace the list, so that an edit does not write into
  // initData->partyData, which CreateDataList still asks who was in the party at the start. Each
  // position is dereferenced, so even an empty one must be an entity and not null.
  partyDataEntity->slotDataList = seq::Select(PartyLogic::OwnSlots(initData->partyData), [](const auto& given) {
    const auto slot = MakeShared<SlotDataEntity>();
    slot->SetSlotIndex(given->slotIndex);
    for (const Position& position : PositionsOf(*given))
      slot->GenerateCardData(MakeShared<CardPartyCardEntity>(*position));
    return slot;
  });
}

void PartyUnitSelectController::SetUpFilterButtons() {
  cardMultiFilterController->materialCardToggle->SetActive(false);
  cardMultiFilterController->ruleCardToggle->SetActive(initData->useRule);
  // For the arena the bonus toggle is left as it stands. Elsewhere it shows only if the first open
  // event has battle quest content, and it is off when no event is open.
  if (IsFromArena()) return;
  const auto event = seq::FirstOrDefault(EventSceneLogic::GetOpenBattleContentEvents());
  cardMultiFilterController->bonusCardToggle->SetActive(event && event->GetBattleQuestContent());
}

void PartyUnitSelectController::SetUINum() {
  const int owned = seq::Size(CardDataModelRepository::Instance()->allRecordList());
  const int most = UserDataModelRepository::Instance()->GetUserData()->maxCard;
  textCardCount->SetText(ToText(owned));
  // Holding exactly the maximum is still normal: 500 of 500 keeps the usual colour, 501 of 500
  // does not.
  textCardCount->color = owned > most ? ViewEntity::colorNgValue : ViewEntity::colorNormalValue;
  textCardMax->SetText(Format("/{0}", most));
}

std::vector<ClassCardBlockData> PartyUnitSelectController::CreateBlocks() const {
  const Origin origin = GetOrigin();
  std::vector<ClassCardBlockData> blocks;
  for (const auto& slot : seq::Take(partyDataEntity->slotDataList, origin.slotCount)) {
    slot->SetEventSpecialEffect(initData->eventType, initData->eventMstId);
    blocks.push_back(ClassCardBlockData::Of(*slot, partyDataEntity->deckIndex));
  }
  // Fills a short party up with empty blocks, while a longer one is not cut.
  if (seq::Size(blocks) < CommonConst::SET_SLOT_NUM) blocks.resize(CommonConst::SET_SLOT_NUM);
  int number = 0;
  for (ClassCardBlockData& block : blocks) {
    // Numbers follow the place in the row, starting at 1, and replace whatever the block held
    // before. This also numbers the blocks that were just filled in.
    block.slotIndex = ++number;
    block.isLeader = number == CommonConst::DECKINDEX_LEADER;
    block.isSubSlot = origin.hasSubSlot && number >= CommonConst::DECKINDEX_SUB_DATA;
  }
  return blocks;
}

// Returns the entity inside the working copy, not a duplicate: Label compares it by pointer to
// tell the edited position from the others.
Position PartyUnitSelectController::EditedPosition() const {
  return partyDataEntity->GetCardPartyEntity(selectCardSlotIndex, selectCardIndex);
}

void PartyUnitSelectController::setSelectSlotData(int cardSlotIndex, int cardIndex) {
  MdwSoundMng::Instance()->StopVoice();
  selectCardSlotIndex = cardSlotIndex;
  selectCardIndex = cardIndex;
  UpdateUI();
}

void PartyUnitSelectController::UpdateUI() {
  CardBaseListController::Initialize();
  cardMultiFilterController->UpdateKindState();
  ShowStatus();
  view->SetUICost(GetDeckCost(), maxCost);
  // Drops a rebuild that still waits for its frame, so that quick moves between positions do not
  // leave several rebuilds running for outdated positions.
  listRoutine.Stop();
  listRoutine = StartRoutine(MakeList());
}

Routine PartyUnitSelectController::MakeList() {
  // Status and cost are already set at this point, so they change at once and the list follows a
  // frame later.
  co_await NextFrame();
  RemakeCardIconList();
  finishLoader = true;
}

void PartyUnitSelectController::RemakeCardIconList() {
  CardBaseListController::RemakeCardIconList();
  cardMultiFilterController->UpdateFilterActive();
  UserInventoryManager::Instance()->MarkAsRemoveCard(seq::Take(myUnitModelList, scrolLoop->iMakedObjNum));
}

CardBaseListController::Cards PartyUnitSelectController::CreateDataList() {
  const Cards cards = CardBaseListController::CreateDataList();
  const CardType wanted = selectCardIndex == CommonConst::CARDINDEX_GEAR ? CardType::gear : CardType::support;
  for (const Card& card : cards) {
    // Cards of the other kind stay in the result, but this pass gives them no label and no bonus.
    if (card->type != wanted) continue;
    // Asks the party as it was handed in, not the working copy. execSortAndFilter sorts by this
    // flag, so cards do not change places in the list because of an edit.
    card->IsInOriginalDeck = Holding(initData->partyData, card->cardDataId) != nullptr;
    ApplyBonuses(card);
    Label(*card);
  }
  return cards;
}

void PartyUnitSelectController::ApplyBonuses(const Card& card) const {
  if (initData->eventType != 0 && initData->eventMstId != 0) {
    card->lstEventEffect =
        EventSpecialEffectMstModelRepository::Instance()->GetListByCardMstIdAndEventTypeAndEventMstId(
            card->cardMstId, initData->eventType, initData->eventMstId);
    card->eventEffectFlg = !card->lstEventEffect.empty();
    card->SetEventEffectValue(card->lstEventEffect);
  }
  if (!initData->useRule) return;
  // The limited arena goes first: its rules apply whenever its id is at least 1, and the cup's id
  // is used only otherwise.
  initData->limitedrenaMstId >= 1 ? PartyLimitedArenaLogic::SetRuleParameter(card)
                                  : PartyChallengeCupLogic::SetRuleParameter(card, initData->challengeCupMstId);
}

// A character whose serial another position's character has may not take the edited position.
void PartyUnitSelectController::Label(CardDetailParamEntity& card) const {
  // The edited position is left out of the comparison, since its character leaves when a new one
  // comes. Another card with the same serial can therefore replace it.
  const Position edited = EditedPosition();
  std::vector<int> others;
  for (const auto& slot : partyDataEntity->slotDataList) {
    const Position& character = slot->gearCardEntity;
    if (character != edited && character->IsSetCard()) others.push_back(character->cardMstRecord->serial);
  }
  const bool hasTwin = card.type == CardType::gear && !PartyRules::MayJoin(others, card.serial);
  // Being in the party already goes before the twin check, because such a card only moves within
  // the party and brings no new character.
  if (const Position place = Holding(partyDataEntity, card.cardDataId)) {
    card.deckSelectType = place == edited ? DeckSelectType::Self : DeckSelectType::Exchange;
  } else {
    card.deckSelectType = hasTwin ? DeckSelectType::Same : DeckSelectType::Change;
  }
}

void PartyUnitSelectController::SetEventEffectDataList(const Cards& detailDataList) {
  if (!IsFromArena()) CardBaseListController::SetEventEffectDataList(detailDataList);
}

CardBaseListController::Cards PartyUnitSelectController::execSortAndFilter(const Cards& detailDataList) {
  return CardSortUtility::SortAndMultiFilter(detailDataList, *PlayerMng::Instance()->CardSortOptionLsd.Value,
                                             {{CardSortUtility::OrderType::DESC, "IsInOriginalDeck"}});
}

void PartyUnitSelectController::PopupOpenSort() {
  CardBaseListController::PopupOpenSort();
  OpenSortPopup();
}

int PartyUnitSelectController::GetDeckCost() const {
  return seq::Sum(partyDataEntity->slotDataList, [](const auto& slot) { return seq::Sum(PositionsOf(*slot), CostAt); });
}

// Only a card from outside the party can raise the cost; a swap within it keeps the sum. With a
// cap of 100, a party at 95 and a card of 10 in the edited position, a card of 15 gives 100 and
// fits, while one of 16 gives 101 and is over. An empty position gives back 0.
bool PartyUnitSelectController::IsCostOver(const Card& card) const {
  if (initData->isNoLimitCost || card->deckSelectType != DeckSelectType::Change) return false;
  return GetDeckCost() - CostAt(EditedPosition()) + card->cost > maxCost;
}

PartyUnitSelectListPrefab::ClassData PartyUnitSelectController::CreateItemData(const Card& card) const {
  const DeckSelectType label = card->deckSelectType;
  const auto& conditions = initData->questConditionsLogic;
  PartyUnitSelectListPrefab::ClassData item;
  item.cardData = ClassCardCommonData::Of(card);
  item.isSelf = label == DeckSelectType::Self;
  item.isDeckUse = Holding(partyDataEntity, card->cardDataId) != nullptr;
  item.isExchnage = item.isDeckUse && !item.isSelf;
  item.isSameInDeck = label == DeckSelectType::Same;
  item.isCostOver = IsCostOver(card);
  item.isNeed = conditions && conditions->CheckCharacterIsNeed(card->cardMstId, partyDataEntity);
  item.isAssistCardError = PartyLogic::CheckErrorNoCardSelect(card, initData->assistCardList);
  item.isExCardError = PartyLogic::CheckErrorNoCardSelectExCard(card, initData->exCardList);
  // Uses isCostOver before the rule check below may clear it, so a card refused for its cost under
  // a rule stays untappable.
  item.isCanClick = label != DeckSelectType::None && !item.isSameInDeck && !item.isCostOver &&
                    !item.isAssistCardError.isError && !item.isExCardError.isError && !cupRules.IsTargetCard(card);
  item.isRuleError = cupRules.CheckErrorRule(card, item.isCostOver);
  // A rule error takes the place of the cost mark: the cell then shows the general label for cards
  // that cannot be chosen, and a tap tells the rule's reason.
  if (item.isRuleError.isError) {
    item.cardData->isLimitation = true;
    item.isCostOver = false;
  }
  (selectCardIndex == CommonConst::CARDINDEX_GEAR ? item.isSelectGear : item.isSelectZederir) = item.isSelf;
  return item;
}

void PartyUnitSelectController::CreateUnitCell(const Card& card, const Ref<SceneObject>& cell, int, bool) {
  const auto item = cell->GetComponent<PartyUnitSelectListPrefab>();
  item->controller = this;
  item->SetUI(CreateItemData(card));
  // The stored sort type is cast straight to the icon's mode, so the two enums must keep the same
  // numbers.
  item->SetUISort(static_cast<CardIconBaseView::SortVisibleMode>(StoredSortType()));
}

}  // namespace Lumo
