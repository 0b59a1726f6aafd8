// Reduces an enemy formation to one attribute, and tells which of the player's attributes do well or badly against it.
#pragma once

#include <vector>

#include "base/shared.h"
#include "data/master/records/card.h"

namespace Lumo {

class EnemyAttributeLogic {
 public:
  struct EnemyData {
    bool IsBossType() const { return enemyType == 2; }

    int enemyMstId = 0;
    int enemyType = 0;
    Attribute attribute = Attribute::AllRounder;
    int position = 0;  // From 1 to 5.
  };
  struct EnemyAttributeData {
    // In ascending order, None and AllRounder among them.
    std::vector<Lumo::Attribute> GetNeutral() const;
    // From the best to the worst.
    std::vector<Lumo::Attribute> GetOrderedAttributes() const;

    Lumo::Attribute Attribute;  // The enemy's.
    std::vector<Lumo::Attribute> Advantages;
    std::vector<Lumo::Attribute> Disadvantages;
  };

  std::vector<EnemyData> EnemyDataList;

  // The first boss decides, or else the most prominent position. AllRounder when nobody does.
  static Attribute GetEnemyAttribute(const std::vector<EnemyData>& enemyDataList);
  // Null when there is nothing to recommend.
  static Shared<EnemyAttributeData> GetEnemyAttributeData(const std::vector<EnemyData>& enemyDataList);
  Shared<EnemyAttributeData> GetEnemyAttributeData() const { return GetEnemyAttributeData(EnemyDataList); }

 protected:
  // Skips an enemy without a master row. `complaint` is the error for an attribute text that names none.
  template <class Row>
  void Add(const Shared<Row>& enemy, int enemyMstId, int position, const char* complaint);
};

// Gaps in the master data are logged, and leave the formation short.
struct QuestEnemyAttributeLogic : EnemyAttributeLogic {
  QuestEnemyAttributeLogic(int questSceneMstId, int partNum);
};

struct RaidEnemyAttributeLogic : EnemyAttributeLogic {
  explicit RaidEnemyAttributeLogic(int raidStageMstId);
};

struct WorldBossEnemyAttributeLogic : EnemyAttributeLogic {
  explicit WorldBossEnemyAttributeLogic(int worldBossMstId);
};

}  // namespace Lumo
