// The party screen's entry in each mode, its return from a sub-screen, its header, music and tutorial.
#include "outgame/party/quest/party_controller.h"

#include <algorithm>

#include "api/answer.h"
#include "api/endpoints/challenge_cup_api.h"
#include "api/endpoints/limited_arena_api.h"
#include "api/records/limited_arena_records.h"
#include "base/seq.h"
#include "battle/mode/limited_arena_finish.h"
#include "core/constants/common_const.h"
#include "core/constants/ui_messages.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "data/entity/arena_entities.h"
#include "data/entity/event/event_scene_mst_entity.h"
#include "data/master/quest_repositories.h"
#include "engine/routine/routine.h"
#include "outgame/event/event_scene_logic.h"
#include "outgame/music/music_transition_data.h"
#include "outgame/party/party_screen.h"
#include "outgame/party/party_transition_data.h"
#include "outgame/party/quest/party_list_view.h"
#include "outgame/party/rules/fix_deck_data_logic.h"
#include "outgame/party/rules/party_challenge_cup_logic.h"
#include "outgame/party/rules/party_limited_arena_logic.h"
#include "outgame/party/rules/party_logic.h"
#include "outgame/party/rules/quest_conditions_logic.h"
#include "outgame/quest/parts/quest_detail_popup_view.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/common_controller.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

// Decks 0 to 2 are for offence and higher numbers for defence.
constexpr int kLastOffenceDeck = 2;

Ref<QuestPartySingleton> Party() { return QuestPartySingleton::Instance(); }

}  // namespace

// Only starts the work: SetUp runs over several frames and may wait for the server. isInit stays
// false and the loading sign stays up until OnInitialized.
void PartyController::Initialize(const Shared<BaseInitialData>& data) {
  state.isInit = false;
  PopupManager::Instance()->SetActiveMiniLoading(true);
  StartRoutine(SetUp(data));
}

// Chooses the entry by the data it was given. No data means the deck menu. The cup and the arena
// need both the right kind and the right type, a quest is known by its type alone, and the rest is
// tried as a return from a sub-screen. The steps after the choice are shared by all modes and rely
// on the decks that the entry has put into QuestPartySingleton.
Routine PartyController::SetUp(Shared<BaseInitialData> data) {
  partyView->BuildLaterPages();  // a frame after the screen's own, which built one page
  co_await NextFrame();
  co_await PartyScreen::AwaitDefaultMemories();
  // The player's own limit is the default. SetUpMode, which runs later, replaces it for the cup
  // and the limited arena.
  state.maxCost = PartyLogic::GetPlayerMaxCost();
  const std::string kind = data ? data->InitParamType : "";
  if (!data) {
    EnterDeckMenu();
  } else if (kind == "ChallengeCup" && data.As<ChallengeCupBattleEntity>()) {
    co_await EnterChallengeCup(data.As<ChallengeCupBattleEntity>());
  } else if (kind == "LimitedArena" && data.As<LimiteArenaEntity>()) {
    co_await EnterLimitedArena(data.As<LimiteArenaEntity>());
  } else if (const auto quest = data.As<QuestPartyTransitionData>()) {
    EnterQuest(quest);
  } else if (!ReturnFromSubScreen(data)) {
    // Data that no entry knows leads home. The wait keeps one scene change from starting inside
    // another, and the early return skips OnInitialized, so isInit stays false.
    co_await While([] { return SceneLoader::Instance()->IsLoadingScene; });
    SceneLoader::Instance()->StartChangeScene(SceneName::Home, MakeShared<BaseInitialData>());
    co_return;
  }
  state.questConditionsLogic = MakeShared<QuestConditionsLogic>(QuestSceneMstId);
  PlayBgm();
  // Settles the mode's cost limit and flags before the pages are drawn.
  SetUpMode();
  SetHeader();
  pages.setUI();
  partyView->PartyViewContainerInit();
  partyView->CenterDeck(pages.getDeckIndex(), false);
  co_await NextFrame();
  OnInitialized();
}

void PartyController::OnInitialized() {
  state.isInit = true;
  PopupManager::Instance()->SetActiveMiniLoading(false);
  SceneOpenAnim();
  // The resume view appears only when no tutorial was started, so the two do not overlap.
  if (!PlayTutorialIfNeeded()) CommonController::Instance()->ShowResumeCurrentView();
}

bool PartyController::PlayTutorialIfNeeded() { return tutorial && tutorial->PlayIfDue(); }

void PartyController::EnterDeckMenu() {
  // Has to be read before the page mode is overwritten below, or the test for Deck would hold
  // whichever mode the player came from.
  const bool resumesEdits = PartyScreen::CameBack() && PartyScreen::IsEdited() && PartyPages::Mode() == PageMode::Deck;
  Party()->pageMode = PageMode::Deck;
  Party()->parameter = nullptr;
  if (!resumesEdits) Party()->ResetDeckDataList();
  SetEventParameter();
  pages.getLocalDeckData();
  // Coming back keeps the start deck even where the deck list itself was reset above.
  if (!PartyScreen::CameBack()) Party()->ResetActiveStartDeck();
}

void PartyController::EnterQuest(const Shared<QuestPartyTransitionData>& quest) {
  Party()->pageMode = PageMode::Quest;
  TakeQuest(quest);
  SetEventParameter();
  // Coming back to the same quest keeps the decks and the start deck. A first visit, or a
  // different quest, starts afresh.
  if (!PartyScreen::CameBack() || Party()->parameter != quest) {
    Party()->parameter = quest;
    Party()->ResetDeckDataList();
    Party()->ResetActiveStartDeck();
  }
  FixDeckDataLogic fixed(PartyLogic::DeckDataTypeNormal, QuestSceneMstId, QuestPartNum, QuestMstId);
  fixed.SetPartyController(this);
  if (fixed.IsFixDeckData()) {
    Party()->deckDataList = fixed.GetFixDeckData();
    // With supplied decks the player's own are not loaded, and PartyBattleStart skips its cost and
    // condition checks. If the quest should have such decks but the list is empty, the error is
    // logged, the block stays off and the player's own decks are used.
    state.tapBlockMode = !Party()->deckDataList.empty();
    if (state.tapBlockMode) return;
    Debug::LogErrorFormat("[Mstエラー]FixedDeckMstが存在しません。MstId:{0}, PartNum:{1}", QuestSceneMstId,
                          QuestPartNum);
  }
  pages.getLocalDeckData();
}

Routine PartyController::EnterChallengeCup(Shared<ChallengeCupBattleEntity> cup) {
  HeaderFooterController::Instance()->SetPointActive("FP");
  Party()->pageMode = PageMode::ChallengeCup;
  // The singleton still holds the cup and its decks, with any edits, so coming back asks the
  // server for nothing.
  if (PartyScreen::CameBack()) co_return;
  Party()->challengeCupParameter = cup;
  Party()->ResetDeckDataList();
  const auto decks = co_await Answer<ChallengeCupDeckDataEditListRes>(ChallengeCupApi::GetDeckData,
                                                                      &PartyScreen::FailSetUp, cup->challengeCupMstId);
  // A plain co_return would hand control back to SetUp, which would go on to build the pages
  // without decks.
  if (!decks) co_await StopRoutine();
  Party()->challengeCupDeckDataEditList = decks.response;
  pages.regenerationChallengeCupDeckDataList();
  Party()->ResetActiveStartDeck();
}

Routine PartyController::EnterLimitedArena(Shared<LimiteArenaEntity> arena) {
  Party()->pageMode = PageMode::LimtedArena;
  if (PartyScreen::CameBack()) co_return;
  // Numbers below -1 are raised to -1, which is neither offence nor defence. So 1 sets the offence
  // flag, 3 the defence flag, and -5 becomes -1 and sets neither.
  const int deckNum = std::max(arena->limitedArenaDeckNum, -1);
  Party()->limitedArenaOffenceBtnIndex = deckNum;
  Party()->isLimitedArenaOffenceDeck = deckNum >= 0 && deckNum <= kLastOffenceDeck;
  Party()->isLimitedArenaDefenceDeck = deckNum > kLastOffenceDeck;
  Party()->ResetDeckDataList();
  // The index closes as lost every battle still under way: a battle's kept finish goes first.
  co_await LimitedArenaFinish::SendKept();
  const auto top = co_await Answer(LimitedArenaApi::GetEventData, &PartyScreen::FailSetUp);
  if (!top) co_await StopRoutine();
  // The decks are regenerated after the server's data is stored, and the start deck is reset last,
  // on the new list.
  Party()->SetLimitedArenaParameter(top.response);
  pages.regenerationLimitedArenaDeckDataList();
  Party()->ResetActiveStartDeck();
}

// False means that the data is not from a known sub-screen, and SetUp then goes home. The page
// mode is left as it was, since the player returns to the mode he left.
bool PartyController::ReturnFromSubScreen(const Shared<BaseInitialData>& data) {
  const char* const kinds[] = {PartyReturn::Cards, PartyReturn::Music, PartyReturn::ExCards, PartyReturn::Formation};
  if (!seq::Contains(kinds, data->InitParamType)) return false;
  // The data here belongs to the sub-screen, so the quest is taken again from the parameter kept
  // in the singleton.
  if (PartyPages::Mode() == PageMode::Quest) TakeQuest(Party()->parameter);
  SetEventParameter();
  // A choice is applied only when the player did not simply come back.
  if (!PartyScreen::CameBack()) {
    ApplyReturn(data);
  } else if (data->InitParamType == PartyReturn::ExCards && !PartyScreen::IsEdited()) {
    pages.RegenerateArenaPages();
  }
  return true;
}

// The data's type tells which choice was made. Cards, extra cards and a formation go to the page
// now shown, while music names its own deck and slot.
void PartyController::ApplyReturn(const Shared<BaseInitialData>& data) {
  const Deck page = Party()->deckDataList.at(pages.getDeckIndex());
  if (const auto choices = data.As<QuestPartySelectTwoPainTransitionData>()) {
    PartyScreen::ApplyCardChoices(*choices);
    // New cards can change the bonuses the mode grants, so these are applied after the choices.
    pages.ApplyModeBonuses(page);
  } else if (const auto music = data.As<MusicSelectTransitionData>()) {
    PartyScreen::SetSlotMusic(Party()->deckDataList.at(music->CurrentSelectedDeck), music->currentSlotNo,
                              music->selectedMusicDataId);
  } else if (const auto exCards = data.As<ExCardTransitionData>()) {
    PartyScreen::IsEdited() = true;
    page->GenerateExCardDeck(exCards->cardDataId);
  } else if (const auto formation = data.As<FormationTransitionData>()) {
    // The comparison must precede the assignment below, which would make both sides equal.
    // Choosing formation 5 over 3 marks an edit, choosing 3 again does not, and the |= keeps an
    // earlier edit either way.
    PartyScreen::IsEdited() |= formation->setFormationUserId != page->deck->userFormationDataId;
    page->deck->userFormationDataId = formation->setFormationUserId;
  }
}

// A quest outside the prologue counts as its own event. The deck menu has no quest, so it takes
// the battle content of the first open event, and only that one: if it has none, later events are
// not tried. The other modes leave the event fields alone.
void PartyController::SetEventParameter() {
  if (PartyPages::Mode() == PageMode::Quest && !pages.IsPrologue()) {
    state.eventType = CommonConst::EVENT_SPECIAL_EFFECT_QUEST;
    state.eventQuestMstId = QuestMstId;
  }
  if (PartyPages::Mode() != PageMode::Deck) return;
  const auto event = seq::FirstOrDefault(EventSceneLogic::GetOpenBattleContentEvents());
  if (const auto content = event ? event->GetBattleQuestContent() : nullptr) {
    state.eventType = CommonConst::EVENT_SPECIAL_EFFECT_QUEST;
    state.eventQuestMstId = content->ContentMstId;
  }
}

void PartyController::PlayBgm() const {
  switch (PartyPages::Mode()) {
    case PageMode::Quest:
      return BgmCallLogic::PlayQuestSceneBgm(QuestType);
    case PageMode::Deck:
      return BgmCallLogic::PlayBgmCardMenu();
    case PageMode::Pvp:
    case PageMode::Raid:
    case PageMode::WorldBoss:
    case PageMode::LimtedArena:
      return BgmCallLogic::PlayBgmGuildSelect();
    default:
      Debug::LogErrorFormat("PartyController.PlayBgm() => Not Implemented PartyPageMode: {0}", PartyPages::Mode());
  }
}

void PartyController::SetUpMode() {
  if (PartyPages::Mode() == PageMode::Quest)
    partyView->SetUIQuestInfo(
        QuestStageDetailLogic::GetQuestDetailPopupData(QuestSceneMstId, QuestPartNum, QuestMstId));
  // Only the event battles against other players have limits of their own. The rest keep the limit
  // set in SetUp.
  if (!IsPvpEvent(PartyPages::Mode())) return;
  state.isSetDeck = PartyLogic::GetDeckStatus(Party()->deckDataList.at(pages.getDeckIndex())->deck);
  if (PartyPages::Mode() == PageMode::ChallengeCup) {
    const int limit = PartyChallengeCupLogic::GetLessCost(Party()->challengeCupParameter->challengeCupMstId);
    // A value below 1 means that the cup sets no limit: 80 is used as it is, while 0 falls back to
    // the constant.
    state.maxCost = limit >= 1 ? limit : PartyLogic::CHALLENGE_CUP_MAX_COST;
    return;
  }
  state.maxCost = PartyLogic::LIMITED_ARENA_MAX_COST;
  // Opponent info is set for the offence decks alone.
  if (!Party()->isLimitedArenaOffenceDeck) return;
  // The button index counts from 0 and the lookup from 1, so button 0 asks about battle 1 and
  // button 2 about battle 3.
  partyView->SetLimitedArenaOpponentInfo(PartyLimitedArenaLogic::IsWinByDefault(
      Party()->limitedArenaDeckDataEditList->LimitedArenaBattleDataList, Party()->limitedArenaOffenceBtnIndex + 1));
}

void PartyController::SetHeader() {
  const Ref<HeaderFooterController> header = HeaderFooterController::Instance();
  // The cup has its own title only in its initial party view. Once a battle is being prepared, it
  // shares the title of the other modes.
  const bool isCupEntry = PartyPages::Mode() == PageMode::ChallengeCup && Party()->IsInitChallengeCupPartyView();
  pages.setExplainText();
  header->SetHeaderTextName(Localize(isCupEntry ? "専用パーティ編成" : "パーティ編成"));
  header->SetHelpButtonOpenUrl(PartyPages::Mode() == PageMode::Deck ? CommonConst::WebViewUrls::HelpPartyOrganization()
                                                                    : "");
}

}  // namespace Lumo
