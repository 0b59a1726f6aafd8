/*
 * Connects the party list to the arena editor: the list shows pages, cost and button states, and
 * passes taps and finished scrolls on to the controller. It decides nothing about the arena mode
 * itself, so controller must be set before the first tap or scroll.
 */
#include "base/format.h"
#include "core/localize/localize_manager.h"
#include "engine/ui/ui_text.h"
#include "outgame/arena/pvp_party_controller.h"
#include "outgame/party/party_screen.h"

namespace Lumo {

void PvpPartyListView::MakeList(const ClassPartyListData& data, PageMode pageMode) {
  ShowPages(data.listParty, pageMode, 0);
  textBp->SetText(ToText(data.iBp));
  ShowOnEveryPage(&PartyListPrefab::BtnQuestInfo, false);
}

// An empty name hides the whole cost block. Otherwise the name completes the caption: "BP" gives
// "消費BP".
void PvpPartyListView::SetCostPoint(const std::string& name) const {
  objBp->SetActive(!name.empty());
  textBpName->SetText(Localize("消費{0}", name));
}

void PvpPartyListView::SetActiveOpponentInfoButton(bool isActive) const {
  ShowOnEveryPage(&PartyListPrefab::BtnOpponentInfo, isActive);
}

void PvpPartyListView::SetAlphaBattleButton(bool isDimmed) const {
  PartyScreen::SetDimmed(objGoBattleButton, isDimmed);
}
void PvpPartyListView::SetAlphaSaveButton(bool isDimmed) const { PartyScreen::SetDimmed(objSetDeckButton, isDimmed); }

// The base class handles the end of the scroll first, so the controller is called back after the
// list's own work is done.
void PvpPartyListView::OnFinishScroll() {
  PartyListViewBase::OnFinishScroll();
  controller->CallBackFinishScroll();
}

// Edits are dropped by having the controller update the page targetNo again; the list keeps no
// copy to restore.
void PvpPartyListView::DiscardEdits(int targetNo) { controller->UpdateDeckUI(targetNo); }

void PvpPartyListView::OnClickExButton() { controller->OnClickExDeck(); }
void PvpPartyListView::OnClickFormationButton() { controller->OnClickFormationPage(); }
void PvpPartyListView::OnClickOpponentInfo() { controller->OnClickOpponentInfoPopup(); }
void PvpPartyListView::OnClickAutoPartyOrganization() { controller->OnClickAutoPartyOrganization(); }

}  // namespace Lumo
