/*
 * Runs the party screen of one raid, from the entry data to the loading of the battle scene. Enter
 * keeps the entry in QuestPartySingleton, has the server create the raid's deck if none is stored,
 * and builds the single page that ShowScreen then displays. The entry's UseStamina decides the
 * mode: nonzero prepares a battle, zero leaves only editing. updateButtonBlock turns that mode,
 * unsaved edits and the party checks into the buttons' looks. A confirmed battle goes through
 * OnClickGoBattle to the server, and the answer leads either to EnterRaidBattle or to
 * OnStartRefused.
 */
#include "outgame/raid/raid_party_controller.h"

#include "api/answer.h"
#include "api/endpoints/raid_api.h"
#include "api/retry_manager.h"
#include "base/seq.h"
#include "battle/data/battle_parameters.h"
#include "battle/mode/raid_battle_manager.h"
#include "core/constants/common_const.h"
#include "core/constants/ui_messages.h"
#include "core/localize/localize_manager.h"
#include "data/entity/party/quest_party_singleton.h"
#include "data/master/raid_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/user_repositories.h"
#include "data/save/temp_data_manager.h"
#include "engine/scene/scenes.h"
#include "outgame/party/page/party_list_prefab.h"
#include "outgame/party/party_screen.h"
#include "outgame/party/rules/auto_party_organization.h"
#include "outgame/party/rules/party_logic.h"
#include "outgame/tutorial/tutorial_view_manager.h"
#include "platform/native/adjust_tracking_logic.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/effect/enemy_attribute_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {

using PartyScreen::IsEdited;
using PartyScreen::Toast;

namespace {

constexpr int kAutoPartyCostCap = 999;
constexpr float kBgmFadeSeconds = 1.0f;
constexpr char kRaidBattleScene[] = "RaidBattle";

}  // namespace

// The stamina object follows the mode, while the automatic party button is switched on in both
// modes.
void RaidPartyListView::ShowRaidButtons(bool isChallenge) const {
  objStamina->SetActive(isChallenge);
  ShowOnEveryPage(&PartyListPrefab::BtnAutoParty, true);
}

RaidPartyController::RaidPartyController()
    : SpecialQuestPartyController({.pageMode = PageMode::Raid,
                                   .sceneName = SceneName::RaidParty,
                                   .deckType = PartyLogic::DeckDataTypeRaid,
                                   .splitSlotNum = CommonConst::SET_SLOT_NUM,
                                   .isNoLimitCost = true}) {}

// The entry lives in the singleton, not in this controller, so a return to the screen without new
// entry data still finds it. It can be null: StaminaCost, RecommendStrength and ShowScreen check
// for that, whereas StoredDeck, SendDeck and OnClickGoBattle need an entry.
Shared<RaidPartyTransitionData> RaidPartyController::Param() { return QuestPartySingleton::Instance()->raidParameter; }

// Decks are keyed by raid, not by stage, so two stages of one raid share a party. The result is
// null while the player has no deck for this raid. SendDeck writes the same two keys that are
// searched here.
Shared<DeckDataRecord> RaidPartyController::StoredDeck() const {
  return seq::FirstOrDefault(
      DeckDataModelRepository::Instance()->GetListByTypeAndObjectId(PartyLogic::DeckDataTypeRaid, Param()->RaidMstId));
}

// A refused party leaves nothing to edit: the player goes back to the raid top.
void RaidPartyController::FailInitialize(const Errors& errors) {
  PartyScreen::SetBusy(false);
  // Enter passes an empty list when it has no entry at all, so the first error must not be read
  // unchecked.
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, errors.empty() ? "" : errors.front()->reason,
                                        Localize("エラー"), [] {
                                          SceneLoader::Instance()->StartChangeSceneRemovePageBackHistory(
                                              SceneName::RaidTop, MakeShared<BaseInitialData>());
                                        });
}

Routine RaidPartyController::Enter(Shared<BaseInitialData> data) {
  const Ref<QuestPartySingleton> party = QuestPartySingleton::Instance();
  // Data of another type, or none, leaves the earlier entry in place.
  if (const auto entry = data.As<RaidPartyTransitionData>()) party->raidParameter = entry;
  if (!party->raidParameter) {
    FailInitialize({});
    co_return;
  }
  // Unsaved edits exist only in the working pages, so a return with edits must not reset or
  // rebuild them.
  if (PartyScreen::CameBack() && IsEdited()) co_return;
  // A fresh entry drops the working pages first; otherwise the emptiness test below would keep the
  // party of an earlier visit.
  if (!PartyScreen::CameBack()) {
    party->ResetDeckDataList();
    party->ResetActiveStartDeck();
  }
  if (!StoredDeck()) {
    const auto answer =
        co_await Answer(RaidApi::InitializeRaidDeck, &RaidPartyController::FailInitialize, Param()->RaidMstId);
    // FailInitialize has taken the refusal, and the routine must end here because no stored deck
    // exists to build the page from.
    if (!answer) co_await StopRoutine();
  }
  // StoredDeck is read again here, so a deck that the request above has just created is found.
  // Pages kept from before a return are left alone.
  if (party->deckDataList.empty())
    party->deckDataList = {PartyLogic::CreatePartyDataEntity(1, CommonConst::SET_RAID_SLOT_NUM, nullptr, StoredDeck())};
}

void RaidPartyController::ShowScreen() {
  // This must be set before updateButtonBlock runs below, which picks the buttons by it.
  goNextBattle = Param() && Param()->UseStamina != 0;
  const Ref<HeaderFooterController> header = HeaderFooterController::Instance();
  header->SetHeaderTextName(Localize(goNextBattle ? "挑戦準備" : "緊急クエストパーティ編成"));
  header->SetExplainText(Localize(goNextBattle ? "専用パーティを編成したら「挑戦」をタップしてください。"
                                               : "緊急クエスト専用パーティを編成してください。"));
  BgmCallLogic::PlayBgmGuildSelect();
  setUI();
  partyView->SetPartyName("専用パーティ");
  partyView->ShowFrontMembers(QuestPartySingleton::Instance()->activeStartDeck);
  partyView->PartyViewContainerInit();
  partyView->CenterDeck(0, false);
  updateButtonBlock();
}

int RaidPartyController::StaminaCost() const { return Param() ? Param()->UseStamina : 0; }

// Both a missing entry and a stage without master data give 0.
int RaidPartyController::RecommendStrength() const {
  const auto stage =
      Param() ? RaidStageMstModelRepository::Instance()->GetByRaidStageMstId(Param()->RaidStageMstId) : nullptr;
  return stage ? stage->recommendStrength : 0;
}

// SetButtons takes the look of the save button, then that of the battle button. An edited party
// that can be saved gives Ready and Hidden, an unedited one in edit mode Dimmed and Hidden, and
// one fit for battle in challenge mode Hidden and Ready.
void RaidPartyController::updateButtonBlock() {
  using enum SpecialQuestPartyListView::Look;
  raidView->ShowRaidButtons(goNextBattle);
  const auto page = activeDeckData();
  const bool canSave = PartyLogic::ValidateSaveDeck(page, false).isSave;
  // Edits come before the mode: even in a challenge the battle button stays hidden until they are
  // saved, since the battle is fought with the stored deck.
  if (IsEdited()) {
    partyView->SetActiveFightInfoButton(false);
    return partyView->SetButtons(canSave ? Ready : Dimmed, Hidden);
  }
  if (!goNextBattle) {
    partyView->SetActiveFightInfoButton(true);
    return partyView->SetButtons(Dimmed, Hidden);
  }
  partyView->SetActiveFightInfoButton(canSave);
  if (!canSave) return partyView->SetButtons(Dimmed, Hidden);
  partyView->SetButtons(Hidden, PartyLogic::ValidateGoBattle(page).isStartBattle ? Ready : Dimmed);
}

void RaidPartyController::SendDeck(const PartyScreen::DeckRows& rows, Callback<> onSaved, Callback<> onRefused) {
  // The rows are stamped with the raid's type and id before sending, because StoredDeck finds the
  // deck by these alone.
  rows.deck->type = PartyLogic::DeckDataTypeRaid;
  rows.deck->objectId = Param()->RaidMstId;
  RaidApi::EditDeck(Unowned([onSaved](const Shared<EditDeckRes>&) { onSaved(); }),
                    Unowned([onRefused](const Errors&) { onRefused(); }), rows.deck, rows.units, rows.cards);
}

void RaidPartyController::OnClickFightInfo() {
  if (IsEdited()) return Toast(Localize("変更内容を保存してください。"));
  PartyLogic::IsSetCardParty(activeDeckData()) ? ShowFightInfo() : Toast(Localize("専用パーティを編成してください。"));
}

void RaidPartyController::OnClickAutoPartyOrganization() {
  SeCallLogic::PlaySeCommonConfirm();
  PartyScreen::Ask(
      "パーティのおすすめ編成を行いますか？\n\n<color=#be9b0a>"
      "※パラメータやコストによっては全ての\nスロットに編成されない場合や挑戦条件を満たせない\n場合があります。</color>",
      "おすすめ編成", Guard([this] {
        // The builder is made only after the player agrees, with the enemy attributes of the
        // entry's stage. It fills page 0, the only page, and setUI then redraws it.
        AutoPartyOrganizationRaid builder(kAutoPartyCostCap, RaidEnemyAttributeLogic(Param()->RaidStageMstId));
        AutoPartyOrganizationBase(0, builder);
        setUI();
      }));
}

void RaidPartyController::OnClickConfirmBattle() {
  const auto check = PartyLogic::ValidateGoBattle(activeDeckData());
  if (!check.isStartBattle) return Toast(check.reason);
  // A party that may start but has isSubCard false gets a popup first instead of going straight to
  // battle.
  check.isSubCard ? OnClickGoBattle() : OpenPopupFinishSave();
}

void RaidPartyController::OnClickGoBattle() {
  // Busy stays on while the server is asked; EnterRaidBattle and OnStartRefused each clear it.
  PartyScreen::SetBusy(true);
  PlayLeaderSortieVoice();
  // The singleton holds its own share of the entry, which keeps this reference valid after the
  // temporary from Param is gone.
  const auto& entry = *Param();
  RaidApi::RaidBattleStart(Method(this, &RaidPartyController::EnterRaidBattle),
                           Method(this, &RaidPartyController::OnStartRefused), entry.BattleDataId, entry.RaidStageMstId,
                           entry.UseStamina);
}

void RaidPartyController::EnterRaidBattle(const Shared<StartRaidBattleRes>& res) {
  const auto user = UserDataModelRepository::Instance()->GetUserData();
  // The user's main deck is pointed at the raid deck and the record written back to the
  // repository.
  user->mainDeckDataId = activeDeckData()->deck->deckDataId;
  UserDataModelRepository::Instance()->InsertOrReplace(user);
  MdwSoundMng::Instance()->StopBgm(kBgmFadeSeconds);
  PartyScreen::SetBusy(false);
  const Ref<RaidParameter> parameter = RaidParameter::Instance();
  // Battle ids are 64-bit everywhere but in the battle record.
  parameter->raidBattleDataId = res->raidBattleDataId;
  parameter->raidBattleData = res->raidBattleData;
  parameter->cp = Param()->UseStamina;
  // The parameter is handed over here, so its fields must be filled before this call.
  RaidBattleManager::LoadBundlesAhead(*parameter);
  TempDataManager::Instance()->SetUrgentQuestRedBadge(false);
  AdjustTrackingLogic::SendOnRaidBattle();
  // The battle scene is loaded only from the callback of the closing animation.
  SceneCloseAnim(Unowned([] {
    TutorialViewManager::Instance()->SetActive(false);
    PartyScreen::SetBusy(false);
    Scenes::Load(kRaidBattleScene);
  }));
}

void RaidPartyController::OnStartRefused(const Errors& errors) {
  TutorialViewManager::Instance()->SetActive(false);
  PartyScreen::SetBusy(false);
  PopupManager::Instance()->OpenPopupOk(
      EnumPopupType::Normal,
      (errors.empty() ? "" : errors.front()->reason) + Localize("\n[OK]タップで画面を移動します。"),
      EmergencyQuestUIMessage::CAPACITY_OVER_POPUP_TITLE, [] {
        SceneLoader::Instance()->StartChangeSceneRemovePageBackHistory(SceneName::RaidTop,
                                                                       MakeShared<BaseInitialData>());
      });
}

}  // namespace Lumo
