// The raid top's filter: its categories, their names, and the list that a choice leaves.
#include "outgame/raid/raid_top_filter.h"

#include <algorithm>
#include <tuple>

#include "api/answer.h"
#include "api/endpoints/raid_api.h"
#include "api/retry_manager.h"
#include "api/server_time_utility.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/card/card_logic.h"
#include "data/master/enemy_repositories.h"
#include "data/master/event_repositories.h"
#include "data/master/raid_repositories.h"
#include "data/player/recover_time_calc.h"
#include "data/player/user_repositories.h"
#include "outgame/raid/raid_top_list_view.h"
#include "outgame/raid/raid_top_popup_boss_info.h"
#include "outgame/raid/raid_top_popup_filter.h"
#include "outgame/raid/raid_top_reward_popups.h"
#include "outgame/raid/raid_top_view.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/format/format_utility.h"
#include "screen/header/header_footer_controller.h"
#include "screen/item/item_icon_data.h"
#include "screen/item/use_item_popup_view.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {

using RaidConst::RaidTabType;

namespace {

void OpenPopup(const Component& content, const std::string& title = "") {
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, content.Object(), title);
}

// At most nine digits pass, so std::stoi cannot overflow an int on accepted text: 999999999 is an
// integer here, a tenth digit makes it plain text. A sign fails too, so "-1" is not an integer.
bool IsInteger(const std::string& text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }) && text.size() < 10;
}

}  // namespace

// An empty category is named after the raid's attribute, a numeric one after the attribute of that
// number, and other text names itself. With an empty category, an attribute that IsInteger rejects
// falls back to attribute 0.
std::string RaidTopFilter::GetFilterName(const std::string& filterCategory, const std::string& attribute) {
  if (filterCategory.empty()) return CommonConst::GetAttributeString(IsInteger(attribute) ? std::stoi(attribute) : 0);
  if (IsInteger(filterCategory)) return CommonConst::GetAttributeString(std::stoi(filterCategory));
  return filterCategory;
}

std::vector<std::string> RaidTopFilter::FilterCategories() {
  std::vector<std::string> categories;
  for (const auto& raid : RaidMstModelRepository::Instance()->allRecordList()) {
    // Empty and numeric categories are left out because GetFilterName turns those into attribute
    // names. The rest keep the order of their first appearance in the master list.
    if (raid->valid != 1 || raid->filterCategory.empty() || IsInteger(raid->filterCategory)) continue;
    if (std::ranges::find(categories, raid->filterCategory) == categories.end())
      categories.push_back(raid->filterCategory);
  }
  return categories;
}

// Starts from all rows of the tab on each call, so an earlier choice never narrows a later one.
// Here 1, 2 and 3 mean easy, normal and hard, which is not the order of DifficultySprites; another
// number keeps every difficulty.
void RaidTopFilter::ChangeFilter(int iNo) {
  raidTopListView->Init();
  std::vector<ClassRaidData> shown;
  for (const auto& row : rows.raidBattleDataList) {
    using RaidConst::RaidDifficulty;
    if (iNo == 1 && row.enumDifficulty != RaidDifficulty::easy) continue;
    if (iNo == 2 && row.enumDifficulty != RaidDifficulty::normal) continue;
    if (iNo == 3 && row.enumDifficulty != RaidDifficulty::hard) continue;
    shown.push_back(row);
  }
  const auto choice = popupFilter->GetSortIndexName();
  if (choice.filterName != "ALL") {
    // A row stays when its name equals either entry, so a choice other than "ALL" needs entries up
    // to index 2.
    std::erase_if(shown, [&](const ClassRaidData& row) {
      return row.strFilterName != choice.filterCategory.at(1) && row.strFilterName != choice.filterCategory.at(2);
    });
  }
  auto& flags = PlayerMng::Instance()->CommonFlagOptionLsd;
  flags.Value->RaidDifficultyNo = iNo;
  flags.Save();
  raidTopView->SetRewardCount(rows.raidRewardCount);
  raidTopListView->InitLoop(shown, rows.currentTabType);
}

void RaidTopFilter::OnClickFilter() {
  popupFilter->SetUI();
  OpenPopup(*popupFilter);
}

// Reads the difficulty button again because ChangeFilter applies both choices together; the
// popup's own choice is read there.
void RaidTopFilter::OnClickPopupFilterOk() { ChangeFilter(raidTopView->GetActiveButtonFilter()); }

void RaidTopFilter::RefreshDisplayedList(const SharedList<RaidBattleDataRecord>& records) {
  // The records of another tab would not list the finished battles, and their ids would be dropped
  // from the table that SetResultStamp reads. On the result tab, a table of 5 and 8 with only
  // record 8 left becomes 8; no records empty it.
  if (rows.currentTabType != RaidTabType::ResultTab) return;
  auto& displayed = PlayerMng::Instance()->RaidResultDisplayedDataLsd;
  std::erase_if(displayed.Value->displayTable, [&](int64_t id) {
    return std::ranges::none_of(records, [id](const auto& record) { return record->raidBattleDataId == id; });
  });
  displayed.Save();
}

}  // namespace Lumo
