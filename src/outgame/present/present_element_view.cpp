/*
 * Fills the rows of the present box and the panel that reports one received present. PresentView
 * passes a record to SetUI, which writes the texts and rebuilds the icon. A view can be bound
 * again to another record, so SetUI has to replace whatever the last one left, handlers included.
 * Taps on a waiting row leave through its two events, while the result panel opens the card popup
 * itself.
 */
#include "outgame/present/present_element_view.h"

#include "base/format.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_logic.h"
#include "engine/ui/ui_text.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/item/item_icon_data.h"
#include "screen/item/item_icon_generator.h"
#include "screen/popup/popup_manager.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

namespace {

constexpr char kCard[] = "card";

// Emptying the parent first keeps a rebound row from stacking the new icon on the last one.
void ShowIcon(const Ref<SceneObject>& parent, const std::string& presentType, int objectId, int num) {
  parent->DestroyChildren();
  ItemIconGenerator::GenerateGeneralIcon(parent, ItemIconData::Of(presentType, objectId, num));
}

// Month, day and hour carry no leading zero but minutes do: five past nine in the evening ends in
// 21:05.
std::string DateLine(const char* label, DateTime time) { return Localize(label, time.ToString("yyyy/M/d H:mm")); }

}  // namespace

std::string PresentNameWithCount(const std::string& name, int num) { return name + Format("×{0:#,0}", num); }

void PresentElementView::SetUI(const ClassPresentElementData& row) {
  const PresentDataEntity& present = *row.entity;
  // The single id goes into a list because a receive is expressed as a list of ids. These are
  // copies, so a later tap does not need the entity.
  data = {.ids = {present.presentDataId},
          .name = present.presentName,
          .objectId = present.objectId,
          .num = present.num,
          .presentType = present.presentType};
  expiredTime = present.expiredTime;
  isNoLimitTime = row.isNoLimitTime;
  presentNameText->SetText(PresentNameWithCount(present.presentName, present.num));
  presentContentText->SetText(present.comment);
  itemGetTimeText->SetText(DateLine("獲得日時　{0}", present.createdTime));
  limitTimeObj->SetActive(!isNoLimitTime);
  // Writes the remaining time at once, so that a rebound row does not show the last present's
  // deadline. It reads expiredTime and isNoLimitTime, which must be set by now.
  OnFrame();
  ShowIcon(iconParent, present.presentType, present.objectId, present.num);
  // A row that showed a card before may now show something else; without this reset a long tap
  // would still open the old card.
  longtap->actionLogTap = nullptr;
  cardDetailData = nullptr;
  if (present.presentType == kCard) {
    cardDetailData = CardDetailLogic::Instance()->GetCardDetailParamEntityRouteE(present.objectId);
    // The handler reads the member when the tap comes, so it passes on the card of the latest
    // SetUI.
    longtap->actionLogTap = Guard([this] { OnShowCardDetailAction(cardDetailData); });
  }
}

void PresentElementView::OnFrame() {
  // A present without a deadline keeps its old text, which stays unseen because SetUI has switched
  // limitTimeObj off.
  if (isNoLimitTime || !limitTimeText) return;
  limitTimeText->SetText(Localize("受取期限/あと{0}", GetRemainTimeFormat(expiredTime)));
}

void PresentElementView::TapRecieveButton() {
  SeCallLogic::PlaySeCommonConfirm();
  OnRecieveBtnAction(data);
}

void PresentHistoryElementView::SetUI(const ClassPresentElementData& row) {
  const PresentDataEntity& present = *row.entity;
  presentNameText->SetText(PresentNameWithCount(present.presentName, present.num));
  presentContentText->SetText(present.comment);
  dateText->SetText(DateLine("受け取り日時　{0}", present.receivedTime));
  ShowIcon(iconParent, present.presentType, present.objectId, present.num);
}

void PresentReceiveResultView::SetUI(const ClassRecieveData& data) {
  itemName->SetText(data.name);
  ShowIcon(iconParent, data.presentType, data.objectId, data.num);
  longtap->actionLogTap = nullptr;
  // cardDetailData may still hold an earlier card here, but with the long tap cleared nothing
  // reads it.
  if (data.presentType != kCard) return;
  cardDetailData = CardDetailLogic::Instance()->GetCardDetailParamEntityRouteE(data.objectId);
  longtap->actionLogTap =
      Guard([this] { PopupManager::Instance()->ShowPopUp(cardDetailData, CardDetailRoute::RouteE); });
}

}  // namespace Lumo
