// What the arena battle hands its result screen: the finish's answer, field for field.
#pragma once

#include <string>
#include <vector>

#include "base/shared.h"
#include "screen/scene/base_initial_data.h"

namespace Lumo {

struct PvpBattleDataRecord;
struct PvpDataRecord;
struct PvpBattlePointBonusList;
struct PvpResultRes;

struct PvpResultTransitionData : BaseInitialData {
  static Shared<PvpResultTransitionData> FromResponse(const PvpResultRes& res);

  Shared<PvpBattleDataRecord> PvpBattleData;
  Shared<PvpDataRecord> BeforePvpUserData;
  Shared<PvpDataRecord> AfterPvpUserData;
  SharedList<Lumo::PvpBattlePointBonusList> PvpBattlePointBonusList;
  int FriendPoint = 0;
  std::vector<std::string> achievementMissionTitleList;
};

}  // namespace Lumo
