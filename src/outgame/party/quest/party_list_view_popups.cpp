// The party screen's popups and its two battle buttons: the opponent's information, the fight information, the
// rules of the cup and of the limited arena, and the automatic laps with their settings.
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/constants/ui_messages.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/entity/arena_entities.h"
#include "data/master/card_growth_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/recover_time_calc.h"
#include "data/player/user_repositories.h"
#include "outgame/arena/pvp_event_info_view.h"
#include "outgame/party/party_screen.h"
#include "outgame/party/quest/party_controller.h"
#include "outgame/party/quest/party_list_view.h"
#include "outgame/party/rules/party_challenge_cup_logic.h"
#include "outgame/party/rules/party_logic.h"
#include "outgame/quest/auto_lap/auto_lap_logic.h"
#include "outgame/quest/auto_lap/popup_auto_lap_setting_prefab.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

using PartyScreen::IsEdited;

void PartyListView::ShowPopupFinishChallengeParty() {
  PartyScreen::OpenPopup(objPopupFinishChallengeParty, Localize("専用パーティ編成完了"));
}

void PartyListView::SetLimitedArenaOpponentInfo(bool isWinByDefault) {
  const Ref<QuestPartySingleton> party = QuestPartySingleton::Instance();
  // The button index counts from 0 and deckIndex from 1, so button 0 meets the opponent's party 1.
  // If several parties share the number, the last one counts.
  const auto rival = seq::FindLast(party->limitedArenaParameter->OpponentContentList, [&](const auto& content) {
    return content->DeckData->deckIndex == party->limitedArenaOffenceBtnIndex + 1;
  });
  // With a win by default, or with no party opposite this one, there is nothing to look at, so the
  // button is dimmed and no entity is made.
  if (isWinByDefault || !rival) return DimOnEveryPage(&PartyListPrefab::BtnOpponentInfo, true);
  // Only the two card lists are filled in. The opponent's ranking and user data come from the
  // arena parameter when the popup opens.
  limitedArenaOpponentEntity = MakeShared<OpponentPvpUserEntity>();
  limitedArenaOpponentEntity->DeckCardDataList = rival->DeckCardDataList;
  limitedArenaOpponentEntity->CardDataList = rival->CardDataList;
}

void PartyListView::OnClickOpponentInfo() {
  const Ref<QuestPartySingleton> party = QuestPartySingleton::Instance();
  if (party->pageMode == PageMode::ChallengeCup) {
    const auto& cup = party->challengeCupParameter;
    objChallengCupInfo->SetOpponentData(cup->PlayerChallengCupInfo, cup->OpponentChallengCupInfo,
                                        cup->OpponentPvpEntity, 1);
  } else if (limitedArenaOpponentEntity) {
    const auto& arena = party->limitedArenaParameter;
    objChallengCupInfo->SetLimitedArenaOpponentData(limitedArenaOpponentEntity, arena->OpponentRankingData,
                                                    arena->OpponentUserData, party->opponentPvpData);
  } else {
    return PartyScreen::Toast(Localize("対戦相手のパーティが設定されていません。"));
  }
  // Both branches hand over their data first, so Initialize runs on a filled view.
  objChallengCupInfo->Initialize();
  PopupManager::Instance()->OpenPopup(EnumPopupType::NoTitleClose, objChallengCupInfo->Object());
}

void PartyListView::OnClickFightInfo() {
  // An incomplete party is reported before unsaved changes, so a player with both problems first
  // hears that the party must be set.
  if (!controller->IsSetPartyCard()) return PartyScreen::Toast(Localize("専用パーティを編成してください。"));
  if (IsEdited()) return PartyScreen::Toast(Localize("変更内容を保存してください。"));
  FightInfo().SetUI(PartyLogic::GetFightInfoData(controller->CenterDeck()));
  // A fixed party gets no music toggle.
  FightInfo().SetActiveToggleMusic(!viewData.isBlockMode);
  OpenFightInfo();
}

void PartyListView::OnClickRule() {
  CupRuleData rules;
  PartyChallengeCupLogic().SetRuleViewClassData(rules);
  objPopupRule->SetUI(rules);
  PartyScreen::OpenPopup(objPopupRule->Object());
}

void PartyListView::OnClickLimitedArenaRule() {
  // Built anew at each opening, so the popup follows the arena data that the singleton holds at
  // that moment.
  objPopupLimitedArenaRule->SetUI(PartyController::CreateLimitedArenaRule());
  PartyScreen::OpenPopup(objPopupLimitedArenaRule->Object());
}

void PartyListView::OnClickGoBattle() {
  // An ordinary battle switches the automatic laps off before the confirmation. StartAutoLap skips
  // this step and raises the flags itself.
  AutoLapLogic::SettingGoBattleAutoLapOff();
  controller->ConfirmBattle();
}

void PartyListView::OnClickAutoBattle() {
  if (!controller->isGoAutoLap()) return PartyScreen::Toast(AutoLapUI::AUTO_LAP_CONDITIONS_ALERT_MESSAGE);
  const int level = UserDataModelRepository::Instance()->GetUserData()->level;
  // Null when the player has no record of the item, which the popup receives as a count of 0.
  const auto apItems = ItemDataModelRepository::Instance()->GetByItemMstId(CommonConst::AP_ITEM_ID);
  // The amount that one item restores is the ap value of the player's own level. The cost of a lap
  // is always the AP cost, whatever kind the quest names.
  popupAutoLapSetting->SetUI({.nowAp = RecoverTimeCalc::recoverAp(),
                              .itemRecoverAp = UserLevelMstModelRepository::Instance()->GetByLevel(level)->ap,
                              .apItemNum = apItems ? apItems->num : 0,
                              .useAp = viewData.iAp,
                              .OnClickAutoLapButton = Method(this, &PartyListView::StartAutoLap),
                              .canChallengeBattle = canChallengeBattle});
  // The closing action saves the settings, so choices made in the popup are kept even when no lap
  // is started.
  PopupManager::Instance()->OpenPopup(EnumPopupType::NoTitle, popupAutoLapSetting->Object(), "",
                                      Method(popupAutoLapSetting, &PopupAutoLapSettingPrefab::SaveAutoLapSetting));
}

void PartyListView::StartAutoLap() {
  // Before the lap is counted: the popup's close action would write the settings over it.
  popupAutoLapSetting->SaveAutoLapSetting();
  PopupManager::Instance()->CloseAllPopupViews();
  controller->ConfirmBattle();
  // A reference is needed, since the flags, the lap and the cleared rewards must land in the
  // stored object that Save writes. The rewards are reset here so that the run starts its total
  // from nothing.
  auto& run = PlayerMng::Instance()->AutoLapDataLsd;
  run.Value->IsAutoLap = run.Value->IsBattleStartedAutoLap = true;
  run.Value->GoBattle();
  run.Value->ResetTotalReward();
  // Comes last, so that one write covers all the changes above. Without it they would exist only
  // in memory.
  run.Save();
}

}  // namespace Lumo
