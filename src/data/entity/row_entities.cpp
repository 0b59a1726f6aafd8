/*
 * Compares the time limits of each row with the server's clock at the moment of the call.
 */
#include "data/entity/row_entities.h"

#include "api/server_time_utility.h"

namespace Lumo {

namespace {

bool HoldsNow(DateTime start, DateTime close) {
  // Read once, so that both comparisons use the same moment.
  const DateTime now = ServerTimeUtility::Now();
  return start <= now && now < close;
}

}  // namespace

// Has only an upper limit, unlike the windows below.
bool ItemDataEntity::IsOpen() const { return ServerTimeUtility::Now() < expireTime; }

bool ItemMasterEntity::IsOpen() const { return HoldsNow(startTime, closeTime); }

bool MissionMasterEntity::IsOpen() const { return HoldsNow(startTime, closeTime); }

bool QuestOpenDataEntity::IsOpen() const { return HoldsNow(startTime, closeTime); }

}  // namespace Lumo
