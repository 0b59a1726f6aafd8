// The scene "PvpEvent": the top screen of the two term events. In its cup form it loads the running cup, the player's
// season and main party, keeps the term's, the reward's and the win streak's timers running, lets the player choose
// or renew opponents and hands the chosen battle to the cup party screen; it also receives the cup's ranking reward.
// In its limited-arena form it shows the day's opponent and battles, edits the parties until the eleven o'clock test
// and starts the day's battles after it, and receives the limited arena's reward.
#pragma once

#include <string>

#include "outgame/arena/pvp_event_rewards.h"

namespace Lumo {

// The screen's own part: entering in either form, the timers of each frame, the cup's lists and rules, and the ways
// out. It is built on the screen's other jobs, each a class of its own, from the bottom: the cup's form
// (pvp_event_cup.h), the search for an opponent (pvp_event_opponents.h), the limited arena's form
// (pvp_event_limited.h) and the rewards (pvp_event_rewards.h). Its layout is in pvp_event_layout.cpp.
class PvpEventController : public PvpEventRewards {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  void ShowRank();
  void ShowRewardList();
  void ShowRulePopup();
  void TransitionPartySetting();
  void OnClickShopButton();

  static std::string SetRemainTime(TimeSpan span);

 private:
  void OnFrame() override;
  std::string SetVictoryTime();

  Ref<SceneObject> pointDetailPopup, pointDetailContent, notExistPointText;
  bool isVictoryTime = false;
};

}  // namespace Lumo
