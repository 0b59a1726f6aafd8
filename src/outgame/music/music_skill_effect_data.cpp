/*
 * Looks up the effect of each owned memory in the master tables and keeps the percentages of the
 * four kinds the getters serve; SetData has to run before they return anything but 0.
 */
#include "outgame/music/music_skill_effect_data.h"

#include "core/debug.h"
#include "data/master/music_repositories.h"
#include "data/player/item_repositories.h"

namespace Lumo {

void MusicSkillEffectData::SetData() {
  for (const auto& owned : MusicDataModelRepository::Instance()->allRecordList()) {
    const auto skill = MusicSkillMstModelRepository::Instance()->GetByMusicMstId(owned->musicMstId);
    // A memory without a skill is normal and skipped silently, while a missing effect or level row
    // is logged and the loop goes on.
    if (!skill) continue;
    const auto effect = MusicSkillEffectiveMstModelRepository::Instance()->GetAllByMusicMstId(skill->musicSkillMstId);
    const auto level = MusicLevelMstModelRepository::Instance()->GetByMstLevel(owned->level);
    if (!effect) {
      Debug::LogErrorFormat("MusicSkillEffectiveMstに{0}のKeyがない！！", skill->musicSkillMstId);
    } else if (!level) {
      Debug::LogErrorFormat("MusicLevelList{0}のKeyがない！！", owned->level);
    } else {
      // The effect row names the kind and the level row gives the size: a value of 10 is stored as
      // 10 and read back as 0.1.
      Store(effect->effect, static_cast<float>(level->value));
    }
  }
}

void MusicSkillEffectData::Store(const std::string& effect, float percent) {
  if (effect == "UP_GEAR_MERGE_EXP") upGearMergeExp = percent;
  if (effect == "UP_GEAR_SELL_PRICE") upGearSellPrice = percent;
  if (effect == "UP_SUPPORT_MERGE_EXP") upSupportMergeExp = percent;
  if (effect == "UP_SUPPORT_SELL_PRICE") upSupportSellPrice = percent;
}

}  // namespace Lumo
