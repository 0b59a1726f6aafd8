/*
 * Shows the pages and buttons of the party screen and passes taps on to the controller, which
 * decides what they do. MakeList keeps a copy of its data, and ChangeViewMode chooses the buttons
 * from that copy, the page mode and the shared edited flag, so the data must be handed over before
 * the mode is set. When a scroll ends, the centre page's deck is remembered, unless the party is
 * fixed. Event bonuses appear one at a time, turned over by a routine that stops whenever a new
 * set arrives.
 */
#include "outgame/party/quest/party_list_view.h"

#include "base/format.h"
#include "base/seq.h"
#include "core/constants/ui_messages.h"
#include "core/localize/localize_manager.h"
#include "data/entity/arena_entities.h"
#include "outgame/party/page/party_deck_animation.h"
#include "outgame/party/page/party_list_prefab.h"
#include "outgame/party/party_screen.h"
#include "outgame/party/popups/party_popup_data.h"
#include "outgame/party/quest/party_controller.h"
#include "outgame/party/rules/party_logic.h"
#include "outgame/quest/auto_lap/auto_lap_logic.h"
#include "screen/popup/popup_inner.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {

using PartyScreen::IsEdited;
using PartyScreen::SetDimmed;

void PartyListView::MakeList(const ClassPartyListData& data, PageMode pageMode) {
  viewData = data;
  ShowPages(data.listParty, pageMode, questInfo->viewData.iLv);
}

int PartyListView::GetStamina() const {
  // Indexed by the numeric value of StaminaType, so both must keep the same order: EP is 3 and
  // picks iEp. FP is 4 and gives 0. The cup's FP cost is shown from iFp instead.
  const int costs[] = {viewData.iAp, viewData.iBp, viewData.iCp, viewData.iEp, 0};
  return costs[static_cast<int>(viewData.enumStaminaType)];
}

void PartyListView::ChangeViewMode(PageMode pageMode) {
  // Every button starts hidden and the chosen mode turns on its own. Calling this again after an
  // edit or a save therefore leaves no button over from the previous state.
  for (const auto& part : {objGoBattleButton, objAutoBattleButton, objSetDeckButton, objLimitedArenaRuleButton,
                           objRuleButton, objNextButton, objStamina})
    part->SetActive(false);
  ShowOnEveryPage(&PartyListPrefab::BtnQuestInfo, pageMode == PageMode::Quest);
  ShowOnEveryPage(&PartyListPrefab::BtnAttackConditions, pageMode == PageMode::Quest && viewData.hasConditions);
  // Hidden first for all modes. The cup and the limited arena show it again below under their own
  // conditions.
  ShowOnEveryPage(&PartyListPrefab::BtnOpponentInfo, false);
  DimOnEveryPage(&PartyListPrefab::BtnResetDeck, viewData.isBlockMode);
  DimOnEveryPage(&PartyListPrefab::BtnAutoParty, viewData.isBlockMode);
  // Dimmed in the same two cases in which OnClickFightInfo answers with a toast.
  DimOnEveryPage(&PartyListPrefab::BtnFightInfo, IsEdited() || !controller->IsSetPartyCard());
  switch (pageMode) {
    case PageMode::Quest:
      return ShowQuestMode();
    case PageMode::ChallengeCup:
      return ShowChallengeCupMode();
    case PageMode::LimtedArena:
      ShowArenaPages();
      ShowOnEveryPage(&PartyListPrefab::BtnOpponentInfo, !QuestPartySingleton::Instance()->isLimitedArenaDefenceDeck);
      objLimitedArenaRuleButton->SetActive(true);
      break;
    default:
      ShowOnEveryPage(&PartyListPrefab::BtnAutoParty, false);
  }
  // Reached by the limited arena and the default case only. The quest and the cup return above,
  // since they weigh the save button against the battle button.
  ShowSaveButton(IsEdited() && viewData.isSaveDeck);
}

void PartyListView::ShowQuestMode() {
  using StaminaType = ClassPartyListData::StaminaType;
  for (const auto& page : listParty) page->SetActiveCost(!viewData.isBlockMode);
  ShowOnEveryPage(&PartyListPrefab::BtnElementInfo, false);
  // Only AP and EP get a label. For the other kinds the stamina display stays hidden, as
  // ChangeViewMode left it.
  if (viewData.enumStaminaType == StaminaType::AP) ShowStamina("AP", viewData.iAp);
  if (viewData.enumStaminaType == StaminaType::EP) ShowStamina("EP", viewData.iEp);
  // Unsaved changes bring the save button in place of both battle buttons, so a battle starts only
  // from a saved party.
  if (IsEdited()) return ShowSaveButton(viewData.isSaveDeck);
  // A fixed party is never dimmed here. The player's own party is dimmed when it is over the cost
  // or misses the conditions: within the cost and with the conditions met, false || !true gives
  // false and the button is lit.
  SetGoBattleButton(!viewData.isBlockMode && (viewData.isCostOver || !viewData.isExQuestCondition));
  objAutoBattleButton->SetActive(
      AutoLapLogic::IsCanAutoLapQuestType(QuestPartySingleton::Instance()->parameter->QuestMstId));
}

void PartyListView::ShowChallengeCupMode() {
  const Ref<QuestPartySingleton> party = QuestPartySingleton::Instance();
  const bool isMatched = !party->IsInitChallengeCupPartyView();
  const bool isEditOnly = party->challengeCupParameter->isPartyEditFromTop;
  ShowArenaPages();
  ShowStamina("FP", viewData.iFp);
  objRuleButton->SetActive(true);
  ShowOnEveryPage(&PartyListPrefab::BtnOpponentInfo, isMatched && !isEditOnly);
  // The save button stands in for the battle button while anything still blocks the battle. A set,
  // unedited party before the match passes this test and is not matched either, so it gets neither
  // of the two, only the next button below.
  if (isEditOnly || !controller->IsSetPartyCard() || IsEdited() || (isMatched && !viewData.isSaveDeck)) {
    ShowSaveButton(IsEdited() && viewData.isSaveDeck);
  } else if (isMatched) {
    SetGoBattleButton(viewData.isRuleCard || viewData.isCostOver);
  }
  objNextButton->SetActive(!isMatched && controller->IsSetPartyCard() && !IsEdited());
}

void PartyListView::ShowArenaPages() {
  for (const auto& page : listParty) page->SetActiveFormationName(true);
}

void PartyListView::ShowStamina(const std::string& kind, int cost) {
  objStamina->SetActive(true);
  textStaminaKind->SetText("消費" + kind);
  textAp->SetText(ToText(cost));
}

void PartyListView::ShowSaveButton(bool canSave) {
  objSetDeckButton->SetActive(true);
  SetDimmed(objSetDeckButton, !canSave);
}

// A dimmed button is still shown. The flag is kept because OnClickAutoBattle hands it to the
// settings popup.
void PartyListView::SetGoBattleButton(bool isDimmed) {
  objGoBattleButton->SetActive(true);
  SetDimmed(objGoBattleButton, isDimmed);
  canChallengeBattle = isDimmed;
}

void PartyListView::SetExPageView(bool active, int deckIndex) {
  objButtonOk->SetActive(active);
  for (const auto& part :
       {objParameterButton, Ref<SceneObject>(partyListPager->Object()), transArrowLeft, transArrowRight})
    part->SetActive(!active);
  // Hidden on entry but not shown again on leaving, because whether it belongs there depends on
  // the mode. ChangeViewMode decides that.
  if (active) objGoBattleButton->SetActive(false);
  // An index past the last page is skipped: with three pages, 2 is the last one used.
  if (deckIndex < seq::Size(listParty)) listParty.at(deckIndex)->SetAvtiveExAndFormationButton(!active);
}

void PartyListView::OnAppearStartDeck(Callback<> callback) {
  CenterPage()->GetComponent<PartyDeckAnimation>()->onAppearStartDeckForEx(std::move(callback));
}
void PartyListView::OnAppearExDeck(Callback<> callback) {
  CenterPage()->GetComponent<PartyDeckAnimation>()->onAppearExDeck(std::move(callback));
}

void PartyListView::OnFinishScroll() {
  PartyListViewBase::OnFinishScroll();
  controller->GetEventEffectNum();
  // The deck is remembered before the controller's callback, so the callback finds the new choice
  // in place.
  RememberCenterDeck();
  controller->CallBackFinishScroll();
}

void PartyListView::RememberCenterDeck() {
  // A fixed party is none of the player's, so the choice among those stays.
  if (viewData.isBlockMode) return;
  controller->RememberDeck(CenterPage()->GetData()->iDeckId);
  const Ref<QuestPartySingleton> party = QuestPartySingleton::Instance();
  // The page counts from 1 and the button index from 0, so page 2 is stored as 1.
  // SetLimitedArenaOpponentInfo adds the 1 back to find the opponent's party. A defence party
  // leaves the index alone.
  if (party->pageMode == PageMode::LimtedArena && !party->isLimitedArenaDefenceDeck)
    party->limitedArenaOffenceBtnIndex = CenterPage()->GetData()->iDeckIndexId - 1;
}

void PartyListView::DiscardEdits(int targetNo) { controller->UpdateDeckUI(targetNo); }

void PartyListView::SetUIEventEffectInfo(const std::vector<PartyEventBonus>& bonuses) {
  // Stopped before the entries are destroyed, because the routine holds its own list of them and
  // would go on switching them.
  eventEffectRotation.Stop();
  for (const auto& entry : objEventEffectList->Children()) entry->DestroyNow();
  objEventEffect->SetActive(!bonuses.empty());
  for (const PartyEventBonus& bonus : bonuses)
    Instantiate<PartyEventEffectPrefab>(ui::View<PartyEventEffectPrefab>(), objEventEffectList)->SetUI(bonus);
  // A single bonus stays visible without a routine.
  if (bonuses.size() > 1) eventEffectRotation = StartRoutine(RotateEventEffects());
}

Routine PartyListView::RotateEventEffects() {
  const auto entries = objEventEffectList->Children();
  // Runs until the handle is stopped. Three entries are shown as 0, 1, 2, 0 and so on. The list
  // must not be empty, as the remainder would divide by zero, and the caller starts this only for
  // two or more.
  for (size_t shown = 0;; shown = (shown + 1) % entries.size()) {
    for (size_t i = 0; i < entries.size(); ++i) entries[i]->SetActive(i == shown);
    co_await Seconds(2);
  }
}

void PartyListView::OnClickCardGear(Block block) { controller->OnClickCardGear(block); }
void PartyListView::OnClickCardSupport1(Block block) { controller->OnClickCardSupport1(block); }
void PartyListView::OnClickCardSupport2(Block block) { controller->OnClickCardSupport2(block); }
void PartyListView::OnClickMusic(Block block) { controller->OnClickMusic(block); }
// A long tap picks the card's place out of the block here, while a plain tap passes the whole
// block and PartyEditing picks the place.
void PartyListView::OnLongTapGear(Block block, bool isFriend) { controller->OnLongTapCard(block.cardGear, isFriend); }
void PartyListView::OnLongTapSupport1(Block block, bool isFriend) {
  controller->OnLongTapCard(block.cardSupport1, isFriend);
}
void PartyListView::OnLongTapSupport2(Block block, bool isFriend) {
  controller->OnLongTapCard(block.cardSupport2, isFriend);
}
void PartyListView::OnLongTapExCard(ExCardPlace place) {
  PartyScreen::ShowExCardDetail(controller->CenterDeck(), place.index);
}
void PartyListView::OnClickExButton() { controller->OnClickExCard(); }
void PartyListView::OnClickFormationButton() { controller->OnClickFormationPage(); }
void PartyListView::OnClickAttackConditions() {
  OpenAttackConditions(PartyLogic::GetAttackConditionsData(controller->QuestSceneMstId));
}
void PartyListView::OnClickResetDeck() { controller->OnClickReSetDeck(); }
void PartyListView::OnClickAutoPartyOrganization() { controller->OnClickAutoPartyOrganization(); }

}  // namespace Lumo
