// The rows of the present box: a waiting present with its deadline and receive button, and a received one with its
// date. Rows only raise events.
#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "data/entity/reward/present_data_entity.h"
#include "engine/ui/node.h"
#include "screen/widget/element.h"

namespace Lumo {

class CardDetailParamEntity;
class LongTapView;

class PresentElementView : public Element {
 public:
  // SetUI dereferences entity without a check, so it must not be null.
  struct ClassPresentElementData {
    Shared<PresentDataEntity> entity;
    bool isNoLimitTime = false;
  };
  struct ClassRecieveData {
    std::vector<int64_t> ids;
    std::string name;
    int objectId = 0;
    int num = 0;
    std::string presentType;
  };

  // PresentView clears both events before adding its handlers each time it binds a row. A handler
  // added elsewhere is therefore lost at the next bind.
  Event<const ClassRecieveData&> OnRecieveBtnAction;
  Event<const Shared<CardDetailParamEntity>&> OnShowCardDetailAction;

  ui::Node Layout();
  void SetUI(const ClassPresentElementData& row);
  void TapRecieveButton();

 private:
  void OnFrame() override;

  Ref<UiText> presentNameText, limitTimeText, presentContentText, itemGetTimeText;
  // limitTimeObj is the same node as limitTimeText, held as an object so that the whole deadline
  // line can be switched off.
  Ref<SceneObject> limitTimeObj, iconParent, receiveButton;
  Ref<LongTapView> longtap;
  // What TapRecieveButton sends; it is whatever the last SetUI stored, so SetUI must come before a
  // tap.
  ClassRecieveData data;
  DateTime expiredTime;
  bool isNoLimitTime = false;
  // Null unless the row shows a card. Sharing ownership keeps the detail alive until the next
  // SetUI.
  Shared<CardDetailParamEntity> cardDetailData;
};

class PresentHistoryElementView : public Element {
 public:
  struct ClassPresentElementData {
    Shared<PresentDataEntity> entity;
  };

  ui::Node Layout();
  void SetUI(const ClassPresentElementData& row);

 private:
  Ref<SceneObject> iconParent;
  Ref<UiText> presentNameText, presentContentText, dateText;
};

class PresentReceiveResultView : public Component {
 public:
  // Has no ids, unlike the row's struct of the same name: this panel reports a receive and cannot
  // start one.
  struct ClassRecieveData {
    std::string name;
    int objectId = 0;
    int num = 0;
    std::string presentType;
  };

  ui::Node Layout();
  void SetUI(const ClassRecieveData& data);

 private:
  Ref<UiText> itemName;
  Ref<SceneObject> iconParent;
  Ref<LongTapView> longtap;
  Shared<CardDetailParamEntity> cardDetailData;
};

// "冒険のパン×1,000": the name line of a present.
std::string PresentNameWithCount(const std::string& name, int num);

}  // namespace Lumo
