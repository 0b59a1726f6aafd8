/*
 * Runs the party screen of a stage that owns a single deck and sets conditions on its cards.
 * Entering finds that deck, or asks the server to create it, and builds one page from it. Edits on
 * the page switch the buttons between saving and battle. Before a battle the conditions are tested
 * again, this time against the stored deck rows and not the page. Set-up, saving and the start of
 * the battle run through the shared base controller.
 */
#include "outgame/party/special/conditions_quest_party_controller.h"

#include "api/answer.h"
#include "api/endpoints/quest_api.h"
#include "api/retry_manager.h"
#include "base/seq.h"
#include "battle/data/battle_parameters.h"
#include "core/constants/common_const.h"
#include "data/entity/party/quest_party_singleton.h"
#include "data/master/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "outgame/party/party_screen.h"
#include "outgame/party/rules/party_logic.h"
#include "outgame/party/rules/quest_conditions_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {

using PartyScreen::IsEdited;
using PartyScreen::Toast;

void ConditionsQuestPartyListView::OnClickAttackConditions() {
  OpenAttackConditions(PartyLogic::GetAttackConditionsData(controller->QuestSceneMstId));
}

// The closing 0 means the page is not split into start and sub members, in keeping with a layout
// that has no member tabs.
ConditionsQuestPartyController::ConditionsQuestPartyController()
    : SpecialQuestPartyController(
          {PageMode::ConditionsQuest, SceneName::ConditionsQuestParty, PartyLogic::DeckDataTypeConditions, 0}) {}

// The stage's id is the object id of the deck. The result is null until a deck exists for this
// stage.
Shared<DeckDataRecord> ConditionsQuestPartyController::StoredDeck() const {
  return seq::FirstOrDefault(DeckDataModelRepository::Instance()->GetListByTypeAndObjectId(
      PartyLogic::DeckDataTypeConditions, QuestSceneMstId));
}

Routine ConditionsQuestPartyController::Enter(Shared<BaseInitialData> /*data*/) {
  // Coming back with unsaved changes keeps the pages as they are, since rebuilding them from the
  // stored deck would drop the edits.
  if (PartyScreen::CameBack() && IsEdited()) co_return;
  if (!StoredDeck()) {
    const auto answer = co_await Answer(QuestApi::InitializeConditionsQuestDeck, &PartyScreen::FailSetUp,
                                        &RetryManager::OfferRetry, QuestSceneMstId);
    // Without an answer there may be no deck to read, so set-up ends here before the lines below
    // use it.
    if (!answer) co_await StopRoutine();
  }
  // Looked up afresh because the first lookup may have found nothing before the request.
  const auto deck = StoredDeck();
  PartyScreen::Pages() = {PartyLogic::CreatePartyDataEntity(deck->deckIndex, CommonConst::SET_CONDITIONS_QUEST_NUM,
                                                            friendDataRecord, deck)};
}

void ConditionsQuestPartyController::ShowScreen() {
  setUI();
  partyView->SetPartyName("専用パーティ");
  // The button sits on the page itself, so setUI has to have put the page up first.
  partyView->CenterPage()->BtnAttackConditions->SetActive(true);
  partyView->PartyViewContainerInit();
  partyView->CenterDeck(0, false);
  HeaderFooterController::Instance()->SetHeaderTextName("出撃準備");
  HeaderFooterController::Instance()->SetExplainText("専用パーティを編成したら「出撃」をタップしてください。");
}

// Saving and battle are never offered together. With edits the save button shows, dimmed while
// there is no leader (a negative id). Without edits the battle button shows, dimmed until cost and
// conditions are met.
void ConditionsQuestPartyController::updateButtonBlock() {
  using enum SpecialQuestPartyListView::Look;
  partyView->SetActiveFightInfoButton(!IsEdited());
  if (IsEdited())
    return partyView->SetButtons(activeDeckData()->GetLeaderCharacterMstId() < 0 ? Dimmed : Ready, Hidden);
  partyView->SetButtons(Hidden, isSavedParty() ? Ready : Dimmed);
}

// Reads the page on display and skips slots without a card. Unsaved edits count too, but
// updateButtonBlock asks only when there are none.
bool ConditionsQuestPartyController::isSavedParty() const {
  std::vector<int> characters;
  for (const auto& slot : PartyLogic::OwnSlots(activeDeckData())) {
    if (const auto& card = slot->gearCardEntity->cardDetailEntity) characters.push_back(card->cardMstId);
  }
  return !PartyLogic::CheckOverCost(activeDeckData()) && IsMatchConditons(QuestSceneMstId, characters);
}

// Every row must hold, so a stage without rows accepts any party. Ids are counted as given: a row
// asking for 3 fails with two fitting cards.
bool ConditionsQuestPartyController::IsMatchConditons(int questSceneMstId, const std::vector<int>& cardMstIds) {
  return seq::All(QuestConditionsLogic(questSceneMstId).QuestConditionsList, [&](const auto& row) {
    const auto fits = [&](int cardMstId) {
      const auto card = CardMstModelRepository::Instance()->GetByCardId(cardMstId);
      // Only cards of type "gear" that the master data knows can count. For "gearCount" that is
      // enough, and the other types must also pass the shared test.
      return card && card->type == "gear" &&
             (row->conditionType == "gearCount" ||
              QuestConditionsLogic::Fits(row->conditionType, row->conditionValue, static_cast<int>(card->attribute),
                                         card->characterMstId));
    };
    return seq::Count(cardMstIds, fits) >= row->conditionNum;
  });
}

void ConditionsQuestPartyController::OnClickFightInfo() {
  // The empty party is reported first. The fight info then opens only when nothing is waiting to
  // be saved.
  if (!PartyLogic::IsSetCardParty(activeDeckData())) return Toast("専用パーティを編成してください。");
  IsEdited() ? Toast("変更内容を保存してください。") : ShowFightInfo();
}

void ConditionsQuestPartyController::ConfirmBattle() {
  if (const auto check = PartyLogic::ValidateSaveDeck(activeDeckData(), false); !check.isSave)
    return Toast(check.reason);
  if (PartyLogic::CheckOverCost(activeDeckData())) return Toast(PartyScreen::kCostOverMessage);
  // The battle is started by deck id, so the conditions are judged on the rows stored under that
  // id.
  const auto stored =
      seq::Select(DeckCardDataModelRepository::Instance()->GetCardByDeckDataId(StoredDeck()->deckDataId),
                  [](const auto& row) { return row->cardMstId; });
  IsMatchConditons(QuestSceneMstId, stored) ? OnClickGoBattle() : Toast("出撃条件を満たしていません。");
}

void ConditionsQuestPartyController::OnClickGoBattle() {
  // The flag is set in the callback handed to goBattle, not at the tap.
  goBattle("ConditionalQuestBattle", QuestTransitionData::TYPE_CONDITIONS,
           [] { QuestParameter::Instance()->is5on = true; });
}

}  // namespace Lumo
