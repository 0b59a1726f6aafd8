/*
 * Runs the banners, the event panel and the pass button after they are filled. The banner pager
 * counts time each frame and asks the centering component to move on, and that component reports
 * back through OnSnapped, which records the page really reached. The event panel shows the first
 * entry and renews its remaining time from a looping routine. The pass button asks for the ticket
 * list on creation and sets its countdown, mark and purchase permission when the answer comes.
 */
#include "outgame/home/home_widgets.h"

#include "api/server_time_utility.h"
#include "base/seq.h"
#include "core/save/player_mng.h"
#include "engine/scene/host.h"
#include "engine/ui/node.h"
#include "outgame/home/banner_link_logic.h"
#include "platform/purchase/purchase_managers.h"
#include "screen/format/format_utility.h"
#include "screen/scroll/center_on_child.h"
#include "screen/show_picture.h"

namespace Lumo {

void HomeViewBannerListPrefab::SetUI(const ClassBannerData& data) {
  viewData = data;
  ShowPicture(imageBanner, data.strBannerImagePath);
}

void HomeViewBannerListPrefab::OnClick() const { BannerLinkLogic::GetBannerPath(viewData.strSceneName); }

void HomeViewBanner::SetUI(const std::vector<HomeViewBannerListPrefab::ClassBannerData>& banners) {
  // The old banners go at once, so that ReInit below finds only the new ones in the grid.
  for (const Ref<SceneObject>& old : transGrid->Children()) old->DestroyNow();
  for (const auto& banner : banners)
    Instantiate<HomeViewBannerListPrefab>(ui::View<HomeViewBannerListPrefab>(), transGrid)->SetUI(banner);
  bannerCount = seq::Size(banners);
  centerOn->onFinished = Method(this, &HomeViewBanner::OnSnapped);
  centerOn->ReInit();
  centerOn->CenterOnNoAnim(0);
}

void HomeViewBanner::OnFrame() {
  // Also keeps the modulo below from dividing by zero.
  if (bannerCount == 0) return;
  // The counter is held at zero while the list is centering, so the five seconds start once it has
  // come to rest.
  fCounter = centerOn->GetIsCentering() ? 0 : fCounter + Time::Delta();
  if (fCounter < fChangeTime) return;
  fCounter = 0;
  // Wraps round: with three banners, page 2 is followed by (2 + 1) % 3 = 0.
  centerOn->CenterOn((iViewingNo + 1) % bannerCount);
}

void HomeViewBanner::OnSnapped() {
  fCounter = 0;
  // The page is taken from the centering component, not from the last request, so paging goes on
  // from wherever the list came to rest.
  iViewingNo = centerOn->GetCenterNo();
  pageIcons->Show(iViewingNo, bannerCount);
}

void HomeEventAppealElement::SetUI(const Data& entry) {
  data = entry;
  UpdatePeriodText();
  ShowPicture(eventImage, data.EventImagePath);
}

void HomeEventAppealElement::UpdatePeriodText() {
  periodTimeLabel->SetText(data.PeriodTime.CreateRemainPeriodText(dateFontColor));
}

void HomeEventView::SetUI(const std::vector<HomeEventAppealElement::Data>& entries) {
  // Ends the loop of an earlier call, so repeated calls don't pile up loops and an empty list
  // leaves none running.
  StopAllRoutines();
  homeEventAppeal->SetActive(!entries.empty());
  if (entries.empty()) return;
  homeEventAppeal->SetUI(entries.front());
  StartRoutine(KeepPeriodUpToDate());
}

Routine HomeEventView::KeepPeriodUpToDate() {
  while (true) {
    // Waits first, because SetUI has just written the text. The loop has no exit of its own and
    // relies on StopAllRoutines.
    co_await Seconds(30);
    homeEventAppeal->UpdatePeriodText();
  }
}

void HomeHelpBoxPlayKitController::OnCreate() {
  PurchasePlayKitProductManager::GetTicketStatusList(Method(this, &HomeHelpBoxPlayKitController::ShowStatus), nullptr);
}

void HomeHelpBoxPlayKitController::ShowStatus(const SharedList<Ticket>& passes) {
  const Shared<Ticket> last = seq::LastOrDefault(passes);
  // With no pass in the list isHelpBoxBuy keeps its previous value, which starts at 1 and so
  // allows the help box.
  if (last) isHelpBoxBuy = last->AllowNextPurchase;
  const DateTime now = ServerTimeUtility::Now();
  const std::optional<DateTime> end = last ? DateTime::TryParse(last->TicketEndDatetime) : std::nullopt;
  // Only calendar dates are compared. A pass ending at 23:59 today gives false, and one ending
  // tomorrow gives true. No pass, or an end that can't be parsed, gives false too.
  const bool paysTomorrow = end && end->Date() != now.Date();
  imglimitTime->SetActive(paysTomorrow);
  objMark->SetActive(!paysTomorrow && !PlayerMng::Instance()->CommonFlagOptionLsd.Value->ViewedSpecialItemPage);
  if (paysTomorrow)
    textlimitTime->SetText("次の獲得まで\nあと" + FormatUtility::GetRemainTimeFormat(now.Date().AddDays(1) - now));
}

}  // namespace Lumo
