// The formations as the formation screen shows them: every one of the master data, with the player's level.
#pragma once

#include <string>
#include <vector>

#include "api/callbacks.h"
#include "base/callback.h"
#include "data/player/records/deck_records.h"
#include "outgame/party/formation/formation_status.h"

namespace Lumo {

struct EnhanceCostData {
  int objectId = 0;
  int num = 0;
  int mergePrice = 0;
  int successRate = 0;
};

struct UserFormationData {
  int formationMstId = 0;  // 0 for one that is not owned
  int userFormationDataId = 0;
  int front = 0, back = 0;
  int level = 0, maxLevel = 0;
  std::string formationName;
  EnhanceCostData enhanceCost, enhanceConstContinuity;
  FormationStatusData currentStatusData, nextStatusData;
  bool isLock = false;
};

// One step of an enhancement.
struct UserFormationDataRes {
  UserFormationData userFormationData;
  bool isSuccess = false;
  std::vector<std::string> achievementMissionList;
};

class FormationModel : public Lifetime {
 public:
  using OnEnhanced = Callback<void(const std::vector<UserFormationDataRes>&)>;
  static constexpr int kContinuousSteps = 5;

  // Asks the server only when a formation is missing on the device.
  void Initialize(Callback<> onFinishedInitialize, const OnError& onError);
  // The entries, made anew from the stored records.
  const std::vector<UserFormationData>& GetUpdateFormationData();
  void Enhance(int userFormationDataId, int times, OnEnhanced onResult, const OnError& onError);

  static UserFormationData createFormationData(const Shared<UserFormationDataRecord>& record);
  // Of up to `times` steps from that level.
  static EnhanceCostData getEnhanceCostData(int formationMstId, int level, int times);

  std::vector<UserFormationData> userFormationDataList;
};

}  // namespace Lumo
