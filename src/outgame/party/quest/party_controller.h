// The screen "QuestParty": the party check before a quest, the deck menu, and the parties of the challenge cup and the
// limited arena. Its sub-screens return to it with a record, while the pages wait in QuestPartySingleton.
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

class PartyController : public BaseController, public QuestSortie {
 public:
  using PageMode = Lumo::PageMode;
  using ClassItemData = PartyEventBonus;
  using Block = const ClassCardBlockData&;
  using Deck = Shared<PartyDataEntity>;

  static bool IsPvpEvent(PageMode mode) { return mode == PageMode::ChallengeCup || mode == PageMode::LimtedArena; }
  static bool IsPvpFiveOn(PageMode mode) { return IsPvpEvent(mode) || mode == PageMode::Pvp; }
  static bool IsFiveOn(PageMode mode) { return IsPvpFiveOn(mode) || mode == PageMode::ConditionsQuest; }

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  // Pages.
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

  // Editing the page in the centre.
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

  // Starting the battle.
  void ConfirmBattle();
  void GoBattle();
  bool isGoAutoLap() const;
  int GetDeckCost() const;

  Ref<PartyListView> partyView;
  Event<> OnSetAutoParty;
  Event<> OnSelectToBattle;  // cleared each time it is raised

 private:
  static PageMode Mode();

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
  void setExplainText() const;
  bool PlayTutorialIfNeeded();
  void OnInitialized();

  Deck Complete(const Deck& page) const;
  template <class Content>
  Deck createPartyDataEntity(const Shared<Content>& content, bool withExCards) const;
  void ApplyModeBonuses(const Deck& page) const;
  void getLocalDeckData();
  void regenerationChallengeCupDeckDataList();
  void regenerationLimitedArenaDeckDataList();
  void RegenerateArenaPages();
  int RememberedDeck() const;
  // The position of the remembered page.
  int getDeckIndex() const;
  void setUI();
  void checkDeckScroll();
  void setFrontStartDeck();
  Routine SettleOnPage();
  bool IsPrologue() const;
  std::vector<ClassItemData> SumEventBonuses() const;
  std::vector<ClassItemData> ListEventItems() const;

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

  bool isGoBattleChallengeCup();
  bool isGoBattleChallengeCupOther() const;
  bool isMatchConditons() const;
  bool isEventRulePartyCard() const;
  void OnQuestBattleStarted();
  void SetNowMainDeck() const;
  void GoChallengeCupBattle();
  void EnterArenaBattle(const Shared<ChallengeCupBattleRes>& res);

  Ref<TutorialController> tutorial;
  Ref<SceneObject> objPopupConfirmExCard;
  Shared<QuestConditionsLogic> questConditionsLogic;
  int eventType = 0;
  int eventQuestMstId = 0;
  int maxCost = 0;
  bool isSetDeck = false;
  bool isInit = false;
  bool tapBlockMode = false;  // the stage has a fixed party
};

}  // namespace Lumo
