// The raid top's filter, at the bottom of the screen's classes: its categories, their names, and the list that a
// choice leaves. It holds the screen's view and its list, which every part of the screen fills. The lists
// (raid_top_lists.h) are built on it.
#pragma once

#include <string>
#include <vector>

#include "outgame/raid/raid_top_list_prefab.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class RaidTopListView;
class RaidTopPopupFilter;
class RaidTopView;
class TutorialController;

class RaidTopFilter : public BaseController {
 public:
  using ClassRaidData = RaidTopListPrefab::ClassRaidData;

  void ChangeFilter(int iNo);
  void OnClickFilter();
  void OnClickPopupFilterOk();
  static std::string GetFilterName(const std::string& filterCategory, const std::string& attribute);
  void RefreshDisplayedList(const SharedList<RaidBattleDataRecord>& records);

 protected:
  static std::vector<std::string> FilterCategories();

  Ref<RaidTopView> raidTopView;
  Ref<RaidTopListView> raidTopListView;
  Ref<RaidTopPopupFilter> popupFilter;
  Ref<TutorialController> tutorial;

  RaidConst::RaidTabType currentTabType = RaidConst::RaidTabType::QuestTab;
  int raidRewardCount = 0;
  std::vector<ClassRaidData> raidBattleDataList;
};

}  // namespace Lumo
