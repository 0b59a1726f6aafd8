/*
 * Joins a card's growth with its master, evolution and super-evolution rows and works out its
 * stats. Owned cards, and unowned ones wrapped in a fresh record, go through one constructor whose
 * steps feed each other: growth gives the ids and levels, the master gives the curve and serial,
 * and the serial finds the evolution rows. Previews take a shorter path with the master's maximum
 * stats. Evolution gains are kept apart from the level stats except in previews, where they are
 * added in directly.
 */
#include "data/entity/card/card_detail_param_entity.h"

#include <algorithm>

#include "base/math.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/save/player_mng.h"
#include "data/entity/card/card_logic.h"
#include "data/entity/card/card_master_entity.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/card_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/master/records/event.h"
#include "data/player/records/card_records.h"
#include "data/player/records/pictorial_records.h"

namespace Lumo {

namespace {

constexpr int UnusableCost = 999;
constexpr int FinalEvolutionLevel = 4;

// Logs a missing row but still returns null, so each caller decides what follows: the constructor
// leaves zeros, CreateDefault returns null.
Shared<CardMstRecord> FindCardMst(int cardMstId) {
  const auto cardMst = CardMstModelRepository::Instance()->GetByCardId(cardMstId);
  if (!cardMst) Debug::LogErrorFormat("該当する CardMst が見つかりませんでした. cardMstId: {0}", cardMstId);
  return cardMst;
}

// Null means that the card is not a material.
Shared<CardAttributeMstRecord> MaterialRow(int cardMstId) {
  return CardAttributeMstModelRepository::Instance()->GetByCardMstId(cardMstId);
}

// A flat value of 1 or more beats the rate, and with neither the bonus keeps its earlier value.
// The share is rounded up: rate 0.25 of stat 1001 is 250.25, which gives 251.
void ApplyStatEffect(int& bonus, int value, double rate, int stat) {
  if (value >= 1) {
    bonus = value;
  } else if (rate > 0) {
    bonus = CeilToInt(static_cast<float>(rate) * static_cast<float>(stat));
  }
}

}  // namespace

CardDetailParamEntity::CardDetailParamEntity(const Shared<CardDataRecord>& cardData) {
  // Has to run first, as it supplies the cardMstId, level and evolution stage that the lookups
  // below use.
  TakeGrowth(*cardData);
  const auto cardMst = FindCardMst(cardMstId);
  if (!cardMst) {
    // An empty master row stands in, so that code reading through originalParameter does not meet
    // a null.
    originalParameter = MakeShared<CardParameter>(MakeShared<CardMstRecord>());
    return;
  }
  TakeMaster(cardMst);
  // This voice and the base stats are taken here and not in TakeMaster, so they stay 0 in a
  // preview.
  cardCutInVoiceMstId = cardMst->cutInVoiceMstId;
  baseHp = cardMst->baseHp;
  baseAttack = cardMst->baseAttack;
  baseDefence = cardMst->baseDefence;
  TakeLevelStats();
  // Without a row for this stage the images stay empty and the evolution gains stay 0.
  if (const auto evolution =
          EvolutionCardMstModelRepository::Instance()->GetBySerialAndEvolutionLevelCache(serial, evolutionLevel)) {
    TakeEvolution(*evolution);
    cardClipImageName = CommonConst::GetClipImagePath(evolution->image);
  }
  if (superEvolutionLevel > 0) TakeSuperEvolution();
}

// The flag also covers the other kinds of party that isSetDeckCard checks, not just the given
// rows.
CardDetailParamEntity::CardDetailParamEntity(const Shared<CardDataRecord>& cardData,
                                             const SharedList<DeckCardDataRecord>& deckCardList)
    : CardDetailParamEntity(cardData) {
  deckFlg = isSetDeckCard(cardData, deckCardList);
}

// cardMaxLevel only labels the card; the stats come from the master's maximum whatever its value.
// With maxHp 1000 and an evolution gain of 100, hp becomes 1100, and isPreview makes TotalHp
// return 1100 where it would otherwise add the gain again.
CardDetailParamEntity::CardDetailParamEntity(const Shared<EvolutionCardMstRecord>& evolMst,
                                             const Shared<CardMstRecord>& cardMst, int cardMaxLevel)
    : currentLevel(cardMaxLevel),
      evolutionLevel(evolMst->evolutionLevel),
      skillLevel1(1),
      skillLevel2(1),
      isPreview(true) {
  TakeMaster(cardMst);
  TakeEvolution(*evolMst);
  hp = cardMst->maxHp + evoHp;
  attack = cardMst->maxAttack + evoAttack;
  defence = cardMst->maxDefence + evoDefence;
  speed = cardMst->speed + evoSpeed;
  criticalRate = cardMst->criticalRate + evoCriticalRate;
  criticalRateDamage = cardMst->criticalRateDamage + evoCriticalRateDamage;
}

Shared<CardDetailParamEntity> CardDetailParamEntity::CreateDefault(int cardMstId, int cardLevel, int evolutionLevel,
                                                                   int superEvolutionLevel) {
  const auto cardMst = FindCardMst(cardMstId);
  if (!cardMst) return nullptr;
  // Materials and cards without a limit break may go down to level 1; later limit breaks start at
  // their initial level. With a range of 1 to 40, a request for 60 gives 40 and one for 0 gives 1.
  const bool startsAtOne = MaterialRow(cardMstId) || cardMst->limitBreakLevel < 1;
  const int lowest = startsAtOne ? 1 : CardLevelMstModelRepository::Instance()->GetInitialLevel(*cardMst);
  return CreateUnowned(cardMstId, Clamp(cardLevel, lowest, cardMst->maxLevel), evolutionLevel, superEvolutionLevel);
}

// Runs a fresh record through the owned-card constructor. An unknown cardMstId therefore gives an
// entity with zero stats, not null, and the level is not clamped.
Shared<CardDetailParamEntity> CardDetailParamEntity::CreateUnowned(int cardMstId, int cardLevel, int evolutionLevel,
                                                                   int superEvolutionLevel) {
  const auto card = MakeShared<CardDataRecord>();
  card->cardMstId = cardMstId;
  card->level = cardLevel;
  card->evolutionLevel = evolutionLevel;
  card->superEvolutionLevel = superEvolutionLevel;
  return MakeShared<CardDetailParamEntity>(card);
}

void CardDetailParamEntity::TakeMaster(const Shared<CardMstRecord>& cardMst) {
  originalParameter = MakeShared<CardParameter>(cardMst);
  cardMstId = cardMst->cardMstId;
  // A type name that does not parse becomes support, so such a card gets no attribute below.
  type = ParseEnum<CardType>(cardMst->type).value_or(CardType::support);
  cardName = cardMst->cardName;
  cardDescription = cardMst->description;
  cardCutInName = cardMst->cutInName;
  cardSkillName = cardMst->cardSkillName;
  serial = cardMst->serial;
  characterMstId = static_cast<CharcterType>(cardMst->characterMstId);
  characterGenerationMstId = cardMst->characterGenerationMstId;
  series = cardMst->series;
  limitBreakLevel = cardMst->limitBreakLevel;
  // The cap of this limit-break stage, which IsMaxLevel compares the current level with.
  limitBreakMaxLevel = cardMst->maxLevel;
  rarity = cardMst->rarity;
  rareBreakLevel = cardMst->rareBreakLevel;
  // A cost of 999 in the master is shown as 0.
  cost = cardMst->cost == UnusableCost ? 0 : cardMst->cost;
  if (type == CardType::gear) attribute = static_cast<Attribute>(cardMst->attribute);
}

// Only records the gains. The Total methods add them to the stats later, or the preview
// constructor does so at once.
void CardDetailParamEntity::TakeEvolution(const EvolutionCardMstRecord& evolution) {
  evolutionCardMstId = evolution.evolutionCardMstId;
  cardNo = evolution.number;
  cardIconImageName = CommonConst::GetThumbnailImagePath(evolution.image);
  cardDetailImageName = cardDetailBigImageName = CommonConst::GetGearImagePath(evolution.image);
  cardEffectName = evolution.effect;
  evoHp = evolution.hp;
  evoAttack = evolution.attack;
  evoDefence = evolution.defence;
  evoSpeed = evolution.speed;
  evoCriticalRate = evolution.criticalRate;
  evoCriticalRateDamage = evolution.criticalRateDamage;
}

void CardDetailParamEntity::TakeGrowth(const CardDataRecord& card) {
  cardDataId = card.cardDataId;
  cardMstId = card.cardMstId;
  currentExp = card.exp;
  currentLevel = card.level;
  evolutionLevel = card.evolutionLevel;
  hpBonus = card.hpBonus;
  attackBonus = card.attackBonus;
  defenceBonus = card.defenceBonus;
  createdTime = card.createdTime;
  // Skill levels start at 1, so a stored 0 reads as 1; a negative super-evolution level likewise
  // reads as 0.
  skillLevel1 = std::max(card.skillLevel_1, 1);
  skillLevel2 = std::max(card.skillLevel_2, 1);
  superEvolutionLevel = std::max(card.superEvolutionLevel, 0);
  superEvolutionExp = card.superEvolutionExp;
  lockFlg = card.isProtected;
  // An id of 0 ends the test early, so the save data is not consulted for an unowned card.
  newFlg = cardDataId != 0 && PlayerMng::Instance()->CardNewGetDataLsd.Value->CheckNewCard(cardDataId);
}

void CardDetailParamEntity::TakeLevelStats() {
  // Runs before the curve is built from the same originalParameter; keep this order. TakeMaster
  // must have set that object already.
  originalParameter->GetConvertData(currentLevel);
  const CardMasterEntity curve(*originalParameter);
  hp = curve.GetHpByLevel(currentLevel);
  attack = curve.GetAttackByLevel(currentLevel);
  defence = curve.GetDefenceByLevel(currentLevel);
  // Speed and the critical values are read as they stand, while the three stats above are asked
  // for by level.
  speed = curve.speed;
  criticalRate = curve.criticalRate;
  criticalRateDamage = curve.criticalRateDamage;
}

// The row is found by serial alone, so the gains are the same at every super-evolution level above
// 0. Without a row they stay 0.
void CardDetailParamEntity::TakeSuperEvolution() {
  const auto bonus = SuperEvolutionCardMstModelRepository::Instance()->GetMstBySerialId(serial);
  if (!bonus) return;
  superEvolutionHp = bonus->hp;
  superEvolutionAttack = bonus->attack;
  superEvolutionDefence = bonus->defence;
  superEvolutionSpeed = bonus->speed;
  superEvolutionCriticalRate = bonus->criticalRate;
  superEvolutionCriticalRateDamage = bonus->criticalRateDamage;
}

// Nothing is reset first, so a second call with fewer effects keeps the bonuses of the first. The
// stats must be filled in beforehand, since rates are taken from them.
void CardDetailParamEntity::SetEventEffectValue(const SharedList<EventSpecialEffectMstRecord>& recEffectMstList) {
  for (const auto& effect : recEffectMstList) {
    // The rate is a multiplier: 1.5 adds a share of 0.5, and anything below 1 adds nothing instead
    // of taking away.
    const double addedShare = std::max(effect->effectRate - 1, 0.0);
    switch (effect->effectType) {
      case CommonConst::EVENT_EFFECT_TYPE_ITEM:
        if (effect->effectValue >= 1) {
          // Value and rate go to separate fields, so two item rows can fill both.
          dropEffectValue = effect->effectValue;
        } else if (addedShare > 0) {
          dropEffectRate = addedShare;
        }
        break;
      case CommonConst::EVENT_EFFECT_TYPE_DMG:
        // Damage keeps the whole multiplier, 1.5 and not 0.5.
        damageEffectRate = effect->effectRate;
        break;
      case CommonConst::EVENT_EFFECT_TYPE_HP:
        // The share is of hp alone: for an owned card that leaves out evolution, super evolution
        // and training.
        ApplyStatEffect(hpEventBonus, effect->effectValue, addedShare, hp);
        break;
      case CommonConst::EVENT_EFFECT_TYPE_ATK:
        ApplyStatEffect(attackEventBonus, effect->effectValue, addedShare, attack);
        break;
      case CommonConst::EVENT_EFFECT_TYPE_DEF:
        ApplyStatEffect(defenceEventBonus, effect->effectValue, addedShare, defence);
        break;
      default:
        break;
    }
  }
}

// A null record, for a card without expert data, sets level 0.
void CardDetailParamEntity::SetExpertLevel(const Shared<PictorialExpertDataRecord>& pictorialData) {
  expertLv = pictorialData ? pictorialData->expertLevel : 0;
}

// Keeps the bonuses beside the totals without adding them in: a total of 1150 with 50 from
// training stays 1150 and 50, and HpWithBonuses gives 1200. Rule bonuses are not part of it.
CardStats CardDetailParamEntity::ShownStats() const {
  return {.hp = TotalHp(),
          .attack = TotalAttack(),
          .defence = TotalDefence(),
          .speed = TotalSpeed(),
          .criticalRate = TotalCriticalRate(),
          .criticalRateDamage = TotalCriticalRateDamage(),
          .hpBonus = hpBonus,
          .attackBonus = attackBonus,
          .defenceBonus = defenceBonus,
          .hpEventBonus = hpEventBonus,
          .attackEventBonus = attackEventBonus,
          .defenceEventBonus = defenceEventBonus};
}

bool CardDetailParamEntity::IsCardMaxRarity() const { return rarity == CommonConst::CARD_RARITY_MAX; }

bool CardDetailParamEntity::IsLimitBreakMaxLevel() const {
  // Compares with the last limit break found for rarity-up level 0, whatever the card's own.
  // Without such a row the card counts as being at its maximum.
  const auto last = CardMstModelRepository::Instance()->GetLimitBreakMaxCard(serial, 0);
  return !last || limitBreakLevel == last->limitBreakLevel;
}

bool CardDetailParamEntity::IsMaterialCard() const { return MaterialRow(cardMstId) != nullptr; }

// Also true for a card without a material row; only a row whose isMergeMaterial is not 1 gives
// false.
bool CardDetailParamEntity::IsSkillLevelMaterialCard() const {
  const auto material = MaterialRow(cardMstId);
  return !material || material->isMergeMaterial == 1;
}

// Passing MaxLevel makes the level test in the other method succeed, so here IsMaxLevel checks the
// card's real level against its stage cap.
bool CardDetailParamEntity::IsPossibleSelectPlusFourMaterial() const {
  return IsLimitBreakMaxLevel() && IsMaxLevel() &&
         IsPossibleSelectPlusForMaterial(CardLogic::MaxLevel, hpBonus, attackBonus, defenceBonus);
}

// The level and bonuses come from the arguments, but rarity and evolution stage are read from this
// card. The limit break is not checked here.
bool CardDetailParamEntity::IsPossibleSelectPlusForMaterial(int lv, int newHpBonus, int atkBonus, int defBonus) const {
  return lv == CardLogic::MaxLevel && newHpBonus >= CardLogic::PlusHpMaxValue &&
         atkBonus >= CardLogic::PlusAttackMaxValue && defBonus >= CardLogic::PlusDefenceMaxValue && IsCardMaxRarity() &&
         evolutionLevel >= FinalEvolutionLevel;
}

// A card without a rarity-up is its own base. Otherwise the row is that of the same serial and
// limit break at rarity-up level 0.
Shared<CardMstRecord> CardDetailParamEntity::GetCardMstDataOfBaseCard() const {
  const auto cards = CardMstModelRepository::Instance();
  return rareBreakLevel != 0 ? cards->GetBySerial(serial, limitBreakLevel, 0) : cards->GetByCardId(cardMstId);
}

// Rarity and rarity-up level rise together: rarity 5 at level 0 looks for rarity 6 at level 1.
Shared<CardMstRecord> CardDetailParamEntity::GetCardMstOfNextRareBreak() const {
  return CardMstModelRepository::Instance()->GetDataByRareBreakLevel(serial, rarity + 1, rareBreakLevel + 1);
}

bool CardDetailParamEntity::isSetDeckCard(const Shared<CardDataRecord>& cardData,
                                          const SharedList<DeckCardDataRecord>& deckCardList) {
  const int64_t id = cardData->cardDataId;
  // Only the first test uses the given rows; the rest go by id alone, so an empty list can still
  // give true.
  return CardLogic::IsDeckPartyCardFromDataList(id, deckCardList) || CardLogic::IsWorldBossPartyCard(id) ||
         CardLogic::IsChallengeCupPartyCard(id) || CardLogic::IsLimitedArenaPartyCard(id) ||
         CardLogic::IsExPartyCard(id);
}

}  // namespace Lumo
