// A player's title (a "symbol"): what to show for one, the plate that shows it, and the "new" marks.
#pragma once

#include <string>

#include "engine/ui/node.h"
#include "screen/header/user_icon_utility.h"

namespace Lumo {

struct UserSymbolSortOption;

struct ClassSymbolData {
  int iSymbolMstId = 0;
  bool isSymbol = false;  // There is a title to show.
  int iSymbolRarity = 0;
  std::string strSymbolName;
};

class UserSymbolView : public Component {
 public:
  ui::Node Layout();
  void SetUI(const ClassSymbolData& data);

 private:
  Ref<UiImage> imageSymbolRarity;
  Ref<UiText> textSymbolName;
};

struct UserSymbolUtility {
  // A title without a current master row gives the default one, or nothing to show.
  static ClassSymbolData GetSymbolDataBySymbolMstId(int symbolMstId, bool nullIsDefault = true);
  static ClassSymbolData GetDefaultSymbolData();
  static bool isTargetRarity(const UserSymbolSortOption& data, int rarity);
  static bool isTargetContents(const UserSymbolSortOption& data, const std::string& contents);
  static bool IsOnAllList(const FlagMap& dataList) { return UserIconUtility::IsOnAllList(dataList); }
  static bool IsOffAllList(const FlagMap& dataList) { return UserIconUtility::IsOffAllList(dataList); }
  static void ResetAllNewSymbol();
  static void SetNewSymbol(int symbolMstId);
};

}  // namespace Lumo
