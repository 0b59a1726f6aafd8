// The pages of the party screen "QuestParty": the parties built from the player's decks for the mode that the screen
// is in, the page in the centre and its scrolling, its figures, and the event bonuses of the page's cards. A part of
// the party screen (party_controller.h), which runs its routines and hands it the shared state, the quest and the
// list view.
#pragma once

#include <string>
#include <vector>

#include "data/entity/party/party_data_entity.h"
#include "data/entity/party/quest_party_singleton.h"
#include "data/player/records/deck_records.h"
#include "engine/routine/routine.h"
#include "outgame/party/page/party_event_effect_prefab.h"
#include "outgame/party/quest/party_page_state.h"

namespace Lumo {

class BaseController;
class PartyListView;
class QuestSortie;

class PartyPages {
 public:
  using PageMode = Lumo::PageMode;
  using ClassItemData = PartyEventBonus;
  using Deck = Shared<PartyDataEntity>;

  PartyPages(BaseController& screen, PartyPageState& state, const QuestSortie& sortie,
             const Ref<PartyListView>& partyView)
      : screen(screen), state(state), sortie(sortie), partyView(partyView) {}

  static PageMode Mode();
  static bool IsPvpEvent(PageMode mode) { return mode == PageMode::ChallengeCup || mode == PageMode::LimtedArena; }
  static bool IsPvpFiveOn(PageMode mode) { return IsPvpEvent(mode) || mode == PageMode::Pvp; }
  static bool IsFiveOn(PageMode mode) { return IsPvpFiveOn(mode) || mode == PageMode::ConditionsQuest; }

  Deck createPartyDataEntity(int deckIndex, const Shared<DeckDataRecord>& deckData) const;
  Deck CenterDeck() const;
  Deck activeDeckData() const;
  // False for an arena party that has never been saved.
  bool IsSetPartyCard() const;
  bool isEventEffectQuest() const;
  void RememberDeck(int deckDataId);
  void CallBackFinishScroll();
  void UpdateDeckUI(int targetNo);
  void GetEventEffectNum();
  void OnClickStartDeck();
  int GetDeckCost() const;

  void setExplainText() const;
  bool IsPrologue() const;
  bool isMatchConditons() const;
  bool isEventRulePartyCard() const;

  void ApplyModeBonuses(const Deck& page) const;
  void getLocalDeckData();
  void regenerationChallengeCupDeckDataList();
  void regenerationLimitedArenaDeckDataList();
  void RegenerateArenaPages();
  // The position of the remembered page.
  int getDeckIndex() const;
  void setUI();

 private:
  Deck Complete(const Deck& page) const;
  template <class Content>
  Deck createPartyDataEntity(const Shared<Content>& content, bool withExCards) const;
  int RememberedDeck() const;
  void checkDeckScroll();
  void setFrontStartDeck();
  void ShowPartyName();
  Routine SettleOnPage();
  std::vector<ClassItemData> SumEventBonuses() const;
  std::vector<ClassItemData> ListEventItems() const;

  BaseController& screen;
  PartyPageState& state;
  const QuestSortie& sortie;
  const Ref<PartyListView>& partyView;
};

}  // namespace Lumo
