/*
 * Holds the flow shared by special quest parties: set-up, drawing, editing, saving and the start
 * of a battle. Initialize starts a routine that either lets the derived screen load its pages or
 * applies a card or music choice to those already there, then draws them. The pages, the edited
 * flag and the choice of front members live outside the controller, so they outlast a visit to
 * another screen. Most changes end in setUI, which rebuilds the list and lets the derived class
 * set the buttons. isInit holds back tab and scroll reactions until set-up is over.
 */
#include "outgame/party/special/special_quest_party.h"

#include "api/endpoints/deck_api.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/localize/localize_manager.h"
#include "outgame/music/music_transition_data.h"
#include "outgame/party/page/party_deck_animation.h"
#include "outgame/party/party_screen.h"
#include "outgame/party/party_transition_data.h"
#include "outgame/party/popups/party_popup_data.h"
#include "outgame/party/rules/auto_party_organization.h"
#include "outgame/party/rules/party_logic.h"
#include "outgame/quest/auto_lap/auto_lap_logic.h"
#include "outgame/quest/parts/quest_detail_popup_view.h"
#include "screen/popup/popup_manager.h"
#include "screen/transition/party_unit_select_init_data.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {

using PartyScreen::IsEdited;
using PartyScreen::Toast;

// ShowPages comes first because the loop works on the pages it lists. Scrolling is locked while
// there are edits, which keeps the player on the page they belong to.
void SpecialQuestPartyListView::MakeList(const ClassPartyListData& data) {
  ShowPages(data.listParty, QuestPartySingleton::Instance()->pageMode, data.recommendStrength);
  for (const auto& page : listParty) page->SetActiveCost(data.isShowCost);
  textAp->SetText(ToText(data.iAp));
  SetActiveScroll(!IsEdited());
}

void SpecialQuestPartyListView::SetButtons(Look save, Look battle) {
  for (const auto& [button, look] : {std::pair{objSetDeckButton, save}, std::pair{objGoBattleButton, battle}}) {
    // Only a hidden button is deactivated. A dimmed one stays on screen, and the look is set on
    // each call, so an earlier dimming does not linger.
    button->SetActive(look != Look::Hidden);
    PartyScreen::SetDimmed(button, look == Look::Dimmed);
  }
}

void SpecialQuestPartyListView::SetActiveQuestButtons(bool isActive) const {
  // Without a quest there is nothing to inspect, to organise against or to spend stamina on, so
  // all three go together.
  ShowOnEveryPage(&PartyListPrefab::BtnQuestInfo, isActive);
  ShowOnEveryPage(&PartyListPrefab::BtnAutoParty, isActive);
  objStamina->SetActive(isActive);
}

void SpecialQuestPartyListView::ShowFrontMembers(bool isStartDeck) {
  (isStartDeck ? toggleStartDeck : toggleSubDeck)->SetOn(true);
  // The mask is the reverse of the tab: sub members in front mean a masked base party. All pages
  // change, not just the centred one.
  for (const auto& page : listParty) page->ChangeBasePartyMask(!isStartDeck);
}

void SpecialQuestPartyListView::OnClickAutoPartyOrganization() { controller->OnClickAutoPartyOrganization(); }

void SpecialQuestPartyController::Initialize(const Shared<BaseInitialData>& data) {
  // Stays false until SetUp has drawn the screen. A second call therefore shuts out tab changes
  // again while it loads.
  isInit = false;
  PopupManager::Instance()->SetActiveMiniLoading(true);
  // SetUp reads fields of the data, so an entry without any gets an empty object in place of null.
  StartRoutine(SetUp(data ? data : MakeShared<BaseInitialData>()));
}

Routine SpecialQuestPartyController::SetUp(Shared<BaseInitialData> data) {
  co_await NextFrame();
  co_await PartyScreen::AwaitDefaultMemories();
  const Ref<QuestPartySingleton> party = QuestPartySingleton::Instance();
  party->pageMode = mode.pageMode;
  // The type of the data tells where the player comes from. Neither of these two means a plain
  // entry, which loads the pages through Enter.
  const auto choices = data.As<QuestPartySelectTwoPainTransitionData>();
  const auto music = data.As<MusicSelectTransitionData>();
  if (!choices && !music) {
    // "CardParty" marks an entry without a quest, and the null parameter is what later code tests
    // for that.
    party->parameter = data->InitParamType == "CardParty" ? nullptr : data.As<QuestPartyTransitionData>();
    TakeQuest(party->parameter);
    co_await Enter(data);
  } else {
    // After a card or music choice the quest comes from the parameter kept in the singleton, and
    // Enter is skipped so that the edited pages stay.
    TakeQuest(party->parameter);
    // When the player merely came back, the choice is not applied and the pages remain as they
    // were.
    if (choices && !PartyScreen::CameBack()) PartyScreen::ApplyCardChoices(*choices);
    if (music && !PartyScreen::CameBack())
      PartyScreen::SetSlotMusic(PartyScreen::Pages().at(music->CurrentSelectedDeck), music->currentSlotNo,
                                music->selectedMusicDataId);
  }
  SetQuestInfoData();
  ShowScreen();
  // Set only after ShowScreen, whose centring of a page would otherwise count as a scroll by the
  // player.
  isInit = true;
  PopupManager::Instance()->SetActiveMiniLoading(false);
  SceneOpenAnim();
}

void SpecialQuestPartyController::SetQuestInfoData() {
  // Both the stage and the part must be known to look up the details. With either at 0 the view
  // keeps what it has.
  if (QuestSceneMstId == 0 || QuestPartNum == 0) return;
  QuestDetailPopupView::ClassData info =
      QuestStageDetailLogic::GetQuestDetailPopupData(QuestSceneMstId, QuestPartNum, QuestMstId);
  for (auto& drop : info.listItemData) drop.isBonus = false;
  partyView->SetUIQuestInfo(info);
}

// Depends on the centred page number being within the shared pages, since at() throws beyond them.
// The pages must be loaded before this is called.
Shared<PartyDataEntity> SpecialQuestPartyController::activeDeckData() const {
  return PartyScreen::Pages().at(partyView->GetCenterTaretNo());
}

void SpecialQuestPartyController::setUI() {
  // Without a cost limit the maximum is passed as 0 and the cost display is switched off below, so
  // the 0 is not shown as a limit.
  const int maxCost = mode.isNoLimitCost ? 0 : PartyLogic::GetPlayerMaxCost();
  const auto record = [this, maxCost](const auto& page) {
    return PartyListPrefab::ClassPartyData::Of(page, maxCost, mode.splitSlotNum == 0, mode.splitSlotNum);
  };
  partyView->MakeList(
      {seq::Select(PartyScreen::Pages(), record), StaminaCost(), RecommendStrength(), !mode.isNoLimitCost});
  partyView->SetActiveQuestButtons(QuestSceneMstId != 0);
  // Comes last, once the list is built, because the derived classes look at the centred page.
  // Callers of setUI get fresh buttons without asking.
  updateButtonBlock();
}

// The number passed in is ignored and the centred page is reset. The flag is raised first so that
// setUI already locks scrolling and offers to save.
void SpecialQuestPartyController::ResetDeck(int /*centerNo*/) {
  IsEdited() = true;
  PartyBaseController::ResetDeck(partyView->GetCenterTaretNo());
  activeDeckData()->ResetExCard();
  setUI();
}

void SpecialQuestPartyController::OnClickAutoPartyOrganization() {
  PartyScreen::Ask(
      "パーティの簡易自動編成を行いますか？\n\n<color=#be9b0a>"
      "※パラメータやコストによっては全ての\nスロットに編成されない場合や出撃条件を満たせない\n場合があります。</color>",
      "簡易自動編成", Guard([this] {
        // The builder is made only after the player agrees, so it uses the cost limit and enemies
        // of that moment. EnemyPartNum lets each screen choose the part it is built against.
        AutoPartyOrganizationQuest builder(PartyLogic::GetPlayerMaxCost(), Enemies(EnemyPartNum()), nullptr);
        AutoPartyOrganizationBase(partyView->GetCenterTaretNo(), builder);
        setUI();
      }));
}

void SpecialQuestPartyController::OpenCardSelection(const PartyCardData& place) {
  const auto data = MakeShared<PartyUnitSelectInitData>();
  // The name is put together from the scene, as in "HexaQuestPartyUnitSelect", so each special
  // screen has its own.
  data->InitParamType = std::string(mode.sceneName) + "UnitSelect";
  // The page number travels with the request, as the choice must land on the page it was opened
  // from.
  data->CurrentSelectedDeck = partyView->GetCenterTaretNo();
  data->partyData = activeDeckData();
  data->entity = activeDeckData()->GetCardPartyEntity(place.iSlotIndex, place.iCardIndex);
  data->returnSceneName = mode.sceneName;
  data->isNoLimitCost = mode.isNoLimitCost;
  PartyScreen::OpenCardSelection(*this, data);
}

void SpecialQuestPartyController::OnClickMusic(Block block) {
  PartyScreen::OpenMusicBox(
      *this, block,
      {std::string(mode.sceneName) + "MusicBox", mode.sceneName, partyView->GetCenterTaretNo(), mode.splitSlotNum > 0});
}

void SpecialQuestPartyController::OnClickSetDeck() {
  // An invalid party is reported before an unchanged one, so a deck that breaks the rules is never
  // called saved.
  if (const auto check = PartyLogic::ValidateSaveDeck(activeDeckData(), false); !check.isSave)
    return Toast(check.reason);
  if (!IsEdited()) return Toast(Localize("このパーティは保存済みです。"));
  // The rows are taken from the page before the request goes out, and the same rows are sent.
  const PartyScreen::DeckRows rows(activeDeckData(), mode.deckType);
  PartyScreen::SetBusy(true);
  // The edited flag falls only on success, so a refused save keeps the changes and can be tried
  // again. It falls before OnClickFinishSave, whose button update reads it.
  const auto onSaved = Guard([this] {
    IsEdited() = false;
    PartyScreen::SetBusy(false);
    OnClickFinishSave();
  });
  // A refusal also has to end the busy state, or the screen would stay blocked.
  SendDeck(rows, onSaved, Unowned([] { PartyScreen::SetBusy(false); }));
}

void SpecialQuestPartyController::SendDeck(const PartyScreen::DeckRows& rows, Callback<> onSaved,
                                           Callback<> onRefused) {
  // The callers need to know only whether the save went through, so the response and the errors
  // are dropped here.
  DeckApi::SetDeckDataList(Unowned([onSaved](const Shared<DeckDataSetRes>&) { onSaved(); }),
                           Unowned([onRefused](const Errors&) { onRefused(); }), rows.deck, rows.units, rows.cards);
}

void SpecialQuestPartyController::SwitchMembers(bool isStartDeck) {
  bool& activeStartDeck = QuestPartySingleton::Instance()->activeStartDeck;
  // Taps during set-up and taps on the tab already in front do nothing, so no animation starts
  // without a change.
  if (!isInit || activeStartDeck == isStartDeck) return;
  activeStartDeck = isStartDeck;
  const auto animation = partyView->CenterPage()->GetComponent<PartyDeckAnimation>();
  // Reads the shared flag when it runs and not when it is created, so the tabs follow the latest
  // choice even if it changed during the animation.
  const auto bringForward =
      Guard([this] { partyView->ShowFrontMembers(QuestPartySingleton::Instance()->activeStartDeck); });
  // A page change puts the start members in front without the page's animation knowing.
  animation->CheckPrevPartyDeckTab(PartyDeckAnimation::PartyDeckTab::None);
  isStartDeck ? animation->onAppearStartDeckForSub(bringForward) : animation->onAppearSubDeck(bringForward);
}

void SpecialQuestPartyController::OnClickFinishSave() {
  updateButtonBlock();
  // MakeList locked scrolling for the edits, and saving does not go through setUI, so it is
  // released here.
  partyView->SetActiveScroll(true);
  Toast(Localize("専用パーティを保存しました。"));
}

void SpecialQuestPartyController::ShowFightInfo() {
  const WarInfoData info = PartyLogic::GetFightInfoData(activeDeckData());
  partyView->FightInfo().SetUI(info);
  // The second half is filled only for split parties, from the same figures and with the split as
  // the boundary.
  if (mode.splitSlotNum > 0) partyView->FightInfo().SetUISubDeck(info, mode.splitSlotNum);
  partyView->FightInfo().ResetScrollPosition();
  partyView->OpenFightInfo();
}

void SpecialQuestPartyController::goBattle(const std::string& battleScene, int requestedQuestType,
                                           Callback<> onStarted) {
  AutoLapLogic::SettingGoBattleAutoLapOff();
  // Cleared so that a later return to the party screen loads the stored pages and does not take
  // these for unsaved work.
  IsEdited() = false;
  PartyScreen::SetBusy(true);
  // The deck goes by id, so the battle works from the stored deck. The callback is moved into the
  // request and is not usable here afterwards.
  StartRoutine(CheckForBattleParameter(
      this, {battleScene, activeDeckData()->deck->deckDataId, requestedQuestType, std::move(onStarted), nullptr}));
}

}  // namespace Lumo
