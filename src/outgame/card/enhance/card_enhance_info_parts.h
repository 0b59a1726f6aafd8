// What the pieces of the training screen share: its slot count, its messages, and the experience and stats that its
// panel and its result both show.
#pragma once

#include <array>
#include <string>

namespace Lumo {

class CardDetailParamEntity;

namespace CardEnhanceInfoParts {

inline constexpr int kSlotCount = 10;

void Toast(const std::string& message);
void MiniLoading(bool isActive);

// Experience over the experience that the level needs. A cap row needs 0 and a missing row -1: the gauge is full.
float ExpFraction(int exp, int needed);
int NeededExp(const CardDetailParamEntity& card, int level);

// HP, attack and defence of the card's master row at a level, with the card's awakening and super-awakening shares.
std::array<int, 3> StatsAt(const CardDetailParamEntity& card, int level);

}  // namespace CardEnhanceInfoParts

}  // namespace Lumo
