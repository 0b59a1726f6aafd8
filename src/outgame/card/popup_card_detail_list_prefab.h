// One page of the card detail popup.
#pragma once

#include "screen/popup/popup_card_detail_view.h"

namespace Lumo {

class PopupCardDetailListPrefab : public Component {
 public:
  Ref<PopupCardDetailView> detailMainView;
  Callback<void(const Shared<CardDetailParamEntity>&)> OnPopupClose;

  void SetUI(const Shared<CardDetailData>& data, const Ref<SceneObject>& zoomParent, bool skipsOpenAnimation) {
    Unbuilt();
  }
  void DestroyPopUp() { Unbuilt(); }
};

}  // namespace Lumo
