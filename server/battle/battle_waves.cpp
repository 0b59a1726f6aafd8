/*
 * Builds the enemy side of a battle from master rows: the waves of a quest part, the tutorial's
 * fight with its own deck, and single bosses. BattlePart puts the wave rows in order, and Wave
 * fills each with enemies and drops. The skills named by the enemies' conditions are collected
 * last, since they are read from the finished waves. Drops are rolled while the waves are built,
 * so building the same part twice can give different rewards. The tutorial uses the same enemy and
 * deck builders, then overwrites some of the results.
 */
#include "server/battle/battle_waves.h"

#include "data/master/records/enemy.h"
#include "data/player/records/card_records.h"
#include "server/battle/battle_deck.h"
#include "server/player/rows.h"
#include "server/tables.h"

namespace Lumo::Server {
namespace {

namespace Wire = Model::Battle;

// Used for the tutorial's deck: units at positions up to 3 fight, and later ones are reserves.
constexpr int kFieldSlots = 3;

// An enemy is joined from two tables with the same id, and both rows are required. Only hp, attack
// and defence are worked out from the level; speed is sent as the row has it.
Shared<Wire::EnemyUnitData> Enemy(Player& player, int enemyMstId, int level, int position) {
  const auto kind = Require(FindMaster(player, &EnemyMstRecord::enemyMstId, enemyMstId));
  const auto stats = Require(FindMaster(player, &EnemyStatsRecord::enemyMstId, enemyMstId));
  const auto enemy = MakeShared<Wire::EnemyUnitData>(Wire::EnemyUnitData{
      .enemyMstId = enemyMstId,
      .enemyType = kind->enemyType,
      .name = stats->name,
      .level = level,
      .attribute = kind->attribute,
      .tribe = kind->tribe,
      .size = stats->size,
      .hp = EnemyStatsRecord::AtLevel(stats->hp, level),
      .attack = EnemyStatsRecord::AtLevel(stats->attack, level),
      .defence = EnemyStatsRecord::AtLevel(stats->defence, level),
      .speed = stats->speed,
      .hitEffect = stats->hitEffect,
      .prefabName = stats->prefabName,
      .materialName = "common_material",
      .iconName = "Asset/Image/Enemy/Thum/" + kind->iconName + ".png",
      .position = position,
      .isNotDisappear = stats->isNotDisappear,
  });
  // The id 0 gives null, which leaves the list empty instead of holding a null. The passive skill
  // below works the same way.
  if (const auto skill = BattleSkill(player, stats->skillMstId)) enemy->skillDataList = {skill};
  if (const auto skill = BattlePassiveSkill(player, stats->passiveSkillMstId)) enemy->passiveSkillDataList = {skill};
  for (const auto& row : FindAll(player.Master<EnemyDetailMstRecord>(), &EnemyDetailMstRecord::enemyMstId, enemyMstId))
    enemy->actionConditionList.push_back(MakeShared<Wire::EnemyActionConditionData>(*row));
  for (const auto& row :
       FindAll(player.Master<EnemyResistanceRecord>(), &EnemyResistanceRecord::enemyMstId, enemyMstId)) {
    // The size is read before the new entry is added, so the entries are numbered 1, 2, 3 within
    // each enemy.
    enemy->skillInvalidList.push_back(MakeShared<Wire::EnemySkillInvalidSettingData>(
        seq::Size(enemy->skillInvalidList) + 1, enemyMstId, row->targetEffectType));
  }
  return enemy;
}

// The boss flag picks both the wave type and the music. Quest ids, drops and enemies are left for
// the caller to fill in.
Shared<Wire::QuestWaveData> EmptyWave(int number, bool isBoss, const std::string& background) {
  return MakeShared<Wire::QuestWaveData>(Wire::QuestWaveData{.waveNum = number,
                                                             .waveType = isBoss ? 2 : 1,
                                                             .backgroundImg = background,
                                                             .isGround = true,
                                                             .bgmCue = isBoss ? "bgm_boss_01" : "bgm_battle_01"});
}

SharedList<Wire::QuestDropRewardData> RollDrops(Player& player, int questWaveMstId, double dropFactor) {
  SharedList<Wire::QuestDropRewardData> drops;
  for (const auto& row : FindAll(player.Master<QuestDropRecord>(), &QuestDropRecord::questWaveMstId, questWaveMstId)) {
    // Each row is rolled on its own, so one wave can drop several rewards or none. A rate of 30
    // with a factor of 1.5 gives a limit of 45: a roll of 44 drops the reward and a roll of 45
    // does not. A limit above 100 always drops. The rate sent below is the row's own, without the
    // factor.
    if (player.Random().Range(0, 100) >= row->dropRate * dropFactor) continue;
    drops.push_back(MakeShared<Wire::QuestDropRewardData>(
        Wire::QuestDropRewardData{.questDropRewardMstId = row->questDropRewardMstId,
                                  .questWaveMstId = questWaveMstId,
                                  .presentType = row->presentType,
                                  .objectId = row->objectId,
                                  .num = row->num,
                                  .dropRate = row->dropRate,
                                  .treasureBoxType = std::to_string(row->treasureBoxType)}));
  }
  return drops;
}

Shared<Wire::QuestWaveData> Wave(Player& player, const QuestWaveRecord& row, double dropFactor) {
  const auto wave = EmptyWave(row.waveNum, row.isBoss, row.backgroundImg);
  wave->questWaveMstId = row.questWaveMstId;
  wave->questSceneMstId = row.questSceneMstId;
  wave->partNum = row.partNum;
  wave->dropRewardData = RollDrops(player, row.questWaveMstId, dropFactor);
  int position = 0;
  for (const int id : {row.enemyMstId_1, row.enemyMstId_2, row.enemyMstId_3, row.enemyMstId_4, row.enemyMstId_5}) {
    // Counted before the check, so an empty column still takes up its position: the ids 7, 0, 9,
    // 0, 0 put enemies at positions 1 and 3.
    ++position;
    if (id != 0) wave->enemyUnitData.push_back(Enemy(player, id, row.enemyLevel, position));
  }
  return wave;
}

SharedList<Wire::SkillData> ConditionalSkills(Player& player, const SharedList<Wire::QuestWaveData>& waves) {
  std::vector<int> ids;
  for (const auto& wave : waves) {
    for (const auto& enemy : wave->enemyUnitData) {
      for (const auto& condition : enemy->actionConditionList) ids.push_back(condition->skillMstId);
    }
  }
  // Several enemies can name the same skill in their conditions, so each id is resolved and sent
  // once for the whole part.
  return seq::Select(seq::Distinct(ids), [&](int id) { return BattleSkill(player, id); });
}

Shared<Wire::DeckData> TutorialDeck(Player& player, const SharedList<TutorialUnitRecord>& rows) {
  const auto member = [](const auto& row) {
    return PartyMember{row->position,
                       {MakeShared<CardDataRecord>(CardDataRecord{.cardMstId = row->unitId, .level = row->level})}};
  };
  // The rows are passed in the order they come, so the first one with a position on the field
  // becomes the leader. BattleDeck refuses if there is none.
  const auto deck = BattleDeck(player, seq::Select(rows, member), kFieldSlots);
  for (const auto& unit : deck->allyUnitData) {
    // The tutorial row's speed replaces the card's own, and no critical rate is left. This reaches
    // the units on the field only; reserves keep their card's values.
    unit->speed = Find(rows, &TutorialUnitRecord::position, unit->position)->speed;
    unit->criticalRate = 0;
  }
  return deck;
}

// Its enemies use no skills, since the script stops the fight by offering turns that nobody takes.
Shared<Wire::QuestWaveData> TutorialWave(Player& player, int number, const SharedList<TutorialUnitRecord>& rows) {
  const auto wave = EmptyWave(number, false, "bg_meadow");
  for (const auto& row : rows) {
    const auto enemy = wave->enemyUnitData.emplace_back(Enemy(player, row->unitId, row->level, row->position));
    // Hp and speed come from the tutorial row, while attack and defence stay as worked out from
    // the level.
    enemy->hp = row->hp;
    enemy->speed = row->speed;
    enemy->skillDataList.clear();
    // Conditions name skills too, so they are emptied together with the skill list. Passive skills
    // are kept.
    enemy->actionConditionList.clear();
  }
  return wave;
}

}  // namespace

Shared<Wire::QuestPartData> BattlePart(Player& player, const QuestPartMstRecord& part, double dropFactor) {
  const auto rows = seq::Where(player.Master<QuestWaveRecord>(), [&](const auto& row) {
    return row->questSceneMstId == part.questSceneMstId && row->partNum == part.partNum;
  });
  // Checked before building, so a part without wave rows is refused instead of being sent as a
  // battle with no enemies.
  if (rows.empty()) throw Refusal("このクエストにはバトルがありません。");
  // Sorted by wave number because the order of the list, and so of the drop rolls, would otherwise
  // follow the master table.
  const auto waves = seq::Select(seq::SortedBy(rows, [](const auto& row) { return row->waveNum; }),
                                 [&](const auto& row) { return Wave(player, *row, dropFactor); });
  return MakeShared<Wire::QuestPartData>(part, waves, ConditionalSkills(player, waves));
}

Shared<Wire::QuestBattleData> TutorialBattle(Player& player) {
  const auto battle = MakeShared<Wire::QuestBattleData>();
  battle->questPartData = MakeShared<Wire::QuestPartData>();
  for (const auto& [wave, rows] :
       seq::GroupBy(player.Master<TutorialUnitRecord>(), [](const auto& row) { return row->wave; })) {
    // Wave 0 of the table holds the player's own units, and every other number is a wave of
    // enemies.
    if (wave == 0) {
      battle->deckData = TutorialDeck(player, rows);
    } else {
      battle->questPartData->questWaveData.push_back(TutorialWave(player, wave, rows));
    }
  }
  return battle;
}

// A boss row already holds its final stats, so nothing is worked out from the level as it is for
// ordinary enemies. The id comes from the caller, and the lists of conditions and resistances are
// not filled here.
Shared<Wire::EnemyUnitData> BossEnemy(Player& player, const BossEnemyMstFields& row, int enemyMstId, int position) {
  const auto enemy = MakeShared<Wire::EnemyUnitData>(Wire::EnemyUnitData{
      .enemyMstId = enemyMstId,
      .enemyType = row.enemyType,
      .name = row.name,
      .level = row.level,
      .attribute = row.attribute,
      .tribe = row.tribe,
      .isElite = row.isElite,
      .size = row.size,
      .hp = row.hp,
      .attack = row.attack,
      .defence = row.defence,
      .speed = row.speed,
      .criticalRate = row.criticalRate,
      .criticalRateDamage = row.criticalRateDamage,
      .hitEffect = row.hitEffect,
      .prefabName = row.prefabName,
      .materialName = row.materialName,
      .iconName = "Asset/Image/Enemy/Thum/" + row.iconName + ".png",
      .position = position,
  });
  // Unset ids give null and are skipped, so the skills close up: with only the first and third
  // set, they become the first and second in the list.
  for (const int id : {row.skillMstId_1, row.skillMstId_2, row.skillMstId_3, row.skillMstId_4, row.skillMstId_5})
    if (const auto skill = BattleSkill(player, id)) enemy->skillDataList.push_back(skill);
  for (const int id : {row.passiveSkillMstId_1, row.passiveSkillMstId_2, row.passiveSkillMstId_3,
                       row.passiveSkillMstId_4, row.passiveSkillMstId_5})
    if (const auto skill = BattlePassiveSkill(player, id)) enemy->passiveSkillDataList.push_back(skill);
  return enemy;
}

}  // namespace Lumo::Server
