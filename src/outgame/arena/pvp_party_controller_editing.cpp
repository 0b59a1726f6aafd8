// The arena party editor's ways to change a page: the card, music, formation and ex card screens, the opponent's and
// the rules' popups, the reset, the automatic party and the fight information.
#include "core/localize/localize_manager.h"
#include "data/entity/party/quest_party_singleton.h"
#include "data/player/deck_repositories.h"
#include "outgame/arena/pvp_party_controller.h"
#include "outgame/arena/pvp_party_ex_card_transition_data.h"
#include "outgame/arena/pvp_party_mode.h"
#include "outgame/music/music_transition_data.h"
#include "outgame/party/party_screen.h"
#include "outgame/party/party_transition_data.h"
#include "outgame/party/rules/party_logic.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/party_unit_select_init_data.h"
#include "screen/ui_sound.h"

namespace Lumo {

using PartyScreen::IsEdited;
using PartyScreen::Pages;
using PartyScreen::Toast;

void PvpPartyController::OnClickCardGear(Block block) { OpenCardSelection(block.cardGear); }

void PvpPartyController::OnClickCardSupport1(Block block) { OpenCardSelection(block.cardSupport1); }

void PvpPartyController::OnClickCardSupport2(Block block) { OpenCardSelection(block.cardSupport2); }

// The three card buttons differ just in `place`. Its slot and card index are used to look the card
// up in the current page, so the selection starts from what the page holds now.
void PvpPartyController::OpenCardSelection(const PartyCardData& place) {
  const auto page = activeDeckData();
  // Until the pages are built there is no party to choose for.
  if (!isInit || !page) return;
  const auto data = MakeShared<PartyUnitSelectInitData>();
  data->partyData = page;
  data->entity = page->GetCardPartyEntity(place.iSlotIndex, place.iCardIndex);
  data->isNoLimitCost = false;
  data->returnSceneName = SceneName::PvpParty;
  data->useRule = Mode().IsUsePartyEditRule();
  // The centred page's number goes along, so the selection screen knows which party it is choosing
  // for.
  data->CurrentSelectedDeck = partyView->GetCenterTaretNo();
  data->exCardList = page->GetExCardCardDataIdList();
  data->fixMaxCost = Mode().GetMaxCost();
  // Comes after the common fields, so the mode can add its own values or replace those set above.
  Mode().AddParamatersUnitSelectData(*data);
  PartyScreen::OpenCardSelection(*this, data);
}

void PvpPartyController::OnClickMusic(Block block) {
  PartyScreen::OpenMusicBox(*this, block,
                            {"PvpPartyMusicBox", SceneName::PvpParty, partyView->GetCenterTaretNo(), false});
}

void PvpPartyController::OnClickFormationPage() {
  if (!isInit || !activeDeckData()) return;
  const auto data = MakeShared<FormationTransitionData>();
  // If the page's formation is not among the owned ones, as with the id 0 that ResetDeck leaves,
  // both ids keep the record's defaults.
  if (const auto owned = UserFormationDataModelRepository::Instance()->GetByFormationDataId(
          activeDeckData()->deck->userFormationDataId)) {
    data->setFormationMstId = owned->formationMstId;
    data->setFormationUserId = owned->userFormationDataId;
  }
  data->parentTransition = FormationTransitionData::ParentTransition::Arena;
  // One of the kinds ApplyReturn accepts; a record with another kind would not be taken as a
  // return from a sub-screen.
  data->InitParamType = PartyReturn::Formation;
  data->returnSceneName = SceneName::PvpParty;
  SceneCloseAnim(Unowned([data] { ChangeTo(SceneName::Formation, data); }));
}

// Hands over the page's index instead of the page: the ex card screen finds the page itself in
// QuestPartySingleton, where both screens change the same one.
void PvpPartyController::OnClickExDeck() {
  if (!isInit || !QuestPartySingleton::Instance()->activeStartDeck) return;
  partyView->SetActiveScroll(QuestPartySingleton::Instance()->activeStartDeck && !IsEdited());
  const auto data = MakeShared<PvpPartyExCardTransitionData>();
  data->deckIndex = Mode().GetDeckIndex();
  ChangeTo(SceneName::PvpPartyExCard, data);
}

void PvpPartyController::OnClickOpponentInfoPopup() { Mode().OpenOpponentInfoPopup(); }

void PvpPartyController::OnClickRulePopup() { Mode().OpenRulePopup(); }

// Works on the current page whatever index is passed. The formation, the base class's part of the
// page and the ex cards are reset in turn, and setUI comes last so that it draws the finished
// state.
void PvpPartyController::ResetDeck(int) {
  IsEdited() = true;
  const auto page = activeDeckData();
  page->deck->userFormationDataId = 0;
  page->SetDefaultFormationData();
  PartyBaseController::ResetDeck(partyView->GetCenterTaretNo());
  page->ResetExCard();
  setUI();
}

void PvpPartyController::OnClickAutoPartyOrganization() {
  UiSound::PlayConfirm();
  PartyScreen::Ask(
      "パーティの簡易自動編成を行いますか？\n\n<color=#be9b0a>"
      "※パラメータやコストによっては全ての\nスロットに編成されない場合や出撃条件を満たせない\n場合があります。</color>",
      "簡易自動編成", Guard([this] {
        // The page is fetched when the player confirms, not when the question opens.
        const auto page = activeDeckData();
        // Kept aside and put back after the automatic fill, so the player's formation survives
        // whatever the fill does to it. The formation's name is written after setUI for the same
        // reason: it has to show the restored one.
        const int formation = page->deck->userFormationDataId;
        const auto builder = Mode().CreateAutoPartyLogic();
        AutoPartyOrganizationBase(partyView->GetCenterTaretNo(), *builder);
        page->deck->userFormationDataId = formation;
        setUI();
        partyView->UpdateTextFormationName(PartyLogic::GetFormationName(page->deck));
      }));
}

// An empty party and unsaved edits are turned away, in that order, so the figures shown belong to
// a stored party. They are filled in and scrolled back to the top before the panel opens.
void PvpPartyController::OnClickFightInfo() {
  const auto page = activeDeckData();
  if (!PartyLogic::IsSetCardParty(page)) return Toast(Localize("専用パーティを編成してください。"));
  if (IsEdited()) return Toast(Localize("変更内容を保存してください。"));
  partyView->FightInfo().SetUI(PartyLogic::GetFightInfoData(page));
  partyView->FightInfo().ResetScrollPosition();
  partyView->OpenFightInfo();
}

}  // namespace Lumo
