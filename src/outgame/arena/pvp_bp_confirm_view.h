// A small confirmation for filling the battle points up with premium stones: its question, a link to the page of the
// commercial-transactions law, and an OK that has nothing to do yet.
#pragma once

#include "engine/ui/node.h"

namespace Lumo {

class UiText;

class PvpBpConfirmView : public Component {
 public:
  static constexpr char kTemplate[] = "Prefabs/Pvp/PvpBpConfirmView";

  ui::Node Layout();
  void OnClickSpecifiedCommercialTransactions();
  void OnClickOk() {}

 protected:
  void OnFirstFrame() override;

 private:
  Ref<UiText> text;
};

}  // namespace Lumo
