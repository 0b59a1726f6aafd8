// Every popup's content carries one of these. ui::PopupBody adds it.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Lumo {

class PopupFrame;

enum class EnumPopupType { Normal, NoTitle, NoCloseButton, NoTitleClose };

class PopupInner : public Component {
 public:
  // When not empty, it replaces the title that the opener passes.
  std::string strTitle;

  // These do nothing while the popup is closed.
  void ClosePopup();
  void SetUIPopupTitle(const std::string& str);
  void PlayConformSE();
  void PlayCancelSE();

  void SetUI(const Ref<PopupFrame>& frame) { popupFrame = frame; }
  const std::string& GetTitle() const { return strTitle; }
  const Ref<PopupFrame>& GetPopupFrame() const { return popupFrame; }

 private:
  Ref<PopupFrame> popupFrame;
};

}  // namespace Lumo
