// The rules of a draw that need no screen.
#pragma once

#include <utility>
#include <vector>

#include "api/records/gacha_records.h"
#include "presentation/draw/draw_parameters.h"

namespace Lumo {

class Random;

struct GachaLogic {
  // The cards, followed by a placeholder for each one that went to the present box. Those have negative ids.
  static SharedList<CardDataRecord> SupplyOverflowedCardList(SharedList<CardDataRecord> cardDataList,
                                                             const std::vector<int>& presentCardMstIdList,
                                                             const std::vector<int>& directionCardMstIdList = {});
  // Stores what a draw gave, and tells which cards the player never had before.
  static std::vector<int> saveGachaResult(const GachaDrawRes& result);
  static void SendAttribution(const GachaMstRecord& draw);

  // The branches of the presentation, chosen at random by the highest rarity and by whether a pick-up came.
  static Shared<VersatileGachaParameters> createVersatileGachaParameters(SharedList<ObtainedCardParameters> cards,
                                                                         Random& random);
};

}  // namespace Lumo
