// The pages and buttons of the screen "QuestParty". The controller decides; this shows and forwards.
#pragma once

#include <string>
#include <vector>

#include "data/entity/party/quest_party_singleton.h"
#include "data/player/records/arena_records.h"
#include "engine/ui/node.h"
#include "outgame/party/page/party_event_effect_prefab.h"
#include "outgame/party/page/party_interface.h"
#include "outgame/party/page/party_list_view_base.h"
#include "outgame/party/popups/rule_popups.h"

namespace Lumo {

class PartyController;
class PopupAutoLapSettingPrefab;
class PvpEventInfoView;

class PartyListView : public PartyListViewBase {
 public:
  // What the buttons depend on, worked out by the caller. The view only reads these values, so a
  // change in the party reaches the buttons through a new MakeList.
  struct ClassPartyListData {
    // The order is used as an index by GetStamina. A new or moved kind needs the same change in
    // its cost table.
    enum class StaminaType { AP, BP, CP, EP, FP };

    Pages listParty;
    // One cost for each kind. enumStaminaType says which one a quest uses, while the cup shows iFp
    // without looking at it.
    int iAp = 0, iBp = 0, iCp = 0, iEp = 0, iFp = 0;
    StaminaType enumStaminaType = StaminaType::AP;
    bool isRuleCard = false;  // a card breaks the cup's rules
    // Saving is allowed. The save button is lit only when this holds and there are unsaved
    // changes.
    bool isSaveDeck = false;
    // Dims the battle button in the quest and in the cup, though a fixed quest party ignores it.
    bool isCostOver = false;
    bool isBlockMode = false;         // a fixed party
    bool isExQuestCondition = false;  // the stage's conditions are met
    bool isExQuest = false;
    // Shows the button for the attack conditions, in quest mode only.
    bool hasConditions = false;
  };

  ui::Node Layout();
  // Comes before ChangeViewMode and GetStamina, which read the copy that this keeps.
  void MakeList(const ClassPartyListData& data, PageMode pageMode);
  void ChangeViewMode(PageMode pageMode);
  int GetStamina() const;
  // Reaches the centre page only. The other pages keep their names.
  void SetFormationName(const std::string& name) { CenterPage()->SetFormationName(name); }
  void SetUIEventEffectInfo(const std::vector<PartyEventBonus>& bonuses);
  // Switches to the extra page when active is true and back when it is false. deckIndex counts
  // from 0.
  void SetExPageView(bool active, int deckIndex);
  void OnAppearStartDeck(Callback<> callback);
  void OnAppearExDeck(Callback<> callback);
  void ShowPopupFinishChallengeParty();
  // Relies on limitedArenaOffenceBtnIndex, so the offence party must have been chosen first.
  void SetLimitedArenaOpponentInfo(bool isWinByDefault);
  Ref<SceneObject> GetCurrentAutoPartyButton() const { return CenterPage()->BtnAutoParty; }

  void OnClickCardGear(Block block) override;
  void OnClickCardSupport1(Block block) override;
  void OnClickCardSupport2(Block block) override;
  void OnClickMusic(Block block) override;
  void OnLongTapGear(Block block, bool isFriend) override;
  void OnLongTapSupport1(Block block, bool isFriend) override;
  void OnLongTapSupport2(Block block, bool isFriend) override;
  void OnLongTapExCard(ExCardPlace place) override;
  void OnClickExButton() override;
  void OnClickFormationButton() override;
  void OnClickFightInfo() override;
  void OnClickAttackConditions() override;
  void OnClickOpponentInfo() override;
  void OnClickResetDeck() override;
  void OnClickAutoPartyOrganization() override;

  // Must be set before the first tap, scroll or change of mode, as all of them go through it.
  Ref<PartyController> controller;
  bool canChallengeBattle = false;  // true while the battle button is dimmed

 private:
  void OnFinishScroll() override;
  void DiscardEdits(int targetNo) override;
  void RememberCenterDeck();
  void ShowQuestMode();
  void ShowChallengeCupMode();
  void ShowArenaPages();
  void ShowStamina(const std::string& kind, int cost);
  void ShowSaveButton(bool canSave);
  void SetGoBattleButton(bool isDimmed);
  Routine RotateEventEffects();
  void OnClickGoBattle();
  void OnClickAutoBattle();
  void StartAutoLap();
  void OnClickRule();
  void OnClickLimitedArenaRule();

  Ref<SceneObject> objAutoBattleButton, objLimitedArenaRuleButton, objRuleButton, objNextButton, objButtonOk,
      objStamina;
  Ref<UiText> textStaminaKind;
  Ref<SceneObject> objEventEffect, objEventEffectList, objPopupFinishChallengeParty;
  Ref<PopupRuleView> objPopupRule;
  Ref<PopupLimitedArenaRuleView> objPopupLimitedArenaRule;
  Ref<PvpEventInfoView> objChallengCupInfo;
  Ref<PopupAutoLapSettingPrefab> popupAutoLapSetting;
  ClassPartyListData viewData;
  // Kept so that a new set of bonuses can stop the old rotation before its entries are destroyed.
  RoutineHandle eventEffectRotation;
  Shared<OpponentPvpUserEntity> limitedArenaOpponentEntity;  // null: there is none to show
};

}  // namespace Lumo
