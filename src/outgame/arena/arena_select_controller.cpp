/*
 * Sets up the arena choice and takes the player on to the regular arena or the challenge cup.
 * Initialize works out from the stored season records which modes are open and, for an open cup,
 * starts CheckChallengeCupDeck, which goes on while the screen is already in use. That routine
 * settles isSetDeck and then isGetChallengeDeckData, and the cup's button has no effect on an open
 * cup until the second is true. The regular arena's party is checked only on its tap. Both ways
 * out end in Leave, which plays the close animation first.
 */
#include "outgame/arena/arena_select_controller.h"

#include "api/answer.h"
#include "api/endpoints/challenge_cup_api.h"
#include "api/endpoints/pvp_api.h"
#include "api/retry_manager.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/entity/arena_entities.h"
#include "data/master/challenge_cup_repositories.h"
#include "data/master/home_repositories.h"
#include "data/master/limited_arena_repositories.h"
#include "data/player/arena_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/user_repositories.h"
#include "data/player/user_tutorial_manager.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text.h"
#include "outgame/party/rules/party_logic.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/way_back.h"
#include "screen/show_picture.h"
#include "screen/ui_sound.h"

namespace Lumo {
namespace {

constexpr int kHelpCategoryLarge = 70, kHelpCategoryMiddle = 80;

}  // namespace

void ArenaSelectPreb::SetUI(const ArenaSelectData& data) {
  selectData = data;
  // The path was put in by ArenaSelectPreb::Of when the view was described; the data passed here
  // carries only the lock and campaign marks.
  ShowPicture(imageIcon, picturePath);
  SetActiveLock(data.isLock);
  SetActiveCampaign(data.isCampaign);
}

void ArenaSelectPreb::SetActiveLock(bool isActive) { objLockBlock->SetActive(isActive); }
void ArenaSelectPreb::SetActiveCampaign(bool isActive) { objApEventBlock->SetActive(isActive); }

void ArenaSelectPreb::SetActiveTermGroup(bool isActive) {
  if (termGroup) termGroup->SetActive(isActive);
}

void ArenaSelectPreb::SetTermText(int term) {
  if (termText) termText->SetText(Localize("第{0}ターム開催中", ToText(term)));
}

void ArenaSelectController::Initialize(const Shared<BaseInitialData>&) {
  objChallegeCupText->SetActive(false);
  // Back from a battle, the arena screens come here with no way back of the hub's own.
  KeepWayBack(SceneName::PvpSelect, {SceneName::Home, SceneName::GuildTop});
  SceneOpenAnim();
  HeaderFooterController::Instance()->SetPointActive(HeaderView::PtName::FP);
  HeaderFooterController::Instance()->SetHelpButtonOpenUrl(CommonConst::WebViewUrls::HelpArenaBattle());
  BgmCallLogic::PlayBgmGuildSelect();
  initializeButton();
  setTermStatus();
  setOpenLimitedArena();
  OpenHelpOnFirstVisit();
  const auto cup = ChallengeCupMstModelRepository::Instance()->IsEventDo();
  using Cup = ChallengeCupMstModelRepository::EVENT_TYPE;
  // isEventOpen starts as true and is cleared here for a closed event alone. In BATTLE_CLOSE the
  // cup therefore stays unlocked and can be entered, with the notice shown on its button.
  if (cup == Cup::EVENT_CLOSE) isEventOpen = false;
  if (cup == Cup::BATTLE_CLOSE) objChallegeCupText->SetActive(true);
  // The flag has to be settled before this point: the routine returns at once when it is false,
  // and the SetUI call below turns it into the lock.
  if (isEventOpen) StartRoutine(CheckChallengeCupDeck());
  selectViewPvp->SetUI(ArenaSelectPreb::ArenaSelectData(isPvpOpen));
  selectViewEvent->SetUI(ArenaSelectPreb::ArenaSelectData(isEventOpen));
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

void ArenaSelectController::initializeButton() {
  Btn_limitedArena->onClick.Clear();
  // The list is cleared before adding, so running this again does not make one tap call the
  // handler twice.
  Btn_limitedArena->onClick.Add(Method(this, &ArenaSelectController::OnClickLimitedArenaButton));
}

void ArenaSelectController::setTermStatus() {
  const auto term = LimitedArenaPreTermMstModelRepository::Instance()->GetLimitedArenaTermRecord();
  selectViewPvp->SetActiveTermGroup(term != nullptr);
  if (term) selectViewPvp->SetTermText(term->termType);
}

void ArenaSelectController::setOpenLimitedArena() {
  const auto arena = LimitedArenaMstModelRepository::Instance()->GetLimitedArenaRecord();
  const auto term = LimitedArenaPreTermMstModelRepository::Instance()->GetLimitedArenaTermRecord();
  isLimitedArenaOpen = arena != nullptr;
  // Despite its name, this is true when neither an arena nor a qualifying term is found. A term
  // without an arena leaves both flags false, and a tap then explains the qualifying round instead
  // of showing the short alert.
  isTermWithinPeriod = !arena && !term;
  selectViewLimited->SetUI(ArenaSelectPreb::ArenaSelectData(isLimitedArenaOpen));
}

// Without the help row the page stays shut, and the step is still recorded, so that later visits do not look again.
void ArenaSelectController::OpenHelpOnFirstVisit() {
  const auto flags = UserTutorialDataRepository::Instance()->GetUserTutorialData();
  if (!flags || flags->questClear1_20 != CommonConst::USER_TUTORIAL_OPEN) return;
  const auto help = seq::Find(HelpMstModelRepository::Instance()->allRecordList(), [](const auto& row) {
    return row->categoryLarge == kHelpCategoryLarge && row->categoryMiddle == kHelpCategoryMiddle;
  });
  if (help) {
    PopupManager::Instance()->OpenWebViewPopup(
        Format("/web/help/detail?categoryLarge={0}&categoryMiddle={1}", help->categoryLarge, help->categoryMiddle));
  }
  UserTutorialManager().RecordStepAndComplete(UserTutorialCompleteType::QuestClear1_20);
}

Routine ArenaSelectController::CheckChallengeCupDeck() {
  const auto cup = ChallengeCupMstModelRepository::Instance()->GetChallengeCupRecord();
  if (!isEventOpen || !cup) co_return;
  challengeCupMstId = cup->challengeCupMstId;
  const auto cards = ChallengeCupDeckCardDataRepository::Instance()->GetDeckDataInEvent(challengeCupMstId);
  const bool hasRules = !ChallengeCupRuleMstRepository::Instance()->GetRuleDataList(challengeCupMstId).empty();
  // One stored card with a non-zero id is enough to count as a party. isSetDeck keeps its initial
  // true, and the server is not asked at all.
  if (seq::Any(cards, [](const auto& card) { return card->cardDataId != 0; })) {
    isGetChallengeDeckData = true;
    co_return;
  }
  // The player may go on to the regular arena while these are out: once the hub has gone, a failure is not shown.
  const auto onNetworkError = RetryManager::OfferRetryWhile(Watch());
  const auto decks = co_await Answer<ChallengeCupDeckDataListRes>(ChallengeCupApi::GetDeckData, kErrorsHere,
                                                                  challengeCupMstId, onNetworkError);
  if (!decks) {
    OnShowErrorPopup(decks.errors);
    // The routine ends here, so the failed answer is not read below. isGetChallengeDeckData stays
    // false, and the cup's button goes on doing nothing during this visit.
    co_await StopRoutine();
  }
  // Only the first deck counts. An empty list, or a first deck of cost 0, makes this false, and
  // the cup's button then opens the party editor instead of the cup's top.
  isSetDeck = !decks->contentList.empty() && decks->contentList.front()->DeckData->cost != 0;
  // The cup's rules come with its season: until they are known, a first party would be picked and saved without them.
  if (!hasRules) {
    const auto event = co_await Answer(ChallengeCupApi::GetEventData, kErrorsHere, -1, onNetworkError);
    if (!event) {
      OnShowErrorPopup(event.errors);
      co_await StopRoutine();
    }
  }
  // Set last, after both requests. Were it set earlier, a tap while they are out could act on the
  // initial isSetDeck, which is true, and go to the cup's top without a party.
  isGetChallengeDeckData = true;
}

void ArenaSelectController::OnClickPvp() {
  // Blocks a second tap, which would start a second routine while the first waits for the server.
  // PvpDeck enables the button again only after a failure, since its other ways leave the scene.
  Btn_PvpMain->interactable = false;
  StartRoutine(PvpDeck());
}

Routine ArenaSelectController::PvpDeck() {
  const auto decks = DeckDataModelRepository::Instance()->GetListByType(PartyLogic::DeckDataTypePvp);
  // A deck of cost 0 counts as not set up. With one of any other cost stored, the player goes
  // straight to the arena's top; without one, the server is asked and the party editor follows.
  if (seq::Any(decks, [](const auto& deck) { return deck->cost != 0; }))
    co_return Leave(SceneName::PvpTop, MakeShared<BaseInitialData>());
  const auto deck = co_await Answer(PvpApi::GetMainDeckData, kErrorsHere);
  if (!deck) {
    Btn_PvpMain->interactable = true;
    OnShowErrorPopup(deck.errors);
    co_return;
  }
  const auto party = MakeShared<PvpBattleEntity>();
  party->InitParamType = "InitPvpParty";
  party->isPartyEditFromTop = true;
  Leave(SceneName::PvpParty, party);
}

void ArenaSelectController::OnclickEventPvp() {
  if (!isEventOpen) return AlertMessageManager::Instance()->Show(Localize("闘技場は開催されていません。"));
  // The check is still running or has failed. The button is left enabled here, so a tap after the
  // check has ended works as usual.
  if (!isGetChallengeDeckData) return;
  Btn_ChallegeCup->interactable = false;
  if (isSetDeck) return Leave(SceneName::PvpEventTop, MakeShared<BaseInitialData>());
  const auto party = MakeShared<ChallengeCupBattleEntity>();
  party->InitParamType = "ChallengeCup";
  party->challengeCupMstId = challengeCupMstId;
  party->isPartyEditFromTop = true;
  Leave(SceneName::PvpParty, party);
}

void ArenaSelectController::PlayConformSE() { UiSound::PlayConfirm(); }

void ArenaSelectController::Leave(const std::string& sceneName, const Shared<BaseInitialData>& data) {
  // Captured by value, because the callback runs from the close animation, when the references
  // passed to this method may no longer be valid.
  SceneCloseAnim(Unowned([sceneName, data] {
    SceneLoader::Instance()->StartAddScene(sceneName, data, SceneLoadType::ADD_AND_OLDSCENE_DESTROY);
  }));
}

}  // namespace Lumo
