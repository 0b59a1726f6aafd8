// Takes one card out of every party in one step, after asking the player.
#pragma once

#include "api/callbacks.h"
#include "data/master/records/card.h"

namespace Lumo {

struct ReleaseDeckRes;

struct CardReleaseAllFormation {
  static void ReleaseAllFormation(int64_t cardDataId, CardType cardType, OnSuccess<ReleaseDeckRes> onSuccess);
  static void CardReleaseDeckApi(int64_t cardDataId, OnSuccess<ReleaseDeckRes> onSuccess);
};

}  // namespace Lumo
