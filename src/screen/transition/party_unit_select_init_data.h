// The parameters of the screen on which a party member is chosen.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "screen/scene/base_initial_data.h"

namespace Lumo {

class CardPartyCardEntity;
class PartyDataEntity;
class QuestConditionsLogic;

struct PartyUnitSelectInitData : BaseInitialData {
  int CurrentSelectedDeck = 0;
  Shared<PartyDataEntity> partyData;
  Shared<CardPartyCardEntity> entity;  // the position that was tapped
  std::string returnSceneName;
  int eventType = 0;
  int eventMstId = 0;
  bool useRule = false;
  int challengeCupMstId = 0;
  int limitedrenaMstId = 0;
  std::map<int, int64_t> assistCardList;
  std::vector<int64_t> exCardList;
  bool isNoLimitCost = false;
  int fixMaxCost = 0;  // below 1: the limit of the player's level
  Shared<QuestConditionsLogic> questConditionsLogic;
};

}  // namespace Lumo
