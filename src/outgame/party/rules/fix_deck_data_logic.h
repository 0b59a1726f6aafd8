// The party of a stage that is fought with cards from the master data instead of the player's own.
#pragma once

#include <string>

#include "base/lifetime.h"
#include "data/entity/party/party_data_entity.h"

namespace Lumo {

class PartyController;

class FixDeckDataLogic {
 public:
  static constexpr int FixDeckNo = 1;
  static constexpr int DixDeckSlotNum = 3;

  FixDeckDataLogic(std::string deckType, int stage, int part, int quest)
      : battleType(std::move(deckType)), questSceneMstId(stage), questPartNum(part), questMstId(quest) {}

  bool IsFixDeckData() const;
  // The "normal" and "challengeCup" parties are built by their screen; others ignore it.
  void SetPartyController(const Ref<PartyController>& controller);
  // One page, or none when the master data has no such party.
  SharedList<PartyDataEntity> GetFixDeckData() const;

 private:
  bool NeedsScreen() const;
  Shared<PartyDataEntity> CreateEmptyPage() const;

  std::string battleType;
  int questSceneMstId;
  int questPartNum;
  int questMstId;
  Ref<PartyController> partyController;
};

}  // namespace Lumo
