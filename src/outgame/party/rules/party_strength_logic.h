// Turns cards, slots and parties into one figure. Every product is in single precision and cut toward zero.
#pragma once

#include <optional>
#include <vector>

#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/party/card_party_card_entity.h"
#include "data/entity/party/party_data_entity.h"
#include "data/master/records/card.h"
#include "data/player/records/deck_records.h"
#include "data/player/records/music_data_record.h"

namespace Lumo {

// Only shared lists of this type are named below, so a forward declaration is enough and the
// header that defines it need not be pulled in.
struct CardDataRecord;

struct PartyStrengthLogic {
  using Card = Shared<CardDetailParamEntity>;
  // Absent: the player's own.
  using Memories = std::optional<SharedList<MusicDataRecord>>;

  // Hp to Spd hold whole numbers while Ctr and Ctd can carry a fraction. Every field starts at
  // zero, so a default value can begin a sum.
  struct Parameters {
    Parameters operator+(const Parameters& other) const;

    int Hp = 0, Atk = 0, Def = 0, Spd = 0;
    float Ctr = 0, Ctd = 0;
  };

  // The float type matters because of the cut: 10 times 0.7f gives 7 in single precision, but
  // widened to double it falls just short and is cut to 6. An Hp of 101 counts as 50.
  static constexpr float HpCoefficient = 0.5f, AtkCoefficient = 0.7f, DefCoefficient = 0.8f;
  static constexpr float SpdCoefficient = 5, CtrCoefficient = 5, CtdCoefficient = 5;
  static constexpr float MusicLevelCoefficient = 1, SkillLevelCoefficient = 10;
  static constexpr float PassiveSkillLevelCoefficient = 20, LeaderSkillLevelCoefficient = 50;
  static constexpr float AdvantageousCoefficient = 2, DisadvantageousCoefficient = 0.5f;

  static Parameters CreateParameters(const Card& card);
  static int CalcParameterStrength(const Parameters& parameters);
  // The default is an absent list, which is not the same argument as a present list without rows.
  static int CalcMusicLevelStrength(int characterMstId, int attribute, const Memories& music = {});
  static int CalcMusicLevelStrength(const Shared<CardMstRecord>& card, const Memories& music);
  static int CalcSkillLevelStrength(const Card& card);
  static int CalcPassiveSkillStrength(const Card& card);
  static int CalcLeaderSkillLevelStrength(const Card& card);
  static int CalcCardStrength(const Card& card, const std::vector<Attribute>& advantages = {},
                              const std::vector<Attribute>& disadvantages = {}, const Memories& music = {});
  // The cards of one slot.
  static int CalcPartyCardStrength(const SharedList<CardPartyCardEntity>& places, const Memories& music = {});
  // This form takes no music records, whereas the one for another player's deck makes the caller
  // pass them.
  static int CalcPartyTotalStrength(const Shared<PartyDataEntity>& page);
  // Another player's deck.
  static int CalcPartyTotalStrength(const SharedList<DeckCardDataRecord>& deckCards,
                                    const SharedList<CardDataRecord>& ownedCards, const Memories& music);
};

}  // namespace Lumo
