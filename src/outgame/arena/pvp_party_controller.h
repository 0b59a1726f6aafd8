// The scene "PvpParty": the arena party editor. The player builds and saves the dedicated parties of an arena mode
// and, when the screen was entered to fight, starts the battle. What differs between the modes is asked of the
// mode's controller; the pages wait in QuestPartySingleton while the card, memory and formation screens are open.
#pragma once

#include "outgame/party/party_base_controller.h"
#include "outgame/party/party_base_list_view.h"

namespace Lumo {

class IPvpPartyController;
class PvpArenaPartyController;
class PvpChallengeCupPartyController;
class PvpEventInfoView;
class PopupRuleView;
class PvpInfoView;
class PvpLimitedArenaPartyController;
class PvpPartyController;

class PvpPartyListView : public PartyBaseListView {
 public:
  struct ClassPartyListData {
    Pages listParty;
    int iBp = 1;
    int maxCost = 0;
  };

  ui::Node Layout();
  void MakeList(const ClassPartyListData& data, PageMode pageMode);
  void SetActiveFightInfoButton(bool isActive) const { ShowOnEveryPage(&PartyListPrefab::BtnFightInfo, isActive); }
  void SetActiveOpponentInfoButton(bool isActive) const;
  void SetActiceBattleButton(bool isActive) const { objGoBattleButton->SetActive(isActive); }
  void SetActiveSaveButton(bool isActive) const { objSetDeckButton->SetActive(isActive); }
  void SetAlphaBattleButton(bool isDimmed) const;
  void SetAlphaSaveButton(bool isDimmed) const;
  void UpdateTextFormationName(const std::string& name) const { CenterPage()->SetFormationName(name); }
  // Names the point that a battle spends; an empty name hides the cost.
  void SetCostPoint(const std::string& name) const;

  void OnClickExButton() override;
  void OnClickFormationButton() override;
  void OnClickOpponentInfo() override;
  void OnClickAutoPartyOrganization() override;

  Ref<PvpPartyController> controller;

 private:
  void OnFinishScroll() override;
  void DiscardEdits(int targetNo) override;

  Ref<UiText> textBp, textBpName;
  Ref<SceneObject> objBp;
};

class PvpPartyController : public PartyBaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  Shared<PartyDataEntity> activeDeckData() const override;
  void ResetDeck(int centerNo) override;
  void OnClickGoBattle() override;
  void OnClickSetDeck() override;
  void OnClickCardGear(Block block) override;
  void OnClickCardSupport1(Block block) override;
  void OnClickCardSupport2(Block block) override;
  void OnClickMusic(Block block) override;
  void OnClickResetDeck() override { OpenPopupResetDeck(); }
  void OnClickElement() override { OpenPopupElement(); }
  void OnClickFightInfo() override;
  void OnClickFinishSave() override;

  void ConfirmBattle();
  void OnClickNext();
  void OnClickFormationPage();
  void OnClickExDeck();
  void OnClickOpponentInfoPopup();
  void OnClickRulePopup();
  void OnClickAutoPartyOrganization();
  void OnClickPopupFinishPvpParty();
  void CallBackFinishScroll();
  void UpdateDeckUI(int pageIndex);
  int GetDeckCost() const;

  Ref<PvpArenaPartyController> arenaPartyController;
  Ref<PvpLimitedArenaPartyController> limitedArenaPartyController;
  Ref<PvpChallengeCupPartyController> challengeCupPartyController;
  Ref<PvpPartyListView> partyView;
  Ref<SceneObject> objPopupFinishPvpParty;
  Ref<SceneObject> objPopupConfirmExCard;
  Ref<PvpInfoView> pvpInfoView;
  Ref<PvpEventInfoView> challengeCupInfoView;
  Ref<PopupRuleView> popupRuleView;

 private:
  Routine SetUp(Shared<BaseInitialData> data);
  // False for a record that no sub-screen returns with.
  bool ApplyReturn(const Shared<BaseInitialData>& data);
  IPvpPartyController& Mode() const;
  void setUI();
  void updateButtonBlock();
  void setHeaderContents();
  void OpenCardSelection(const PartyCardData& place);
  Routine Save();
  Routine SettleOnPage();
  static void ChangeBackTransitionFlowPvpSelect(const Shared<BaseInitialData>& entry);
  // Opens `sceneName` in the editor's place.
  static void ChangeTo(const std::string& sceneName, const Shared<BaseInitialData>& data);

  IPvpPartyController* partyController = nullptr;
  bool isInit = false;
};

}  // namespace Lumo
