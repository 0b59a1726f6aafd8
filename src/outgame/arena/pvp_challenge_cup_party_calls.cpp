// The cup party editor's calls: the loading of its pages, saving a page, and starting the battle with the chosen
// page, which hands the answer to the battle or, when refused, leads back to the cup.
#include "api/answer.h"
#include "api/endpoints/challenge_cup_api.h"
#include "base/seq.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "data/entity/arena_entities.h"
#include "data/entity/party/quest_party_singleton.h"
#include "data/save/temp_data_manager.h"
#include "outgame/arena/arena_battle_entry.h"
#include "outgame/arena/pvp_challenge_cup_party_controller.h"
#include "outgame/tutorial/tutorial_view_manager.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

// Marks the deck and its ex deck as the cup's in the save request, whatever type they carried
// before.
constexpr char kDeckType[] = "challengeCup";

Ref<QuestPartySingleton> Party() { return QuestPartySingleton::Instance(); }
// Returns a reference to the singleton's own pointer, so it always shows the current entry. It can
// be null, and callers that may run without an entry check it.
const Shared<ChallengeCupBattleEntity>& Entry() { return Party()->challengeCupParameter; }

// Each true needs a matching false on the ways that stay on this screen.
void SetBusy(bool isBusy) {
  FilterManager::Instance()->CanvasFilterView(isBusy);
  PopupManager::Instance()->SetActiveMiniLoading(isBusy);
}

// Puts a line break between reasons but none before the first: two errors A and B give A, a break,
// B. An empty list gives an empty text.
std::string Reasons(const Errors& errors) {
  std::string text;
  for (const auto& error : errors) text += (text.empty() ? "" : "\n") + error->reason;
  return text;
}

// Reads the entry unchecked, relying on StartBattle having found one before sending the request.
void EnterBattle(const Shared<ChallengeCupBattleRes>& res) {
  const auto& entry = *Entry();
  ArenaBattleEntry::Enter(ArenaBattleEntry::Take(entry, entry.challengeCupBattleDataId, *res));
}

// Shows the first reason only, unlike Reasons, and OK leads to the cup's top screen in place of
// the previous one.
void OnBattleRefused(const Errors& errors) {
  TutorialViewManager::Instance()->SetActive(false);
  SetBusy(false);
  const std::string reason = errors.empty() ? "" : errors.front()->reason;
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, reason + Localize("\n[OK]タップで画面を移動します。"),
                                        Localize("エラー"), Unowned([] {
                                          SceneLoader::Instance()->StartChangeSceneRemovePageBackHistory(
                                              SceneName::PvpEventTop, MakeShared<BaseInitialData>());
                                        }));
}

}  // namespace

// Prepares the shared singleton for one cup: entry, cleared pages, rules, the server's decks, then
// the pages made from them. The order matters, since each step reads what an earlier one stored.
Routine PvpChallengeCupPartyController::InitSetupDeckData(Shared<BaseInitialData> entry) {
  HeaderFooterController::Instance()->SetPointActive(HeaderView::PtName::FP);
  Party()->pageMode = PageMode::ChallengeCup;
  const auto cup = entry.As<ChallengeCupBattleEntity>();
  // An entry of another kind carries no cup to edit, so the player is sent to the home screen.
  if (!cup) {
    SceneLoader::Instance()->StartChangeScene(SceneName::Home, MakeShared<BaseInitialData>());
    co_return;
  }
  // Leaves before anything is reset or fetched, so the pages already in the singleton survive a
  // return to this screen.
  if (SceneLoader::Instance()->HasCameBackAgain()) co_return;
  Party()->challengeCupParameter = cup;
  Party()->ResetDeckDataList();
  // The rule list, the automatic party and the rule popup all work from this object, so it has to
  // know the cup before they are used.
  partyChallengeCupLogic.SetChallengeCupMstId(cup->challengeCupMstId);
  const auto decks = co_await Answer<ChallengeCupDeckDataEditListRes>(ChallengeCupApi::GetDeckData, kErrorsHere,
                                                                      cup->challengeCupMstId);
  // A failed fetch ends the routine, so the pages are never built from a missing answer.
  if (!decks) {
    LeaveRefused(decks.errors);
    co_await StopRoutine();
  }
  // RegenerateDeckDataList reads this stored list, so it is set before the pages are built. The
  // starting deck is reset last, when the new pages are in place.
  Party()->challengeCupDeckDataEditList = decks.response;
  Party()->deckDataList = GetOrCreateDeckDataList();
  Party()->ResetActiveStartDeck();
}

// Without its decks the editor has nothing to show: the reason, then the screen it came from.
void PvpChallengeCupPartyController::LeaveRefused(const Errors& errors) {
  // The busy state is lifted before the popup; its OK then goes one scene back.
  SetBusy(false);
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, Reasons(errors), Localize("エラー"),
                                        Unowned([] { SceneLoader::Instance()->StartBackScene(); }));
}

// Needs an entry for the cup's id. A refusal is both logged and shown with all its reasons, and
// ends the routine.
Routine PvpChallengeCupPartyController::SaveDeck(Shared<DeckDataRecord> deck, SharedList<DeckUnitDataRecord> units,
                                                 SharedList<DeckCardDataRecord> cards,
                                                 Shared<ExUserDeckDataRecord> exDeck) {
  deck->type = kDeckType;
  exDeck->exDeckType = kDeckType;
  SetBusy(true);
  const auto answer = co_await Answer(ChallengeCupApi::SetDeckData, kErrorsHere, Entry()->challengeCupMstId, deck,
                                      units, cards, exDeck);
  if (!answer) {
    Debug::LogError("[SaveDeck Error]" + Reasons(answer.errors));
    PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, Reasons(answer.errors), Localize("エラー"));
    SetBusy(false);
    co_await StopRoutine();
  }
  // The saved deck takes the place of its older copy in the stored list, matched by data id.
  // Without this, pages regenerated later would show the deck as it was before the save. Other
  // decks stay as they are.
  for (auto& content : Party()->challengeCupDeckDataEditList->contentList) {
    if (content->DeckData->deckDataId == answer->DeckData->deckDataId) content = answer.response;
  }
  SetBusy(false);
  // Reached only after a successful save: a refused one has stopped above and leaves the flag as
  // it was.
  TempDataManager::Instance()->PartyEditOn = false;
}

void PvpChallengeCupPartyController::StartBattle() {
  const auto& entry = Entry();
  if (!entry) return;
  SetBusy(true);
  const auto& pages = Party()->deckDataList;
  const int index = GetDeckIndex();
  // With no pages GetDeckIndex gives 0, the test 0 < 0 fails, and the request carries deck id 0.
  const int deckDataId = index < seq::Size(pages) ? pages[index]->deck->deckDataId : 0;
  ChallengeCupApi::Battle(Unowned(&EnterBattle), Unowned(&OnBattleRefused), entry->challengeCupMstId,
                          entry->challengeCupBattleDataId, deckDataId);
}

}  // namespace Lumo
