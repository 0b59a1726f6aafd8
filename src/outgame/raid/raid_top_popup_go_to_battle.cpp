/*
 * Lets the player pick one of three CP amounts for a raid battle and hands the choice to a
 * callback. SetUI keeps the battle's data and greys the amounts that exceed the current CP. A tap
 * with enough CP goes straight to Choose; with too little it opens the item popup, whose close
 * action is Choose. Choose writes the amount into the kept data, so SetUI has to come before a
 * tap.
 */
#include "outgame/raid/raid_top_popup_go_to_battle.h"

#include "base/format.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/player/recover_time_calc.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screen/item/use_item_popup_view.h"
#include "screen/popup/popup_inner.h"
#include "screen/popup/popup_manager.h"
#include "screen/widget/button_ext.h"

namespace Lumo {

void RaidTopPopupGoToBattle::SetUI(const ClassData& data) {
  viewData = data;
  std::string message = Localize(CommonConst::CP_NAME) + "を消費して挑戦します";
  if (data.iBattleDataId == 0)
    message =
        Format(remainChallengeCountText, CommonConst::RAID_CHALLENGE_MAX_COUNT - data.iChallengeCount) + "\n" + message;
  textContent->SetText(message);
  const int cp = RecoverTimeCalc::recoverCp();
  textNowCp->SetText(ToText(cp));
  // The comparison is strict, so an amount equal to the CP stays white: with 3 CP held, 3 is white
  // and 4 is grey.
  setButtonMask(btnCp1, AmountOf(textCp1) > cp);
  setButtonMask(btnCp2, AmountOf(textCp2) > cp);
  setButtonMask(btnCp3, AmountOf(textCp3) > cp);
}

int RaidTopPopupGoToBattle::AmountOf(const Ref<UiText>& label) { return str::ParseInt(label->Text()); }

// Changes colours and material but does not disable the button: a greyed one still takes the tap
// that leads to the item popup. Without an image the button is left as it is, text included.
void RaidTopPopupGoToBattle::setButtonMask(const Ref<SceneObject>& button, bool flag) {
  const auto image = button->GetComponentInChildren<UiImage>(true);
  if (!image) return;
  constexpr Color kGreyText{0.7f, 0.7f, 0.7f, 1}, kGreyImage{0.6f, 0.6f, 0.6f, 1};
  if (const auto text = button->GetComponentInChildren<UiText>(true)) text->color = flag ? kGreyText : Color::White();
  image->color = flag ? kGreyImage : Color::White();
  if (const auto ext = image->Object()->GetComponent<ButtonExt>()) ext->SetActiveMaterial(!flag);
}

void RaidTopPopupGoToBattle::OnClickBtnCp1() { procCommonButton(AmountOf(textCp1)); }
void RaidTopPopupGoToBattle::OnClickBtnCp2() { procCommonButton(AmountOf(textCp2)); }
void RaidTopPopupGoToBattle::OnClickBtnCp3() { procCommonButton(AmountOf(textCp3)); }

void RaidTopPopupGoToBattle::procCommonButton(int iCp) {
  // CP is worked out again on the tap, because textNowCp still shows the value from SetUI.
  if (RecoverTimeCalc::recoverCp() < iCp) {
    popupUseItem->Initialize(UseItemPopupView::EnumItemType::CP);
    popupUseItem->SetActionUseItemClose(Guard([this, iCp] { Choose(iCp); }));
    PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, popupUseItem->Object(),
                                        Localize(CommonConst::CP_NAME) + "不足");
    return;
  }
  Choose(iCp);
}

void RaidTopPopupGoToBattle::Choose(int iCp) {
  viewData.iUseCp = iCp;
  OnSelectCpBtnAction(viewData);
  popupInner->ClosePopup();
}

}  // namespace Lumo
