/*
 * Turns the server's battle records into the skill, support card, ability and song objects that
 * the battle works with. Skills from master data take the same road: their rows are first dressed
 * up as server records and then handed to SkillData::CreateFromServerData, so the rules for hit
 * effects and ordering exist once. Effects are converted by SkillEffectData, one by one, and a
 * null entry in a list of effects ends the conversion with a FormatError.
 */
#include "battle/data/skill_data.h"

#include "base/seq.h"
#include "battle/data/battle_records.h"
#include "battle/data/conversion.h"
#include "core/constants/common_const.h"
#include "data/master/records/card_growth.h"

namespace Lumo {
namespace {

// Fits a rare break effect into the row type of ordinary skill effects, so that one conversion
// handles both. The values are matched by position, not by name: they must follow the field order
// of SkillEffectiveMstRecord, and two neighbours of the same type could be swapped without an
// error from the compiler.
Shared<Model::Battle::SkillEffectiveData> AsServerEffect(const Shared<RareBreakSkillEffectMstRecord>& row) {
  return MakeShared<Model::Battle::SkillEffectiveData>(SkillEffectiveMstRecord{{},
                                                                               row->rareBreakSkillEffectMstId,
                                                                               row->rareBreakSkillMstId,
                                                                               row->effectType,
                                                                               row->target,
                                                                               row->targetAttribute,
                                                                               row->targetTribe,
                                                                               row->targetCharacter,
                                                                               row->targetBattle,
                                                                               row->convertCategory,
                                                                               row->beforeConvert,
                                                                               row->afterConvert,
                                                                               row->effectAttribute,
                                                                               row->effectValue,
                                                                               row->effectTurn,
                                                                               row->probability,
                                                                               row->updatedTime});
}

}  // namespace

// The other ways of creating a SkillData end here. unisonMaterialNames has no source in the record
// and stays empty.
Shared<SkillData> SkillData::CreateFromServerData(const Model::Battle::SkillData& data) {
  // The hit effect arrives as a number in text form and is cast to the enum, so "2" becomes Slash;
  // reordering HitEffectKind would change the look of existing skills. The effects are sorted here
  // because the battle runs them in list order and the server's order is not relied on.
  return MakeShared<SkillData>(SkillData{
      .skillId = data.skillMstId,
      .name = data.name,
      .skillLevel = data.skillLevel,
      .note = data.note,
      .coolTime = static_cast<float>(data.coolTime),
      .hitEffect = static_cast<HitEffect>(str::ParseInt(data.hitEffect)),
      .skillEffects = seq::SortedBy(CreateArrayFromServerData<SkillEffectData>(data.effectiveData),
                                    [](const auto& effect) { return effect->skillEffectId; }),
      .isGrandSkill = data.isGrandSkill,
      .cutinPrefabName = data.cutinPrefabName,
      .animationPrefabName = data.animationPrefabName,
      .voiceCueName = data.voiceCueName,
      .iconName = data.iconName,
  });
}

// This form has no level to pass on, so the skill gets level 0. The effects may come in any order,
// as they are sorted later.
Shared<SkillData> SkillData::CreateFromMasterData(const SkillMstRecord& skill,
                                                  const SharedList<SkillEffectiveMstRecord>& effects) {
  // Copies the row into a new server record and dereferences it without a check, so the list must
  // not contain null.
  const auto asServerEffect = [](const auto& row) { return MakeShared<Model::Battle::SkillEffectiveData>(*row); };
  // The braces build a temporary server record by position: the master row, the level and the
  // effects.
  return CreateFromServerData({skill, 0, seq::Select(effects, asServerEffect)});
}

// Unlike the form for ordinary skills, this one takes a level and keeps it in the result.
Shared<SkillData> SkillData::CreateFromMasterData(const RareBreakSkillMstRecord& skill, int skillLevel,
                                                  const SharedList<RareBreakSkillEffectMstRecord>& effects) {
  // Matched by position as well. Several texts stand side by side, such as name and note, so a
  // swap would compile and only show in the battle.
  const SkillMstRecord row{{},
                           skill.rareBreakSkillMstId,
                           skill.name,
                           skill.note,
                           skill.coolTime,
                           skill.hitEffect,
                           skill.cutinPrefabName,
                           skill.animationPrefabName,
                           skill.isGrandSkill,
                           skill.voiceCueName,
                           skill.iconName};
  return CreateFromServerData({row, skillLevel, seq::Select(effects, AsServerEffect)});
}

// Keeps the effects in the order received, whereas SkillData sorts its effects by id.
Shared<PassiveSkillData> PassiveSkillData::CreateFromServerData(const Model::Battle::PassiveSkillData& data) {
  return MakeShared<PassiveSkillData>(data.passiveSkillMstId, data.name,
                                      CreateArrayFromServerData<SkillEffectData>(data.effectiveData));
}

// Leader skills share the type of passive skills, and passiveSkillId then holds the leader skill's
// id. The id alone does not tell which of the two kinds it belongs to.
Shared<PassiveSkillData> PassiveSkillData::CreateFromServerData(const Model::Battle::LeaderSkillData& data) {
  return MakeShared<PassiveSkillData>(data.leaderSkillMstId, data.name,
                                      CreateArrayFromServerData<SkillEffectData>(data.effectiveData));
}

// A support card must bring a passive skill: without one, Required throws a FormatError that names
// passiveSkillData, so passiveSkill is not null in a converted card.
Shared<SupportCardData> SupportCardData::CreateFromServerData(const Model::Battle::SupportCardData& data) {
  // Named initializers must follow the order in which the struct declares its fields, here and in
  // the other conversions, or the code does not compile.
  return MakeShared<SupportCardData>(SupportCardData{
      .supportCardId = data.cardMstId,
      .name = data.cardName,
      .serial = data.serial,
      .rarity = data.rarity,
      .passiveSkill = PassiveSkillData::CreateFromServerData(Required(data.passiveSkillData, "passiveSkillData")),
      .specialDamageRatio = static_cast<float>(data.specialDamageRatio),
      .specialDamageFixed = static_cast<float>(data.specialDamageFixed),
  });
}

// The id, level and note are passed by position, so they depend on the field order of
// SpecialAbilityData. The effects stay in the order received.
Shared<SpecialAbilityData> SpecialAbilityData::CreateFromServerData(const Model::Battle::SpecialAbilityData& data) {
  return MakeShared<SpecialAbilityData>(data.specialAbilityMstId, data.specialAbilityLevel, data.note,
                                        CreateArrayFromServerData<SkillEffectData>(data.effectiveData));
}

// One file name fills both fileName and bgmName. Both play positions come from millisecond columns
// and are taken over without conversion.
Shared<MusicData> MusicData::CreateFromServerData(const Model::Battle::MusicData& data) {
  return MakeShared<MusicData>(MusicData{
      .musicId = data.musicMstId,
      .title = data.musicName,
      .fileName = data.fileName,
      .lyrics = data.lyrics,
      .composition = data.composition,
      .arrangement = data.arrangement,
      .bgmName = data.fileName,
      .playStartPosition = data.battleStartMs,
      .playChangePosition = data.changeMusicStartMs,
      .activeSkillEffectValue = static_cast<float>(data.activeSkillEffectValue),
  });
}

// Worked out from composition on each call, so nothing has to be refreshed if that field changes;
// fileName plays no part.
std::string MusicData::moviePath() const { return CommonConst::GetMusicMoviePath(composition); }

}  // namespace Lumo
