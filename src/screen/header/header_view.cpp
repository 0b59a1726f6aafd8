/*
 * Writes values that callers hand in onto the header's widgets. The point gauges stand in two
 * arrays, objPtList and extraPtList, both indexed by the PtName value. SetUIStatus and
 * SetUIRecoverTime write to both, while the calls that show or hide a gauge touch objPtList alone.
 * The player plate and the title plate are moved by two tweens that are started together.
 */
#include "screen/header/header_view.h"

#include "core/debug.h"
#include "engine/animation/tweener.h"
#include "engine/ui/controls.h"
#include "screen/format/format_utility.h"
#include "screen/header/user_icon_utility.h"
#include "screen/header/user_symbol_utility.h"
#include "screen/popup/popup_manager.h"
#include "screen/widget/ticker.h"

namespace Lumo {
namespace {

// The casts come before the division: 30 of 120 gives 0.25, where integer division would give 0. A
// whole of 0 yields an empty gauge. Nothing is clamped, so 150 of 100 gives 1.5.
float Share(int part, int whole) { return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole); }

}  // namespace

void HeaderView::PtList::setPtNum(Points points) const {
  // Entries without an objPt are passed over, which lets SetUIStatus loop over every kind in both
  // arrays.
  if (!objPt) return;
  textPtNow->SetText(ToText(points.now));
  textPtMax->SetText(ToText(points.max));
  gauge->SetValue(Share(points.now, points.max));
}

void HeaderView::SetUIStatus(const ClassData& data) {
  textPlayerName->SetText(data.strPlayerName);
  textPlayerLv->SetText(ToText(data.iLv));
  textGold->SetText(FormatUtility::ToStringNumber(data.iGold));
  SetCrystal(data.iCrystal);
  sliderExpBar->SetValue(Share(data.iExp, data.iExpMax));
  for (int i = 0; i < kPointKinds; ++i) {
    objPtList[i].setPtNum(data.points[i]);
    extraPtList[i].setPtNum(data.points[i]);
  }
}

void HeaderView::SetUIRecoverTime(PtName point, const std::string& countdown) {
  for (const auto* list : {&objPtList, &extraPtList}) {
    if (const Ref<UiText> text = list->at(static_cast<int>(point)).textRecoverTime) text->SetText(countdown);
  }
}

void HeaderView::SetCrystal(std::optional<int> amount) {
  // The test is for presence, not for zero: a reported balance of 0 is still formatted as a
  // number.
  textCrystal->SetText(amount ? FormatUtility::ToStringNumber(*amount) : "--");
}

void HeaderView::SetUITitle(const std::string& title) { textPageTitle->SetText(title); }

void HeaderView::SetUIInfo(const std::string& info) { viewInfo->SetUI(info); }
void HeaderView::SetExplanationShown(bool shown) { viewInfo->Object()->SetActive(shown); }

void HeaderView::SetUIUserIcon(int userIconMstId) { UserIconUtility::ViewUserIcon(userIconMstId, imageUserIcon); }

void HeaderView::SetUISymbol(const ClassSymbolData& data) { userSymbolView->SetUI(data); }

void HeaderView::SetActiveTopLevel(bool active) {
  tweenPositionTop->Play(active);
  tweenPositionNext->Play(!active);
  buttonHome->interactable = !active;
}

void HeaderView::SetActiveAnimHide() {
  // Both tweens run backwards here, whereas SetActiveTopLevel sends them in opposite directions.
  tweenPositionTop->PlayReverse();
  tweenPositionNext->PlayReverse();
}

void HeaderView::SetPointActive(const std::string& name) {
  const std::optional<PtName> point = ParseEnum<PtName>(name);
  // Thrown before anything is hidden, so a bad name leaves the current gauge as it was.
  if (!point) throw std::invalid_argument("There is no kind of point named " + name);
  SetPointActive(*point);
}

void HeaderView::SetPointActive(PtName point) {
  // Hiding all of them first keeps at most one gauge of objPtList on.
  SetPointHidden();
  objPtList.at(static_cast<int>(point)).objPt->SetActive(true);
}

void HeaderView::SetPointHidden() {
  for (const PtList& gauge : objPtList) gauge.objPt->SetActive(false);
}

void HeaderView::PlayAnimCrystalParticle() {
  if (!Object()->IsActiveInHierarchy()) return;
  objCrystalParticle->SetActive(true);
  CallAfter(3.5f, Guard([this] { objCrystalParticle->SetActive(false); }));
}

void HeaderView::onClickHelpButton(const std::string& url) {
  PopupManager::Instance()->CloseAllPopupViews();
  if (url.empty()) Debug::LogError("url is null");
  PopupManager::Instance()->OpenWebViewPopup(url);
}

}  // namespace Lumo
