/*
 * Gives the party screens of the special modes their common steps, each handed on to PartyScreen,
 * PartyLogic, a popup or the voice player. Details and the leader's voice work on the page from
 * activeDeckData(), so an override of that method redirects them. ResetDeck is virtual too, so a
 * confirmed reset and the automatic fill both run a screen's own version.
 */
#include "outgame/party/party_base_controller.h"

#include "base/seq.h"
#include "data/entity/card/card_detail_logic.h"
#include "outgame/party/party_screen.h"
#include "outgame/party/rules/party_logic.h"
#include "resource/sound/voice_call_logic.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

Shared<PartyDataEntity> PartyBaseController::GetFirstDeckData() { return seq::FirstOrDefault(PartyScreen::Pages()); }

void PartyBaseController::ResetDeck(int centerNo) { PartyLogic::EmptyOwnSlots(centerNo); }

void PartyBaseController::OpenPopupResetDeck() {
  PartyScreen::AskToReset(Guard([this] { ResetDeck(0); }));
}

void PartyBaseController::OpenPopupElement() { PopupManager::Instance()->OpenPopupAttribute(); }
void PartyBaseController::OpenPopupFinishSave() const { PartyScreen::OpenPopup(objPopupFinishSave); }

void PartyBaseController::ShowDetail(const PartyCardData& place, bool isFriend) const {
  PartyScreen::ShowCardDetail(activeDeckData(), place, isFriend ? CardDetailRoute::RouteD : CardDetailRoute::RouteG);
}

void PartyBaseController::OnLongTapExCard(ExCardPlace place) const {
  PartyScreen::ShowExCardDetail(activeDeckData(), place.index);
}

void PartyBaseController::AutoPartyOrganizationBase(int centerNo, AutoPartyOrganization& builder) {
  // The page has to be empty first: FillPage skips positions for which the builder has no card,
  // and an old card would stay there.
  ResetDeck(centerNo);
  PartyScreen::FillPage(centerNo, builder);
}

void PartyBaseController::PlayLeaderSortieVoice(const Shared<PartyDataEntity>& page) {
  VoiceCallLogic::StartQuestSortieVoice(page->GetLeaderCharacterMstId());
}

void DeckController::Initialize(const Shared<BaseInitialData>&) {
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

}  // namespace Lumo
