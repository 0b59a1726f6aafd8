// A cell of a card list that the player picks several cards from: the card's icon with the place of the pick on it.
// A picked card is covered, and so is one that cannot be picked.
#pragma once

#include "screen/card/card_icon_base_view.h"

namespace Lumo {

class LongTapView;

class PickedCardCell : public Component {
 public:
  struct ClassData {
    Shared<ClassCardCommonData> cardData = MakeShared<ClassCardCommonData>();
    int iSelectNo = 0;  // 1-based place in the selection; 0 when not selected
    bool isSelect = false;
    bool isCanClick = false;
  };

  ui::Node Layout();
  void SetUI(const Shared<ClassData>& data);
  void SetUISort(CardIconBaseView::SortVisibleMode enumSort);
  void SetUISelectNum(bool isActive, int iNum);
  // A cell that cannot be tapped stays covered.
  void SetActiveCover(bool isActive);
  void RemoveSelect() { SetUISelectNum(false, 0); }
  const Shared<ClassData>& GetData() const { return classData; }
  Ref<CardIconBaseView> Icon() const { return cardBase; }

 protected:
  // A tap on a card that can be tapped picks it or takes it out; a long tap opens its detail.
  virtual void Pick() = 0;
  virtual void Unpick() = 0;
  virtual void Inspect() = 0;

 private:
  void SetActionTap();

  Ref<SceneObject> transCover;
  Ref<LongTapView> longtap;
  Ref<SceneObject> objSelectNumBlock;
  Ref<UiText> textSelectNum;
  Ref<CardIconBaseView> cardBase;
  Shared<ClassData> classData = MakeShared<ClassData>();
};

}  // namespace Lumo
