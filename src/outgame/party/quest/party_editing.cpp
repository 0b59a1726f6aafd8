// Editing the page in the centre of the party screen, and saving it for each mode.
#include "outgame/party/quest/party_editing.h"
#include "api/endpoints/challenge_cup_api.h"
#include "api/endpoints/deck_api.h"
#include "api/endpoints/limited_arena_api.h"
#include "api/records/challenge_cup_records.h"
#include "api/records/limited_arena_records.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/entity/arena_entities.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/party/quest_party_singleton.h"
#include "data/player/arena_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/records/deck_records.h"
#include "data/player/records/limited_arena_records.h"
#include "outgame/arena/limited_arena_transition_data.h"
#include "outgame/party/page/card_block_data.h"
#include "outgame/party/party_screen.h"
#include "outgame/party/party_transition_data.h"
#include "outgame/party/popups/party_popup_data.h"
#include "outgame/party/quest/party_list_view.h"
#include "outgame/party/quest/party_pages.h"
#include "outgame/party/quest_sortie.h"
#include "outgame/party/rules/auto_party_organization.h"
#include "outgame/party/rules/party_limited_arena_logic.h"
#include "outgame/party/rules/party_logic.h"
#include "outgame/party/rules/quest_conditions_logic.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/tutorial/tutorial_manager.h"
#include "screen/popup/popup_inner.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/party_unit_select_init_data.h"

namespace Lumo {

using PartyScreen::IsEdited;
using PartyScreen::Toast;

namespace {

// Shared by the card and the music taps. The reset and the suggested party hand IsEditable a
// wording of their own.
constexpr char kFixedPartyRefusal[] = "固定パーティのため設定することはできません。";

// Fetched anew at each use, so a callback that runs after a save reads the singleton as it is
// then, not as it was when the request went out.
Ref<QuestPartySingleton> Party() { return QuestPartySingleton::Instance(); }

// Swaps a saved party into the cached list, found by its deckDataId. With entries 11, 12 and 13
// and a saved 12, only the second is replaced. When no id matches, the list stays as it was, as
// nothing is appended.
template <class Content>
void ReplaceDeck(SharedList<Content>& contents, const Shared<Content>& saved) {
  // The element is taken by reference because the assignment must replace the pointer inside the
  // list. A copy would leave the old record there.
  for (Shared<Content>& content : contents) {
    if (content->DeckData->deckDataId == saved->DeckData->deckDataId) content = saved;
  }
}

}  // namespace

// tapBlockMode marks a fixed party. The toast is raised here, so a caller only has to return on
// false. It passes the raw text, because Localize is applied here.
bool PartyEditing::IsEditable(const char* refusal) const {
  if (state.tapBlockMode) Toast(Localize(refusal));
  return !state.tapBlockMode;
}

// One path serves the gear card and both support cards, which differ only in the place they pass.
// The record carries all that the selection screen gets from here, including the scene to come
// back to.
void PartyEditing::OpenCardSelection(const PartyCardData& place) {
  if (!IsEditable(kFixedPartyRefusal)) return;
  const bool isCharacter = place.iCardIndex == CommonConst::CARDINDEX_GEAR;
  const auto data = MakeShared<PartyUnitSelectInitData>();
  data->CurrentSelectedDeck = partyView->GetCenterTaretNo();
  data->partyData = pages.CenterDeck();
  data->entity = pages.CenterDeck()->GetCardPartyEntity(place.iSlotIndex, place.iCardIndex);
  data->returnSceneName = SceneName::QuestParty;
  data->eventType = state.eventType;
  data->eventMstId = state.eventQuestMstId;
  data->useRule = PartyPages::IsPvpEvent(PartyPages::Mode());
  // The fixed cost limit belongs to the arena events. In a quest, fixMaxCost keeps its default.
  if (data->useRule) data->fixMaxCost = PartyLogic::PVP_MAX_COST;
  // Each arena's parameter is read only in its own mode, so a quest touches neither of them.
  if (PartyPages::Mode() == PageMode::ChallengeCup)
    data->challengeCupMstId = Party()->challengeCupParameter->challengeCupMstId;
  if (PartyPages::Mode() == PageMode::LimtedArena)
    data->limitedrenaMstId = Party()->limitedArenaParameter->limitedArenaMstId;
  data->exCardList = pages.CenterDeck()->GetExCardCardDataIdList();
  // The quest's conditions go along only for the gear place, which is the one that holds the
  // character. A support card is chosen without them.
  if (isCharacter) data->questConditionsLogic = state.questConditionsLogic;
  PartyScreen::OpenCardSelection(screen, data);
}

void PartyEditing::OnClickMusic(Block block) {
  if (!IsEditable(kFixedPartyRefusal)) return;
  // Every mode but the cup and the limited arena falls through to the quest's kind.
  const char* kind = PartyPages::Mode() == PageMode::ChallengeCup  ? "ChallengeCupPartyMusicBox"
                     : PartyPages::Mode() == PageMode::LimtedArena ? "LimitedArenaPartyMusicBox"
                                                                   : "QuestPartyMusicBox";
  PartyScreen::OpenMusicBox(screen, block, {kind, SceneName::QuestParty, partyView->GetCenterTaretNo()});
}

void PartyEditing::OnClickExCard() {
  const auto data = MakeShared<ExCardSelectInitData>();
  data->partyData = pages.CenterDeck();
  data->returnSceneName = SceneName::QuestParty;
  QuestScreen::Leave(screen, SceneName::ExCardSelect, data);
}

void PartyEditing::OnClickFormationPage() {
  using Parent = FormationTransitionData::ParentTransition;
  const auto data = MakeShared<FormationTransitionData>();
  // The lookup can give null, and both ids then keep their defaults. ResetDeck, for one, puts 0
  // into the arena deck's userFormationDataId.
  if (const auto owned = UserFormationDataModelRepository::Instance()->GetByFormationDataId(
          pages.CenterDeck()->deck->userFormationDataId)) {
    data->setFormationMstId = owned->formationMstId;
    data->setFormationUserId = owned->userFormationDataId;
  }
  // Outside the arena events the parent stays at its default. Within them, whatever is not the cup
  // counts as the limited arena.
  if (PartyPages::IsPvpEvent(PartyPages::Mode()))
    data->parentTransition = PartyPages::Mode() == PageMode::ChallengeCup ? Parent::CharrangeCup : Parent::LimitedArena;
  data->InitParamType = PartyReturn::Formation;
  data->returnSceneName = SceneName::QuestParty;
  QuestScreen::Leave(screen, SceneName::Formation, data);
}

void PartyEditing::OnLongTapCard(const PartyCardData& place, bool isFriend) {
  if (TutorialManager::isTutorial()) return;
  const CardDetailRoute own =
      PartyPages::Mode() == PageMode::LimtedArena ? CardDetailRoute::RouteA : CardDetailRoute::RouteG;
  // A friend's card and a fixed party's card take RouteD in every mode, so a fixed party in the
  // limited arena gives RouteD and not RouteA.
  PartyScreen::ShowCardDetail(pages.CenterDeck(), place,
                              isFriend || state.tapBlockMode ? CardDetailRoute::RouteD : own);
}

void PartyEditing::OnClickReSetDeck() {
  // Asked before the confirmation opens, so a fixed party never reaches the question. ResetDeck
  // itself checks nothing and relies on this.
  if (!IsEditable("固定パーティのためリセットすることはできません。")) return;
  PartyScreen::AskToReset(screen.Guard([this] { ResetDeck(); }));
}

void PartyEditing::ResetDeck() {
  // Emptying an arena party that was never saved leaves nothing to save.
  IsEdited() = true;
  if (PartyPages::Mode() == PageMode::ChallengeCup) {
    const int cup = Party()->challengeCupParameter->challengeCupMstId;
    // The emptied cup party counts as edited if a party is stored for this cup or the initial view
    // is over. With nothing stored in the initial view both sides are false, and checkValidation
    // then refuses the save.
    IsEdited() = !ChallengeCupDeckCardDataRepository::Instance()->GetDeckDataInEvent(cup).empty() ||
                 !Party()->IsInitChallengeCupPartyView();
  } else if (PartyPages::Mode() == PageMode::LimtedArena) {
    // The repository can give null, hence the test before empty(). Null and an empty list both
    // count as nothing stored.
    const auto stored = LimitedArenaDeckCardDataModelRepository::Instance()->GetInSession();
    IsEdited() = (stored && !stored->empty()) || !Party()->IsInitLimitedArenaPartyView();
  }
  PartyLogic::EmptyOwnSlots(partyView->GetCenterTaretNo());
  // An arena party also gives up its formation and its extra cards. Other modes skip this step.
  if (PartyPages::IsPvpEvent(PartyPages::Mode())) {
    pages.CenterDeck()->deck->userFormationDataId = 0;
    pages.CenterDeck()->ResetExCard();
  }
  ShowEdits();
}

void PartyEditing::OnClickAutoPartyOrganization() {
  if (!IsEditable("固定パーティのためおすすめ編成することはできません。")) return;
  PartyScreen::Ask(
      "パーティのおすすめ編成を行いますか？\n\n<color=#be9b0a>"
      "※パラメータやコストによっては全ての\nスロットに編成されない場合や挑戦条件を満たせない\n場合があります。</color>",
      "おすすめ編成", screen.Guard([this] { OrganizeParty(); }));
}

// The slots are emptied first, so that the suggestion does not mix with cards left from before.
// The bonuses are applied once the cards are in place and before ShowEdits presents the page. The
// event is raised last, when its listeners find the finished page.
void PartyEditing::OrganizeParty() {
  AutoPartyOrganizationQuest builder(state.maxCost, sortie.Enemies(sortie.QuestPartNum), state.questConditionsLogic);
  PartyLogic::EmptyOwnSlots(partyView->GetCenterTaretNo());
  PartyScreen::FillPage(partyView->GetCenterTaretNo(), builder);
  if (PartyPages::Mode() == PageMode::ChallengeCup) pages.CenterDeck()->ResetExCard();
  pages.ApplyModeBonuses(pages.CenterDeck());
  ShowEdits();
  OnSetAutoParty();
}

// The common last step of a reset, a suggestion and a save. The formation's name is set again
// because a reset in the arena events clears the formation.
void PartyEditing::ShowEdits() {
  pages.setUI();
  pages.setExplainText();
  pages.GetEventEffectNum();
  partyView->SetFormationName(PartyLogic::GetFormationName(pages.CenterDeck()->deck));
}

// Stops at the first reason against saving, in this order: the arena's verdict, a party without
// changes, then the slots.
bool PartyEditing::checkValidation() const {
  const auto refuse = [](const std::string& reason) {
    Toast(reason);
    return false;
  };
  // The verdict is worked out in every mode but counts only in the arena events. A quest party
  // that fails it still goes on to the checks below.
  if (const auto check = PartyLogic::ValidateSaveDeck(pages.CenterDeck(), true);
      PartyPages::IsPvpEvent(PartyPages::Mode()) && !check.isSave)
    return refuse(check.reason);
  if (!IsEdited()) return refuse(Localize("このパーティは保存済みです。"));
  // A slot with its gear card passes at once. Without one it must hold no other card and must not
  // be the leader's. So an empty slot behind the leader is accepted, an empty leader slot is
  // refused, and a support card on its own is refused in whichever slot it sits.
  for (const auto& slot : seq::Take(pages.CenterDeck()->slotDataList, CommonConst::SET_SLOT_NUM)) {
    if (slot->gearCardEntity->IsSetCard()) continue;
    if (!slot->GetCardEntities().empty())
      return refuse(Localize("魔道具をセットした枠のキャラクターを選択してください。"));
    if (slot->slotIndex == CommonConst::DECKINDEX_LEADER)
      return refuse(Localize("リーダーにするキャラクターを選択してください。"));
  }
  return true;
}

void PartyEditing::OnClickSetDeck() {
  if (!checkValidation()) return;
  // Set only after the validation, so a refusal cannot leave the screen busy. OnSaved lifts it
  // again when a save succeeds.
  PartyScreen::SetBusy(true);
  if (PartyPages::Mode() == PageMode::ChallengeCup) return saveChallengeCupDeck();
  PartyPages::Mode() == PageMode::LimtedArena ? saveLimitedArenaDeck() : saveDeck();
}

Shared<ExUserDeckDataRecord> PartyEditing::CreateExDeck(const std::string& exDeckType) const {
  return PartyScreen::ExDeckRow(pages.CenterDeck(), exDeckType);
}

void PartyEditing::saveDeck() {
  const PartyScreen::DeckRows rows(pages.CenterDeck(), PartyLogic::DeckDataTypeNormal);
  // Only a normal party has these three fields zeroed. The two arena saves send the row as
  // DeckRows built it, and add a row for the extra cards.
  rows.deck->deckIndex = rows.deck->userFormationDataId = rows.deck->objectId = 0;
  const auto onSaved = screen.Guard([this] {
    OnSaved();
    ShowSavedAlert();
  });
  DeckApi::SetDeckDataList(onSaved, [] { PartyScreen::SetBusy(false); }, rows.deck, rows.units, rows.cards);
}

void PartyEditing::saveChallengeCupDeck() {
  const PartyScreen::DeckRows rows(pages.CenterDeck(), PartyLogic::DeckDataTypeChallengeCup);
  const auto onSaved = screen.Guard([this](const Shared<ChallengeCupDeckDataEditRes>& res) {
    // The cached list and isSetDeck take the server's answer before OnSaved runs, so that the
    // regenerated pages and the redraw already find the saved party.
    ReplaceDeck(Party()->challengeCupDeckDataEditList->contentList, res);
    state.isSetDeck = PartyLogic::GetDeckStatus(res->DeckData);
    OnSaved();
    // In the initial view a saved party completes the preparation and gets the popup. Any later
    // save gets only the toast.
    Party()->IsInitChallengeCupPartyView() ? partyView->ShowPopupFinishChallengeParty() : ShowSavedAlert();
  });
  ChallengeCupApi::SetDeckData(
      onSaved, [] { PartyScreen::SetBusy(false); }, Party()->challengeCupParameter->challengeCupMstId, rows.deck,
      rows.units, rows.cards, CreateExDeck(PartyLogic::DeckDataTypeChallengeCup));
}

void PartyEditing::saveLimitedArenaDeck() {
  const bool isDefence = Party()->isLimitedArenaDefenceDeck;
  // Read before the request, because the callback needs to know whether the defence party was
  // still open before this very save. For an offence party it is false.
  const bool wasDefenceOpen = isDefence && !LimitedArenaDeckCardDataModelRepository::Instance()->IsFixDefenceDeck();
  const PartyScreen::DeckRows rows(pages.CenterDeck(), isDefence ? PartyLogic::LimitedArenaDeckTypeDefence
                                                                 : PartyLogic::LimitedArenaDeckTypeOffence);
  const auto onSaved = screen.Guard([this, wasDefenceOpen](const Shared<LimitedArenaEditDeckRes>& res) {
    // The cup's answer can go into its list as it is. Here the entry is first put together from
    // the four parts of the answer.
    ReplaceDeck(
        Party()->limitedArenaDeckDataEditList->contentList,
        MakeShared<PlayerContent>(res->DeckData, res->DeckUnitDataList, res->DeckCardDataList, res->ExDeckData));
    state.isSetDeck = PartyLogic::GetDeckStatus(res->DeckData);
    OnSaved();
    // An offence party, or a defence party that was already fixed, ends with the toast. Only an
    // open defence party that the server reports as edited goes on to the popup, whose OK leaves
    // for the arena.
    if (!wasDefenceOpen || !res->isDefenceDeckEdited) return ShowSavedAlert();
    PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal,
                                          Localize("防衛パーティを保存しました。\n「OK」をタップしてください。"),
                                          "確認", screen.Guard([this] { LeaveForLimitedArena(); }));
  });
  LimitedArenaApi::SetDeckData(onSaved, screen.ErrorPopup(), Party()->limitedArenaParameter->limitedArenaMstId,
                               rows.deck, rows.units, rows.cards,
                               CreateExDeck(isDefence ? PartyLogic::DeckDataTypeLimitedArenaDefence
                                                      : PartyLogic::DeckDataTypeLimitedArenaOffence));
}

// The shared end of all three saves. The edited flag falls before ShowEdits because PartyListView
// chooses its buttons by it, and the pages are regenerated before it because it reads the centre
// deck.
void PartyEditing::OnSaved() {
  PartyScreen::SetBusy(false);
  IsEdited() = false;
  pages.RegenerateArenaPages();
  ShowEdits();
}

void PartyEditing::ShowSavedAlert() const { Toast(partyView->GetPartyName() + Localize("を保存しました。")); }

void PartyEditing::LeaveForLimitedArena() {
  const auto data = MakeShared<LimitedArenaTransitionData>();
  data->InitParamType = "LimitedArena";
  data->limitdArenaMstId = Party()->limitedArenaParameter->limitedArenaMstId;
  QuestScreen::Leave(screen, SceneName::PvpEventTop, data);
}

// Needs no instance, as its data come from the singleton, so the list view can build the rules
// each time its popup opens. Both steps fill the same record.
LimitedArenaRuleData PartyEditing::CreateLimitedArenaRule() {
  LimitedArenaRuleData rules;
  PartyLimitedArenaLogic::SetRuleViewClassData(rules);
  PartyLimitedArenaLogic::SetPointCondition(Party()->limitedArenaTopRes, rules);
  return rules;
}

}  // namespace Lumo
