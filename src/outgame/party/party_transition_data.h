// The records that go between a party screen and its sub-screens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/shared.h"
#include "screen/scene/base_initial_data.h"

namespace Lumo {

class CardDetailParamEntity;
class CardPartyCardEntity;
class PartyDataEntity;

// The InitParamType with which each sub-screen returns.
struct PartyReturn {
  static constexpr char Cards[] = "PartyCardSelect";
  static constexpr char Music[] = "MusicSelect";
  static constexpr char ExCards[] = "ExCardSelect";
  static constexpr char Formation[] = "FormationSelect";
};

// What to do with one position: the card's deckSelectType tells.
struct QuestPartySelectTransitionData : BaseInitialData {
  int CurrentSelectedDeck = 0;
  Shared<CardPartyCardEntity> target;
  Shared<CardDetailParamEntity> card;
  bool activeStartDeck = false;
};

struct QuestPartySelectTwoPainTransitionData : BaseInitialData {
  SharedList<QuestPartySelectTransitionData> transitionDataList;
};

struct ExCardSelectInitData : BaseInitialData {
  Shared<PartyDataEntity> partyData;
  std::string returnSceneName;
};

struct ExCardTransitionData : BaseInitialData {
  int deckDataId = 0;
  std::vector<int64_t> cardDataId;
};

struct FormationTransitionData : BaseInitialData {
  enum class ParentTransition { None, Arena, CharrangeCup, LimitedArena };

  std::string returnSceneName;
  int setFormationID = 0;
  int setFormationMstId = 0;
  int setFormationUserId = 0;
  ParentTransition parentTransition = ParentTransition::None;
};

}  // namespace Lumo
