// What the party screens of hexa quests and condition quests share: a dedicated party that is edited, saved and sent
// into battle.
#pragma once

#include <string>
#include <vector>

#include "data/entity/party/party_data_entity.h"
#include "data/entity/party/quest_party_singleton.h"
#include "engine/ui/node.h"
#include "outgame/party/page/card_block_data.h"
#include "outgame/party/page/party_interface.h"
#include "outgame/party/page/party_list_prefab.h"
#include "outgame/party/page/party_list_view_base.h"
#include "outgame/party/party_base_controller.h"
#include "outgame/party/party_base_list_view.h"
#include "outgame/party/party_screen.h"
#include "outgame/party/quest_sortie.h"
#include "screen/scene/base_initial_data.h"

namespace Lumo {

class SpecialQuestPartyController;
class UiToggle;

class SpecialQuestPartyListView : public PartyBaseListView {
 public:
  struct ClassPartyListData {
    Pages listParty;
    int iAp = 0;
    int recommendStrength = 0;  // colours the party's strength
    bool isShowCost = true;
  };
  // How a button stands.
  enum class Look { Hidden, Dimmed, Ready };

  void MakeList(const ClassPartyListData& data);
  void SetButtons(Look save, Look battle);
  void SetActiveFightInfoButton(bool isActive) const { DimOnEveryPage(&PartyListPrefab::BtnFightInfo, !isActive); }
  // Whether the screen has a quest to inform about, to build for and to pay for.
  void SetActiveQuestButtons(bool isActive) const;
  // Shows the tab of the members in front, and shades the others.
  void ShowFrontMembers(bool isStartDeck);

  void OnClickAutoPartyOrganization() override;

  Ref<SpecialQuestPartyController> controller;

 protected:
  std::vector<ui::Node> SideButtons();
  // The tabs of the start and the sub members, for parties that have both.
  ui::Node MemberTabs();

  std::string staminaName = "消費AP";
  std::string battleText = "出撃";
  Ref<SceneObject> objStamina;
  Ref<UiToggle> toggleStartDeck, toggleSubDeck;
};

class SpecialQuestPartyController : public PartyBaseController, public QuestSortie {
 public:
  void Initialize(const Shared<BaseInitialData>& data) override;
  Shared<PartyDataEntity> activeDeckData() const override;
  // Always resets the page on display.
  void ResetDeck(int centerNo) override;
  void OnClickSetDeck() override;
  void OnClickCardGear(Block block) override { OpenCardSelection(block.cardGear); }
  void OnClickCardSupport1(Block block) override { OpenCardSelection(block.cardSupport1); }
  void OnClickCardSupport2(Block block) override { OpenCardSelection(block.cardSupport2); }
  void OnClickMusic(Block block) override;
  void OnClickResetDeck() override { OpenPopupResetDeck(); }
  void OnClickElement() override { OpenPopupElement(); }
  void OnClickFinishSave() override;
  virtual void OnClickAutoPartyOrganization();
  // The checks of the sortie button.
  virtual void ConfirmBattle() = 0;
  void OnClickStartDeck() { SwitchMembers(true); }
  void OnClickSubDeck() { SwitchMembers(false); }

 protected:
  struct Mode {
    PageMode pageMode;
    const char* sceneName;
    const char* deckType;
    int splitSlotNum;            // the start members, when sub members stand apart
    bool isNoLimitCost = false;  // the party may cost what it will: no cap is shown or kept to
  };

  explicit SpecialQuestPartyController(Mode screenMode) : mode(screenMode) {}

  // Builds the pages for an entry that is no return from a sub-screen.
  virtual Routine Enter(Shared<BaseInitialData> data) = 0;
  // After the pages are drawn for the first time.
  virtual void ShowScreen() = 0;
  virtual void updateButtonBlock() = 0;
  // The part whose enemies the automatic party is built against.
  virtual int EnemyPartNum() const { return QuestPartNum; }
  // What the sortie costs, and the strength that the party's strength is coloured against.
  virtual int StaminaCost() const { return getBattleStamina(); }
  virtual int RecommendStrength() const { return 0; }
  // Sends the rows of a saved party.
  virtual void SendDeck(const PartyScreen::DeckRows& rows, Callback<> onSaved, Callback<> onRefused);
  void SwitchMembers(bool isStartDeck);
  void setUI();
  void ShowFightInfo();
  void goBattle(const std::string& battleScene, int requestedQuestType, Callback<> onStarted = nullptr);
  ui::Node PartyPage(ui::Node view, std::vector<ui::Node> popups = {});

  Ref<SpecialQuestPartyListView> partyView;
  bool isInit = false;

 private:
  Routine SetUp(Shared<BaseInitialData> data);
  void SetQuestInfoData();
  void OpenCardSelection(const PartyCardData& place);

  Mode mode;
};

}  // namespace Lumo
