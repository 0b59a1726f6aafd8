// Draws player icons, with the same fall-back everywhere, and keeps their "new" marks.
#pragma once

#include "base/lifetime.h"
#include "data/save/flag_map.h"

namespace Lumo {

class UiImage;
struct UserIconSortOption;

struct UserIconUtility {
  // Replaces the image's children. An icon without a current master row shows as the default one.
  static void ViewUserIcon(int userIconMstId, const Ref<UiImage>& image, bool iconNum = false);
  static bool isTargetGrade(const UserIconSortOption& data, int grade);
  // Both hold for an empty list.
  static bool IsOnAllList(const FlagMap& dataList);
  static bool IsOffAllList(const FlagMap& dataList);
  static void ResetAllNewIcon();
  static void SetNewIcon(int iconMstId);
};

}  // namespace Lumo
