/*
 * Turns the server's records for quest, raid and world-boss battles into the game's own stage
 * objects. Each battle is converted from the outside in: the battle asks for its stage or part,
 * that for its waves or enemies, and the deck is converted beside them. The conditional skills of
 * a stage are converted before its enemies, because each enemy's action conditions look their
 * skill up by id in that list. Required parts and empty lists of waves or enemies stop the
 * conversion with an exception, so no half-built battle is returned.
 */
#include "battle/data/stage_data.h"

#include "base/seq.h"
#include "battle/data/battle_records.h"
#include "battle/data/conversion.h"

namespace Lumo {
namespace {

// A battle without waves, or a wave without enemies, could never end.
template <class Converted, class Record>
SharedList<Converted> ConvertRequiredList(const SharedList<Record>& records, const char* key,
                                          const SharedList<SkillData>& conditionalSkills) {
  // An empty list is refused in the same way as a missing part: Required is handed a null record
  // and throws an error that names the key.
  if (records.empty()) Required<Record>(nullptr, key);
  return CreateArrayFromServerData<Converted>(records, conditionalSkills);
}

// The text may hold the name of an enumerator or its number. The name is tried first; a text that
// matches no name must then parse as an integer, or the conversion throws. The number is cast
// without a range check.
PresentType ParsePresentType(const std::string& text) {
  if (const auto named = ParseEnum<PresentType>(text)) return *named;
  return static_cast<PresentType>(str::ParseInt(text));
}

}  // namespace

// The present type and the box type arrive as text while the counts arrive as numbers, so these
// two can fail on a malformed text.
Shared<QuestDropRewardData> QuestDropRewardData::CreateFromServerData(const Model::Battle::QuestDropRewardData& data) {
  return MakeShared<QuestDropRewardData>(QuestDropRewardData{
      .questDropRewardId = data.questDropRewardMstId,
      .presentType = ParsePresentType(data.presentType),
      .objectId = data.objectId,
      .num = data.num,
      .addNum = data.addNum,
      .addMusicNum = data.addMusicNum,
      .addCardNum = data.addCardNum,
      .addEventNum = data.addEventNum,
      .dropRate = data.dropRate,
      .treasureBoxType = static_cast<BoxType>(str::ParseInt(data.treasureBoxType)),
  });
}

// The skills come from the part that owns the wave, since the wave's own record has none. They are
// passed on unchanged to each enemy.
Shared<QuestWaveData> QuestWaveData::CreateFromServerData(const Model::Battle::QuestWaveData& data,
                                                          const SharedList<SkillData>& conditionalSkills) {
  return MakeShared<QuestWaveData>(QuestWaveData{
      .questWaveId = data.questWaveMstId,
      .waveNo = data.waveNum,
      .waveType = static_cast<WaveType>(data.waveType),
      .backgroundImageName = data.backgroundImg,
      .isGround = data.isGround,
      .bgmCue = data.bgmCue,
      .enemyUnits = ConvertRequiredList<EnemyUnitData>(data.enemyUnitData, "enemyUnitData", conditionalSkills),
      .questDropRewards = CreateArrayFromServerData<QuestDropRewardData>(data.dropRewardData),
  });
}

Shared<QuestPartData> QuestPartData::CreateFromServerData(const Model::Battle::QuestPartData& data) {
  // Must come before the waves are converted, as their enemies search this list. The same list is
  // then stored in the part, so the part and the action conditions share the skill objects.
  const auto skills = CreateArrayFromServerData<SkillData>(data.enemyDetailSkillList);
  return MakeShared<QuestPartData>(QuestPartData{
      .questSceneId = data.questSceneMstId,
      .partNo = data.partNum,
      .waveNum = seq::Size(data.questWaveData),
      .questWaves = ConvertRequiredList<QuestWaveData>(data.questWaveData, "questWaveData", skills),
      .enemyConditionalSkills = skills,
      .battleBgm = ConvertIfPresent<MusicData>(data.battleBgmData),
  });
}

Shared<QuestBattleData> QuestBattleData::CreateFromServerData(const Model::Battle::QuestBattleData& data) {
  const auto status = static_cast<StatusType>(data.status);
  // A status outside the known range, such as 6 or -1, becomes None, and CanStartBattle accepts
  // None. The part is converted before the deck, since braced initializers run in order.
  return MakeShared<QuestBattleData>(QuestBattleData{
      .status = status >= StatusType::None && status <= StatusType::SentReward ? status : StatusType::None,
      .questBattleDataId = data.questBattleDataId,
      .questPart = QuestPartData::CreateFromServerData(Required(data.questPartData, "questPartData")),
      .deck = DeckData::CreateFromServerData(Required(data.deckData, "deckData")),
      .isOmmitCutinSkillAnimation = data.isOmmitCutinSkillAnimation,
  });
}

Shared<RaidStageData> RaidStageData::CreateFromServerData(const Model::Battle::RaidStageData& data) {
  // A raid has no waves: one list of enemies and one list of skills belong directly to the stage.
  const auto skills = CreateArrayFromServerData<SkillData>(data.enemyDetailSkillList);
  return MakeShared<RaidStageData>(RaidStageData{
      .backgroundImgName = data.backgroundImg,
      .isGround = data.isGround,
      .bgmCue = data.bgmCue,
      .campaignUpRatio = static_cast<float>(data.campaignUpRatio),
      .damageUpRatio = static_cast<float>(data.damageUpRatio),
      .enemyUnits = ConvertRequiredList<EnemyUnitData>(data.enemyUnitData, "enemyUnitData", skills),
      .enemyRemnantHp = data.enemyRemnantHp,
      .enemyConditionalSkills = skills,
  });
}

Shared<RaidBattleData> RaidBattleData::CreateFromServerData(const Model::Battle::RaidBattleData& data) {
  // Converted in a statement of its own, because the order in which function arguments are
  // evaluated is not fixed. A missing stage is thus reported before the deck conversion changes
  // the server's deck.
  const auto stage = RaidStageData::CreateFromServerData(Required(data.raidStageData, "raidStageData"));
  return MakeShared<RaidBattleData>(data.raidBattleDataId, stage,
                                    DeckData::CreateFromServerData(Required(data.deckData, "deckData")));
}

Shared<AdventWaveData> AdventWaveData::CreateFromServerData(const Model::Battle::AdventWaveData& data,
                                                            const SharedList<SkillData>& conditionalSkills) {
  // The arguments follow the order of the struct's fields, and swapping the two leading integers
  // would still compile.
  return MakeShared<AdventWaveData>(
      data.adventWaveId, data.waveNo, data.backgroundImg, data.isGround, data.bgmCue,
      ConvertRequiredList<EnemyUnitData>(data.enemyUnitData, "enemyUnitData", conditionalSkills));
}

Shared<AdventBattleData> AdventBattleData::CreateFromServerData(const Model::Battle::AdventBattleData& data) {
  // One skill list serves the enemies of all waves, as in a quest part.
  const auto skills = CreateArrayFromServerData<SkillData>(data.enemyDetailSkillList);
  return MakeShared<AdventBattleData>(AdventBattleData{
      .adventWaves = ConvertRequiredList<AdventWaveData>(data.adventWaveData, "adventWaveData", skills),
      .assistUpAtkRatio = static_cast<float>(data.assistUpAtkRatio),
      .enemyConditionalSkills = skills,
      .deck = DeckData::CreateFromServerData(Required(data.deckData, "deckData")),
      .isOmmitCutinSkillAnimation = data.isOmmitCutinSkillAnimation,
  });
}

}  // namespace Lumo
