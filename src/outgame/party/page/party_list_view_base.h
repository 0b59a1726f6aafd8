// What the list views of the party screens share: a snapping row of pages with arrows and dots, the buttons beside
// it, and the quest, battle-info and condition popups.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/entity/party/quest_party_singleton.h"
#include "engine/ui/node.h"
#include "outgame/party/page/party_interface.h"
#include "outgame/party/page/party_list_prefab.h"
#include "outgame/party/popups/party_popup_data.h"
#include "outgame/party/popups/popup_war_info_view.h"
#include "outgame/quest/parts/quest_detail_popup_view.h"
#include "outgame/quest/parts/quest_popups.h"
#include "screen/scroll/center_on_child.h"
#include "screen/widget/pager.h"

namespace Lumo {

class PartyListViewBase : public Component, public IPartyInterface {
 public:
  using Pages = SharedList<PartyListPrefab::ClassPartyData>;

  void PartyViewContainerInit();
  void CenterDeck(int iDeckIndex, bool isAnim);
  // Builds the pages that Layout left for later (see pagesBuiltLater). The screen calls it in the frame after the one
  // that built it, so that neither frame builds every page; showing the pages builds them too.
  void BuildLaterPages();
  int GetCenterTaretNo() const { return center->GetCenterNo(); }
  const Ref<PartyListPrefab>& CenterPage() const { return listParty.at(GetCenterTaretNo()); }
  void UpdatePartyData(int targetNo, const PartyListPrefab::Data& partyData, PageMode pageMode);
  void UpdateTextCost();
  const std::string& GetPartyName() const { return CenterPage()->PartyName; }
  void SetPartyName(const std::string& name);
  void SetActiveScroll(bool isActive);
  // Whether the cards show their stats.
  void SetActiveStatus(bool isActive);
  // Ends a page change shortly from now. Until then the arrows are ignored.
  void EndChangeDeck();

  void SetUIQuestInfo(const QuestDetailPopupView::ClassData& data);
  void OpenFightInfo();
  void OpenAttackConditions(const AttackConditionsData& data);
  void OnClickQuestInfo() override { questInfo->Open(); }
  void OnClickElementInfo() override;
  void OnClickArrowLeft() { TurnPage(-1); }
  void OnClickArrowRight() { TurnPage(1); }

  std::vector<Ref<PartyListPrefab>> listParty;
  // The fight summary, built when it is first asked for: it costs as much as the rest of the screen, which seldom
  // shows it.
  PopupWarInfoView& FightInfo();
  Ref<SceneObject> objGoBattleButton, objSetDeckButton;

 protected:
  using PageButton = Ref<SceneObject> PartyListPrefab::*;

  // Draws the pages whose record is new, and drops the page objects that have none.
  void ShowPages(const Pages& pages, PageMode pageMode, int recommendStrength);
  void ShowOnEveryPage(PageButton button, bool isActive) const;
  void DimOnEveryPage(PageButton button, bool isDimmed) const;
  virtual void OnFinishScroll();
  // Brings back the stored party of a page.
  virtual void DiscardEdits(int /*targetNo*/) {}

  // For Layout(). `top` follows the party's name, and `side` is the column of the screen's own buttons.
  ui::Node Frame(int pageCount, ui::Node top, std::vector<ui::Node> side, std::vector<ui::Node> popups = {});
  int pagesBuiltLater = 0;  // After the ones that Frame declares.
  ui::Node BattleButton(const std::string& text);
  ui::Node SaveButton();

  Ref<CenterOnChild> center;
  Ref<Pager> partyListPager;
  Ref<SceneObject> transArrowLeft, transArrowRight, objSide, objParameterButton;
  Ref<UiText> textAp, textPartyName;
  Ref<QuestDetailPopupView> questInfo;
  Ref<PopupAttackConditionsView> objPopupAttackConditions;

 private:
  // What a page shows, until its members are built. A page's members cost about as much as the rest of the screen, so
  // the centred page shows at once and the others follow one a frame, or all at once when the carousel moves.
  struct LaterContent {
    PartyListPrefab::Data data;
    PageMode pageMode;
    int recommendStrength;
  };

  void TurnPage(int step);
  bool CheckChangeDeck();
  void updateArrowImage();
  void ShowPage(int index, const LaterContent& content);
  void ShowLaterPage(int index);
  void ShowLaterPages();
  Routine ShowPagesOneAFrame();

  Ref<PopupWarInfoView> objPopupFightInfo;
  Ref<SceneObject> objPopups;
  std::map<int, LaterContent> laterContents;
  RoutineHandle laterShowing;
  bool isStatusView = false;
  bool isChangeDeck = false;
};

}  // namespace Lumo
