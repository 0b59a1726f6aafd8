/*
 * Supplies the arena party editor with its pages and choices, in a regular and a limited mode. In
 * the regular one, setup puts the entry and one page per stored deck into the shared
 * QuestPartySingleton, and the other methods read them from there, so setup has to run first. The
 * chosen page is saved as a deck's data id and turned back into a list position when needed. The
 * limited mode answers where its pages start and whether the editor was opened from the top; its
 * remaining overrides mostly log an error and return something neutral.
 */
#include "outgame/arena/pvp_arena_party_controller.h"

#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/save/player_mng.h"
#include "data/entity/arena_entities.h"
#include "data/entity/party/quest_party_singleton.h"
#include "data/player/deck_repositories.h"
#include "outgame/arena/pvp_info_view.h"
#include "outgame/party/rules/party_logic.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

constexpr char kDeckType[] = "pvp_2";

Ref<QuestPartySingleton> Party() { return QuestPartySingleton::Instance(); }

}  // namespace

// The entry is stored before the pages are built because GetOrCreateDeckDataList takes the
// campaign from it; in the other order the slots would get the campaign of an earlier entry or
// none. Nothing is awaited, and co_return is what makes this a routine.
Routine PvpArenaPartyController::InitSetupDeckData(Shared<BaseInitialData> entry) {
  Party()->pvpParameter = entry.As<PvpBattleEntity>();
  Party()->ResetDeckDataList();
  Party()->deckDataList = GetOrCreateDeckDataList();
  Party()->pageMode = PageMode::Pvp;
  co_return;
}

std::string PvpArenaPartyController::GetTopSceneName() const { return SceneName::PvpTop; }

// Deck indexes count from 1 and list positions from 0: a saved deck with index 3 gives 2. A saved
// id that matches no deck falls back to the first page.
int PvpArenaPartyController::GetDeckIndex() const {
  const int deckDataId = PlayerMng::Instance()->PvpPartySelectOptionLsd.Value->deckDataId;
  const auto deck = DeckDataModelRepository::Instance()->GetByDeckDataId(deckDataId);
  return deck ? deck->deckIndex - 1 : 0;
}

// A missing entry counts as opened from the top, that is, as editing without a battle to start.
bool PvpArenaPartyController::IsPartyEditFromTop() const {
  const auto& entry = Party()->pvpParameter;
  return !entry || entry->isPartyEditFromTop;
}

std::unique_ptr<AutoPartyOrganization> PvpArenaPartyController::CreateAutoPartyLogic() const {
  return std::make_unique<AutoPartyOrganizationPvP>(GetMaxCost());
}

// Builds new pages from the player's repositories on every call; it keeps and reuses none.
SharedList<PartyDataEntity> PvpArenaPartyController::GetOrCreateDeckDataList() const {
  SharedList<PartyDataEntity> pages;
  for (const auto& deck : DeckDataModelRepository::Instance()->GetListByType(kDeckType)) {
    const auto page = PartyLogic::CreatePartyDataEntity(deck->deckIndex, CommonConst::SET_PVP_SLOT_NUM, nullptr, deck);
    // Id 0 means the deck has no formation of its own, so the page gets the default one.
    if (deck->userFormationDataId == 0) page->SetDefaultFormationData();
    // The ex cards are looked up by type and deck index, not by the deck's data id. A deck without
    // such a record still gets its ex deck, generated from an empty list.
    const auto members = ExUserDeckDataModelRepository::Instance()->GetDataByDeckType(kDeckType, deck->deckIndex);
    page->GenerateExCardDeck(members ? members->GetCardDataIds() : std::vector<int64_t>{});
    const auto& entry = Party()->pvpParameter;
    // Set even when there is no entry: the slots then receive null, not a campaign left from
    // before.
    for (const auto& slot : page->slotDataList) slot->SetCampaignPvp(entry ? entry->ArenaCampaignData : nullptr);
    pages.push_back(page);
  }
  return pages;
}

// The regular arena puts no limit of its own on the card selection, so the data passes unchanged.
void PvpArenaPartyController::AddParamatersUnitSelectData(PartyUnitSelectInitData&) const {}

// Keeps the deck's data id, not its position, and GetDeckIndex turns it back. The Save call is
// needed because SetDeckDataId alone changes only the value held here.
void PvpArenaPartyController::SaveSelectDeckDataId(int deckDataId) const {
  auto& choice = PlayerMng::Instance()->PvpPartySelectOptionLsd;
  choice.Value->SetDeckDataId(deckDataId);
  choice.Save();
}

// Only shown: the popup's own buttons for a battle are hidden in this mode.
void PvpArenaPartyController::OpenOpponentInfoPopup() {
  const auto& entry = Party()->pvpParameter;
  // An editor opened from the arena's top has no opponent, and the call then does nothing.
  if (!entry || !entry->OpponentPvpEntity) return;
  pvpInfoView->SetOpponentData(entry->pvpBattleDataId, entry->pvpDataId, entry->PlayerPvpInfo, entry->OpponentPvpInfo,
                               entry->OpponentPvpEntity, 1);
  // The view is given its data first, then initialized, and only then shown.
  pvpInfoView->Initialize();
  PopupManager::Instance()->OpenPopup(EnumPopupType::NoTitleClose, pvpInfoView->Object(), "");
}

// Uses the deck index less one as a position, which holds only while the list has its pages in
// index order without gaps. With two pages and a deck index of 3 the position is 2, out of range,
// and the result is null.
Shared<PartyDataEntity> PvpArenaPartyController::GetActiveDeckData() const {
  const auto& pages = Party()->deckDataList;
  const int index = GetDeckIndex();
  return index >= 0 && index < seq::Size(pages) ? pages[index] : nullptr;
}

namespace {

// Shared by the overrides this mode does not support: a call leaves an error in the log and
// changes nothing.
void NotForLimitedArena(const char* operation) {
  Debug::LogError(std::string("The limited arena's party does not ") + operation + " here");
}

}  // namespace

Routine PvpLimitedArenaPartyController::InitSetupDeckData(Shared<BaseInitialData>) {
  NotForLimitedArena("build its pages");
  co_return;
}

std::string PvpLimitedArenaPartyController::GetTopSceneName() const {
  NotForLimitedArena("name a top screen");
  return "";
}

// The offence flag wins over the defence flag, and with offence or neither the first page is used.
// For defence the saved deck id is searched among the loaded pages, so index 2 gives position 1
// and an unknown id gives 0.
int PvpLimitedArenaPartyController::GetDeckIndex() const {
  const Ref<QuestPartySingleton> party = Party();
  if (party->isLimitedArenaOffenceDeck || !party->isLimitedArenaDefenceDeck) return 0;
  const int defence = PlayerMng::Instance()->LimitedArenaPartySelectOptionLsd.Value->defenceDeckDataId;
  const auto page = seq::Find(party->deckDataList, [&](const auto& p) { return p->deck->deckDataId == defence; });
  return page ? page->deckIndex - 1 : 0;
}

// Reads the limited arena's own entry, not pvpParameter, with the same rule for a missing one.
bool PvpLimitedArenaPartyController::IsPartyEditFromTop() const {
  const auto& entry = Party()->limitedArenaParameter;
  return !entry || entry->isPartyEditFromTop;
}

// Logs, yet still returns a working object, so a caller that uses the result at once does not meet
// null.
std::unique_ptr<AutoPartyOrganization> PvpLimitedArenaPartyController::CreateAutoPartyLogic() const {
  NotForLimitedArena("build a party automatically");
  return std::make_unique<AutoPartyOrganizationPvP>(GetMaxCost());
}

SharedList<PartyDataEntity> PvpLimitedArenaPartyController::GetOrCreateDeckDataList() const {
  NotForLimitedArena("list its pages");
  return {};
}

void PvpLimitedArenaPartyController::AddParamatersUnitSelectData(PartyUnitSelectInitData&) const {
  NotForLimitedArena("add to the card selection");
}

void PvpLimitedArenaPartyController::SaveSelectDeckDataId(int) const { NotForLimitedArena("remember a page"); }
void PvpLimitedArenaPartyController::OpenOpponentInfoPopup() { NotForLimitedArena("show an opponent"); }
void PvpLimitedArenaPartyController::OpenRulePopup() { NotForLimitedArena("show its rules"); }

// The records are ignored and the routine ends normally, so an awaiting caller carries on; the log
// is the only sign that nothing was saved.
Routine PvpLimitedArenaPartyController::SaveDeck(Shared<DeckDataRecord>, SharedList<DeckUnitDataRecord>,
                                                 SharedList<DeckCardDataRecord>, Shared<ExUserDeckDataRecord>) {
  NotForLimitedArena("save a page");
  co_return;
}

void PvpLimitedArenaPartyController::StartBattle() { NotForLimitedArena("start a battle"); }

}  // namespace Lumo
