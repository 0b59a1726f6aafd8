/*
 * Looks up single records in the player's tables and words the reason why a quest is still locked.
 * Tables read as one row give their first record; the others are searched by one id. The lock text
 * needs three sources: the quest's master row names a condition, OpenConditions maps that name to
 * a flag and a message, and the stored tutorial row holds the flag.
 */
#include "data/player/user_repositories.h"

#include <string_view>

#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/master/quest_repositories.h"

namespace Lumo {

namespace {

// Ties a condition name of the quest master to the tutorial flag that opens it; the member pointer
// lets one loop read whichever flag applies.
struct OpenCondition {
  std::string_view name;
  int UserTutorialDataRecord::* flag;
  const char* message;
};

constexpr OpenCondition OpenConditions[] = {
    {"questClear1_3", &UserTutorialDataRecord::questClear1_3, "メインクエスト1-3クリア後にプレイすることが出来ます。"},
    {"questClear1_10", &UserTutorialDataRecord::questClear1_10, "アドベントバトル開放後にプレイすることが出来ます。"},
    {"questClear1_20", &UserTutorialDataRecord::questClear1_20, "闘技場開放後にプレイすることが出来ます。"},
    {"questClear3_20", &UserTutorialDataRecord::questClear3_20, "QVクエスト開放後にプレイすることが出来ます。"},
};

}  // namespace

Shared<UserDataRecord> UserDataModelRepository::GetUserData() { return seq::FirstOrDefault(allRecordList()); }

Shared<TutorialDataRecord> TutorialDataRepository::GetByItemMstId(int userId) {
  return First(&TutorialDataRecord::userId, userId);
}

Shared<UserTutorialDataRecord> UserTutorialDataRepository::GetUserTutorialData() {
  return seq::FirstOrDefault(allRecordList());
}

std::string UserTutorialDataRepository::GetOpenConditionsString(int questMstId) {
  std::string name;
  for (const auto& quest : QuestMstModelRepository::Instance()->allRecordList()) {
    // The name stays empty when no quest has the id, and then matches none of the conditions.
    if (quest->questMstId == questMstId) name = quest->openConditions;
  }
  for (const OpenCondition& condition : OpenConditions) {
    if (condition.name != name) continue;
    const auto flags = GetUserTutorialData();
    // A missing tutorial row counts as locked, so before the flags arrive a quest with a listed
    // condition gives its message.
    if (!flags || (*flags).*condition.flag <= CommonConst::USER_TUTORIAL_CLOSE) return Localize(condition.message);
  }
  // Also reached when the quest's condition is not in OpenConditions.
  return "";
}

Shared<LoginBonusDataRecord> LoginBonusDataModelRepository::GetByLoginBonusMstId(int loginBonusMstId) {
  return First(&LoginBonusDataRecord::loginBonusMstId, loginBonusMstId);
}

Shared<UserIconDataRecord> UserIconDataModelRepository::GetMstById(int userIconMstId) {
  return First(&UserIconDataRecord::userIconMstId, userIconMstId);
}

}  // namespace Lumo
