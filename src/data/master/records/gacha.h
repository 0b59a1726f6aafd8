// Records of the gachas on offer. They arrive with the gacha list and are never stored.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"

namespace Lumo {

// Declared without its values, which is enough to return it by value and spares this header the
// full definition. The underlying type is int, so the definition must not choose another.
// GachaMstRecord has a method of the same name that hides the enum inside the struct, hence the
// Lumo:: before the return type there.
enum class CostType;

// One draw action. The actions that share a `gachaType` form a gacha.
struct GachaMstRecord {
  int gachaMstId = 0;
  std::string gachaType;
  DateTime startTime;
  DateTime closeTime;
  int isDisplayTime = 0;
  // Kept as the text that arrived. Any text fits here, and a wrong one shows up when CostType() is
  // called, not when the row is read.
  std::string costType;
  int objectId = 0;
  int num = 0;
  int drawNum = 0;
  int limit = 0;
  std::string releaseLimit;
  std::string groupingKey;
  int overridePriority = 0;
  std::string buttonText;
  std::string filePath;
  int isLoop = 0;
  int appealEffect = 0;
  std::string appealText;
  DateTime updatedTime;

  // Throws for a text that names no cost type.
  Lumo::CostType CostType() const;
};
// The second argument is void because this struct has no base, where the stored records name
// RecordBase.
LUMO_RECORD(GachaMstRecord, void, gachaMstId, gachaType, startTime, closeTime, isDisplayTime, costType, objectId, num,
            drawNum, limit, releaseLimit, groupingKey, overridePriority, buttonText, filePath, isLoop, appealEffect,
            appealText, updatedTime);

// Texts and order of a whole gacha, found by gachaType, which is its key as there is no numeric
// id.
struct GachaDetailMstRecord {
  std::string gachaType;
  std::string tickerText;
  std::string displayText;
  std::string bottomText;
  int sortPriority = 0;
  int badgeType = 0;
  // A point in time, not a count, unlike limit in GachaMstRecord.
  DateTime newLimit;
  DateTime updatedTime;
};
LUMO_RECORD(GachaDetailMstRecord, void, gachaType, tickerText, displayText, bottomText, sortPriority, badgeType,
            newLimit, updatedTime);

// One step of a step-up gacha. It joins GachaMstRecord by groupingKey, not by gachaType.
struct GachaStepUpMstRecord {
  int gachaStepupMstId = 0;
  std::string groupingKey;
  int priority = 0;
  int stepUpNum = 0;
  int maxStepUp = 0;
  // A list despite the singular name: one step can hold several card ids, or none.
  std::vector<int> cardMstId;
  std::string url;
};
LUMO_RECORD(GachaStepUpMstRecord, void, gachaStepupMstId, groupingKey, priority, stepUpNum, maxStepUp, cardMstId, url);

// Name, banner and logo of a gacha, joined by gachaType like the details.
struct GachaNameMstRecord {
  int gachaNameMstId = 0;
  std::string gachaType;
  std::string gachaName;
  std::string banner;
  std::string logoImage;
  int valid = 0;
};
LUMO_RECORD(GachaNameMstRecord, void, gachaNameMstId, gachaType, gachaName, banner, logoImage, valid);

// A pair of pictures for a gacha. With an id of its own, several rows can share one gachaType.
struct GachaImageMstRecord {
  int gachaImageMstId = 0;
  std::string gachaType;
  std::string charaImage;
  std::string bgImage;
  int view = 0;
  int valid = 0;
};
LUMO_RECORD(GachaImageMstRecord, void, gachaImageMstId, gachaType, charaImage, bgImage, view, valid);

}  // namespace Lumo
