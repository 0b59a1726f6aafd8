// The gacha screen's buttons beside the draw: the card lists, the rates and step-up pages, the choice of a desired
// card, and the links to the purchase history, the questions and the legal page.
#include "outgame/gacha/gacha_buttons.h"

#include <algorithm>

#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/constants/ui_messages.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_logic.h"
#include "outgame/gacha/gacha_movie_view.h"
#include "outgame/gacha/gacha_view.h"
#include "outgame/home/banner_link_logic.h"
#include "presentation/new_stuff/new_stuff_get_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_name.h"

namespace Lumo {

void GachaButtons::OnClickPurchaseHistory() { list.LeaveFor(SceneName::PurchaseHistory); }

void GachaButtons::OnClickResearch() { list.LeaveFor(SceneName::FAQTop); }

// Like the card list and the rates page, this does nothing while the gacha movie is playing.
void GachaButtons::OnClickLaw() {
  if (!views.gachaMovieView->IsPlayingBack())
    PopupManager::Instance()->OpenWebViewPopup(CommonConst::WebViewUrls::SpecifiedCommercialTransactions());
}

// Finds the gacha that owns this draw and opens a preview of its display cards. An unknown id or
// an empty list opens nothing.
void GachaButtons::OnClickCardInfo(int gachaMstId) {
  const auto entity = list.findGachaEntityByGachaMstId(gachaMstId);
  if (!entity || views.gachaMovieView->IsPlayingBack()) return;
  auto cards = seq::Select(entity->windowDisplayCardMstIdList, &NewCardPreview);
  // An id that yields no preview comes back as null and is dropped, so the popup receives only
  // real cards.
  std::erase(cards, nullptr);
  if (!cards.empty()) PopupManager::Instance()->ShowPopUpList(cards, CardDetailRoute::RouteC);
}

// Opens the rates page for the draws that exist. Ids 12 and 13 give two parameters joined by "&";
// with 12 and 0 only the first is sent.
void GachaButtons::OnClickOffer(int oneDrawId, int tenDrawId) {
  if (views.gachaMovieView->IsPlayingBack()) return;
  std::vector<std::string> parameters;
  for (int id : {oneDrawId, tenDrawId}) {
    // %5B%5D is "[]" in percent-encoding, so the repeated parameter reads as an array.
    if (id > 0) parameters.push_back(Format("gachaMstId%5B%5D={0}", id));
  }
  PopupManager::Instance()->OpenWebViewPopup(
      Format("{0}?{1}", CommonConst::WebViewUrls::RootUrl() + probabilityPagePath, str::Join(parameters, "&")));
}

void GachaButtons::OnClickGachaInfo(int gachaMstId) {
  const auto entity = list.findGachaEntityByGachaMstId(gachaMstId);
  if (!entity || !entity->IsStepUp() || entity->gachaStepUpMst->url.empty()) return;
  const std::string url = entity->gachaStepUpMst->url;
  if (url.starts_with("/")) return PopupManager::Instance()->OpenWebViewPopup(url);
  BannerLinkLogic::GetBannerPath(url.starts_with("transition://")
                                     ? url
                                     : Format("transition://Information?detailNum=0&alias={0}&isImp=false", url));
}

// Leaves for the card choice only if the gacha is a step-up with cards to choose from.
// RefuseIfExhausted is tested last because it also shows an alert, which would be out of place for
// a gacha that offers no choice.
void GachaButtons::OnClickSetDesiredCard(int gachaMstId) {
  const auto entity = list.findGachaEntityByGachaMstId(gachaMstId);
  if (!entity || !entity->IsStepUp() || entity->gachaStepUpMst->cardMstId.empty() || RefuseIfExhausted(*entity)) return;
  // These values are all that the next screen gets: the candidates, the step count for its texts
  // and the card chosen so far.
  const auto data = MakeShared<GachaCardSelectTransitionData>();
  data->GachaMstId = gachaMstId;
  data->StepUpCardMstIdList = entity->gachaStepUpMst->cardMstId;
  data->MaxStepUpCount = entity->gachaStepUpMst->stepUpNum;
  data->DesiredCardMstId = entity->DesiredCardMstId();
  list.LeaveFor(SceneName::GachaCardSelect, data);
}

// Closing the popup calls back into gachaView, whose OnClickClose11renList ends what the opening
// began.
void GachaButtons::OnClick11renList() {
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, views.objPopup11renList,
                                      Localize(GachaUIMassage::GACHA_INFO_POPUP_TITLE),
                                      Method(views.gachaView, &GachaView::OnClickClose11renList));
}

void GachaButtons::OnPressResultCardIcon(const Ref<CardIconBaseView>& icon) {
  const ClassCardCommonData& card = *icon->GetData();
  // The route depends on the card data id: 0 or less takes RouteE, 1 or more RouteA.
  PopupManager::Instance()->ShowPopUp(card.cardDetailParamEntity,
                                      card.iCardDataId < 1 ? CardDetailRoute::RouteE : CardDetailRoute::RouteA);
}

// Answers and informs in one call: true means that the draw limit is reached and the player has
// already been told, so the caller just stops.
bool GachaButtons::RefuseIfExhausted(const GachaEntity& entity) {
  if (entity.IsOutOfService()) AlertMessageManager::Instance()->Show(Localize("ガチャ回数の上限に達しました。"));
  return entity.IsOutOfService();
}

}  // namespace Lumo
