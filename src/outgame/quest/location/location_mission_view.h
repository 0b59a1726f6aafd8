// The list of check-in missions, with the popups that follow collecting a reward. Rows report to the controller.
#pragma once

#include <vector>

#include "outgame/mission/mission_element_view.h"
#include "screen/scroll/scroll_loop_logic.h"

namespace Lumo {

class CardDetailParamEntity;
class LocationMissionController;
class MissionReceiveResultView;
class OverMaxCardPopupView;

class LocationMissionView : public Component {
 public:
  using RowData = MissionElementView::ClassMissionElementData;
  using ReceiveData = MissionElementView::ClassRecieveData;

  Ref<LocationMissionController> controller;

  ui::Node Layout();
  // Builds the list over these rows, from the top.
  void InitLoop(const std::vector<RowData>& data);
  // Empties the list.
  void Init();
  void OpenCompletePopup(const ReceiveData& data, Callback<> onOpened);
  void OpenCardMaxPopup();

 private:
  void SetUpRow(MissionElementView& row, const RowData& data);
  void recieveIndividualButton(const ReceiveData& data);
  static void longtapIcon(const Shared<CardDetailParamEntity>& cardDetailData);

  Ref<ListScrollViewLoop> scrolLoop;
  Ref<MissionReceiveResultView> rewardPopup;
  Ref<OverMaxCardPopupView> cardMaxPopup;
  ScrollLoopLogic<RowData> scrollLoopLogic;
  bool isInit = false;
};

}  // namespace Lumo
