// The raid filter's stored choice outlives the masters: a category that is gone counts as none.
#include <gmock/gmock.h>

#include "core/save/player_mng.h"
#include "outgame/raid/raid_top_popup_filter.h"
#include "tests/support/running_game.h"

namespace Lumo {
namespace {

using RaidFilter = RunningGame;

// Init is given one category, so index 0 is the only stored one that it can match. filterOther 2
// points past the list and filterAttr 9 matches no attribute, so both places come back empty and
// the name falls to "ALL".
TEST_F(RaidFilter, AStoredChoiceBeyondTheTogglesCountsAsNone) {
  ASSERT_TRUE(WaitForTitle());
  auto& stored = PlayerMng::Instance()->RaidFilterOptionLsd;
  stored.Value->filterAttr = 9;
  stored.Value->filterOther = 2;
  stored.Save();
  const auto popup = Instantiate<RaidTopPopupFilter>(ui::View<RaidTopPopupFilter>().At(Anchor::Center), Stage());
  popup->Init({"遺跡"});
  popup->SetUI();
  const auto choice = popup->GetSortIndexName();
  EXPECT_EQ(choice.filterName, "ALL");
  EXPECT_EQ(choice.filterCategory, (std::vector<std::string>{"ALL", "", ""}));

  // The value changes in place, with no new SetUI, because GetSortIndexName reads the stored
  // choice at each call. filterAttr is still 9, so the attribute's place stays empty.
  stored.Value->filterOther = 0;
  const auto category = popup->GetSortIndexName();
  EXPECT_EQ(category.filterName, "遺跡");
  EXPECT_EQ(category.filterCategory, (std::vector<std::string>{"ALL", "", "遺跡"}));
}

}  // namespace
}  // namespace Lumo
