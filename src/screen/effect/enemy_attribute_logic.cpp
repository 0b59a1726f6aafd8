/*
 * Collects the enemies of a quest part, raid stage or world boss, and derives from them a table
 * row of good and bad attributes. The three constructors read master data and pass each enemy to
 * Add, which fills EnemyDataList. GetEnemyAttributeData then picks one deciding enemy and looks up
 * its attribute.
 */
#include "screen/effect/enemy_attribute_logic.h"

#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "data/master/enemy_repositories.h"
#include "data/master/quest_part_repositories.h"
#include "data/master/raid_repositories.h"
#include "data/master/world_boss_repositories.h"

namespace Lumo {

std::vector<Attribute> EnemyAttributeLogic::EnemyAttributeData::GetNeutral() const {
  // Keeps the order of AllAttributes. Against Strength, this leaves out Dexterous, Strength and
  // Knowledge.
  return seq::Where(CommonConst::AllAttributes, [this](Lumo::Attribute attribute) {
    return !seq::Contains(Advantages, attribute) && !seq::Contains(Disadvantages, attribute);
  });
}

std::vector<Attribute> EnemyAttributeLogic::EnemyAttributeData::GetOrderedAttributes() const {
  std::vector<Lumo::Attribute> ordered = Advantages;
  seq::Append(ordered, GetNeutral());
  seq::Append(ordered, Disadvantages);
  return ordered;
}

Attribute EnemyAttributeLogic::GetEnemyAttribute(const std::vector<EnemyData>& enemyDataList) {
  if (const auto boss = std::ranges::find_if(enemyDataList, &EnemyData::IsBossType); boss != enemyDataList.end())
    return boss->attribute;
  // Tried from left to right. Without a boss, enemies at 1, 2 and 5 are decided by the one at 5.
  for (const int position : {4, 3, 5, 2, 1}) {
    if (const auto enemy = std::ranges::find(enemyDataList, position, &EnemyData::position);
        enemy != enemyDataList.end())
      return enemy->attribute;
  }
  return Attribute::AllRounder;
}

Shared<EnemyAttributeLogic::EnemyAttributeData> EnemyAttributeLogic::GetEnemyAttributeData(
    const std::vector<EnemyData>& enemyDataList) {
  using enum Attribute;
  // Each row holds the enemy's attribute, then the advantages, then the disadvantages. Anger has a
  // row with two empty lists, so it yields a result in which everything is neutral.
  const std::vector<EnemyAttributeData> EnemyAttributeDataList = {
      {Strength, {Dexterous}, {Strength, Knowledge}},
      {Dexterous, {Physical}, {Dexterous, Strength}},
      {Knowledge, {Strength}, {Knowledge, Physical}},
      {Physical, {Knowledge}, {Physical, Dexterous}},
      {Mental, {Technique}, {}},
      {Technique, {Mental}, {}},
      {Anger, {}, {}},
      {Reject, {Yin}, {}},
      {Yang, {Reject}, {}},
      {Yin, {Yang}, {}},
  };
  const auto row =
      std::ranges::find(EnemyAttributeDataList, GetEnemyAttribute(enemyDataList), &EnemyAttributeData::Attribute);
  // AllRounder has no row, so an empty formation ends here as null.
  return row != EnemyAttributeDataList.end() ? MakeShared<EnemyAttributeData>(*row) : nullptr;
}

template <class Row>
void EnemyAttributeLogic::Add(const Shared<Row>& enemy, int enemyMstId, int position, const char* complaint) {
  if (!enemy) return;
  Attribute attribute{};
  if (!CommonConst::TryToAttribute(enemy->attribute, attribute)) {
    Debug::LogErrorFormat(complaint, enemyMstId, enemy->attribute);
    // The enemy stays in the list and can still decide. A boss with an unreadable attribute counts
    // as AllRounder, and the result is then null.
    attribute = Attribute::AllRounder;
  }
  EnemyDataList.push_back({enemyMstId, enemy->enemyType, attribute, position});
}

QuestEnemyAttributeLogic::QuestEnemyAttributeLogic(int questSceneMstId, int partNum) {
  const auto rows =
      QuestPartEnemyMstModelRepository::Instance()->GetListByQuestSceneMstIdAndPartNum(questSceneMstId, partNum);
  if (rows.empty())
    Debug::LogErrorFormat("指定の QuestSceneMstId=>{0}, PartNum=>{1} に該当するEnemyMstが見つかりませんでした",
                          questSceneMstId, partNum);
  for (const auto& row : rows) {
    // Here the position comes from the row itself; the raid and world boss versions count it.
    Add(EnemyMstModelRepository::Instance()->GetByMstId(row->enemyMstId), row->enemyMstId, row->position,
        "指定の EnemyMstId=>{0} の attribute=>{1} に該当するAttributeがありません");
  }
}

RaidEnemyAttributeLogic::RaidEnemyAttributeLogic(int raidStageMstId) {
  const auto stage = RaidStageMstModelRepository::Instance()->GetByRaidStageMstId(raidStageMstId);
  if (!stage) {
    Debug::LogErrorFormat("指定の RaidStageMstId=>{0} に該当する RaidStageMst が見つかりませんでした", raidStageMstId);
    return;
  }
  for (int position = 0; const int id : stage->GetEnemiesMstId()) {
    // Counted before the skip, so an empty slot keeps its place: the ids 0, 7, 9 put 7 at position
    // 2 and 9 at position 3.
    ++position;
    if (id < 1) continue;
    Add(RaidEnemyMstModelRepository::Instance()->GetSingleByRaidEnemyMstId(id), id, position,
        "指定の RaidEnemyMstId=>{0} の attribute=>{1} に該当するAttributeがありません");
  }
}

WorldBossEnemyAttributeLogic::WorldBossEnemyAttributeLogic(int worldBossMstId) {
  const auto battles = WorldBossBattleMstModelRepository::Instance()->GetByworldBossMstId(worldBossMstId);
  if (battles.empty())
    Debug::LogErrorFormat("指定の WorldBossMstId=>{0} に該当する WorldBossBattleMst が見つかりませんでした",
                          worldBossMstId);
  // All battles go into one list and positions start again at 1 in each. Since the searches take
  // the first match, an earlier battle wins for the same position, and the first boss found
  // decides over them all.
  for (const auto& battle : battles) {
    for (int position = 0; const int id : battle->GetEnemiesMstId()) {
      ++position;
      if (id < 1) continue;
      Add(WorldBossEnemyMstModelRepository::Instance()->GetByBossMstId(id), id, position,
          "指定の WorldBossEnemyMstId=>{0} の attribute=>{1} に該当するAttributeがありません");
    }
  }
}

}  // namespace Lumo
