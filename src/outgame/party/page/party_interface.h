// The taps of a party page, as the list view that owns the page receives them. What a view leaves out does nothing.
// A support member's place: its position in the list, and the page from 1.
#pragma once

#include "outgame/party/page/card_block_data.h"

namespace Lumo {

struct ExCardPlace {
  int index = 0;
  int deckIndex = 0;
};

struct IPartyInterface {
  using Block = const ClassCardBlockData&;

  virtual ~IPartyInterface() = default;
  virtual void OnClickCardGear(Block block) = 0;
  virtual void OnClickCardSupport1(Block block) = 0;
  virtual void OnClickCardSupport2(Block block) = 0;
  virtual void OnClickMusic(Block block) = 0;
  virtual void OnLongTapGear(Block block, bool isFriend) = 0;
  virtual void OnLongTapSupport1(Block block, bool isFriend) = 0;
  virtual void OnLongTapSupport2(Block block, bool isFriend) = 0;
  virtual void OnLongTapExCard(ExCardPlace place) = 0;
  virtual void OnClickExButton() {}
  virtual void OnClickFormationButton() {}
  virtual void OnClickElementInfo() {}
  virtual void OnClickFightInfo() {}
  virtual void OnClickQuestInfo() {}
  virtual void OnClickAttackConditions() {}
  virtual void OnClickOpponentInfo() {}
  virtual void OnClickResetDeck() {}
  virtual void OnClickAutoPartyOrganization() {}
  virtual void OnClickRaidInfo() {}
  virtual void OnClickPlayInfo() {}
};

}  // namespace Lumo
