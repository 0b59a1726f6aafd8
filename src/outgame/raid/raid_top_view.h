// The raid top's tabs, difficulty button, filter and reload buttons and the reward badge. The screen hands it the four
// calls that its buttons make.
#pragma once

#include <vector>

#include "engine/ui/node.h"
#include "screen/transition/raid_transition_data.h"

namespace Lumo {

class UiToggle;

class RaidTopTab : public Component {
 public:
  Ref<UiToggle> tabToggle;
  RaidConst::RaidTabType tabType = RaidConst::RaidTabType::QuestTab;
  Callback<void(RaidConst::RaidTabType)> onClickEvent;

  bool IsOn() const;
  RaidConst::RaidTabType TabType() const { return tabType; }
  void OnClick();
  void SetIsOn(bool isOn);
};

class RaidTopView : public Component {
 public:
  struct Calls {
    Callback<void(RaidConst::RaidTabType, bool reload)> changeTab;
    Callback<void(int difficulty)> changeFilter;
    Callback<> openFilter;
    Callback<> openShop;
  };
  Calls calls;

  ui::Node Layout();
  void SetTab(RaidConst::RaidTabType type);
  void OnChangeTab(RaidConst::RaidTabType type);
  void OnClickReload();
  // Shows the one button of that difficulty number: 0 all, 1 easy, 2 normal, 3 hard.
  void SetButtonFilter(int index);
  int GetActiveButtonFilter() const;
  void OnClickButtonFilter(const Ref<SceneObject>& button);
  void OnClickFilter();
  void OnClickShopButton();
  void SetRewardCount(int count);
  static void PlayConformSE();

 private:
  Ref<RaidTopTab> FindTabByType(RaidConst::RaidTabType type) const;

  std::vector<Ref<RaidTopTab>> toggleTabs;
  Ref<SceneObject> objRewardCount;
  std::vector<Ref<SceneObject>> buttonFilter;
  Ref<SceneObject> buttonReload;
};

}  // namespace Lumo
