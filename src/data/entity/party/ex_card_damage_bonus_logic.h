// The damage bonus, in per cent, that a party's support members grant. A gap in the tables gives no bonus.
#pragma once

#include <cstdint>
#include <vector>

#include "base/shared.h"

namespace Lumo {

struct CardDataRecord;
struct CardMstRecord;

struct ExCardDamageBonusLogic {
  using Cards = SharedList<CardDataRecord>;

  static int GetEffectRate(const std::vector<int64_t>& exCardIdList) { return GetEffectRate(OwnedCards(exCardIdList)); }
  static int GetEffectRate(const Cards& cards);
  // The size of the largest group.
  static int GetSameCharacterMstIdCount(const SharedList<CardMstRecord>& cardMsts);
  static int GetSameSerialCount(const SharedList<CardMstRecord>& cardMsts);
  static int GetLevel70Count(const Cards& cardData);
  static int GetTotalExpertLevel(const SharedList<CardMstRecord>& cardMsts);

  static Cards OwnedCards(const std::vector<int64_t>& cardDataIds);
  static SharedList<CardMstRecord> MastersOf(const Cards& cards);
};

}  // namespace Lumo
