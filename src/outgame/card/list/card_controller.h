// A developer's screen: a recycling list of numbered rows.
#pragma once

#include "screen/scene/base_controller.h"
#include "screen/scroll/scroll_loop_logic.h"

namespace Lumo {

class CardController : public BaseController {
 public:
  struct ClassData {
    int iNo = 0;
  };

  int iListNum = 900;

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  // Both build the rows anew: from the top, and at the same place.
  void MakeList() { InitLoop(false); }
  void Make() { InitLoop(true); }

 private:
  void InitLoop(bool keepsPosition);

  ui::Node objListPrefab;
  Ref<ListScrollViewLoop> scrolLoop;
  ScrollLoopLogic<ClassData> scrollLoopLogic;
  bool isInit = false;
};

}  // namespace Lumo
