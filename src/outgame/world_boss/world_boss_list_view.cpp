/*
 * Shows the boss's party as a single page and passes the taps made on it to the controller.
 * MakeList sets up the page and hides what a boss party does not use, while the button setters are
 * called afterwards by the controller to match the state of the deck. No choice about the party is
 * made here.
 */
#include "base/format.h"
#include "engine/ui/ui_text.h"
#include "outgame/party/party_screen.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/world_boss/world_boss_party_controller.h"

namespace Lumo {

void WorldBossListView::MakeList(const ClassPartyListData& data, int recommendStrength) {
  viewData = data;
  ShowPages({data.listParty}, PageMode::WorldBoss, recommendStrength);
  // These switches act on pages that exist already, so they must come after ShowPages.
  ShowOnEveryPage(&PartyListPrefab::BtnElementInfo, false);
  ShowOnEveryPage(&PartyListPrefab::BtnQuestInfo, false);
  for (const auto& page : listParty) {
    page->SetActiveCost(false);
    page->SetActiveFormationName(false);
    page->ParentObjView = Object();
    page->SetActiveCover(false);
  }
  if (textAp) textAp->SetText(ToText(data.iAp));
  // A party opened without a stamina cost, where iAp is 0, hides the whole stamina block instead
  // of showing a zero.
  objStamina->SetActive(data.iAp > 0);
  SetActiveScroll(false);
}

// Inactive means dimmed here, not hidden as with the battle and save buttons, hence the negated
// flag.
void WorldBossListView::SetActiveSupportButton(bool isActive) {
  if (objButtonSupport) PartyScreen::SetDimmed(objButtonSupport, !isActive);
}

void WorldBossListView::SetActiceBattleButton(bool isActive) {
  if (objGoBattleButton) objGoBattleButton->SetActive(isActive);
}

void WorldBossListView::SetActiveSaveButton(bool isActive) {
  if (objSetDeckButton) objSetDeckButton->SetActive(isActive);
}

// True dims the button, the opposite sense to SetActiveSupportButton. Visibility is set apart from
// this, by SetActiveSaveButton.
void WorldBossListView::SetAlphaSaveButton(bool isDimmed) {
  if (objSetDeckButton) PartyScreen::SetDimmed(objSetDeckButton, isDimmed);
}

void WorldBossListView::PlayConformSE() { QuestScreen::PlaySe("se_confirm"); }

// The handlers from here on use the controller without a check, so it must be set before the page
// takes input.
void WorldBossListView::OnClickCardGear(Block block) { controller->OnClickCardGear(block); }
void WorldBossListView::OnClickCardSupport1(Block block) { controller->OnClickCardSupport1(block); }
void WorldBossListView::OnClickCardSupport2(Block block) { controller->OnClickCardSupport2(block); }
void WorldBossListView::OnClickMusic(Block block) { controller->OnClickMusic(block); }
void WorldBossListView::OnLongTapGear(Block block, bool isFriend) { controller->OnLongTapGear(block, isFriend); }
void WorldBossListView::OnLongTapSupport1(Block block, bool isFriend) {
  controller->OnLongTapSupport1(block, isFriend);
}
void WorldBossListView::OnLongTapSupport2(Block block, bool isFriend) {
  controller->OnLongTapSupport2(block, isFriend);
}
void WorldBossListView::OnLongTapExCard(ExCardPlace place) { controller->OnLongTapExCard(place); }
void WorldBossListView::OnClickElementInfo() { controller->OnClickElement(); }
void WorldBossListView::OnClickFightInfo() { controller->OnClickFightInfo(); }
void WorldBossListView::OnClickResetDeck() { controller->OnClickResetDeck(); }
void WorldBossListView::OnClickAutoPartyOrganization() { controller->OnClickAutoPartyOrganization(); }
void WorldBossListView::OnClickPlayInfo() { controller->OnClickPlayInfo(); }

}  // namespace Lumo
