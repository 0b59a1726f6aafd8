/*
 * Fills a carousel with one page per picture and keeps the buttons in step with the centred page.
 * spriteImage must be filled before SetUI.
 */
#include "outgame/tutorial/tutorial_popup.h"

#include "base/seq.h"
#include "engine/ui/node.h"
#include "screen/scroll/center_on_child.h"

namespace Lumo {

void TutorialPopup::SetUI() {
  for (const Shared<Sprite>& picture : spriteImage) Instantiate(Page(picture), transGrid);
  center->onFinished = Method(this, &TutorialPopup::CheckArrow);
  center->Init();
  center->ReCenter();
  CheckArrow();
}

void TutorialPopup::OnClickNext() {
  center->CenterOnNext();
  CheckArrow();
}

void TutorialPopup::OnClickBack() {
  center->CenterOnBack();
  CheckArrow();
}

void TutorialPopup::CheckArrow() {
  // The page number counts from zero: of three pictures, number 2 is the last.
  const bool isLast = center->GetCenterNo() + 1 == seq::Size(spriteImage);
  objOk->SetActive(isLast);
  objRight->SetActive(!isLast);
}

}  // namespace Lumo
