/*
 * Copies a present row into the form that the present box shows. The type text is resolved to a
 * kind, and the kind and object id then give the name and the card serial.
 */
#include "data/entity/reward/present_data_entity.h"

#include "api/server_time_utility.h"
#include "core/constants/common_const.h"
#include "data/entity/reward/reward_name.h"

namespace Lumo {

namespace {

std::string PresentName(PresentType kind, int objectId) {
  // These cases come before the shared naming: RewardName has no name for adminFreeCoin, and it
  // would name the five kinds left empty here.
  switch (kind) {
    case PresentType::freeCoin:
    case PresentType::adminFreeCoin:
      return CommonConst::PURCHASE_ITEM_NAME;
    case PresentType::music:
    case PresentType::questScene:
    case PresentType::voice:
    case PresentType::dress:
    case PresentType::box:
      return "";
    default:
      return RewardName(kind, objectId);
  }
}

}  // namespace

// The row gives its expiry as seconds from now, so 3600 becomes one hour after construction, and
// copies built at different moments differ.
PresentDataEntity::PresentDataEntity(const Shared<PresentDataRecord>& present)
    : presentDataId(present->presentDataId),
      userId(present->userId),
      presentType(present->presentType),
      objectId(present->objectId),
      receivedItemDataId(present->receivedItemDataId),
      num(present->num),
      comment(present->comment),
      createdTime(present->createdTime),
      receivedTime(present->receivedTime),
      expiredTime(ServerTimeUtility::Now().AddSeconds(present->expiredTime)) {
  const auto kind = FindPresentType(presentType);
  // An unknown type keeps its raw text, with an empty name and serial 0.
  if (!kind) return;
  if (kind == PresentType::adminFreeCoin) presentType = EnumName(PresentType::freeCoin);
  presentName = PresentName(*kind, objectId);
  cardSerial = RewardCardSerial(*kind, objectId);
}

}  // namespace Lumo
