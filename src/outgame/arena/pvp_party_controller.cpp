/*
 * Runs the arena party editor from entry to saving or battle. Initialize starts SetUp, which picks
 * the mode's controller, builds the pages or applies what a sub-screen brought back, and then
 * draws them. The pages and the edited flag are shared with the sub-screens, so nearly every
 * method begins with activeDeckData and ends by redrawing from it. Scrolling to another page goes
 * through CallBackFinishScroll to SettleOnPage, which tells the mode of the new choice. Mode()
 * needs a controller to be set, and isInit holds back actions that would come before the pages are
 * ready.
 */
#include "outgame/arena/pvp_party_controller.h"

#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/entity/arena_entities.h"
#include "data/entity/party/quest_party_singleton.h"
#include "data/player/deck_repositories.h"
#include "outgame/arena/pvp_arena_party_controller.h"
#include "outgame/arena/pvp_challenge_cup_party_controller.h"
#include "outgame/music/music_transition_data.h"
#include "outgame/party/party_screen.h"
#include "outgame/party/party_transition_data.h"
#include "outgame/party/rules/party_logic.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {

using PartyScreen::IsEdited;
using PartyScreen::Pages;
using PartyScreen::Toast;

namespace {

Ref<QuestPartySingleton> Party() { return QuestPartySingleton::Instance(); }

// Page indexes count from 0 and names from 1: index 0 gives "パーティ01" and index 9 "パーティ10".
std::string PartyName(int pageIndex) { return Localize("パーティ") + ToText(pageIndex + 1, "D2"); }

}  // namespace

// The calling scene is destroyed once the new one is added, so whatever must outlive the change
// has to be in `data` or in QuestPartySingleton.
void PvpPartyController::ChangeTo(const std::string& sceneName, const Shared<BaseInitialData>& data) {
  SceneLoader::Instance()->StartAddScene(sceneName, data, SceneLoadType::ADD_AND_OLDSCENE_DESTROY);
}

void PvpPartyController::Initialize(const Shared<BaseInitialData>& data) {
  PartyBaseController::Initialize(data);
  BgmCallLogic::PlayBgmArenaSelect();
  isInit = false;
  PopupManager::Instance()->SetActiveMiniLoading(true);
  // At once, so that a back key before the pages are built already leads to the arena hub.
  const auto arena = data.As<ArenaBaseEntity>();
  if (arena && arena->IsForceTransitionEdit) ChangeBackTransitionFlowPvpSelect(data);
  // SetUp reads InitParamType without a null check, so a missing record is replaced by an empty
  // one.
  StartRoutine(SetUp(data ? data : MakeShared<BaseInitialData>()));
}

Routine PvpPartyController::SetUp(Shared<BaseInitialData> data) {
  co_await NextFrame();
  co_await PartyScreen::AwaitDefaultMemories();
  const PageMode pageMode = Party()->pageMode;
  // The stored page mode gives a first choice, which the named entries below override. It has to
  // be made before ApplyReturn, because activeDeckData asks this controller for the page index and
  // would otherwise take page 0.
  partyController = pageMode == PageMode::LimtedArena ? static_cast<IPvpPartyController*>(&*limitedArenaPartyController)
                    : pageMode == PageMode::Pvp       ? static_cast<IPvpPartyController*>(&*arenaPartyController)
                    : pageMode == PageMode::ChallengeCup
                        ? static_cast<IPvpPartyController*>(&*challengeCupPartyController)
                        : nullptr;
  if (data->InitParamType == "InitPvpParty") {
    // Coming back keeps the pages, and with them edits not yet saved, as every other entry does.
    partyController = &*arenaPartyController;
    if (!PartyScreen::CameBack() || Pages().empty()) co_await partyController->InitSetupDeckData(data);
    if (!PartyScreen::CameBack()) Party()->ResetActiveStartDeck();
  } else if (data->InitParamType == "ChallengeCup") {
    partyController = &*challengeCupPartyController;
    // Unlike the regular arena's entry above, the cup's builds its pages each time, even when the
    // player comes back.
    co_await partyController->InitSetupDeckData(data);
  } else if (!ApplyReturn(data) && (!PartyScreen::CameBack() || Pages().empty())) {
    // Coming back to pages that another screen has dropped builds them again.
    partyController = &*arenaPartyController;
    co_await partyController->InitSetupDeckData(data);
  }
  // A page mode outside the three above leaves the pointer null when the pages are kept. The calls
  // below dereference it through Mode(), so the fallback has to come first.
  if (!partyController) partyController = &*arenaPartyController;
  setHeaderContents();
  setUI();
  partyView->PartyViewContainerInit();
  partyView->CenterDeck(Mode().GetDeckIndex(), false);
  // Set after the deck is centred, so a scroll that ends during setup does not start SettleOnPage.
  isInit = true;
  PopupManager::Instance()->SetActiveMiniLoading(false);
  SceneOpenAnim();
}

// The pages stay as they are when the player comes back without a choice.
bool PvpPartyController::ApplyReturn(const Shared<BaseInitialData>& data) {
  // InitParamType tells whether a sub-screen is returning; the type of the record then tells which
  // choice to apply. False sends SetUp on to build the pages.
  const char* const kinds[] = {PartyReturn::Cards, "PvpPartyExCard", PartyReturn::Music, PartyReturn::Formation};
  if (!seq::Contains(kinds, data->InitParamType)) return false;
  if (PartyScreen::CameBack()) return true;
  if (const auto choices = data.As<QuestPartySelectTwoPainTransitionData>()) {
    IsEdited() = true;
    PartyScreen::ApplyCardChoices(*choices);
  } else if (const auto exCards = data.As<ExCardTransitionData>()) {
    IsEdited() = true;
    activeDeckData()->GenerateExCardDeck(exCards->cardDataId);
  } else if (const auto music = data.As<MusicSelectTransitionData>()) {
    PartyScreen::SetSlotMusic(activeDeckData(), music->currentSlotNo, music->selectedMusicDataId);
  } else if (const auto formation = data.As<FormationTransitionData>()) {
    const auto page = activeDeckData();
    // Compared before the assignment below, which would make both sides equal. If the page has
    // formation 5, returning with 5 leaves the flag alone and returning with 7 sets it; an earlier
    // edit is not cleared either way.
    if (!IsEdited()) IsEdited() = formation->setFormationUserId != page->deck->userFormationDataId;
    page->deck->userFormationDataId = formation->setFormationUserId;
  }
  return true;
}

IPvpPartyController& PvpPartyController::Mode() const { return *partyController; }

// An index past the end falls back to the first page: with three pages, index 3 gives page 0.
// Without pages the result is empty, which callers such as updateButtonBlock test for.
Shared<PartyDataEntity> PvpPartyController::activeDeckData() const {
  const int index = partyController ? Mode().GetDeckIndex() : 0;
  return index < seq::Size(Pages()) ? Pages().at(index) : seq::FirstOrDefault(Pages());
}

int PvpPartyController::GetDeckCost() const { return PartyLogic::GetPartyCost(activeDeckData()); }

// Draws the whole list anew from the shared pages, so call it after changing them, not before.
void PvpPartyController::setUI() {
  const int maxCost = Mode().GetMaxCost();
  PvpPartyListView::ClassPartyListData data{.iBp = 1, .maxCost = maxCost};
  for (const auto& page : Pages()) {
    const auto record = MakeShared<PartyListPrefab::ClassPartyData>();
    // A negative deckIndex marks a page without a party, which gets an empty record for the
    // current mode.
    page->deckIndex < 0 ? record->SetEmptyData(Party()->pageMode) : record->InitClassPartyData(page, maxCost, false, 0);
    data.listParty.push_back(record);
  }
  partyView->MakeList(data, Party()->pageMode);
  // Scrolling stays off while there are unsaved edits, which keeps the edited page in the centre.
  partyView->SetActiveScroll(Party()->activeStartDeck && !IsEdited());
  updateButtonBlock();
}

// Entered just to edit, the screen shows the save button at all times, dimmed unless there are
// edits that can be saved. Entered to fight, it shows either the save or the battle button. For
// example, a stored, valid page that costs 120 against a limit of 100 shows the battle button, but
// dimmed.
void PvpPartyController::updateButtonBlock() {
  const auto page = activeDeckData();
  if (!page) return;
  const auto check = PartyLogic::ValidateSaveDeck(page, true);
  partyView->SetActiveFightInfoButton(true);
  partyView->SetAlphaSaveButton(false);
  const bool isEditOnly = Mode().IsPartyEditFromTop();
  partyView->SetActiveOpponentInfoButton(!isEditOnly);
  if (isEditOnly) {
    partyView->SetActiveSaveButton(true);
    partyView->SetAlphaSaveButton(!(IsEdited() && check.isSave));
    partyView->SetActiceBattleButton(false);
    return;
  }
  const bool showSave = IsEdited() || !check.isSave;
  partyView->SetActiveSaveButton(showSave);
  partyView->SetActiceBattleButton(!showSave);
  if (showSave) return partyView->SetAlphaSaveButton(!check.isSave || !check.isStartBattle);
  partyView->SetAlphaBattleButton(!check.isStartBattle || GetDeckCost() > Mode().GetMaxCost());
}

void PvpPartyController::setHeaderContents() {
  const Ref<HeaderFooterController> header = HeaderFooterController::Instance();
  header->SetHelpButtonOpenUrl(CommonConst::WebViewUrls::HelpArenaBattle());
  const bool isEditOnly = Mode().IsPartyEditFromTop();
  header->SetHeaderTextName(Localize(isEditOnly ? "専用パーティ編成画面" : "出撃準備"));
  // The gauge and the cost name the point that the mode's battles spend: the cup's FP, the regular arena's BP.
  const PageMode mode = Party()->pageMode;
  if (mode == PageMode::Pvp || mode == PageMode::ChallengeCup) {
    const bool isCup = mode == PageMode::ChallengeCup;
    header->SetPointActive(isCup ? HeaderView::PtName::FP : HeaderView::PtName::BP);
    partyView->SetCostPoint(isCup ? "FP" : "BP");
  } else {
    header->SetPointHidden();
    partyView->SetCostPoint("");
  }
  header->SetExplainText(Localize(isEditOnly ? "闘技場用のパーティを編成してください。"
                                             : "パーティが決まったら「挑戦」をタップしてください"));
}

// Remembers the centred page as the player's selection and updates the names at once. Redrawing
// the list is left to SettleOnPage in the next frame.
void PvpPartyController::CallBackFinishScroll() {
  const int index = partyView->GetCenterTaretNo();
  if (index < seq::Size(Pages()))
    PlayerMng::Instance()->PvpPartySelectOptionLsd.Value->SetDeckDataId(Pages().at(index)->deck->deckDataId);
  PlayerMng::Instance()->PvpPartySelectOptionLsd.Save();
  partyView->SetPartyName(PartyName(index));
  if (const auto page = activeDeckData()) partyView->UpdateTextFormationName(PartyLogic::GetFormationName(page->deck));
  partyView->SetActiveScroll(Party()->activeStartDeck && !IsEdited());
  if (isInit) StartRoutine(SettleOnPage());
}

Routine PvpPartyController::SettleOnPage() {
  co_await NextFrame();
  // Read again after the wait, since the centre may have moved since the callback.
  const int index = partyView->GetCenterTaretNo();
  // The mode learns of the choice before setUI, whose buttons depend on the page that the mode's
  // index points to.
  if (index < seq::Size(Pages())) Mode().SaveSelectDeckDataId(Pages().at(index)->deck->deckDataId);
  Party()->ResetActiveStartDeck();
  setUI();
  partyView->EndChangeDeck();
}

void PvpPartyController::UpdateDeckUI(int) {
  Party()->deckDataList = Mode().GetOrCreateDeckDataList();
  setUI();
}

// A page that breaks the rules is answered with the reason even if nothing was changed; a valid
// page without edits gets the notice that it is already saved.
void PvpPartyController::OnClickSetDeck() {
  const auto page = activeDeckData();
  if (const auto check = PartyLogic::ValidateSaveDeck(page, true); !check.isSave) return Toast(check.reason);
  if (!IsEdited()) return Toast(Localize("このパーティは保存済みです。"));
  StartRoutine(Save());
}

Routine PvpPartyController::Save() {
  const auto page = activeDeckData();
  const PartyScreen::DeckRows rows(page, "");
  rows.deck->objectId = 0;
  const auto exDeck = PartyScreen::ExDeckRow(page, "");
  // The ex card row is looked up by the page's deckIndex, so saving again sends the id of the row
  // already stored there; 0 goes out when there is none.
  const auto stored = ExUserDeckDataModelRepository::Instance()->GetDataByDeckType("pvp_2", page->deck->deckIndex);
  exDeck->exDeckDataId = stored ? stored->exDeckDataId : 0;
  co_await Mode().SaveDeck(rows.deck, rows.units, rows.cards, exDeck);
  // Cleared once the mode's save has returned and before OnClickFinishSave, which works out the
  // buttons and the scrolling from this flag.
  IsEdited() = false;
  OnClickFinishSave();
}

// After a save in a screen entered to fight, updateButtonBlock can swap the save button for the
// battle button. An editor opened from the top ends with the completion popup, the other case with
// a toast.
void PvpPartyController::OnClickFinishSave() {
  PartyBaseController::OnClickFinishSave();
  updateButtonBlock();
  partyView->SetActiveScroll(Party()->activeStartDeck && !IsEdited());
  if (Mode().IsPartyEditFromTop()) return OnClickPopupFinishPvpParty();
  Toast(Localize("パーティ{0}を保存しました。", ToText(partyView->GetCenterTaretNo() + 1, "D2")));
}

void PvpPartyController::OnClickPopupFinishPvpParty() {
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, objPopupFinishPvpParty, Localize("専用パーティ編成完了"));
}

// Checks in order that the page is ready, valid and within the cost. A cost equal to the limit
// passes: 100 of 100 goes on, 101 is refused. A party without ex cards is not refused but gets a
// confirmation popup first. Unsaved edits are not tested here; updateButtonBlock hides the battle
// button while there are some.
void PvpPartyController::ConfirmBattle() {
  const auto page = activeDeckData();
  if (!isInit || !page) return;
  if (const auto check = PartyLogic::ValidateSaveDeck(page, true); !check.isSave) return Toast(check.reason);
  if (GetDeckCost() > Mode().GetMaxCost()) return Toast(Localize(PartyScreen::kCostOverMessage));
  if (!page->exCardEntityList.empty()) return OnClickGoBattle();
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, objPopupConfirmExCard, "");
}

void PvpPartyController::OnClickGoBattle() {
  PartyBaseController::OnClickGoBattle();
  PlayLeaderSortieVoice();
  Mode().StartBattle();
}

void PvpPartyController::OnClickNext() {
  // The scene name is read before the closing animation starts, so the callback needs nothing from
  // this controller when it runs.
  SceneCloseAnim(Unowned([scene = Mode().GetTopSceneName()] { ChangeTo(scene, MakeShared<BaseInitialData>()); }));
}

// The way back from the editor leads to the arena hub, then the guild hub, then home.
void PvpPartyController::ChangeBackTransitionFlowPvpSelect(const Shared<BaseInitialData>& entry) {
  const Ref<SceneLoader> loader = SceneLoader::Instance();
  // The history is emptied first, so that the scenes the player came through do not mix with the
  // fixed way back, which is then added from the outermost scene inward.
  loader->ClearStackScene();
  loader->AddBackScene(SceneName::Home, SceneName::GuildTop, MakeShared<BaseInitialData>());
  loader->AddBackScene(SceneName::GuildTop, SceneName::PvpSelect, MakeShared<BaseInitialData>());
  loader->AddBackScene(SceneName::PvpSelect, SceneName::PvpParty, entry);
}

}  // namespace Lumo
