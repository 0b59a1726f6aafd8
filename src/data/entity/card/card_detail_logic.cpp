/*
 * Assembles the popup's data in a single CardDetailData that the helpers fill one after another.
 * The entry point picks the card to show, fills its level, then branches into character or magic
 * item. For the encyclopedia and the fully strengthened view, a last step overwrites level and
 * stats with the maxima. The order therefore matters: whatever runs later wins, and fields a
 * helper skips keep their zero or empty defaults.
 */
#include "data/entity/card/card_detail_logic.h"

#include "base/seq.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_parameter.h"
#include "data/entity/card/card_utility.h"
#include "data/entity/card/skill_utility.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/card_repositories.h"
#include "data/master/character_repositories.h"
#include "data/master/enemy_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/player/pictorial_repositories.h"

namespace Lumo {
namespace {

using Card = Shared<CardDetailParamEntity>;

// Null when the serial has no evolution row at this stage. The preview's level stays at the
// constructor's default of 1, although its stats come from the master's maximum.
Card PreviewAt(int evolutionLevel, const Shared<CardMstRecord>& master) {
  const auto stage =
      EvolutionCardMstModelRepository::Instance()->GetBySerialAndEvolutionLevel(master->serial, evolutionLevel);
  return stage ? MakeShared<CardDetailParamEntity>(stage, master) : nullptr;
}

// Falls back to the given card when it is already at the last limit break, or when the master or
// evolution row is missing. A preview is a new entity, so the owner's training bonuses and skill
// levels do not carry over.
Card AtHighestLimitBreak(const Card& card) {
  if (card->IsLimitBreakMaxLevel()) return card;
  const auto master = CardMstModelRepository::Instance()->GetLimitBreakMaxCard(card->serial, card->rareBreakLevel);
  const Card preview = master ? PreviewAt(card->evolutionLevel, master) : nullptr;
  return preview ? preview : card;
}

// Takes the largest level among the rows, whatever their order, and 0 when there are none.
int HighestLevel(const CardMstRecord& master) {
  int highest = 0;
  for (const auto& row :
       CardLevelMstModelRepository::Instance()->GetByTypeAndRarity(master.type, master.rarity, master.rareBreakLevel)) {
    highest = std::max(highest, row->level);
  }
  return highest;
}

// With 300 exp held and 1200 needed for the level, 900 remain, the whole is 1200 and the gauge is
// 0.25. maxLevel covers all levels of the rarity, while IsMaxLevel looks at the present stage's
// cap: a card at cap 40 under a maximum of 80 shows 0 to go, yet its gauge is still worked out
// from the exp row.
void FillLevel(CardDetailData& data, const CardDetailParamEntity& card, int maxLevel) {
  const bool isGrowing = card.currentLevel > 0 && card.currentLevel < maxLevel;
  const int levelupExp = isGrowing ? CardUtility::GetLevelupExp(card.originalParameter->type, card.currentLevel,
                                                                card.rarity, card.rareBreakLevel)
                                   : -1;
  // A level without a row (a preview's level 1 of a higher rarity) has nothing to go, rather than -1.
  const int toNext = levelupExp < 0 ? 0 : std::max(0, levelupExp - card.currentExp);
  // Zero when there is neither exp held nor exp to go, hence the check before the division below.
  const int whole = card.currentExp + toNext;
  data.cardLevel = card.currentLevel;
  data.limitBreakMaxLevel = card.limitBreakMaxLevel;
  data.nextLevelExp = card.IsMaxLevel() ? 0 : toNext;
  data.nextLevelExpGage = whole != 0 ? static_cast<float>(card.currentExp) / static_cast<float>(whole) : 0;
}

// Looks levels up by the serial's base rarity, not the card's present one. Without an expert
// record the level and voices are 0.
void FillExpertLevel(CardDetailData& data, int serial) {
  const int baseRarity = CardMstModelRepository::Instance()->GetBaseRarityBySerial(serial);
  const auto expert = PictorialExpertDataModelRepository::Instance()->GetBySerial(serial);
  data.expertLevelMax = ExpertLevelMstModelRepository::Instance()->GetMaxLevel(baseRarity);
  data.expertLevel = expert ? expert->expertLevel : 0;
  data.voice1 = expert ? expert->voice1 : 0;
  data.voice2 = expert ? expert->voice2 : 0;
  // A reward leaves expertExp and expertExpMax at 0.
  if (data.route == CardDetailRoute::RouteE) return;
  const auto level = ExpertLevelMstModelRepository::Instance()->GetByRarityAndLevel(baseRarity, data.expertLevel);
  data.expertExp = expert ? expert->expertExp : 0;
  data.expertExpMax = level ? level->exp : 0;
}

void FillCharacterStats(CardDetailData& data, const CardDetailParamEntity& card) {
  const CardStats stats = card.ShownStats();
  data.hp = stats.hp;
  data.atk = stats.attack;
  data.def = stats.defence;
  data.spd = stats.speed;
  data.ctr = stats.criticalRate;
  data.ctd = stats.criticalRateDamage;
  data.addHp = stats.hpBonus;
  data.addAtk = stats.attackBonus;
  data.addDef = stats.defenceBonus;
  data.addEventHp = stats.hpEventBonus;
  data.addEventAtk = stats.attackEventBonus;
  data.addEventDef = stats.defenceEventBonus;
  // Replaces hp, attack and defence only; speed and both critical values keep their totals. The
  // evolution gain is left out: base 100, evolution 20 and super evolution 5 give 105.
  if (data.route == CardDetailRoute::RouteE) {  // the stats before growth
    data.hp = card.baseHp + card.superEvolutionHp;
    data.atk = card.baseAttack + card.superEvolutionAttack;
    data.def = card.baseDefence + card.superEvolutionDefence;
  }
  // Looks at training bonuses alone, so an event bonus does not set it.
  data.isPlusData = card.hpBonus > 0 || card.attackBonus > 0 || card.defenceBonus > 0;
}

void FillSkills(CardDetailData& data, const CardDetailParamEntity& card, const SkillUtility& skills) {
  data.skillName1 = skills.GetSkillName1();
  data.skillDescription1 = skills.GetSkillNote1();
  data.skillPath1 = skills.GetSkillIconPath1();
  data.skillLevel1 = card.skillLevel1;
  data.skillName2 = skills.GetSkillName2();
  data.skillDescription2 = skills.GetSkillNote2();
  data.skillPath2 = skills.GetSkillIconPath2();
  data.skillLevel2 = card.skillLevel2;
  data.leaderSkillName = skills.GetLeaderSkillName();
  data.leaderSkillDescription = skills.GetLeaderSkillNote();
  data.passiveSkillName = skills.GetPassiveSkillName();
}

void FillCharacter(CardDetailData& data, const CardDetailParamEntity& card, const SkillUtility& skills) {
  data.evolutionLevel = card.evolutionLevel;
  FillExpertLevel(data, card.serial);
  FillCharacterStats(data, card);
  // The list already holds the present card, so counting down keeps it newest first: stage 3
  // appends 2, 1 and 0. Stages without an evolution row are skipped.
  for (int stage = card.evolutionLevel - 1; stage >= 0; --stage) {
    if (const Card earlier = PreviewAt(stage, card.originalParameter)) data.cardDetailParamEntity.push_back(earlier);
  }
  // A material leaves here with its avatar names, skills and special abilities empty.
  if (data.isMaterialCard) return;
  if (const auto serial = CardSerialMstModelRepository::Instance()->GetBySerial(card.serial)) {
    data.strAvaterName = serial->prefabName;
    data.strAvaterMaterialName = serial->materialName;
  }
  FillSkills(data, card, skills);
  data.specialAbilityDataList = card.specialAbilityDataList;
}

// Only these three stats are set, without evolution gains; speed, critical values and bonuses stay
// 0 unless ApplyMaximum follows.
void FillMagicItem(CardDetailData& data, const CardDetailParamEntity& card) {
  const bool isBase = data.route == CardDetailRoute::RouteE;
  data.hp = isBase ? card.baseHp : card.hp;
  data.atk = isBase ? card.baseAttack : card.attack;
  data.def = isBase ? card.baseDefence : card.defence;
}

// Changes the card as well as the data. The card is the one in selectedCardEntity, and also the
// caller's own entity unless a preview has replaced it.
void ApplyMaximum(CardDetailData& data, CardDetailParamEntity& card, int maxLevel) {
  int stage = card.limitBreakLevel;
  for (const auto& row : CardMstModelRepository::Instance()->GetListBySerial(card.serial)) {
    // The encyclopedia climbs to the serial's highest limit break. The strengthened view keeps the
    // card's own, which AtHighestLimitBreak has already raised where it could.
    if (data.route == CardDetailRoute::RouteB) stage = std::max(stage, row->limitBreakLevel);
  }
  // A master row must exist for this serial, stage and rarity-up level, because the result is
  // dereferenced at once.
  const CardMstRecord& best = *CardMstModelRepository::Instance()->GetBySerial(card.serial, stage, card.rareBreakLevel);
  // Works as a switch: with a master maximum of 1000, evolution 100 and super evolution 50, a gear
  // card shows 1150 and any other type 1000.
  const int gains = card.type == CardType::gear ? 1 : 0;
  data.cardLevel = data.limitBreakMaxLevel = maxLevel;
  data.nextLevelExp = 0;
  data.nextLevelExpGage = 1;
  data.hp = best.maxHp + gains * (card.evoHp + card.superEvolutionHp);
  data.atk = best.maxAttack + gains * (card.evoAttack + card.superEvolutionAttack);
  data.def = best.maxDefence + gains * (card.evoDefence + card.superEvolutionDefence);
  data.spd = best.speed + gains * (card.evoSpeed + card.superEvolutionSpeed);
  data.ctr = best.criticalRate + gains * (card.evoCriticalRate + card.superEvolutionCriticalRate);
  data.ctd = best.criticalRateDamage + gains * (card.evoCriticalRateDamage + card.superEvolutionCriticalRateDamage);
  if (card.type != CardType::gear) card.currentLevel = card.limitBreakMaxLevel;
}

// Goes from character to tribe; a missing row at either step gives an empty name.
std::string TribeName(int characterMstId) {
  const auto character = CharacterMstModelRepository::Instance()->GetByCharacterMstId(characterMstId);
  const auto tribe = character ? EnemyTribeMstModelRepository::Instance()->GetMstById(character->tribe) : nullptr;
  return tribe ? tribe->name : "";
}

}  // namespace

Shared<CardDetailData> CardDetailLogic::GetCardDetailData(const Card& cardDetailData,
                                                          CardDetailRoute cardDetailRoute) const {
  const bool isStrengthened = cardDetailRoute == CardDetailRoute::RouteC;
  const Card card = isStrengthened ? AtHighestLimitBreak(cardDetailData) : cardDetailData;
  const int maxLevel = HighestLevel(*card->originalParameter);
  // Initialised after the possible swap to a preview, so the skill texts describe the same card as
  // the stats.
  SkillUtility skillUtility;
  skillUtility.Initialize(card, card->originalParameter);

  CardDetailData data{.cost = card->cost,
                      .route = cardDetailRoute,
                      .isMaterialCard = card->IsMaterialCard(),
                      .cardType = card->type,
                      .selectedCardEntity = card,
                      .cardDetailParamEntity = {card}};
  // Set outside the type branch because FillSkills, which sets the passive skill's name, does not
  // run for magic items or materials.
  data.passiveSkillDescription = skillUtility.GetPassiveSkillNote();
  data.tribe = TribeName(static_cast<int>(card->characterMstId));
  FillLevel(data, *card, maxLevel);
  card->type == CardType::gear ? FillCharacter(data, *card, skillUtility) : FillMagicItem(data, *card);
  // Has to follow the fill step, which would otherwise put the card's present stats back over the
  // maxima.
  if (isStrengthened || cardDetailRoute == CardDetailRoute::RouteB) ApplyMaximum(data, *card, maxLevel);
  if (isStrengthened) data.cardStatusInfo = Localize("※最大まで強化した時のステータスを表示しています。");
  if (isStrengthened && card->type == CardType::gear && card->IsRareBreakAndMaxRarity()) {
    data.skillLevelInfo = Localize("※表示内容は必殺技レベル最大時のものです。");
  }
  // The copy is shallow: its card entities are the same objects as those used here.
  return data.Clone();
}

}  // namespace Lumo
