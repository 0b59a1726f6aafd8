// The base of menu list elements that show one record.
#pragma once

#include "engine/scene/component.h"
#include "screen/format/format_utility.h"

namespace Lumo {

class Element : public Component {
 public:
  int RecordID = 0;

 protected:
  static bool CompareRemineTime(DateTime time, int days) { return FormatUtility::CompareRemineTime(time, days); }
  static std::string GetRemainTimeFormat(DateTime time) { return FormatUtility::GetRemainTimeFormat(time); }
  static std::string GetLastPlayTimeFormat(DateTime time) { return FormatUtility::GetLastPlayTimeFormat(time); }
};

}  // namespace Lumo
