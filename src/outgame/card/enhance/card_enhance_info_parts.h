// What the pieces of the training screens share: the slot count, the messages, the experience and stats that the
// panel and the result both show, and the card cache of the base and material lists.
#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "base/shared.h"

namespace Lumo {

class CardDetailParamEntity;

namespace CardEnhanceInfoParts {

inline constexpr int kSlotCount = 10;

void Toast(const std::string& message);
void MiniLoading(bool isActive);

// Experience over the experience that the level needs. A cap row needs 0 and a missing row -1: the gauge is full.
float ExpFraction(int exp, int needed);
int NeededExp(const CardDetailParamEntity& card, int level);

// HP, attack and defence of the card's master row at a level, with the card's awakening and super-awakening shares:
// the stat preview of the limit-break and rarity-up screens, so that the growth tabs agree.
std::array<int, 3> StatsAt(const CardDetailParamEntity& card, int level);

// The card cache of the training screens: every owned card, built once until a screen empties it.
SharedList<CardDetailParamEntity> CachedCards(const SharedList<CardDetailParamEntity>& owned);

// Those that pass first, each part in its order.
template <class Test>
SharedList<CardDetailParamEntity> StablePartition(SharedList<CardDetailParamEntity> cards, Test test) {
  std::ranges::stable_partition(cards, test);
  return cards;
}

}  // namespace CardEnhanceInfoParts

}  // namespace Lumo
