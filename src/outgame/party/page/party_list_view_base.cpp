/*
 * Fills and turns the row of party pages. ShowPages matches the page objects to the records, draws
 * the centred page at once and parks new ones in laterContents, which a routine then empties. Code
 * that centres on a page or updates it first goes through ShowLaterPage, so that parked content is
 * never drawn over something newer. An arrow tap sets isChangeDeck, which holds off further turns
 * until EndChangeDeck has cleared it, and unsaved edits are put to the user before the page turns.
 */
#include "outgame/party/page/party_list_view_base.h"

#include <algorithm>
#include <cstdlib>

#include "base/seq.h"
#include "engine/animation/tween.h"
#include "engine/ui/ui_scroll.h"
#include "outgame/party/party_screen.h"
#include "outgame/party/rules/party_logic.h"
#include "screen/popup/popup_inner.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

void PartyListViewBase::PartyViewContainerInit() {
  center->Init();
  center->onFinished = Method(this, &PartyListViewBase::OnFinishScroll);
}

void PartyListViewBase::CenterDeck(int iDeckIndex, bool isAnim) {
  ShowLaterPage(iDeckIndex);
  isAnim ? center->CenterOn(iDeckIndex) : center->CenterOnNoAnim(iDeckIndex);
}

void PartyListViewBase::BuildLaterPages() {
  // Counts the member down to zero, so a second call builds nothing. New pages go to the end of
  // listParty, which keeps an index in the list equal to the position in the row.
  for (; pagesBuiltLater > 0; --pagesBuiltLater) {
    listParty.push_back(Instantiate<PartyListPrefab>(ui::View<PartyListPrefab>(), center->scrollRect->content));
  }
}

void PartyListViewBase::ShowPages(const Pages& pages, PageMode pageMode, int recommendStrength) {
  BuildLaterPages();
  // Surplus pages go from the back, so the remaining indices still match the records: with five
  // pages and three records, pages 4 and 3 are destroyed and 0 to 2 stay.
  for (; listParty.size() > pages.size(); listParty.pop_back()) listParty.back()->Object()->DestroyNow();
  laterContents.clear();
  for (int i = 0; i < seq::Size(listParty); ++i) {
    listParty[i]->ParentObjView = Object();
    const LaterContent content{pages[i], pageMode, recommendStrength};
    // A page that already has its members is redrawn at once, since the costly part, building
    // them, is done.
    if (i == GetCenterTaretNo() || listParty[i]->HasMembers()) {
      ShowPage(i, content);
    } else {
      laterContents.emplace(i, content);
    }
    listParty[i]->SetCost(pages[i]->iCost, pages[i]->iCostMax);
  }
  partyListPager->Setup(seq::Size(listParty));
  partyListPager->SelectPage(GetCenterTaretNo());
  updateArrowImage();
  SetActiveStatus(isStatusView);
  // A routine that is still running reads laterContents afresh after each frame and so picks up
  // the new entries; a second one beside it would draw two pages a frame.
  if (!laterContents.empty() && !laterShowing.IsRunning()) laterShowing = StartRoutine(ShowPagesOneAFrame());
}

void PartyListViewBase::ShowPage(int index, const LaterContent& content) {
  const Ref<PartyListPrefab>& page = listParty.at(index);
  page->SetUI(content.data, content.pageMode, content.recommendStrength);
  page->SetActiveStatus(isStatusView);
}

void PartyListViewBase::ShowLaterPage(int index) {
  const auto later = laterContents.find(index);
  if (later == laterContents.end()) return;
  // Copied out before the erase, which destroys the map's element and leaves the iterator invalid.
  const LaterContent content = later->second;
  laterContents.erase(later);
  ShowPage(index, content);
}

void PartyListViewBase::ShowLaterPages() {
  while (!laterContents.empty()) ShowLaterPage(laterContents.begin()->first);
}

// The nearest to the centre first. Once the carousel moves, any page may come into view.
Routine PartyListViewBase::ShowPagesOneAFrame() {
  while (!laterContents.empty()) {
    // While this waits, CenterDeck or another ShowPages may empty or refill the map, so it is
    // checked again after the frame and no iterator is held across it.
    co_await NextFrame();
    if (center->GetIsCentering()) {
      ShowLaterPages();
    } else if (!laterContents.empty()) {
      // With page 2 centred and 0, 1, 3 and 4 waiting, the order is 1, 3, 0, 4: on a tie
      // min_element returns the first, which in a map is the lower index.
      const auto nearest = std::ranges::min_element(
          laterContents, {}, [this](const auto& later) { return std::abs(later.first - GetCenterTaretNo()); });
      ShowLaterPage(nearest->first);
    }
  }
}

void PartyListViewBase::UpdatePartyData(int targetNo, const PartyListPrefab::Data& partyData, PageMode pageMode) {
  // Parked content is older than partyData. Left in the map, it would be drawn a few frames later
  // and undo this update.
  ShowLaterPage(targetNo);
  listParty.at(targetNo)->UpdateUI(partyData, pageMode);
}

void PartyListViewBase::UpdateTextCost() {
  CenterPage()->SetCost(PartyLogic::GetPartyCost(PartyScreen::Pages().at(GetCenterTaretNo())),
                        CenterPage()->GetDeckCostMax());
}

void PartyListViewBase::SetPartyName(const std::string& name) {
  CenterPage()->PartyName = name;
  textPartyName->SetText(name);
}

void PartyListViewBase::SetActiveScroll(bool isActive) { center->scrollRect->SetEnabled(isActive); }

void PartyListViewBase::SetActiveStatus(bool isActive) {
  isStatusView = isActive;
  for (const auto& page : listParty) page->SetActiveStatus(isActive);
}

void PartyListViewBase::ShowOnEveryPage(PageButton button, bool isActive) const {
  for (const auto& page : listParty) ((*page).*button)->SetActive(isActive);
}

void PartyListViewBase::DimOnEveryPage(PageButton button, bool isDimmed) const {
  for (const auto& page : listParty) PartyScreen::SetDimmed((*page).*button, isDimmed);
}

// The base's pointer to this virtual method is what onFinished gets, so an override in a derived
// view runs in its place and has to call this one to keep dots, covers, arrows and cost in step.
void PartyListViewBase::OnFinishScroll() {
  partyListPager->SelectPage(GetCenterTaretNo());
  for (const auto& page : listParty) page->SetActiveCover(page != CenterPage());
  updateArrowImage();
  UpdateTextCost();
}

void PartyListViewBase::updateArrowImage() {
  transArrowLeft->SetLocalScale(GetCenterTaretNo() > 0 ? Vec3::One() : Vec3());
  transArrowRight->SetLocalScale(GetCenterTaretNo() < seq::Size(listParty) - 1 ? Vec3::One() : Vec3());
}

void PartyListViewBase::TurnPage(int step) {
  const int target = GetCenterTaretNo() + step;
  if (!PartyScreen::IsEdited()) {
    // CheckChangeDeck comes last because it sets the flag: a tap beyond either end must not block
    // the next valid one.
    if (target >= 0 && target < seq::Size(listParty) && !CheckChangeDeck()) CenterDeck(target, true);
    return;
  }
  PartyScreen::Ask("変更内容は保存されません。\nよろしいですか？", "変更内容を破棄します", Guard([this, target] {
                     PartyScreen::IsEdited() = false;
                     // The centre is still the page being left here, so its edits are the ones
                     // dropped; after CenterDeck the index could be another.
                     DiscardEdits(GetCenterTaretNo());
                     DimOnEveryPage(&PartyListPrefab::BtnFightInfo, false);
                     PartyScreen::SetDimmed(objSetDeckButton, true);
                     CenterDeck(target, true);
                     SetActiveScroll(true);
                   }));
}

bool PartyListViewBase::CheckChangeDeck() {
  const bool wasChanging = isChangeDeck;
  isChangeDeck = true;
  return wasChanging;
}

void PartyListViewBase::EndChangeDeck() {
  constexpr float kSettleSeconds = 0.05f;
  Tweens::DelayedCall(kSettleSeconds, Guard([this] { isChangeDeck = false; }), true);
}

void PartyListViewBase::SetUIQuestInfo(const QuestDetailPopupView::ClassData& data) {
  questInfo->SetUI(data);
  questInfo->LoadImageLoader();
}

PopupWarInfoView& PartyListViewBase::FightInfo() {
  if (!objPopupFightInfo) {
    objPopupFightInfo = Instantiate<PopupWarInfoView>(ui::View<PopupWarInfoView>(), objPopups);
    // In its place among the popups, after the quest's.
    objPopupFightInfo->Object()->SetSiblingIndex(questInfo->Object()->SiblingIndex() + 1);
  }
  return *objPopupFightInfo;
}

void PartyListViewBase::OpenFightInfo() {
  PopupManager::Instance()->OpenPopup(EnumPopupType::NoTitle, FightInfo().Object(), "",
                                      Guard([this] { FightInfo().SetActiveWarChangeCounter(false); }));
}

void PartyListViewBase::OpenAttackConditions(const AttackConditionsData& data) {
  objPopupAttackConditions->SetUI({data.conditionsString});
  PartyScreen::OpenPopup(objPopupAttackConditions->Object());
}

void PartyListViewBase::OnClickElementInfo() { PopupManager::Instance()->OpenPopupAttribute(); }

}  // namespace Lumo
