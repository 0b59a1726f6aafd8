// Editing the page in the centre of the party screen: its cards, its music and its extra cards, the formation, the
// reset and the suggested party, and saving it for each mode. A part of the party screen (party_controller.h), which
// runs its callbacks and hands it the shared state, the pages, the quest, the list view and the event that a
// suggested party raises.
#pragma once

#include <string>

#include "base/event.h"
#include "outgame/party/page/card_block_data.h"
#include "outgame/party/popups/party_popup_data.h"
#include "outgame/party/quest/party_page_state.h"

namespace Lumo {

class BaseController;
class PartyListView;
class PartyPages;
class QuestSortie;
struct ExUserDeckDataRecord;

class PartyEditing {
 public:
  using Block = const ClassCardBlockData&;

  PartyEditing(BaseController& screen, PartyPageState& state, PartyPages& pages, const QuestSortie& sortie,
               const Ref<PartyListView>& partyView, Event<>& OnSetAutoParty)
      : screen(screen),
        state(state),
        pages(pages),
        sortie(sortie),
        partyView(partyView),
        OnSetAutoParty(OnSetAutoParty) {}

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

 private:
  // Each of these two refuses with a toast and then gives false.
  bool IsEditable(const char* refusal) const;
  bool checkValidation() const;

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

  BaseController& screen;
  PartyPageState& state;
  PartyPages& pages;
  const QuestSortie& sortie;
  const Ref<PartyListView>& partyView;
  Event<>& OnSetAutoParty;
};

}  // namespace Lumo
