// The screen "QuestParty": the party check before a quest, the deck menu, and the parties of the challenge cup and the
// limited arena. Its sub-screens return to it with a record, while the pages wait in QuestPartySingleton.
//
// The screen itself enters each mode, or comes back from a sub-screen, and sets its header, music and tutorial. It
// holds the quest it prepares for (quest_sortie.h, which the special quests' party screen shares) and three parts,
// each handed the state that they share (party_page_state.h) and what else it uses: the pages (party_pages.h), the
// editing (party_editing.h) and the battle's start (party_battle_start.h). Its layout is in quest_party_layouts.cpp.
#pragma once

#include "base/event.h"
#include "outgame/party/quest/party_battle_start.h"
#include "outgame/party/quest/party_editing.h"
#include "outgame/party/quest/party_page_state.h"
#include "outgame/party/quest/party_pages.h"
#include "outgame/party/quest_sortie.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class PartyListView;
class TutorialController;
struct ChallengeCupBattleEntity;
struct LimiteArenaEntity;

class PartyController : public BaseController, public QuestSortie {
 public:
  using PageMode = Lumo::PageMode;
  using ClassItemData = PartyEventBonus;
  using Block = PartyEditing::Block;
  using Deck = PartyPages::Deck;

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  static bool IsPvpEvent(PageMode mode) { return PartyPages::IsPvpEvent(mode); }
  static bool IsPvpFiveOn(PageMode mode) { return PartyPages::IsPvpFiveOn(mode); }
  static bool IsFiveOn(PageMode mode) { return PartyPages::IsFiveOn(mode); }

  // The pages.
  Deck createPartyDataEntity(int deckIndex, const Shared<DeckDataRecord>& deckData) const {
    return pages.createPartyDataEntity(deckIndex, deckData);
  }
  Deck CenterDeck() const { return pages.CenterDeck(); }
  Deck activeDeckData() const { return pages.activeDeckData(); }
  bool IsSetPartyCard() const { return pages.IsSetPartyCard(); }
  bool isEventEffectQuest() const { return pages.isEventEffectQuest(); }
  void RememberDeck(int deckDataId) { pages.RememberDeck(deckDataId); }
  void CallBackFinishScroll() { pages.CallBackFinishScroll(); }
  void UpdateDeckUI(int targetNo) { pages.UpdateDeckUI(targetNo); }
  void GetEventEffectNum() { pages.GetEventEffectNum(); }
  void OnClickStartDeck() { pages.OnClickStartDeck(); }
  int GetDeckCost() const { return pages.GetDeckCost(); }

  // The editing.
  void OnClickCardGear(Block block) { editing.OnClickCardGear(block); }
  void OnClickCardSupport1(Block block) { editing.OnClickCardSupport1(block); }
  void OnClickCardSupport2(Block block) { editing.OnClickCardSupport2(block); }
  void OnClickMusic(Block block) { editing.OnClickMusic(block); }
  void OnClickExCard() { editing.OnClickExCard(); }
  void OnClickFormationPage() { editing.OnClickFormationPage(); }
  void OnLongTapCard(const PartyCardData& place, bool isFriend) { editing.OnLongTapCard(place, isFriend); }
  void OnClickReSetDeck() { editing.OnClickReSetDeck(); }
  void OnClickAutoPartyOrganization() { editing.OnClickAutoPartyOrganization(); }
  void OnClickSetDeck() { editing.OnClickSetDeck(); }
  static LimitedArenaRuleData CreateLimitedArenaRule() { return PartyEditing::CreateLimitedArenaRule(); }

  // The battle's start.
  void ConfirmBattle() { battleStart.ConfirmBattle(); }
  void GoBattle() { battleStart.GoBattle(); }
  bool isGoAutoLap() const { return battleStart.isGoAutoLap(); }

  Ref<PartyListView> partyView;
  Event<> OnSetAutoParty;
  Event<> OnSelectToBattle;  // cleared each time it is raised

 private:
  Routine SetUp(Shared<BaseInitialData> data);
  void EnterDeckMenu();
  void EnterQuest(const Shared<QuestPartyTransitionData>& quest);
  Routine EnterChallengeCup(Shared<ChallengeCupBattleEntity> cup);
  Routine EnterLimitedArena(Shared<LimiteArenaEntity> arena);
  // False when the record is no sub-screen's.
  bool ReturnFromSubScreen(const Shared<BaseInitialData>& data);
  void ApplyReturn(const Shared<BaseInitialData>& data);
  void SetEventParameter();
  void SetUpMode();
  void PlayBgm() const;
  void SetHeader();
  bool PlayTutorialIfNeeded();
  void OnInitialized();

  Ref<TutorialController> tutorial;
  Ref<SceneObject> objPopupConfirmExCard;

  PartyPageState state;
  PartyPages pages{*this, state, *this, partyView};
  PartyEditing editing{*this, state, pages, *this, partyView, OnSetAutoParty};
  PartyBattleStart battleStart{*this, state, pages, *this, objPopupConfirmExCard, OnSelectToBattle};
};

}  // namespace Lumo
