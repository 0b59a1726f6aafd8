/*
 * Builds two popup contents, a rating request and a comment form, which stay hidden under this
 * object until the popup manager opens them. The request leads to the form, and the form hands its
 * text to the screen through a callback. The send button's look follows the text: grey once the
 * form has opened, then lit or grey with each change.
 */
#include "screen/popup/review_popup_prefab.h"

#include "core/constants/common_const.h"
#include "engine/ui/ui_text_field.h"
#include "screen/popup/popup_manager.h"
#include "screen/show_picture.h"
#include "screen/widget/button_ext.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

// The two As calls on the send button fill one reference to its image and one to its label, so
// that LightSendButton can tint both.
Node ReviewPopupPrefab::Layout() {
  return Stack({
      PopupBody(
          820, 0,
          Column(
              {Image().Size(180, 180).As(imageReview),
               Message("いつも遊んでいただき、ありがとうございます。\nよろしければ、評価やご意見をお聞かせください。")})
              .Gap(12),
          {Button("意見を送る").Width(240).OnTap(this, &ReviewPopupPrefab::OnClickComment),
           PrimaryButton("評価する").OnTap(this, &ReviewPopupPrefab::OnClickReview)})
          .Named("ReviewInfo")
          .As(popupInfo)
          .Hidden(),
      PopupBody(820, 0,
                Column({Message("ご意見・ご感想をお書きください。"),
                        TextField("ここに入力", 200).As(inputComment).Set<UiTextField>([this](UiTextField& field) {
                          field.onValueChanged.Add(Method(this, &ReviewPopupPrefab::OnValueChange));
                        })})
                    .Gap(16),
                {CloseButton("キャンセル"), PrimaryButton("送信")
                                                .As(sendReviewBtnImage)
                                                .As(sendReviewBtnText)
                                                .OnTap(this, &ReviewPopupPrefab::OnClickReviewTransmision)})
          .Named("ReviewComment")
          .As(popupComment)
          .Hidden(),
  });
}

void ReviewPopupPrefab::OpenPopupReviewInfo() {
  ShowPicture(imageReview, CommonConst::GetReviewImagePath("ReviewIcon"));
  PopupManager::Instance()->OpenPopup(EnumPopupType::NoTitle, popupInfo->Object(), "", actionClose);
}

void ReviewPopupPrefab::ClosePopupReviewInfo() {
  actionClose();
  popupInfo->ClosePopup();
}

void ReviewPopupPrefab::ClosePopupReviewInfoComment() { popupComment->ClosePopup(); }

// The contents have left this object once they have been opened, but their buttons lead here.
void ReviewPopupPrefab::OnDestroy() {
  // A null reference is skipped, as when Layout has not filled it.
  for (const Ref<PopupInner>& content : {popupInfo, popupComment}) {
    if (content) content->Object()->Destroy();
  }
}

void ReviewPopupPrefab::OnClickComment() {
  // The rating request is not closed first, so the form lies above it on the popup stack and the
  // back key returns to the request.
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, popupComment->Object(), "", nullptr,
                                      Method(this, &ReviewPopupPrefab::updateButtonAlpha));
}

// Sending leaves the form open; ClosePopupReviewInfoComment closes it.
void ReviewPopupPrefab::OnClickReviewTransmision() { actionTransmision(inputComment->Text()); }

void ReviewPopupPrefab::LightSendButton(bool isLit) {
  sendReviewBtnImage->color = sendReviewBtnText->color = isLit ? Palette::White : Palette::Disabled;
  sendReviewBtnImage->GetComponent<ButtonExt>()->SetActiveMaterial(isLit);
}

}  // namespace Lumo
