// The small square picture of a card.
#pragma once

#include <string>

#include "data/master/records/card.h"
#include "engine/scene/component.h"

namespace Lumo {

// Nothing is 99, so it differs from the 0 that a value-initialised series holds.
LUMO_ENUM(CharacterSeries, Nothing = 99);

class CardIconBaseView : public Component {
 public:
  enum class SortVisibleMode { NUM = 14 };
  struct ClassCardCommonData {
    // The -1 here and in the two rarity fields tells an unfilled record from one that holds 0.
    int iCardMstId = -1;
    std::string strCardPath;
    // The type is qualified because the member bears the same name.
    Lumo::Attribute Attribute{};
    int iRare = -1;
    int iRareBreak = -1;
    CardType type{};
    int charaType = 0;
    CharacterSeries series{};
    int iNum = 0;
    Shared<CardMstRecord> baseCardMstRecord;
  };

  void SetActiveAll(bool isActive) { Unbuilt(); }
  void SetUISortMode(SortVisibleMode mode) { Unbuilt(); }
};

}  // namespace Lumo
