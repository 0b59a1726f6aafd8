/*
 * Enters the top screen in its limited-arena or its cup form, redraws that form's countdowns each
 * frame, and opens the cup's popups and ways out. The entry data picks the form, and the choice is
 * written to the party singleton's pageMode, which the frame update reads back before it draws the
 * cup. The loading routines of the two parts run beside the frame update, so each block there
 * first tests that the records it reads are present. Both parts share their standings with this
 * screen, which also writes to them: the limited arena's record on entry, and the cup's open flag
 * each frame.
 */
#include "outgame/arena/pvp_event_controller.h"

#include <cmath>

#include "api/endpoints/user_api.h"
#include "api/records/limited_arena_records.h"
#include "api/server_time_utility.h"
#include "base/format.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/entity/arena_entities.h"
#include "data/entity/card/card_logic.h"
#include "data/entity/party/quest_party_singleton.h"
#include "data/master/challenge_cup_repositories.h"
#include "data/master/limited_arena_repositories.h"
#include "data/player/recover_time_calc.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "outgame/arena/arena_leave.h"
#include "outgame/arena/challenge_cup_rank_list_view.h"
#include "outgame/arena/challenge_cup_reward_list_view.h"
#include "outgame/arena/limited_arena_transition_data.h"
#include "outgame/arena/pvp_controller.h"
#include "outgame/arena/pvp_event_info_view.h"
#include "outgame/arena/pvp_event_view.h"
#include "outgame/arena/pvp_opponent_select_view.h"
#include "outgame/arena/pvp_utility.h"
#include "outgame/party/popups/rule_popups.h"
#include "outgame/party/rules/party_challenge_cup_logic.h"
#include "outgame/party/rules/party_strength_logic.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/item/use_item_popup_view.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/shop_transition_data.h"

namespace Lumo {
namespace {

// Length of the win streak's window, counted from the last victory.
constexpr int kStreakWindowMinutes = CommonConst::PVP_CONSECUTIVE_WIN_LIMIT_MINUTES;

Ref<QuestPartySingleton> Party() { return QuestPartySingleton::Instance(); }

// Builds the player's banner for a battle entity. The rank is the fixed text "S1"; name, level,
// icon and symbol come from the user record, and the points from the caller.
Shared<PvpBattleUserInfo> BannerOf(const UserDataRecord& user, int point) {
  return MakeShared<PvpBattleUserInfo>(PvpBattleUserInfo{.name = user.name,
                                                         .rank = "S1",
                                                         .level = user.level,
                                                         .point = point,
                                                         .userIconMstId = user.userIconMstId,
                                                         .symbolMstId = user.symbolMstId});
}

// Both the type of the entry data and its InitParamType must match; any other entry opens the cup
// form.
bool IsLimitedArenaEntry(const Shared<BaseInitialData>& data) {
  const auto limited = data.As<LimitedArenaTransitionData>();
  return limited && limited->InitParamType == PvpUtility::InitParamLimitedArena;
}

}  // namespace

void PvpEventController::Initialize(const Shared<BaseInitialData>& data) {
  const Ref<HeaderFooterController> header = HeaderFooterController::Instance();
  header->SetPointActive(HeaderView::PtName::FP);
  header->SetHelpButtonOpenUrl(CommonConst::WebViewUrls::HelpArenaBattle());
  header->SetExplainText(
      Localize("対戦には" + std::string(CommonConst::FP_NAME) + "が必要です。ランキング上位を目指しましょう。"));
  BgmCallLogic::PlayBgmArenaSelect();
  SceneLoader::Instance()->AddBackScene(SceneName::PvpSelect, SceneName::PvpEventTop, nullptr);
  // A reload runs this again on the live screen: the routines of the entry before must not go on beside the new ones.
  if (loading) loading.Stop();
  opponents.StopConfirming();
  if (IsLimitedArenaEntry(data)) {
    // Set before the loading starts, because OnFrame draws the cup's timers only while the mode is
    // ChallengeCup.
    Party()->pageMode = PageMode::LimtedArena;
    limitedStanding.limitedArenaMstRecord = LimitedArenaMstModelRepository::Instance()->GetLimitedArenaRecord();
    // An id of 0 means that the repository gave no limited arena record.
    limitedStanding.limitedArenaMstId =
        limitedStanding.limitedArenaMstRecord ? limitedStanding.limitedArenaMstRecord->limitedArenaMstId : 0;
    // Replaces the cup's text about the point cost set above, and the next line hides the points,
    // so both must come after the common header setup.
    header->SetExplainText(Localize("対戦相手は自動で抽選されます。"));
    header->SetPointHidden();
    view->SetViewMode(false);
    loading = StartRoutine(limited.LimitedArenaLoading());
    return;
  }
  Party()->pageMode = PageMode::ChallengeCup;
  view->SetViewMode(true);
  // The cup loading starts only once the user data has been answered, and the header is refreshed
  // first. The limited form above starts its loading at once, without this request.
  UserApi::GetUserData(Guard([this](const Shared<UserDataRes>&) {
    HeaderFooterController::Instance()->ReloadHeaderData();
    loading = StartRoutine(cup.ChallengeCupLoading());
  }));
}

// The cup.

void PvpEventController::OnFrame() {
  // One reading of the server time serves both blocks below, so the countdowns drawn from it in a
  // frame agree.
  const DateTime now = ServerTimeUtility::Now();
  if (cupStanding.challengeCupUserSeasonData && cupStanding.challengeCupMstRecord &&
      Party()->pageMode == PageMode::ChallengeCup) {
    // Two separate ends: remainTime runs the reward's countdown, remainBattleTime the battles'.
    const TimeSpan ts = cupStanding.remainTime - now;
    const TimeSpan battleTs = cupStanding.remainBattleTime - now;
    // Worked out anew each frame, so the search button changes when the battle time runs out,
    // without a reload. At exactly zero seconds left the cup counts as closed.
    cupStanding.isOpenPvpEvent = battleTs.TotalSeconds() > 0;
    view->SetUIRewardGetTime(cupStanding.rewardDone,
                             cupStanding.rewardDone ? Localize("受取り済み") : SetRemainTime(ts));
    // Must run before the next call: it also sets isVictoryTime. Called inside the argument list,
    // it could run after the flag had been read, as C++ leaves the order of arguments open.
    const std::string window = SetVictoryTime();
    view->SetUIWInContinueTime(isVictoryTime, window, cupStanding.challengeCupUserSeasonData->consecutiveVictories,
                               cupStanding.consecutivePoint);
    view->SetUIRemainTime(SetRemainTime(battleTs));
    view->SetSearchButtonImage(cupStanding.isOpenPvpEvent);
  }
  if (limitedStanding.limitedArenaTopRes && limitedStanding.limitedArenaUserSeasonDataRecord &&
      limitedStanding.limitedArenaMstRecord) {
    // Once the battles have closed, this text is no longer updated.
    if (now <= limitedStanding.limitedArenaMstRecord->closeBattleTime)
      view->SetLimitedArenaRemainTime(SetRemainTime(limitedStanding.limitedArenaBattleRemainTime - now));
    if (limitedStanding.limitedArenaTopRes->isReceiveRewardTime && now <= limitedStanding.limitedArenaRemainTime) {
      // A ranking id below 1 is shown just like a reward already received: the same button state
      // and the same label.
      if (limitedStanding.limitedArenaUserSeasonDataRecord->limitedArenaRankingMstId < 1 ||
          limitedStanding.isReceivedLimitedArenaReward) {
        view->SetLimitedArenaRewardButton(false, true, Localize("受取り済み"));
      } else {
        view->SetLimitedArenaRewardButton(true, true, SetRemainTime(limitedStanding.limitedArenaRemainTime - now));
      }
    } else {
      view->SetLimitedArenaRewardButton(false, false, "");
    }
  }
}

// The same words as the regular arena's.
std::string PvpEventController::SetRemainTime(TimeSpan span) { return PvpController::SetRemainTime(span); }

// Returns the time left in the streak window and, as a side effect, sets isVictoryTime. With a
// window of 60 minutes, a last win at 12:00:00 and a server time of 12:14:30, the span is 45
// minutes 30 seconds: the text is "00:45:30" and the flag is true. The season data is read
// untested, so the caller must have checked it, as OnFrame does.
std::string PvpEventController::SetVictoryTime() {
  const TimeSpan span = cupStanding.challengeCupUserSeasonData->lastVictoryTime.AddMinutes(kStreakWindowMinutes) -
                        ServerTimeUtility::Now();
  isVictoryTime = span.TotalSeconds() > 0;
  return Format("{0}:{1}:{2}", ToText(span.Hours(), "D2"), ToText(span.Minutes(), "D2"), ToText(span.Seconds(), "D2"));
}

void PvpEventController::ShowRank() {
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, rankListView->Object(), Localize("ランキング"));
  rankListView->Initialize(cupStanding.ChallengeCupEventId);
}

// The player's points are handed over before the popup opens and its tab starts; they are 0 while
// no season data is loaded.
void PvpEventController::ShowRewardList() {
  rewardListView->UserAccPoint =
      cupStanding.challengeCupUserSeasonData ? cupStanding.challengeCupUserSeasonData->accumulationPoint : 0;
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, rewardListView->Object(), "");
  rewardListView->StartSelectedTabUI();
}

// The rules are filled in by the party logic built for the current cup's id, so the popup follows
// the cup in cupStanding.
void PvpEventController::ShowRulePopup() {
  PopupRuleView::ClassData data;
  PartyChallengeCupLogic(cupStanding.ChallengeCupEventId).SetRuleViewClassData(data);
  popupRuleView->SetUI(data);
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, popupRuleView->Object(), "");
}

void PvpEventController::OnClickShopButton() {
  const auto shop = MakeShared<ShopTransitionData>();
  shop->ShopType = ShopTransitionData::Type::TYPE_ARENA;
  // The shop receives the item that the cup's battles pay out, or 0 while no cup record is loaded.
  shop->ItemMstId = cupStanding.challengeCupMstRecord ? cupStanding.challengeCupMstRecord->battleRewardItemMstId : 0;
  LeaveArenaScreen(*this, SceneName::ShopList, shop);
}

// Goes to the party screen by the same GoNextScene as a chosen battle, but marks the entity with
// isPartyEditFromTop. The battle id and data are whatever the opponent part holds at that moment,
// and the banner carries 0 points. The user record is read untested, so the player's data must
// already be in the repository.
void PvpEventController::TransitionPartySetting() {
  const auto user = UserDataModelRepository::Instance()->GetUserData();
  const auto entity = MakeShared<ChallengeCupBattleEntity>();
  entity->PvpEVENT = static_cast<int>(PvpUtility::PvpEventType::ChallengeCup);
  entity->InitParamType = "ChallengeCup";
  entity->challengeCupBattleDataId = opponents.ChallengeBattleId();
  entity->challengeCupMstId = cupStanding.ChallengeCupEventId;
  entity->PlayerInfo = BannerOf(*user, 0);
  entity->isPartyEditFromTop = true;
  entity->battleData = opponents.BattleData();
  CardLogic::ResetCardFilter();
  cup.GoNextScene(entity);
}

}  // namespace Lumo
