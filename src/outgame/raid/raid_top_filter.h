// The raid top's filter: its categories, their names, and the list that a choice leaves. A part of the raid top
// (raid_top_controller.h), which hands it the rows and the views that it fills.
#pragma once

#include <string>
#include <vector>

#include "outgame/raid/raid_top_rows.h"

namespace Lumo {

class RaidTopListView;
class RaidTopPopupFilter;
class RaidTopView;

class RaidTopFilter {
 public:
  using ClassRaidData = RaidTopListPrefab::ClassRaidData;

  RaidTopFilter(const RaidTopRows& rows, const Ref<RaidTopView>& raidTopView,
                const Ref<RaidTopListView>& raidTopListView, const Ref<RaidTopPopupFilter>& popupFilter)
      : rows(rows), raidTopView(raidTopView), raidTopListView(raidTopListView), popupFilter(popupFilter) {}

  void ChangeFilter(int iNo);
  void OnClickFilter();
  void OnClickPopupFilterOk();
  static std::string GetFilterName(const std::string& filterCategory, const std::string& attribute);
  void RefreshDisplayedList(const SharedList<RaidBattleDataRecord>& records);
  static std::vector<std::string> FilterCategories();

 private:
  const RaidTopRows& rows;
  const Ref<RaidTopView>& raidTopView;
  const Ref<RaidTopListView>& raidTopListView;
  const Ref<RaidTopPopupFilter>& popupFilter;
};

}  // namespace Lumo
