/*
 * Builds the units of both sides, and the deck that holds the player's, from the server's records.
 * Fields that cards and enemies have in common are copied first by one template; each side then
 * fills in its own. An enemy's stats are taken as sent, while an ally's are summed from its
 * bonuses, level curve, awakenings and support cards. Enemy action conditions are tied to the
 * stage's skill objects by id, so those skills must already be converted. A deck renumbers its
 * main units before converting them, because the position is copied into each unit.
 */
#include "battle/data/unit_data.h"

#include <map>

#include "base/seq.h"
#include "battle/data/battle_records.h"
#include "battle/data/conversion.h"
#include "data/entity/card/card_master_entity.h"
#include "data/entity/card/card_utility.h"

namespace Lumo {

LUMO_RECORD_TYPE(UnitData);
LUMO_RECORD_TYPE(AllyUnitData);
LUMO_RECORD_TYPE(EnemyUnitData);
namespace {

// Keyed by characterAttribute. Ids without an entry, such as 17 and 20, get black from
// GetCharacterColor. Each text here must be a colour that Color::TryParse accepts, as its result
// is used without a fallback.
const std::map<int, std::string_view> characterColors = {
    {1, "#e8563f"},  {2, "#b9853f"},  {3, "#3fa2e8"},  {4, "#4fbf6a"},  {5, "#8a5cd6"},  {6, "#f2c94c"},
    {7, "#d6344f"},  {8, "#e8913a"},  {9, "#4cc9c0"},  {10, "#e87fb0"}, {11, "#5c74d6"}, {12, "#a3c94c"},
    {13, "#c95c9e"}, {14, "#6fb7d9"}, {15, "#d9a66f"}, {16, "#7fa08a"}, {18, "#a66fd9"}, {19, "#d96f6f"},
    {21, "#3f8f8f"}, {22, "#8f8f3f"}, {23, "#8f3f5f"}, {24, "#5f6f8f"},
};

// Adds to the unit and sets nothing, so it can run once for the main card and once more for each
// support card. Speed and critical values do not grow with the level.
void AddLevelStats(UnitData& unit, const CardMstRecord& card, int level) {
  const CardMasterEntity curve(card);
  unit.hp += curve.GetHpByLevel(level);
  unit.attack += curve.GetAttackByLevel(level);
  unit.defence += curve.GetDefenceByLevel(level);
}

// A template because the two awakenings are separate record types with the same fields. Unlike the
// level curve, an awakening also raises speed and the critical values.
template <class Awakening>
void AddAwakening(UnitData& unit, const Awakening& bonus) {
  unit.hp += bonus.hp;
  unit.attack += bonus.attack;
  unit.defence += bonus.defence;
  unit.speed += bonus.speed;
  unit.criticalRate += static_cast<float>(bonus.criticalRate);
  unit.criticalDamage += static_cast<float>(bonus.criticalRateDamage);
}

// What cards and enemies have under the same keys.
template <class Record>
void CopyCommonFields(UnitData& unit, const Record& data) {
  unit.level = data.level;
  unit.tribe = data.tribe;
  // Speed and the critical values are assigned here and raised later by AddUpStats. Copying the
  // common fields after that step would wipe out the awakening bonuses.
  unit.speed = data.speed;
  unit.criticalRate = static_cast<float>(data.criticalRate);
  unit.criticalDamage = static_cast<float>(data.criticalRateDamage);
  unit.specialAttacks = CreateArrayFromServerData<SkillData>(data.skillDataList);
  unit.prefabName = unit.assetbundleName = data.prefabName;
  unit.position = data.position;
  unit.materialName = data.materialName;
}

// The card's level, its training, both awakenings, and the HP, attack and defence of its support cards.
void AddUpStats(UnitData& unit, const Model::Battle::AllyUnitData& data) {
  // The sums start from the training bonuses. With a bonus of 100 HP, 1000 from the level, 50 and
  // 30 from the awakenings and two support cards of 200 each, the unit ends with 1580 HP. These
  // three fields are overwritten, but speed and the critical values are added to what the unit
  // already has, so a second call would count their bonuses twice.
  unit.hp = data.hpBonus;
  unit.attack = data.attackBonus;
  unit.defence = data.defenceBonus;
  AddLevelStats(unit, data, data.level);
  AddAwakening(unit, *data.evolutionData);
  // The first awakening is required and was checked by the caller; the second may be absent and
  // then adds nothing.
  if (data.superEvolutionData) AddAwakening(unit, *data.superEvolutionData);
  for (const auto& card : data.supportCardData) AddLevelStats(unit, *card, card->level);
}

}  // namespace

Shared<AllyUnitData> AllyUnitData::CreateFromServerData(const Model::Battle::AllyUnitData& data) {
  auto unit = MakeShared<AllyUnitData>();
  CopyCommonFields(*unit, data);
  unit->id = data.cardMstId;
  unit->name = CardUtility::GetCardFullName(data.cardName, data.cardSkillName);
  // For a card the attribute is a number and the hit effect a text. For an enemy it is the other
  // way round, which is why these two fields are not in CopyCommonFields.
  unit->attribute = static_cast<Attribute>(data.attribute);
  unit->hitEffect = static_cast<HitEffect>(str::ParseInt(data.hitEffect));
  unit->serial = data.serial;
  unit->evolutionLevel = data.evolutionLevel;
  unit->characterId = unit->characterAttribute = data.characterMstId;
  unit->specialDamageRatio = static_cast<float>(data.specialDamageRatio);
  unit->specialDamageFixed = static_cast<float>(data.specialDamageFixed);
  unit->cardImageName = unit->iconImageName = unit->friendImageName = data.cardImageName;
  // The passive skills come from the first awakening; the second one contributes stats and the
  // isSuperEvolution flag. Required throws here when the first is missing, and AddUpStats relies
  // on that when it dereferences the record.
  unit->passiveSkills =
      CreateArrayFromServerData<PassiveSkillData>(Required(data.evolutionData, "evolutionData").passiveSkillDataList);
  unit->rareBreakPassiveSkills = CreateArrayFromServerData<PassiveSkillData>(data.rareBreakPassiveSkillDataList);
  unit->supportCards = CreateArrayFromServerData<SupportCardData>(data.supportCardData);
  unit->playMusic = ConvertIfPresent<MusicData>(data.musicData);
  unit->isSuperEvolution = data.superEvolutionData != nullptr;
  unit->specialAbilities = CreateArrayFromServerData<SpecialAbilityData>(data.specialAbilityDataList);
  // Needs the speed and critical values from CopyCommonFields and the check of evolutionData
  // above, so it stays after both.
  AddUpStats(*unit, data);
  return unit;
}

Color AllyUnitData::GetCharacterColor() const {
  const auto entry = characterColors.find(characterAttribute);
  return entry == characterColors.end() ? Color::Black() : Color::TryParse(entry->second).value();
}

Shared<EnemyActionConditionData> EnemyActionConditionData::CreateFromServerData(
    const Model::Battle::EnemyActionConditionData& data, const SharedList<SkillData>& conditionalSkills) {
  // Null when no skill of the stage has this id; the condition is still created. Conditions that
  // name the same skill share one object.
  const auto skill = seq::Find(conditionalSkills, [&](const auto& skill) { return skill->skillId == data.skillMstId; });
  auto condition = CreateFromParameter(static_cast<Conditions>(data.conditions), data.value, data.pattern,
                                       static_cast<Times>(data.times), skill, data.priority);
  condition->enemyId = data.enemyMstId;
  // CreateFromParameter takes the id from the skill and leaves 0 when there is none. Setting it
  // again keeps the server's id: for 812 without a match, skillId is 812 and skillData is null.
  condition->skillId = data.skillMstId;
  return condition;
}

Shared<EnemyActionConditionData> EnemyActionConditionData::CreateFromParameter(Conditions conditions, int value,
                                                                               std::string pattern, Times times,
                                                                               const Shared<SkillData>& skill,
                                                                               int priority) {
  // The arguments follow the field order, where times comes before pattern, unlike in the
  // parameter list. The leading 0 is the enemy id, which a condition made from parameters does not
  // have.
  return MakeShared<EnemyActionConditionData>(0, conditions, value, times, std::move(pattern),
                                              skill ? skill->skillId : 0, skill, priority);
}

Shared<EnemySkillInvalidSettingData> EnemySkillInvalidSettingData::CreateFromServerData(
    const Model::Battle::EnemySkillInvalidSettingData& data) {
  return MakeShared<EnemySkillInvalidSettingData>(data.enemySkillInvalidMstId, data.enemyMstId, data.targetEffectType);
}

Shared<EnemySkillInvalidSettingData> EnemySkillInvalidSettingData::CreateFromParameter(std::string invalidTargetType) {
  // Both ids are 0 because this setting does not come from a server record.
  return MakeShared<EnemySkillInvalidSettingData>(0, 0, std::move(invalidTargetType));
}

Shared<EnemyUnitData> EnemyUnitData::CreateFromServerData(const Model::Battle::EnemyUnitData& data,
                                                          const SharedList<SkillData>& conditionalSkills) {
  auto unit = MakeShared<EnemyUnitData>();
  CopyCommonFields(*unit, data);
  unit->id = data.enemyMstId;
  unit->name = data.name;
  unit->attribute = static_cast<Attribute>(str::ParseInt(data.attribute));
  unit->hitEffect = static_cast<HitEffect>(data.hitEffect);
  unit->hp = data.hp;
  unit->attack = data.attack;
  unit->defence = data.defence;
  unit->isElite = data.isElite;
  unit->size = static_cast<Size>(data.size);
  unit->EType = static_cast<EnemyType>(data.enemyType);
  unit->isNotDisappear = data.isNotDisappear;
  unit->isAbsent = data.isAbsent;
  unit->passiveSkills = CreateArrayFromServerData<PassiveSkillData>(data.passiveSkillDataList);
  unit->actionConditions =
      CreateArrayFromServerData<EnemyActionConditionData>(data.actionConditionList, conditionalSkills);
  unit->skillInvalidSettings = CreateArrayFromServerData<EnemySkillInvalidSettingData>(data.skillInvalidList);
  return unit;
}

SharedList<SkillData> EnemyUnitData::ConditionalSkills() const {
  SharedList<SkillData> skills;
  // Conditions without a resolved skill are skipped. A skill used by two conditions appears twice.
  for (const auto& condition : actionConditions) {
    if (condition->skillData) skills.push_back(condition->skillData);
  }
  return skills;
}

SharedList<SkillData> EnemyUnitData::AllSkills() const {
  // Extends a copy, so the unit's own list of special attacks does not grow with each call.
  SharedList<SkillData> skills = specialAttacks;
  seq::Append(skills, ConditionalSkills());
  return skills;
}

Shared<FriendData> FriendData::CreateFromServerData(const Model::Battle::FriendData& data) {
  // The friend's unit and leader skill are independent of each other, and either may be null.
  return MakeShared<FriendData>(ConvertIfPresent<AllyUnitData>(data.friendUnitData),
                                ConvertIfPresent<PassiveSkillData>(data.friendLeaderSkillData));
}

Shared<DeckData> DeckData::CreateFromServerData(Model::Battle::DeckData& data) {
  // Replaces the list inside the server's record, which is why the parameter is not const. The
  // order of the units in the deck follows their positions, whatever order they were sent in.
  data.allyUnitData =
      seq::SortedBy(data.allyUnitData, [](const auto& unit) { return Required(unit, "a unit").position; });
  int position = 0;
  // Closes gaps: positions 2, 5 and 9 become 1, 2 and 3. This has to happen before the conversion
  // below, which copies the position into each unit. Converting the same deck again gives the same
  // numbers.
  for (const auto& unit : data.allyUnitData) unit->position = ++position;
  // The sub units keep the order and positions they were sent with, as the renumbering covers
  // allyUnitData alone.
  return MakeShared<DeckData>(DeckData{
      .allyUnits = CreateArrayFromServerData<AllyUnitData>(data.allyUnitData),
      .leaderSkill = ConvertIfPresent<PassiveSkillData>(data.leaderSkillData),
      .musicEffects = CreateArrayFromServerData<SkillEffectData>(data.musicSkillData),
      .friend_ = ConvertIfPresent<FriendData>(data.friendData),
      .subUnits = CreateArrayFromServerData<AllyUnitData>(data.subUnitData),
  });
}

}  // namespace Lumo
