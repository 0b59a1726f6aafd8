/*
 * Draws a card icon with its pick number and passes taps on to the subclass. SetUI binds a shared
 * record, and SetUISelectNum writes later changes into that same record, so other holders of it
 * see them. A tap changes nothing here by itself: Pick or Unpick decides what follows.
 */
#include "outgame/card/list/picked_card_cell.h"

#include "base/format.h"
#include "engine/ui/ui_text.h"
#include "screen/card/card_icon_generator.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node PickedCardCell::Layout() {
  return LongTappable(Stack({Stack().As(transCover), Tag("", Hue::Gold)
                                                         .Named("SelectNum")
                                                         .As(textSelectNum)
                                                         .As(objSelectNumBlock)
                                                         .Padding(12, 0)
                                                         .At(Anchor::TopRight, 4, 4)
                                                         .Hidden()}))
      .As(longtap);
}

void PickedCardCell::SetUI(const Shared<ClassData>& data) {
  if (!data) return;
  CardIconGenerator::ShowCard(cardBase, transCover, data->cardData);
  // The new record is bound before SetUISelectNum, which writes into classData and would otherwise
  // change the record of the card shown before.
  classData = data;
  SetUISelectNum(data->isSelect, data->iSelectNo);
  longtap->actionClick = Method(this, &PickedCardCell::SetActionTap);
  longtap->actionLogTap = Method(this, &PickedCardCell::Inspect);
}

void PickedCardCell::SetUISort(CardIconBaseView::SortVisibleMode enumSort) { cardBase->SetUISortMode(enumSort); }

void PickedCardCell::SetUISelectNum(bool isActive, int iNum) {
  classData->isSelect = isActive;
  classData->iSelectNo = iNum;
  objSelectNumBlock->SetActive(isActive);
  if (isActive) textSelectNum->SetText(ToText(iNum));
  SetActiveCover(isActive);
}

void PickedCardCell::SetActiveCover(bool isActive) {
  // Uncovered means pickable and not yet picked. The cell has no icon before SetUI, hence the
  // check.
  if (cardBase) cardBase->SetActiveCover(isActive || !classData->isCanClick);
}

void PickedCardCell::SetActionTap() {
  if (!classData->isCanClick) return;
  if (classData->isSelect) {
    Unpick();
  } else {
    Pick();
  }
}

}  // namespace Lumo
