// The regular arena party editor's calls: saving a page, and starting the battle with the chosen page, which hands
// the answer to the battle or, when refused, leads back to the arena.
#include "api/answer.h"
#include "api/endpoints/pvp_api.h"
#include "battle/data/battle_parameters.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "data/entity/arena_entities.h"
#include "data/entity/party/quest_party_singleton.h"
#include "data/save/temp_data_manager.h"
#include "outgame/arena/arena_battle_entry.h"
#include "outgame/arena/pvp_arena_party_controller.h"
#include "outgame/tutorial/tutorial_view_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

// Stamped on both records of a save. The arena screen and the party editor read decks back by this
// same text, so it has to change in all of them together.
constexpr char kDeckType[] = "pvp_2";

Ref<QuestPartySingleton> Party() { return QuestPartySingleton::Instance(); }

// The input filter and the small loading sign go on and off together. Whoever passes true has to
// see that each way out passes false, or the screen stays covered.
void SetBusy(bool isBusy) {
  FilterManager::Instance()->CanvasFilterView(isBusy);
  PopupManager::Instance()->SetActiveMiniLoading(isBusy);
}

// The limited arena's symbol stands in for the rank on a banner.
void ShowSymbol(PvpBattleUserInfo& banner, const PvpDataRecord* standing) {
  // A missing standing, or a symbol type other than 1 or 2, leaves the banner's rank as it was.
  if (!standing) return;
  if (standing->limitedArenaSymbolType == 2) banner.rank = "SS";
  if (standing->limitedArenaSymbolType == 1) banner.rank = "GM1";
}

// The waiting state ends before the popup opens. OK then leads to the arena's top screen, with
// plain initial data in place of the refused entry.
void OnBattleRefused(const Errors& errors) {
  TutorialViewManager::Instance()->SetActive(false);
  SetBusy(false);
  // Only the first error is shown. With an empty list the popup holds just the line about moving
  // on.
  const std::string reason = errors.empty() ? "" : errors.front()->reason;
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, reason + Localize("\n[OK]タップで画面を移動します。"),
                                        Localize("エラー"), [] {
                                          SceneLoader::Instance()->StartChangeSceneRemovePageBackHistory(
                                              SceneName::PvpTop, MakeShared<BaseInitialData>());
                                        });
}

// Runs when the server accepts the start. It reads pvpParameter unchecked, relying on the check in
// StartBattle. Take hands back a reference to the battle's parameters, so the fields that follow
// are written straight into what Enter receives, and Enter has to stay last.
void EnterBattle(const Shared<PvpBattleRes>& res) {
  const auto& entry = *Party()->pvpParameter;
  PvpStartParameter& battle = ArenaBattleEntry::Take(entry, entry.pvpBattleDataId, *res);
  battle.PvpDataId = entry.pvpDataId;
  battle.ArenaCampaignData = entry.ArenaCampaignData;
  // Either banner may be absent and is then skipped; the symbol comes from that same side's own
  // standing.
  if (entry.PlayerInfo) ShowSymbol(*entry.PlayerInfo, entry.PlayerPvpInfo.Get());
  if (entry.OpponentInfo) ShowSymbol(*entry.OpponentInfo, entry.OpponentPvpInfo.Get());
  TempDataManager::Instance()->SetBattleArenaRedBadge(false);
  ArenaBattleEntry::Enter(battle);
}

}  // namespace

Routine PvpArenaPartyController::SaveDeck(Shared<DeckDataRecord> deck, SharedList<DeckUnitDataRecord> units,
                                          SharedList<DeckCardDataRecord> cards, Shared<ExUserDeckDataRecord> exDeck) {
  // Both records travel in the request, so both types are set before it is sent.
  deck->type = kDeckType;
  exDeck->exDeckType = kDeckType;
  SetBusy(true);
  const auto answer = co_await Answer(PvpApi::SetDeckDataList, kErrorsHere, deck, units, cards, exDeck);
  if (!answer) {
    std::string line = "[SaveDeck Error]";
    for (const auto& error : answer.errors) line += error->reason;
    Debug::LogError(line);
    SetBusy(false);
    // Ends the routine here, so that nothing after the call runs as if the page had been saved.
    co_await StopRoutine();
  }
  SetBusy(false);
}

// The entry is checked before the screen is made busy, as no answer would come to release it. The
// outcome arrives later in EnterBattle or OnBattleRefused.
void PvpArenaPartyController::StartBattle() {
  const auto& entry = Party()->pvpParameter;
  if (!entry) return;
  SetBusy(true);
  const auto page = GetActiveDeckData();
  // Without an active page the request carries deck id 0.
  const int deckDataId = page ? page->deck->deckDataId : 0;
  PvpApi::PvpBattleStart(Unowned(&EnterBattle), Unowned(&OnBattleRefused), entry->pvpBattleDataId, entry->pvpDataId,
                         deckDataId);
}

}  // namespace Lumo
