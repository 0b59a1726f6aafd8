/*
 * Finds login bonuses with their rewards and characters, and the help and FAQ rows of a category.
 * A bonus leads to its rewards through loginBonusMstId, while characters are found by group. Only
 * GetListByActive looks at the time, and only the reward query tests IsValid.
 */
#include "data/master/home_repositories.h"

#include "api/server_time_utility.h"
#include "data/master/master_repository_of.h"
#include "data/master/row_queries.h"

namespace Lumo {

Shared<LoginBonusMstRecord> LoginBonusMstModelRepository::GetByMstId(int loginBonusMstId) {
  return First(&Record::loginBonusMstId, loginBonusMstId);
}

SharedList<LoginBonusMstRecord> LoginBonusMstModelRepository::GetListByActive() {
  // Read once before the scan so that every bonus is compared with the same moment.
  const DateTime now = ServerTimeUtility::Now();
  return Where([&](const Record& row) { return IsInWindow(row, now); });
}

SharedList<LoginBonusMstRecord> LoginBonusMstModelRepository::GetListByType(int type) {
  // Includes bonuses that are over or not yet running.
  return Where(&Record::type, type);
}

SharedList<LoginBonusRewardMstRecord> LoginBonusRewardMstModelRepository::GetListByLoginBonusMstId(
    int loginBonusMstId) {
  // Rewards that fail IsValid are dropped, so the list can be empty even though the bonus has
  // reward rows.
  return Where(&Record::loginBonusMstId, loginBonusMstId, IsValid<Record>);
}

SharedList<LoginBonusCharacterMstRecord> LoginBonusCharacterMstModelRepository::GetListByGroupId(int groupId) {
  // The key is the character group and not the id of a login bonus.
  return Where(&Record::groupId, groupId);
}

Shared<HelpMstRecord> HelpMstModelRepository::GetBycategoryLarge(int categoryLarge) {
  // Returns a single row even when a category has several.
  return First(&Record::categoryLarge, categoryLarge);
}

Shared<FAQMstRecord> FAQMstModelRepository::GetBycategoryLarge(int categoryLarge) {
  return First(&Record::categoryLarge, categoryLarge);
}

LUMO_MASTER_REPOSITORY(LoginBonusCharacterMst);
LUMO_MASTER_REPOSITORY(LoginBonusMst);
LUMO_MASTER_REPOSITORY(LoginBonusRewardMst);
LUMO_MASTER_REPOSITORY(HelpMst);
LUMO_MASTER_REPOSITORY(BannerMst);
LUMO_MASTER_REPOSITORY(FAQMst);
LUMO_MASTER_REPOSITORY(EventAppealMst);
LUMO_MASTER_REPOSITORY(HomeAppealMst);

}  // namespace Lumo
