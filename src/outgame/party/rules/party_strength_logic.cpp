/*
 * Condenses cards and parties into a single strength number. Stats are weighted by coefficients,
 * and characters add the levels of their memories, skills and awakening on top. A single card can
 * be weighed by attribute advantage; a party slot leaves that out but counts the leader skill
 * where it takes effect. A party's strength is the sum over its slots, whether it comes from a
 * built page or straight from deck and card records.
 */
#include "outgame/party/rules/party_strength_logic.h"

#include "base/format.h"
#include "base/ordered_map.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "data/entity/party/music_entity.h"
#include "data/player/item_repositories.h"
#include "data/player/records/card_records.h"

namespace Lumo {
namespace {

// Cuts the fraction off, so a coefficient of 1.5 on 3 gives 4. Where values are summed before or
// after this call therefore changes the result.
int Scaled(float coefficient, int value) { return static_cast<int>(coefficient * static_cast<float>(value)); }

// What a character has beside its stats.
int GrowthStrength(const PartyStrengthLogic::Card& card, const PartyStrengthLogic::Memories& music) {
  // The leader skill is missing here because it depends on the slot, which a lone card does not
  // know; CalcPartyCardStrength adds it. The three parts are each cut to whole numbers before they
  // are added.
  return PartyStrengthLogic::CalcMusicLevelStrength(static_cast<int>(card->characterMstId),
                                                    static_cast<int>(card->attribute), music) +
         PartyStrengthLogic::CalcSkillLevelStrength(card) + PartyStrengthLogic::CalcPassiveSkillStrength(card);
}

}  // namespace

PartyStrengthLogic::Parameters PartyStrengthLogic::Parameters::operator+(const Parameters& other) const {
  // The values are given by position, so their order must match that of the fields, here and in
  // CreateParameters.
  return {Hp + other.Hp, Atk + other.Atk, Def + other.Def, Spd + other.Spd, Ctr + other.Ctr, Ctd + other.Ctd};
}

PartyStrengthLogic::Parameters PartyStrengthLogic::CreateParameters(const Card& card) {
  const CardStats stats = card->ShownStats();
  // The rule bonuses are counted in, so the same card can have a different strength once rules
  // have been applied to it.
  return {stats.HpWithBonuses() + card->RuleBonusHp(),
          stats.AttackWithBonuses() + card->RuleBonusAtk(),
          stats.DefenceWithBonuses() + card->RuleBonusDef(),
          card->TotalSpeed() + card->RuleBonusSpd(),
          static_cast<float>(card->TotalCriticalRate() + card->RuleBonusCtr()),
          static_cast<float>(card->TotalCriticalRateDamage() + card->RuleBonusCtd())};
}

int PartyStrengthLogic::CalcParameterStrength(const Parameters& p) {
  // The fraction is cut once, after all six terms: 10.6 and 5.6 make 16, where cutting each would
  // make 15.
  return static_cast<int>(HpCoefficient * static_cast<float>(p.Hp) + AtkCoefficient * static_cast<float>(p.Atk) +
                          DefCoefficient * static_cast<float>(p.Def) + SpdCoefficient * static_cast<float>(p.Spd) +
                          CtrCoefficient * p.Ctr + CtdCoefficient * p.Ctd);
}

int PartyStrengthLogic::CalcMusicLevelStrength(int characterMstId, int attribute, const Memories& music) {
  // Without a list the player's own memories are fetched and the method calls itself once with
  // them. Passing a list in avoids that fetch for every card.
  if (!music)
    return CalcMusicLevelStrength(characterMstId, attribute,
                                  SharedList<MusicDataRecord>(MusicDataModelRepository::Instance()->allRecordList()));
  // Levels are summed before scaling. At a coefficient of 1.5, levels 3 and 5 give 12, while
  // scaling each alone would give 11. A memory counts when both the character and the attribute
  // match.
  return Scaled(MusicLevelCoefficient, seq::Sum(*music, [&](const auto& owned) {
                  const MusicEntity memory(owned);
                  return seq::Contains(memory.musicChar, characterMstId) && memory.attribute == ToText(attribute)
                             ? memory.musicLevel
                             : 0;
                }));
}

int PartyStrengthLogic::CalcMusicLevelStrength(const Shared<CardMstRecord>& card, const Memories& music) {
  return CalcMusicLevelStrength(card->characterMstId, static_cast<int>(card->attribute), music);
}

int PartyStrengthLogic::CalcSkillLevelStrength(const Card& card) {
  return Scaled(SkillLevelCoefficient, card->skillLevel1 + card->skillLevel2);
}
int PartyStrengthLogic::CalcPassiveSkillStrength(const Card& card) {
  return Scaled(PassiveSkillLevelCoefficient, card->evolutionLevel);
}
int PartyStrengthLogic::CalcLeaderSkillLevelStrength(const Card& card) {
  return Scaled(LeaderSkillLevelCoefficient, card->limitBreakLevel);
}

int PartyStrengthLogic::CalcCardStrength(const Card& card, const std::vector<Attribute>& advantages,
                                         const std::vector<Attribute>& disadvantages, const Memories& music) {
  const int base = CalcParameterStrength(CreateParameters(card));
  // Other card types have their stats alone, with neither growth nor attribute factor.
  if (card->type != CardType::gear) return base;
  // Advantages are looked up first, so an attribute found in both lists counts as an advantage.
  // With a factor of 1.5, a base of 1001 and a growth of 100 give 1651.
  const float factor = seq::Contains(advantages, card->attribute)      ? AdvantageousCoefficient
                       : seq::Contains(disadvantages, card->attribute) ? DisadvantageousCoefficient
                                                                       : 1;
  return Scaled(factor, base + GrowthStrength(card, music));
}

int PartyStrengthLogic::CalcPartyCardStrength(const SharedList<CardPartyCardEntity>& places, const Memories& music) {
  Parameters total;
  int extra = 0;
  for (const auto& place : places) {
    const Card& card = place->cardDetailEntity;
    // Stats of the whole slot are joined before weighting, so fractions are cut once per slot. The
    // result can be slightly above the sum of the cards' separate strengths.
    total = total + CreateParameters(card);
    if (card->type != CardType::gear) continue;
    // Only in these two slots does a leader skill work, so the same character is worth less
    // elsewhere in the party.
    if (place->deckIndex == CommonConst::DECKINDEX_LEADER || place->deckIndex == CommonConst::DECKINDEX_FRIEND)
      extra += CalcLeaderSkillLevelStrength(card);
    extra += GrowthStrength(card, music);
  }
  return extra + CalcParameterStrength(total);
}

int PartyStrengthLogic::CalcPartyTotalStrength(const Shared<PartyDataEntity>& page) {
  // Goes through all slots of the page, the friend's included, unlike GetPartyCost.
  return seq::Sum(page->slotDataList, [](const auto& slot) { return CalcPartyCardStrength(slot->GetCardEntities()); });
}

int PartyStrengthLogic::CalcPartyTotalStrength(const SharedList<DeckCardDataRecord>& deckCards,
                                               const SharedList<CardDataRecord>& ownedCards, const Memories& music) {
  // Rows are grouped by deckIndex, so a character and its support cards are weighed together as
  // one slot, as they are on a page.
  OrderedMap<int, SharedList<CardPartyCardEntity>> slots;
  for (const auto& row : deckCards) {
    const auto card = seq::Find(ownedCards, [&](const auto& owned) { return owned->cardDataId == row->cardDataId; });
    // A row whose card is not among the given cards is left out, and the rest of its slot still
    // counts.
    if (card) slots[row->deckIndex].push_back(MakeShared<CardPartyCardEntity>(row, card));
  }
  return seq::Sum(slots, [&](const auto& slot) { return CalcPartyCardStrength(slot.second, music); });
}

}  // namespace Lumo
