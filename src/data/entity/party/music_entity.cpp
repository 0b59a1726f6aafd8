/*
 * Gathers what the views need about one song from several tables into plain fields. An owned song
 * is looked up through the repositories, while the other constructor takes its rows from maps that
 * the caller has already loaded. Both finish with TakeSkill and then TakeEffect, in that order,
 * because the effect is found through the skill id that TakeSkill stores.
 */
#include "data/entity/party/music_entity.h"

#include "base/seq.h"
#include "data/master/music_repositories.h"
#include "data/player/item_repositories.h"

namespace Lumo {

MusicEntity::MusicEntity(const Shared<MusicDataRecord>& act, int ownedMusicDataId) {
  const auto owned = act ? act : MusicDataModelRepository::Instance()->GetById(ownedMusicDataId);
  // Without an owned song the entity keeps its defaults: zero numbers and empty texts.
  if (!owned) return;
  musicMstId = owned->musicMstId;
  musicLevel = owned->level;
  musicChar = seq::Select(MusicCharacterMstModelRepository::Instance()->GetAllByMusicMstId(musicMstId),
                          [](const auto& pair) { return pair->characterMstId; });
  if (const auto music = MusicMstModelRepository::Instance()->GetByMstId(musicMstId)) musicName = music->musicName;
  if (const auto level = MusicLevelMstModelRepository::Instance()->GetByMstLevel(musicLevel)) musicValue = level->value;
  TakeSkill(MusicSkillMstModelRepository::Instance()->GetByMusicMstId(musicMstId));
  TakeEffect(MusicSkillEffectiveMstModelRepository::Instance()->GetAllByMusicMstId(musicSkill));
}

MusicEntity::MusicEntity(const Shared<MusicMstRecord>& act,
                         const std::map<int, Shared<MusicSkillMstRecord>>& musicSkillMstList,
                         const std::map<int, Shared<MusicSkillEffectiveMstRecord>>& musicSkillEffectiveMstList,
                         const std::vector<int>& characterList)
    : musicMstId(act->musicMstId), musicName(act->musicName), musicChar(characterList) {
  // `act` must not be null, but gaps in the maps are allowed and leave the skill or effect fields
  // at their defaults. Level and value stay 0, since no owned record supplies them.
  if (musicSkillMstList.contains(musicMstId)) TakeSkill(musicSkillMstList.at(musicMstId));
  if (musicSkillEffectiveMstList.contains(musicSkill)) TakeEffect(musicSkillEffectiveMstList.at(musicSkill));
}

void MusicEntity::TakeSkill(const Shared<MusicSkillMstRecord>& skill) {
  if (!skill) return;
  musicNote = skill->note;
  musicType = skill->type;
  musicSkill = skill->musicSkillMstId;
}

void MusicEntity::TakeEffect(const Shared<MusicSkillEffectiveMstRecord>& effect) {
  if (!effect) return;
  attribute = effect->attribute;
  musicEffect = effect->effect;
}

}  // namespace Lumo
