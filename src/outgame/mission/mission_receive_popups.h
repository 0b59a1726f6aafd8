// The popups that show what receiving missions has brought: one reward, or many at once.
#pragma once

#include <string>

#include "engine/ui/node.h"
#include "screen/item/item_icon_data.h"

namespace Lumo {

class CardDetailParamEntity;
class LongTapView;

class MissionReceiveResultView : public Component {
 public:
  struct ClassRecieveData {
    std::string name;
    std::string message;
    int objectId = 0;
    int num = 0;
    std::string presentType;
  };

  ui::Node Layout();
  void SetUI(const ClassRecieveData& data);

 private:
  void SetActionLongTap();

  Ref<UiText> itemName, message;
  Ref<SceneObject> iconCommonEleObject;
  Ref<LongTapView> longtap;
  Shared<CardDetailParamEntity> cardDetailData;
};

class MissionRewardCell : public Component {
 public:
  ui::Node Layout();
  void SetUI(const Shared<ItemIconData>& initData);

 private:
  Ref<SceneObject> objItemParent, objSendPresentBox;
};

class MissionReceiveAllResultPopup : public Component {
 public:
  ui::Node Layout();
  // `onInitFinished` runs a frame later, when the cells are laid out: open the popup there.
  void SetUI(const SharedList<ItemIconData>& rewardDataList, Callback<> onInitFinished);

 private:
  static constexpr char titleTemplate[] = "{Quantity}件の報酬を受け取りました。";

  Ref<UiText> textTitle;
  Ref<SceneObject> transGrid;
};

}  // namespace Lumo
