/*
 * Fills one display entity by joining a player's record with the master tables. The id setters
 * look a record up and pass it to SetData, which copies the record and the master row and then
 * resolves the passive and the active skill. A memory that is not owned gets master data only,
 * with a placeholder picture. Lookups that fail leave the fields they would have filled unchanged,
 * so a reused entity can still show earlier values.
 */
#include "outgame/music/music_data_entity.h"

#include "base/seq.h"
#include "core/debug.h"
#include "core/util/time_util.h"
#include "data/master/music_repositories.h"
#include "data/master/records/music.h"
#include "data/player/item_repositories.h"

namespace Lumo {

void MusicDataEntity::SetDataByMstId(int mstId) {
  // An id below 1 leaves the entity as it is.
  if (mstId < 1) return;
  // An owned record wins, since it also brings the level and the skills. The lines below serve
  // only a memory the player does not own.
  if (const auto owned = MusicDataModelRepository::Instance()->GetDataByMusicMstId(mstId)) return SetData(owned);
  const auto music = MusicMstModelRepository::Instance()->GetByMstId(mstId);
  MstId = mstId;
  // The displayed number is read from battleStartMs, here and in SetData. It becomes -1 when the
  // master row is missing.
  Number = music ? music->battleStartMs : -1;
  HowToGet = music && !music->howToGet.empty() ? music->howToGet : "獲得方法仮文字";
  ImageFileName = "MemoryThumbnailNone";
  RecollectionName = music ? music->composition : "";
}

void MusicDataEntity::SetDataByDataId(int dataId) {
  // An id below 1 is ignored silently, but a valid id without a record reaches SetData as null and
  // is logged there.
  if (dataId >= 1) SetData(MusicDataModelRepository::Instance()->GetById(dataId));
}

void MusicDataEntity::SetData(const Shared<MusicDataRecord>& dataRecord) {
  if (!dataRecord) return Debug::LogError("MusicDataRecord = null!!!");
  DataId = dataRecord->musicDataId;
  MstId = dataRecord->musicMstId;
  Level = dataRecord->level;
  CreatedTime = TimeUtil::GetUnixTime(dataRecord->createdTime);
  if (const auto music = MusicMstModelRepository::Instance()->GetByMstId(MstId)) {
    Number = music->battleStartMs;
    Name = music->musicName;
    ImageFileName = music->fileName;
    WordFileName = music->lyrics;
    Description = music->arrangement;
    RecollectionName = music->composition;
  }
  // Both calls look rows up by MstId and Level, so they must follow the assignments above.
  TakePassiveSkill();
  TakeActiveSkill();
  OwnerCharaMstIdList = seq::Select(MusicCharacterMstModelRepository::Instance()->GetAllByMusicMstId(MstId),
                                    [](const auto& pair) { return pair->characterMstId; });
}

void MusicDataEntity::TakePassiveSkill() {
  const auto skill = MusicSkillMstModelRepository::Instance()->GetByMusicMstIdAndSkillType(
      MstId, MusicSkillMstRecord::SkillType::Passive);
  if (!skill) return Debug::LogErrorFormat("passiveSkillMstRecordがない！！！ musicMstId = {0}", MstId);
  PassiveSkillMstId = skill->musicSkillMstId;
  PassiveDescription = skill->note;
  PassiveEffectType = skill->type;
  // The lookup is given the skill's id, not MstId. A missing effect is logged and the method goes
  // on, because the value below depends on the level alone.
  if (const auto effect = MusicSkillEffectiveMstModelRepository::Instance()->GetAllByMusicMstId(PassiveSkillMstId)) {
    PassiveAttribute = effect->attribute;
    PassiveEffect = effect->effect;
  } else {
    Debug::LogErrorFormat("passiveSkillEffectMstRecordがない！！！ musicSkillMstId = {0}", PassiveSkillMstId);
  }
  // Passive values come from a table keyed by level only, so two memories of the same level get
  // the same PassiveValue.
  const auto row = MusicLevelMstModelRepository::Instance()->GetByMstLevel(Level);
  if (!row) return Debug::LogErrorFormat("passiveEffectValueMstRecordがない！！！ level = {0}", Level);
  PassiveValue = static_cast<float>(row->value);
}

void MusicDataEntity::TakeActiveSkill() {
  const auto skill = MusicSkillMstModelRepository::Instance()->GetByMusicMstIdAndSkillType(
      MstId, MusicSkillMstRecord::SkillType::Active);
  if (!skill) return Debug::LogErrorFormat("activeSkillMstRecordがない！！！ musicMstId = {0}", MstId);
  AcitveSkillMstId = skill->musicSkillMstId;
  ActiveDescription = skill->note;
  ActiveEffectType = skill->type;
  // Unlike the passive skill, a missing effect ends the method here, because the value is looked
  // up by the effect's id together with the level.
  const auto effect = MusicSkillEffectiveMstModelRepository::Instance()->GetAllByMusicMstId(AcitveSkillMstId);
  if (!effect)
    return Debug::LogErrorFormat("activeSkillEffectMstRecordがない！！！ musicSkillMstId = {0}", AcitveSkillMstId);
  ActiveAttribute = effect->attribute;
  ActiveEffect = effect->effect;
  const auto row =
      MusicActiveSkillValueMstModelRepository::Instance()->GetRecord(effect->musicSkillEffectiveMstId, Level);
  if (!row) return Debug::LogErrorFormat("activeEffectValueMstRecordがない！！！ level = {0}", Level);
  ActiveValue = static_cast<float>(row->value);
}

}  // namespace Lumo
