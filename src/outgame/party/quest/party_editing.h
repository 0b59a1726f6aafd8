// Editing the page in the centre of the party screen: its cards, its music and its extra cards, the formation, the
// reset and the suggested party, and saving it for each mode. Built on the pages (party_pages.h); the battle's start
// (party_battle_start.h) is built on it.
#pragma once

#include <string>

#include "outgame/party/quest/party_pages.h"

namespace Lumo {

class PartyEditing : public PartyPages {
 public:
  void OnClickCardGear(Block block) { OpenCardSelection(block.cardGear); }
  void OnClickCardSupport1(Block block) { OpenCardSelection(block.cardSupport1); }
  void OnClickCardSupport2(Block block) { OpenCardSelection(block.cardSupport2); }
  void OnClickMusic(Block block);
  void OnClickExCard();
  void OnClickFormationPage();
  void OnLongTapCard(const PartyCardData& place, bool isFriend);
  void OnClickReSetDeck();
  void OnClickAutoPartyOrganization();
  void OnClickSetDeck();
  static LimitedArenaRuleData CreateLimitedArenaRule();

 protected:
  // Each of these two refuses with a toast and then gives false.
  bool IsEditable(const char* refusal) const;
  bool checkValidation() const;

 private:
  void OpenCardSelection(const PartyCardData& place);
  void ResetDeck();
  void OrganizeParty();
  void ShowEdits();
  Shared<ExUserDeckDataRecord> CreateExDeck(const std::string& exDeckType) const;
  void saveDeck();
  void saveChallengeCupDeck();
  void saveLimitedArenaDeck();
  void OnSaved();
  void ShowSavedAlert() const;
  void LeaveForLimitedArena();
};

}  // namespace Lumo
