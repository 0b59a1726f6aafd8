// A present as the present box lists it: with its name, and its expiry as a time.
#pragma once

#include <string>

#include "data/player/records/present_data_record.h"

namespace Lumo {

struct PresentDataEntity {
  PresentDataEntity() = default;
  explicit PresentDataEntity(const Shared<PresentDataRecord>& present);

  int64_t presentDataId = 0;
  int userId = 0;
  std::string presentType;
  int objectId = 0;
  int64_t receivedItemDataId = 0;
  int num = 0;
  std::string comment;
  DateTime createdTime;
  DateTime receivedTime;
  DateTime expiredTime;
  std::string presentName;
  int cardSerial = 0;
};

}  // namespace Lumo
