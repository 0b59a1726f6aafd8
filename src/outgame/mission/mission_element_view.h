// One mission of a list: its reward, title, progress and deadline, and a button to receive it or to go where it is
// played. The row only raises events.
#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "data/entity/reward/user_mission_data_entity.h"
#include "data/entity/scene_code.h"
#include "engine/ui/node.h"
#include "screen/widget/element.h"

namespace Lumo {

class CardDetailParamEntity;
class LongTapView;
class MenuRestrictionElementView;
class UiSlider;

class MissionElementView : public Element {
 public:
  struct ClassMissionElementData {
    Shared<UserMissionDataEntity> entity;
  };

  struct ClassRecieveData {
    std::vector<int64_t> ids;
    int middionMstId = 0;
    std::string name;
    std::string message;
    Ref<SceneObject> obj;  // where the row's icon is
    int serial = 0;
    int objectId = 0;
    int num = 0;
    std::string presentType;
    bool isSendPresentBox = false;
  };

  Event<const ClassRecieveData&> OnRecieveBtnAction;
  Event<SceneCode> OnMoveBtnAction;
  Event<const Shared<CardDetailParamEntity>&> OnShowCardDetailAction;
  // For the screen to hand to its MenuRestrictionController.
  Ref<MenuRestrictionElementView> menuRestrictionElementView;

  ui::Node Layout();
  // An unknown mission shows only its reward.
  void SetUI(const ClassMissionElementData& record, bool isUnknown, bool isLocation);
  void ClearEvent();

 private:
  void OnFrame() override { receiveLimitTime(); }
  void SetUIProgress();
  void SetUIReward();
  void receiveLimitTime();
  void TapRecieveButton();
  void TapMoveButton() { OnMoveBtnAction(targetSceneCode); }
  void SetActionLongTap();

  Ref<SceneObject> iconCommonEleObject, objComplete, objReceiveButton, objMoveButton, objRightElement;
  Ref<UiText> missionTitleText, countText, limitTimeText, objTextUnknown;
  Ref<UiSlider> progressGaugeSlider;
  Ref<LongTapView> longtap;
  Color limitTimeColor, limitRecieveColor;
  Shared<UserMissionDataEntity> mission;
  SceneCode targetSceneCode = SceneCode::None;
  bool isLocationMission = false;
};

}  // namespace Lumo
