// The rules of super evolution and special abilities: the ability entries that the screens show, built from the master
// rows of the card's ability group and the player's records, their costs, the SA points, and the four server calls.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "data/entity/card/card_detail_logic.h"

namespace Lumo {
struct CardDataRecord;
struct SpecialAbilityMstRecord;
}  // namespace Lumo

namespace Lumo::Card::SuperEvolution {

// One money or item cost of an ability's next level. "virtualMoney" is money; any other type is an item.
struct SpecialAbilityPriceData {
  std::string costType;
  int objectId = 0;
  int num = 0;
};

// One special ability of one card as the screens show it; level 0 is not open yet.
class SpecialAbilityEntity {
 public:
  SpecialAbilityEntity(int64_t cardSpecialAbilityDataId, int specialAbilityMstId, int specialAbilityLevel,
                       int specialAbilityGroupId, int spentPoint, int sumSpentPoint, std::string iconName,
                       std::string note, std::string newNote, int valid);

  int64_t cardSpecialAbilityDataId = 0;
  int specialAbilityMstId = 0;
  int specialAbilityLevel = 0;
  int specialAbilityGroupId = 0;
  int sumSpentPoint = 0;
  int spentPoint = 0;  // what the next level costs
  std::string iconName;
  std::string note, newNote;
  int valid = 0;
  std::vector<SpecialAbilityPriceData> priceDataList;
  SharedList<CardDataRecord> sameSirialCardDataList;
};

// One card on the super-evolution tab: the player's own, or a preview at every ability's highest level.
class SuperEvolutionCardData {
 public:
  SuperEvolutionCardData(int expertLevel, const Shared<CardDetailData>& cardDetailData,
                         const SharedList<SpecialAbilityMstRecord>& groupRows);
  SuperEvolutionCardData(const Shared<CardDetailData>& cardDetailData,
                         const SharedList<SpecialAbilityMstRecord>& groupRows);

  int expertLevel = 0;
  Shared<CardDetailData> cardDetailData;
  Shared<CardDetailParamEntity> cardData;
  CardDetailRoute route = CardDetailRoute::RouteA;
  std::vector<Shared<SpecialAbilityEntity>> specialiAbilityList;

 private:
  void createSpecialAbilityEntityList(const SharedList<SpecialAbilityMstRecord>& groupRows);
  void createSpecialAbilityMaxLevelEntityList(const SharedList<SpecialAbilityMstRecord>& groupRows);
  Shared<SpecialAbilityEntity> createSpecialAbilityEntity(const SpecialAbilityMstRecord& base,
                                                          const Shared<CardSpecialAbilityDataRecord>& record,
                                                          const std::string& note, const std::string& newNote) const;
};

// What a call hands back: the card and its abilities as stored after it, and the missions it completed.
class SuperEvolutionResponseData {
 public:
  SuperEvolutionResponseData(int64_t cardDataId, std::optional<std::vector<std::string>> titles);

  Shared<CardDataRecord> CardData;
  SharedList<CardSpecialAbilityDataRecord> CardSpecialAbilityDataList;
  std::optional<std::vector<std::string>> achievementMissionTitleList;  // none after a reset
};

using OnFinish = Callback<void(const Shared<SuperEvolutionResponseData>&)>;
using OnFailure = Callback<void(const std::string&)>;

class SuperEvolutionModel {
 public:
  // Null when the serial has no row or no group.
  std::optional<SharedList<SpecialAbilityMstRecord>> GetSpecialAbilityGroupMasterData(int serial) const;
  int getSpecialAbilityMaxLevel(int serial, int specialAbilityMstId) const;
  std::vector<SpecialAbilityPriceData> getSpecialAbilityPriceData(int serial, int specialAbilityMstId, int level) const;
  SharedList<CardDataRecord> GetSpecialAbilityCardData(int64_t cardDataId, int serial) const;
  int GetSpecialAbilityPoint(int superEvolutionLevel) const;
  int GetRemaininsSpecialAbilityPoint(const SuperEvolutionCardData& card, int totalPoint) const;
  int GetNeedLevelUpCardCount(int targetLevel) const;
  int GetNeedOpenSpecialAbilityPoint(int64_t cardDataId) const;
  Shared<SpecialAbilityEntity> getSpecialAbilityEntity(const SuperEvolutionResponseData& response, int serial,
                                                       int specialAbilityMstId, int specialAbilityGroupId) const;
  SuperEvolutionCardData& updateSpecialAbilityListData(SuperEvolutionCardData& card,
                                                       const Shared<SpecialAbilityEntity>& entity) const;

  void StartSuperEvolution(int64_t cardDataId, OnFinish onFinish, OnFailure onError) const;
  void OpenSpecialAbility(int64_t cardDataId, int specialAbilityMstId, OnFinish onFinish, OnFailure onError) const;
  void LevelUpSpecialAbility(int64_t cardDataId, int specialAbilityMstId,
                             const std::vector<int64_t>& materialCardDataIdList, OnFinish onFinish,
                             OnFailure onError) const;
  void ResetSpecialAbility(int64_t cardSpecialAbilityDataId, int64_t cardDataId, int specialAbilityMstId,
                           OnFinish onFinish, OnFailure onError) const;
};

}  // namespace Lumo::Card::SuperEvolution
