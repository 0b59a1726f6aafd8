#include "outgame/party/page/party_list_view_base.h"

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

void PartyListViewBase::ShowPages(const Pages& pages, PageMode pageMode, int recommendStrength) {
  for (; listParty.size() > pages.size(); listParty.pop_back()) listParty.back()->Object()->DestroyNow();
  for (size_t i = 0; i < listParty.size(); ++i) {
    listParty[i]->ParentObjView = Object();
    listParty[i]->SetUI(pages[i], pageMode, recommendStrength);
    listParty[i]->SetCost(pages[i]->iCost, pages[i]->iCostMax);
  }
  partyListPager->Setup(seq::Size(listParty));
  partyListPager->SelectPage(GetCenterTaretNo());
  updateArrowImage();
  SetActiveStatus(isStatusView);
}

void PartyListViewBase::UpdatePartyData(int targetNo, const PartyListPrefab::Data& partyData, PageMode pageMode) {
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
    if (target >= 0 && target < seq::Size(listParty) && !CheckChangeDeck()) center->CenterOn(target);
    return;
  }
  PartyScreen::Ask("変更内容は保存されません。\nよろしいですか？", "変更内容を破棄します", Guard([this, target] {
                     PartyScreen::IsEdited() = false;
                     DiscardEdits(GetCenterTaretNo());
                     DimOnEveryPage(&PartyListPrefab::BtnFightInfo, false);
                     PartyScreen::SetDimmed(objSetDeckButton, true);
                     center->CenterOn(target);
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

void PartyListViewBase::OpenFightInfo() {
  PopupManager::Instance()->OpenPopup(EnumPopupType::NoTitle, objPopupFightInfo->Object(), "",
                                      Guard([this] { objPopupFightInfo->SetActiveWarChangeCounter(false); }));
}

void PartyListViewBase::OpenAttackConditions(const AttackConditionsData& data) {
  objPopupAttackConditions->SetUI({data.conditionsString});
  PartyScreen::OpenPopup(objPopupAttackConditions->Object());
}

void PartyListViewBase::OnClickElementInfo() { PopupManager::Instance()->OpenPopupAttribute(); }

}  // namespace Lumo
