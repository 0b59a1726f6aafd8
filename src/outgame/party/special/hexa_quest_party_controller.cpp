/*
 * Runs the party screen that pages through several hexa quest decks, each split into start and sub
 * members. Entering turns every stored deck of this type into a page, and the deck last scrolled
 * to is remembered in the save data and centred again. When a scroll ends, the list view stores
 * the choice and calls the controller, which brings the start members back to the front a frame
 * later. Whether a quest parameter is present decides if the screen offers a battle or only
 * editing.
 */
#include "outgame/party/special/hexa_quest_party_controller.h"

#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/entity/party/quest_party_singleton.h"
#include "data/player/deck_repositories.h"
#include "data/save/save_entries.h"
#include "outgame/party/page/party_deck_animation.h"
#include "outgame/party/page/party_list_view_base.h"
#include "outgame/party/party_screen.h"
#include "outgame/party/rules/party_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/scene/scene_name.h"

namespace Lumo {

using PartyScreen::IsEdited;
using PartyScreen::Toast;

void HexaQuestPartyListView::OnFinishScroll() {
  PartyListViewBase::OnFinishScroll();
  // Held by reference so that the new id goes into the saved entry itself and Save writes it out.
  // ShowScreen reads the same entry to choose the first page.
  auto& choice = PlayerMng::Instance()->HexaQuestPartySelectOptionLsd;
  choice.Value->SetDeckDataId(CenterPage()->GetData()->iDeckId);
  choice.Save();
  controller->GetComponent<HexaQuestPartyController>()->CallBackFinishScroll();
}

void HexaQuestPartyListView::DiscardEdits(int targetNo) {
  controller->GetComponent<HexaQuestPartyController>()->UpdateDeckUI(targetNo);
}

HexaQuestPartyController::HexaQuestPartyController()
    : SpecialQuestPartyController({PageMode::HexaQuest, SceneName::HexaQuestParty, PartyLogic::DeckDataTypeHexaQuest,
                                   CommonConst::SET_SLOT_NUM}) {}

// Runs only on an entry without card choices or music. Returning with unsaved edits leaves at
// once, so the pages that hold them survive.
Routine HexaQuestPartyController::Enter(Shared<BaseInitialData> /*data*/) {
  const Ref<QuestPartySingleton> party = QuestPartySingleton::Instance();
  if (PartyScreen::CameBack() && IsEdited()) co_return;
  party->hexaQuestParameter = nullptr;
  party->deckDataList =
      seq::Select(DeckDataModelRepository::Instance()->GetListByType(PartyLogic::DeckDataTypeHexaQuest),
                  [this](const auto& deck) { return CreatePage(deck); });
  // On a return the choice between start and sub members is kept, and only a fresh entry resets
  // it.
  if (!PartyScreen::CameBack()) party->ResetActiveStartDeck();
}

// No friend goes into the party itself, hence the null. The friend's skill is added only as a note
// on the page.
Shared<PartyDataEntity> HexaQuestPartyController::CreatePage(const Shared<DeckDataRecord>& deck) const {
  const auto page =
      PartyLogic::CreatePartyDataEntity(deck->deckIndex, CommonConst::SET_HEXA_QUEST_SLOT_NUM, nullptr, deck);
  page->SetFriendSkillNote(PartyLogic::GetTextFriendSkill(friendDataRecord));
  return page;
}

void HexaQuestPartyController::ShowScreen() {
  const Ref<QuestPartySingleton> party = QuestPartySingleton::Instance();
  const Ref<HeaderFooterController> header = HeaderFooterController::Instance();
  header->SetHeaderTextName(Localize(party->parameter ? "出撃準備" : "ヘキサクエストパーティ編成"));
  header->SetExplainText(Localize(
      party->parameter
          ? "左右フリックでパーティを変更できます。パーティが決まったら「保存」および「出撃」をタップしてください。"
          : "左右フリックでパーティを変更できます。パーティが決まったら「保存」をタップしてください。"));
  setUI();
  // This masks the pages that setUI has just listed, so it cannot come before it.
  hexaView->ShowFrontMembers(party->activeStartDeck);
  partyView->PartyViewContainerInit();
  partyView->CenterDeck(
      party->GetDeckIndexByDeckDataId(PlayerMng::Instance()->HexaQuestPartySelectOptionLsd.Value->deckDataId), false);
  // setUI already set the buttons, but for the page centred at that time. CenterDeck may have
  // moved to another, so they are worked out again.
  updateButtonBlock();
}

void HexaQuestPartyController::updateButtonBlock() {
  using enum SpecialQuestPartyListView::Look;
  const auto page = activeDeckData();
  // A deck that cannot be saved gets no fight info and no battle. With edits its save button is
  // dimmed.
  const bool canSave = PartyLogic::ValidateSaveDeck(page, false).isSave;
  partyView->SetActiveFightInfoButton(canSave && !IsEdited());
  if (IsEdited()) return partyView->SetButtons(canSave ? Ready : Dimmed, Hidden);
  // Without a quest parameter the screen is only for editing, so an unedited deck shows a dimmed
  // save button and no battle button.
  if (!canSave || !QuestPartySingleton::Instance()->parameter) return partyView->SetButtons(Dimmed, Hidden);
  partyView->SetButtons(
      Hidden, PartyLogic::ValidateGoBattle(page).isStartBattle && !PartyLogic::CheckOverCost(page) ? Ready : Dimmed);
}

void HexaQuestPartyController::CallBackFinishScroll() {
  // Pages count from 0 but names from 1, padded to two digits: page 0 reads "パーティ01".
  partyView->SetPartyName("パーティ" + ToText(partyView->GetCenterTaretNo() + 1, "D2"));
  // isInit is false during set-up, so centring the first page sets its name but does not start the
  // routine.
  if (isInit) StartRoutine(SettleOnPage());
}

Routine HexaQuestPartyController::SettleOnPage() {
  co_await NextFrame();
  // The shared flag is reset before the tabs move, because SwitchMembers ignores a tab that agrees
  // with the flag. Otherwise the change could be taken for a tap and animated.
  QuestPartySingleton::Instance()->ResetActiveStartDeck();
  hexaView->ShowFrontMembers(true);
  setUI();
  partyView->EndChangeDeck();
}

void HexaQuestPartyController::UpdateDeckUI(int targetNo) {
  // Taken by reference, so the assignment below replaces the page in the shared list. The deck id
  // is read from the old page before that happens.
  Shared<PartyDataEntity>& page = PartyScreen::Pages().at(targetNo);
  page = CreatePage(DeckDataModelRepository::Instance()->GetByDeckDataId(page->deck->deckDataId));
  setUI();
}

void HexaQuestPartyController::OnClickFightInfo() {
  if (IsEdited()) return Toast(Localize("変更内容を保存してください。"));
  PartyLogic::IsSetCardParty(activeDeckData()) ? ShowFightInfo() : Toast(Localize("専用パーティを編成してください。"));
}

void HexaQuestPartyController::ConfirmBattle() {
  // An excess of cost is reported before any other reason that would prevent a battle.
  if (PartyLogic::CheckOverCost(activeDeckData())) return Toast(Localize(PartyScreen::kCostOverMessage));
  const auto check = PartyLogic::ValidateGoBattle(activeDeckData());
  if (!check.isStartBattle) return Toast(check.reason);
  // A missing sub member does not forbid the battle. The popup asks first, and its OK button leads
  // to the same OnClickGoBattle.
  check.isSubCard ? OnClickGoBattle() : OpenPopupFinishSave();
}

}  // namespace Lumo
