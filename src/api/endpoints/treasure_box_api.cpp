/*
 * Posts the treasure box requests and returns the ApiCall that Post gives back, so the caller can
 * keep hold of it. No hook is added, so storing anything from an answer is left to onSuccess.
 */
#include "api/endpoints/treasure_box_api.h"

#include "api/app_msg_pack_data_api.h"

namespace Lumo {

ApiCall TreasureBoxApi::GetTreasureBoxIndex(const OnSuccess<TreasureBoxIndexRes>& onSuccess, const OnError& onError) {
  return AppMsgPackDataApi::Post(Endpoints::TreasureBoxIndex, TreasureBoxIndexReq{}, onSuccess, onError);
}

ApiCall TreasureBoxApi::GetTreasureBoxPlay(int treasureBoxUserDataId, int totalDamage,
                                           const SharedList<ConsumeItemList>& consumeItemList,
                                           const OnSuccess<TreasureBoxPlayRes>& onSuccess, const OnError& onError) {
  // The values go into the request as given, without a range check here.
  const TreasureBoxPlayReq request{
      .treasureBoxUserDataId = treasureBoxUserDataId, .totalDamage = totalDamage, .consumeItemList = consumeItemList};
  return AppMsgPackDataApi::Post(Endpoints::TreasureBoxPlay, request, onSuccess, onError);
}

}  // namespace Lumo
