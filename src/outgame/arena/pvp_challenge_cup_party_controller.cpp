/*
 * Turns the server's stored decks and the cup's rules into what the party editor shows. The entry,
 * the stored deck list and the finished pages live in the shared QuestPartySingleton, while the
 * rule logic belongs to the controller and is given its cup during setup. Pages are always made
 * anew from the stored list, and the chosen one is remembered in the player's save by its deck's
 * data id. Most methods accept a missing entry and answer with a default.
 */
#include "outgame/arena/pvp_challenge_cup_party_controller.h"

#include "api/records/challenge_cup_records.h"
#include "base/seq.h"
#include "core/save/player_mng.h"
#include "data/entity/arena_entities.h"
#include "data/entity/party/quest_party_singleton.h"
#include "outgame/arena/pvp_event_info_view.h"
#include "outgame/party/popups/rule_popups.h"
#include "outgame/party/rules/party_challenge_cup_rule_logic.h"
#include "outgame/party/rules/party_logic.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/party_unit_select_init_data.h"

namespace Lumo {
namespace {

Ref<QuestPartySingleton> Party() { return QuestPartySingleton::Instance(); }
const Shared<ChallengeCupBattleEntity>& Entry() { return Party()->challengeCupParameter; }

}  // namespace

std::string PvpChallengeCupPartyController::GetTopSceneName() const { return SceneName::PvpEventTop; }

// A cap below 1 means the cup sets none, and the default of 400 applies: a cap of 250 gives 250, a
// cap of 0 gives 400. Without an entry the cap is asked for with id 0.
int PvpChallengeCupPartyController::GetMaxCost() const {
  const int cap = PartyChallengeCupLogic::GetLessCost(Entry() ? Entry()->challengeCupMstId : 0);
  return cap < 1 ? kDefaultMaxCost : cap;
}

// Searches the loaded pages, as the cup's decks come from the server's list. Indexes count from 1,
// so a page with index 2 gives 1; an id that is not found gives the first page.
int PvpChallengeCupPartyController::GetDeckIndex() const {
  const int deckDataId = PlayerMng::Instance()->ChallengeCupPartySelectOptionLsd.Value->deckDataId;
  const auto page = seq::Find(Party()->deckDataList, [&](const auto& p) { return p->deck->deckDataId == deckDataId; });
  return page ? page->deckIndex - 1 : 0;
}

bool PvpChallengeCupPartyController::IsPartyEditFromTop() const { return !Entry() || Entry()->isPartyEditFromTop; }

// A cup without rules is edited like an ordinary party.
bool PvpChallengeCupPartyController::IsUsePartyEditRule() const { return !partyChallengeCupLogic.RuleList().empty(); }

std::unique_ptr<AutoPartyOrganization> PvpChallengeCupPartyController::CreateAutoPartyLogic() const {
  return std::make_unique<AutoPartyOrganizationChallengeCup>(GetMaxCost(), partyChallengeCupLogic,
                                                             MakeShared<PartyChallengeCupRuleLogic>());
}

SharedList<PartyDataEntity> PvpChallengeCupPartyController::RegenerateDeckDataList() const {
  SharedList<PartyDataEntity> pages;
  const auto& stored = Party()->challengeCupDeckDataEditList;
  // Before the decks have arrived, or without an entry to name the cup, there are no pages to
  // make.
  if (!stored || !Entry()) return pages;
  for (const auto& content : stored->contentList) {
    const auto page = MakeShared<PartyDataEntity>();
    page->CreateDeckData(content->DeckData->deckIndex, content->DeckData, content->DeckCardDataList,
                         content->DeckUnitDataList);
    if (content->DeckData->userFormationDataId == 0) page->SetDefaultFormationData();
    // A deck without an ex record still gets its ex deck, generated from no cards.
    page->GenerateExCardDeck(content->ExDeckData ? content->ExDeckData->GetCardDataIds() : std::vector<int64_t>{});
    // The leader skill, the limits and the cup's rule depend on the page's contents, so they
    // follow once the cards are in.
    PartyLogic::UpdateLeaderSkill(page);
    page->SetLimitation();
    page->SetRule(Entry()->challengeCupMstId);
    // Pages keep the stored list's order. StartBattle uses the deck index less one as a position
    // here, so that list has to run in index order.
    pages.push_back(page);
  }
  return pages;
}

void PvpChallengeCupPartyController::AddParamatersUnitSelectData(PartyUnitSelectInitData& data) const {
  // Id 0 tells the card selection that no cup applies.
  data.challengeCupMstId = Entry() ? Entry()->challengeCupMstId : 0;
}

// The data id is kept because GetDeckIndex searches by it; Save then makes the choice last.
void PvpChallengeCupPartyController::SaveSelectDeckDataId(int deckDataId) const {
  auto& choice = PlayerMng::Instance()->ChallengeCupPartySelectOptionLsd;
  choice.Value->SetDeckDataId(deckDataId);
  choice.Save();
}

void PvpChallengeCupPartyController::OpenOpponentInfoPopup() {
  const auto& entry = Entry();
  // Editing from the cup's top brings no opponent, and nothing opens.
  if (!entry || !entry->OpponentPvpEntity) return;
  challengeCupInfoView->SetOpponentData(entry->PlayerChallengCupInfo, entry->OpponentChallengCupInfo,
                                        entry->OpponentPvpEntity, 1);
  challengeCupInfoView->Initialize();
  PopupManager::Instance()->OpenPopup(EnumPopupType::NoTitleClose, challengeCupInfoView->Object(), "");
}

// The rules are collected again at each opening, and the view is filled before it is shown.
void PvpChallengeCupPartyController::OpenRulePopup() {
  PopupRuleView::ClassData data;
  partyChallengeCupLogic.SetRuleViewClassData(data);
  popupRuleView->SetUI(data);
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, popupRuleView->Object(), "");
}

}  // namespace Lumo
