// Server calls for treasure boxes.
#pragma once

#include "api/callbacks.h"
#include "api/records/treasure_box_records.h"

namespace Lumo {

// Both calls return an ApiCall, and neither takes a network error handler.
class TreasureBoxApi {
 public:
  static constexpr const char* TreasureBoxIndexUrl = Endpoints::TreasureBoxIndex.path;
  static constexpr const char* TreasureBoxPlayUrl = Endpoints::TreasureBoxPlay.path;
  // The codes from here to ErrorBoxUserDataGet run from 100 to 107 without a gap or a repeat, so a
  // new one needs a value outside that range to stay distinct.
  static constexpr int ErrorCodeParamMismatch = 100;
  static constexpr int ErrorCodeRewardReceived = 101;
  static constexpr int ErrorCodeSeasonMismatch = 102;
  static constexpr int ErrorCodeItemCost = 103;
  static constexpr int ErrorCodeUpdateMismatch = 104;
  static constexpr int ErrorCodeRewardSend = 105;
  static constexpr int ErrorCodeItemUse = 106;
  static constexpr int ErrorBoxUserDataGet = 107;

  static ApiCall GetTreasureBoxIndex(const OnSuccess<TreasureBoxIndexRes>& onSuccess, const OnError& onError = {});
  // The two ints come first and a swap still compiles: the user data id of the box, then the
  // damage total.
  static ApiCall GetTreasureBoxPlay(int treasureBoxUserDataId, int totalDamage,
                                    const SharedList<ConsumeItemList>& consumeItemList,
                                    const OnSuccess<TreasureBoxPlayRes>& onSuccess, const OnError& onError = {});
};

}  // namespace Lumo
