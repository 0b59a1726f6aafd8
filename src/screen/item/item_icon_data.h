// Names a reward or an owned thing for its icon and its detail popup. Both write into the record.
#pragma once

#include <string>

#include "base/enum_names.h"
#include "base/shared.h"

namespace Lumo {

LUMO_ENUM(SpecialItemName, Ap_Recovery, Bp_Recovery, Cp_Recovery, Ep_Recovery, Fp_Recovery, Card_Box_Extension);

struct ItemIconData {
  static Shared<ItemIconData> Of(std::string type, int id, int num) {
    return MakeShared<ItemIconData>(ItemIconData{.iItemId = id, .iNum = num, .strType = std::move(type)});
  }

  int iItemId = 0;
  int iNum = 0;
  std::string strType;            // A present type's name or "special", in any letter case.
  bool isWatiSpriteLoad = false;  // The caller loads pictures in one batch, then calls LoadImageLoader.
  bool isLongTap = true;
  bool isDisableNum = false;  // Never greyed, and no count.
  std::string fileName;       // For a title, its rarity.
  std::string strIconPath;    // The caller sets it for "special".
  // For things without a master row.
  std::string strName;
  std::string strGiftName;  // A SpecialItemName.
  std::string strInfo;
  bool isInPresentBox = false;
};

}  // namespace Lumo
