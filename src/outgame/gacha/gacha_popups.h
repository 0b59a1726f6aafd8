// The popups before a draw: the confirmation with the balance before and after, and the notice that it is too low.
#pragma once

#include <string>

#include "data/player/records/item_records.h"
#include "engine/ui/node.h"

namespace Lumo {

class GachaController;

class GachaPopupConfrim : public Component {
 public:
  struct ClassPopupData {
    int iDrawNum = 0;
    int iUseNum = 0, iBeforeNum = 0, iAfterNum = 0;
    std::string strItemName;  // Of the ticket.
    CostType costType = CostType::free;
    bool isFullCardSlot = false;
  };

  Ref<GachaController> controller;

  ui::Node Layout();
  void SetUI(const ClassPopupData& data);

 private:
  void OnClickOk();
  void OnClickSpecifiedCommercialTransactions();

  Ref<UiText> textBody, textBeforeNum, textAfterNum;
  Ref<SceneObject> objFullCardSlot, objLawButton, objBalance;
};

class GachaPopupNotEnoughStuff : public Component {
 public:
  struct ClassPopupData {
    int iHaveNum = 0, iNeedNum = 0;
    CostType costType = CostType::coin;
    bool isShowCancelButton = true;
  };

  Ref<GachaController> controller;

  ui::Node Layout();
  void SetUI(const ClassPopupData& data);

 private:
  void OnClickOk();

  Ref<UiText> textBody, textHaveNum, textNeedNum;
  Ref<SceneObject> objCancelButton;
  CostType costType = CostType::coin;
};

}  // namespace Lumo
