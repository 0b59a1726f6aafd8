// Asks the player to rate the game or to send a comment. What that does is up to the screen, which keeps this among
// its popups.
#pragma once

#include <string>

#include "engine/ui/node.h"

namespace Lumo {

class PopupInner;
class UiTextField;

class ReviewPopupPrefab : public Component {
 public:
  Callback<void(const std::string&)> actionTransmision;
  Callback<> actionReview;
  Callback<> actionClose;  // ClosePopupReviewInfo runs it twice.

  ui::Node Layout();
  void OpenPopupReviewInfo();
  void ClosePopupReviewInfo();
  void ClosePopupReviewInfoComment();

 protected:
  void OnDestroy() override;

 private:
  void OnClickComment();
  void OnClickReview() { actionReview(); }
  void OnClickReviewTransmision();
  void OnValueChange(const std::string& text) { LightSendButton(!text.empty()); }
  void updateButtonAlpha() { LightSendButton(false); }
  // The grey button still sends.
  void LightSendButton(bool isLit);

  Ref<PopupInner> popupInfo, popupComment;
  Ref<UiTextField> inputComment;
  Ref<UiImage> sendReviewBtnImage, imageReview;
  Ref<UiText> sendReviewBtnText;
};

}  // namespace Lumo
