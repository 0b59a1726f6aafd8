// The one view of a card that screens and rules pass around: an owned card (or a preview of a master card) joined with
// its master, evolution and super-evolution rows, with its stats worked out for its level.
#pragma once

#include <string>
#include <tuple>

#include "data/entity/card/card_parameter.h"
#include "data/entity/card/charcter_type.h"
#include "data/master/records/evolution.h"

namespace Lumo {

struct CardDataRecord;

struct DeckCardDataRecord;
struct EventSpecialEffectMstRecord;
struct PictorialExpertDataRecord;

enum class DeckSelectType { None, Same, Change, Exchange, Self };

// What the card screens and the party's fight information show of a card's stats.
struct CardStats {
  // Level stat, evolution and super evolution.
  int hp = 0, attack = 0, defence = 0, speed = 0;
  double criticalRate = 0, criticalRateDamage = 0;
  int hpBonus = 0, attackBonus = 0, defenceBonus = 0;                 // from training
  int hpEventBonus = 0, attackEventBonus = 0, defenceEventBonus = 0;  // from the open events

  // With both kinds of bonus, as lists sort by them and parties add them up.
  int HpWithBonuses() const { return hp + hpBonus + hpEventBonus; }
  int AttackWithBonuses() const { return attack + attackBonus + attackEventBonus; }
  int DefenceWithBonuses() const { return defence + defenceBonus + defenceEventBonus; }
};

class CardDetailParamEntity {
 public:
  // What one rule of a cup or limited arena adds to the card.
  struct EventRule {
    std::string ruleType;
    int value = 0;
    int upHp = 0;
    int upAtk = 0;
    int upDef = 0;
    int upSpd = 0;
    double upCtr = 0;
    double upCtd = 0;
  };

  CardDetailParamEntity() = default;
  // An owned card. Only the form with a deck list sets `deckFlg`. A missing master row is logged and leaves zeros.
  explicit CardDetailParamEntity(const Shared<CardDataRecord>& cardData);
  CardDetailParamEntity(const Shared<CardDataRecord>& cardData, const SharedList<DeckCardDataRecord>& deckCardList);
  // A master card at its maximum, at one evolution stage.
  CardDetailParamEntity(const Shared<EvolutionCardMstRecord>& evolMst, const Shared<CardMstRecord>& cardMst,
                        int cardMaxLevel = 1);
  // A master card at a level, which is clamped to the levels of its stage. Null when the card does not exist.
  static Shared<CardDetailParamEntity> CreateDefault(int cardMstId, int cardLevel = 1, int evolutionLevel = 0,
                                                     int superEvolutionLevel = 0);
  // The same at exactly that level.
  static Shared<CardDetailParamEntity> CreateUnowned(int cardMstId, int cardLevel, int evolutionLevel,
                                                     int superEvolutionLevel);

  // Level stat, evolution and super evolution. Training, event and rule bonuses are not included.
  int TotalHp() const { return hp + Uncounted(evoHp) + superEvolutionHp; }
  int TotalAttack() const { return attack + Uncounted(evoAttack) + superEvolutionAttack; }
  int TotalDefence() const { return defence + Uncounted(evoDefence) + superEvolutionDefence; }
  int TotalSpeed() const { return speed + Uncounted(evoSpeed) + superEvolutionSpeed; }
  double TotalCriticalRate() const { return criticalRate + Uncounted(evoCriticalRate) + superEvolutionCriticalRate; }
  double TotalCriticalRateDamage() const {
    return criticalRateDamage + Uncounted(evoCriticalRateDamage) + superEvolutionCriticalRateDamage;
  }
  // The totals above with the training and event bonuses.
  CardStats ShownStats() const;

  int RuleBonusHp() const { return SumOfRules(&EventRule::upHp); }
  int RuleBonusAtk() const { return SumOfRules(&EventRule::upAtk); }
  int RuleBonusDef() const { return SumOfRules(&EventRule::upDef); }
  int RuleBonusSpd() const { return SumOfRules(&EventRule::upSpd); }
  double RuleBonusCtr() const { return SumOfRules(&EventRule::upCtr); }
  double RuleBonusCtd() const { return SumOfRules(&EventRule::upCtd); }

  // A later row of a type replaces the value of an earlier one.
  void SetEventEffectValue(const SharedList<EventSpecialEffectMstRecord>& recEffectMstList);
  void SetExpertLevel(const Shared<PictorialExpertDataRecord>& pictorialData);

  bool IsCardMaxRarity() const;
  bool IsLimitBreakMaxLevel() const;
  bool IsMaxLevel() const { return currentLevel == limitBreakMaxLevel; }
  bool IsMaterialCard() const;
  bool IsSkillLevelMaterialCard() const;
  bool IsRareBreak() const { return rareBreakLevel > 0; }
  bool IsRareBreakAndMaxRarity() const { return IsRareBreak() && IsCardMaxRarity(); }
  // What the player's growth calls change of an owned card, to hold one view against another.
  auto Growth() const {
    return std::tie(cardMstId, currentExp, currentLevel, evolutionLevel, hpBonus, attackBonus, defenceBonus,
                    skillLevel1, skillLevel2, superEvolutionLevel, superEvolutionExp);
  }
  // Fully grown, so that the caps of the training bonuses rise; and the same for the values that a training would give.
  bool IsPossibleSelectPlusFourMaterial() const;
  bool IsPossibleSelectPlusForMaterial(int lv, int newHpBonus, int atkBonus, int defBonus) const;
  // The master row before any rarity-up, and that of the next one. Null when missing.
  Shared<CardMstRecord> GetCardMstDataOfBaseCard() const;
  Shared<CardMstRecord> GetCardMstOfNextRareBreak() const;
  // Whether the card is in the given rows, or in a world-boss, cup, limited-arena or support-member party.
  static bool isSetDeckCard(const Shared<CardDataRecord>& cardData, const SharedList<DeckCardDataRecord>& deckCardList);

  // Identity and looks.
  int evolutionCardMstId = 0;
  int cardNo = 0;
  int64_t cardDataId = 0;  // 0: not owned
  int cardMstId = 0;
  std::string cardIconImageName;
  std::string cardDetailImageName;
  std::string cardDetailBigImageName;
  std::string cardEffectName;
  std::string cardClipImageName;
  CardType type = CardType::gear;
  std::string cardName;
  std::string cardDescription;
  std::string cardCutInName;
  int cardCutInVoiceMstId = 0;
  std::string cardSkillName;
  int serial = 0;
  CharcterType characterMstId{};
  int characterGenerationMstId = 0;
  std::string series;
  Attribute attribute = Attribute::None;  // characters only
  int cost = 0;
  DateTime createdTime;
  Shared<CardParameter> originalParameter;

  // Growth.
  int currentExp = 0;
  int currentLevel = 0;
  int evolutionLevel = 0;
  int limitBreakLevel = 0;
  int limitBreakMaxLevel = 0;  // the highest card level of this stage
  int rarity = 0;
  int rareBreakLevel = 0;
  int skillLevel1 = 0;
  int skillLevel2 = 0;
  int superEvolutionLevel = 0;
  int superEvolutionExp = 0;
  int expertLv = 0;
  SharedList<CardSpecialAbilityDataRecord> specialAbilityDataList;

  // Stats at the level, and what training, evolution and super evolution add.
  int hp = 0, attack = 0, defence = 0, speed = 0;
  double criticalRate = 0, criticalRateDamage = 0;
  int baseHp = 0, baseAttack = 0, baseDefence = 0;
  int hpBonus = 0, attackBonus = 0, defenceBonus = 0;
  int evoHp = 0, evoAttack = 0, evoDefence = 0, evoSpeed = 0;
  double evoCriticalRate = 0, evoCriticalRateDamage = 0;
  int superEvolutionHp = 0, superEvolutionAttack = 0, superEvolutionDefence = 0, superEvolutionSpeed = 0;
  double superEvolutionCriticalRate = 0, superEvolutionCriticalRateDamage = 0;

  // Marks, and what party and event screens set.
  bool newFlg = false;
  bool lockFlg = false;
  bool deckFlg = false;
  bool limitationFlg = false;
  DeckSelectType deckSelectType = DeckSelectType::None;
  bool IsInOriginalDeck = false;
  bool eventEffectFlg = false;
  SharedList<EventSpecialEffectMstRecord> lstEventEffect;
  int hpEventBonus = 0, attackEventBonus = 0, defenceEventBonus = 0;
  int dropEffectValue = 0;
  double dropEffectRate = 0, damageEffectRate = 0;
  SharedList<EventRule> eventRuleList;

 private:
  void TakeMaster(const Shared<CardMstRecord>& cardMst);
  void TakeEvolution(const EvolutionCardMstRecord& evolution);
  void TakeGrowth(const CardDataRecord& card);
  void TakeLevelStats();
  void TakeSuperEvolution();

  // A preview's stats hold the evolution bonus already.
  template <class T>
  T Uncounted(T evolutionBonus) const {
    return isPreview ? 0 : evolutionBonus;
  }

  template <class T>
  T SumOfRules(T EventRule::* gain) const {
    T sum = 0;
    for (const auto& rule : eventRuleList) sum += (*rule).*gain;
    return sum;
  }

  bool isPreview = false;
};

enum class PictorialDisplayStatus { Display, Grayout, Question };

// One entry of the encyclopedia.
struct UserPictorialCardEntity {
  PictorialDisplayStatus displayStatus = PictorialDisplayStatus::Display;
  Shared<CardDetailParamEntity> cardMaxParamData;
};

}  // namespace Lumo
