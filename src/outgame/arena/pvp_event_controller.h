// The scene "PvpEvent": the top screen of the two term events. In its cup form it loads the running cup, the player's
// season and main party, keeps the term's, the reward's and the win streak's timers running, lets the player choose
// or renew opponents and hands the chosen battle to the cup party screen; it also receives the cup's ranking reward.
// In its limited-arena form it shows the day's opponent and battles, edits the parties until the eleven o'clock test
// and starts the day's battles after it, and receives the limited arena's reward.
//
// The screen itself enters in either form, runs the timers of each frame, opens the cup's lists and rules and leads
// out. It holds four parts, each handed the standing it reads or fills and the views it opens: the cup's form
// (pvp_event_cup.h), the search for an opponent (pvp_event_opponents.h), the limited arena's form
// (pvp_event_limited.h) and the rewards (pvp_event_rewards.h). Its layout is in pvp_event_layout.cpp.
#pragma once

#include <string>

#include "outgame/arena/pvp_event_cup.h"
#include "outgame/arena/pvp_event_limited.h"
#include "outgame/arena/pvp_event_opponents.h"
#include "outgame/arena/pvp_event_rewards.h"
#include "outgame/arena/pvp_event_standing.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class ChallengeCupRankListView;
class ChallengeCupRewardListView;
class LimitedArenaRewardListView;
class PopupLimitedArenaRuleView;
class PopupRuleView;
class PvpEventInfoView;
class PvpEventView;
class UseItemPopupView;

class PvpEventController : public BaseController {
 public:
  using AvatarData = ArenaPartyStands::AvatarData;
  using OpponentData = PvpEventOpponents::OpponentData;

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  void ShowRank();
  void ShowRewardList();
  void ShowRulePopup();
  void TransitionPartySetting();
  void OnClickShopButton();

  // The cup's form.
  void GoNextScene(const Shared<ChallengeCupBattleEntity>& entity) { cup.GoNextScene(entity); }
  void ShowAlertPopup(const std::string& message) { PvpEventCup::ShowAlertPopup(message); }
  static int StartBonusVictoryCount() { return PvpEventCup::StartBonusVictoryCount(); }
  bool IsOpenPvpEvent() const { return cupStanding.isOpenPvpEvent; }
  bool IsNotRanking() const { return cupStanding.isNotRanking; }

  // The search for an opponent.
  void CheckFP() { opponents.CheckFP(); }
  void SetChangeOpponent() { opponents.SetChangeOpponent(); }
  void ReturnPvpOpponent() { opponents.ReturnPvpOpponent(); }
  void OnSelectOpponent(int opponentIndex) { opponents.OnSelectOpponent(opponentIndex); }
  void OnConfirmOpponent() { opponents.OnConfirmOpponent(); }

  // The limited arena's form.
  void ShowLimitedArenaRank() { limited.ShowLimitedArenaRank(); }
  void ShowLimitedArenaRewardList() { limited.ShowLimitedArenaRewardList(); }
  void TransitionLimitedArenaPartySetting(int deckNum) { limited.TransitionLimitedArenaPartySetting(deckNum); }
  void LimitedArenaBattleStart() { limited.LimitedArenaBattleStart(); }
  void ViewLimitedArenaOpponentInfo(int deckIndex) { limited.ViewLimitedArenaOpponentInfo(deckIndex); }
  bool CreateLimitedArenaRule() { return limited.CreateLimitedArenaRule(); }
  std::string getLimitedArenaRank() const { return limited.getLimitedArenaRank(); }
  bool isPassingUser() const { return limitedStanding.isPassing; }
  const Shared<LimitedArenaTopRes>& LimitedArenaTop() const { return limitedStanding.limitedArenaTopRes; }

  // The rewards.
  void GetReward() { rewards.GetReward(); }
  void GetLimitedArenaReward() { rewards.GetLimitedArenaReward(); }

  static std::string SetRemainTime(TimeSpan span);

 private:
  void OnFrame() override;
  std::string SetVictoryTime();

  Ref<PvpEventView> view;
  Ref<PvpEventInfoView> infoView;
  Ref<PopupRuleView> popupRuleView;
  Ref<ChallengeCupRankListView> rankListView;
  Ref<ChallengeCupRewardListView> rewardListView;
  Ref<PvpOpponentSelectView> opponentSelectView;
  Ref<UseItemPopupView> popupUseItem;
  Ref<PopupLimitedArenaRuleView> popupLimitedArenaRuleView;
  Ref<LimitedArenaRewardListView> limitedArenaRewardListView;
  Ref<SceneObject> pointDetailPopup, pointDetailContent, notExistPointText;

  ChallengeCupStanding cupStanding;
  LimitedArenaStanding limitedStanding;
  bool isVictoryTime = false;
  RoutineHandle loading;

  PvpEventCup cup{*this, cupStanding, view};
  PvpEventOpponents opponents{*this, cupStanding, cup, {view, infoView, opponentSelectView, popupUseItem}};
  PvpEventLimited limited{*this, limitedStanding, {view, infoView, rankListView, limitedArenaRewardListView}};
  PvpEventRewards rewards{*this, cupStanding, limitedStanding, view};
};

}  // namespace Lumo
