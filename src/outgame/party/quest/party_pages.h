// The pages of the party screen "QuestParty", at the bottom of the screen's classes: the parties built from the
// player's decks for the mode that the screen is in, the page in the centre and its scrolling, its figures, and the
// event bonuses of the page's cards. It holds what the screen's other parts share: the mode, the stage's conditions
// and the party list. Editing the page (party_editing.h) is built on it.
#pragma once

#include <string>
#include <vector>

#include "api/records/challenge_cup_records.h"
#include "data/entity/arena_entities.h"
#include "data/entity/party/party_data_entity.h"
#include "data/entity/party/quest_party_singleton.h"
#include "data/player/records/deck_records.h"
#include "engine/ui/node.h"
#include "outgame/party/page/card_block_data.h"
#include "outgame/party/page/party_event_effect_prefab.h"
#include "outgame/party/popups/party_popup_data.h"
#include "outgame/party/quest/party_list_view.h"
#include "outgame/party/quest_sortie.h"
#include "outgame/party/rules/quest_conditions_logic.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/base_initial_data.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {

class PartyPages : public BaseController, public QuestSortie {
 public:
  using PageMode = Lumo::PageMode;
  using ClassItemData = PartyEventBonus;
  using Block = const ClassCardBlockData&;
  using Deck = Shared<PartyDataEntity>;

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

  Ref<PartyListView> partyView;
  Event<> OnSetAutoParty;
  Event<> OnSelectToBattle;  // cleared each time it is raised

 protected:
  static PageMode Mode();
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

  Ref<TutorialController> tutorial;
  Shared<QuestConditionsLogic> questConditionsLogic;
  int eventType = 0;
  int eventQuestMstId = 0;
  int maxCost = 0;
  bool isSetDeck = false;
  bool isInit = false;
  bool tapBlockMode = false;  // the stage has a fixed party

 private:
  Deck Complete(const Deck& page) const;
  template <class Content>
  Deck createPartyDataEntity(const Shared<Content>& content, bool withExCards) const;
  int RememberedDeck() const;
  void checkDeckScroll();
  void setFrontStartDeck();
  Routine SettleOnPage();
  std::vector<ClassItemData> SumEventBonuses() const;
  std::vector<ClassItemData> ListEventItems() const;
};

}  // namespace Lumo
