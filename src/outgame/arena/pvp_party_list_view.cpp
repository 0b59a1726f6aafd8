#include "base/format.h"
#include "engine/ui/ui_text.h"
#include "outgame/arena/pvp_party_controller.h"
#include "outgame/party/party_screen.h"

namespace Lumo {

void PvpPartyListView::MakeList(const ClassPartyListData& data, PageMode pageMode) {
  ShowPages(data.listParty, pageMode, 0);
  textBp->SetText(ToText(data.iBp));
  ShowOnEveryPage(&PartyListPrefab::BtnQuestInfo, false);
}

void PvpPartyListView::SetActiveOpponentInfoButton(bool isActive) const {
  ShowOnEveryPage(&PartyListPrefab::BtnOpponentInfo, isActive);
}

void PvpPartyListView::SetAlphaBattleButton(bool isDimmed) const {
  PartyScreen::SetDimmed(objGoBattleButton, isDimmed);
}
void PvpPartyListView::SetAlphaSaveButton(bool isDimmed) const { PartyScreen::SetDimmed(objSetDeckButton, isDimmed); }

void PvpPartyListView::OnFinishScroll() {
  PartyListViewBase::OnFinishScroll();
  controller->CallBackFinishScroll();
}

void PvpPartyListView::DiscardEdits(int targetNo) { controller->UpdateDeckUI(targetNo); }

void PvpPartyListView::OnClickCardGear(Block block) { controller->OnClickCardGear(block); }
void PvpPartyListView::OnClickCardSupport1(Block block) { controller->OnClickCardSupport1(block); }
void PvpPartyListView::OnClickCardSupport2(Block block) { controller->OnClickCardSupport2(block); }
void PvpPartyListView::OnClickMusic(Block block) { controller->OnClickMusic(block); }
void PvpPartyListView::OnLongTapGear(Block block, bool isFriend) { controller->OnLongTapGear(block, isFriend); }
void PvpPartyListView::OnLongTapSupport1(Block block, bool isFriend) { controller->OnLongTapSupport1(block, isFriend); }
void PvpPartyListView::OnLongTapSupport2(Block block, bool isFriend) { controller->OnLongTapSupport2(block, isFriend); }
void PvpPartyListView::OnLongTapExCard(ExCardPlace place) { controller->OnLongTapExCard(place); }
void PvpPartyListView::OnClickExButton() { controller->OnClickExDeck(); }
void PvpPartyListView::OnClickFormationButton() { controller->OnClickFormationPage(); }
void PvpPartyListView::OnClickElementInfo() { controller->OnClickElement(); }
void PvpPartyListView::OnClickFightInfo() { controller->OnClickFightInfo(); }
void PvpPartyListView::OnClickOpponentInfo() { controller->OnClickOpponentInfoPopup(); }
void PvpPartyListView::OnClickResetDeck() { controller->OnClickResetDeck(); }
void PvpPartyListView::OnClickAutoPartyOrganization() { controller->OnClickAutoPartyOrganization(); }

}  // namespace Lumo
