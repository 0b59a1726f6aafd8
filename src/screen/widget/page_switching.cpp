/*
 * Switches between pages, tab bodies and menu forms by activating one object and deactivating the
 * others. In CommonPageView a page and its button share an index: the button's toggle calls back
 * with it, and OpenPage shows the page at that place. The tab controller uses the position in its
 * list in the same way.
 */
#include "screen/widget/page_switching.h"

#include "base/seq.h"
#include "engine/animation/tweener.h"
#include "engine/ui/controls.h"

namespace Lumo {

void CommonPageButton::OnCreate() {
  GetComponent<UiToggle>()->onValueChanged.Add(Method(this, &CommonPageButton::OnValueChanged));
}

void CommonPageButton::Setup(int index, Callback<void(int)> onClick) {
  Index = index;
  callback = std::move(onClick);
}

void CommonPageButton::SetLabel(const std::string& text) {
  Object()->GetComponentInChildren<UiText>(true)->SetText(text);
}

void CommonPageButton::SetInteractable(bool value) { GetComponent<UiToggle>()->SetOn(value); }

void CommonPageView::AddPages(int count) {
  // The size grows with each added page, so numbering carries on: three pages added to two get the
  // indices 2, 3 and 4.
  for (int i = 0; i < count; ++i) AddPage(seq::Size(pages));
}

void CommonPageView::AddPage(int index) {
  pages.push_back(Instantiate(ui::Node(pageObject).Hidden(), pageParent));
  buttons.push_back(Instantiate(buttonObject, buttonParent)->GetOrAddComponent<CommonPageButton>());
  buttons.back()->Setup(index, Method(this, &CommonPageView::OpenPage));
}

void CommonPageView::OpenPage(int index) {
  // An index outside the list matches no page and hides them all.
  for (int i = 0; i < seq::Size(pages); ++i) pages[i]->SetActive(i == index);
}

void CommonPageView::SelectPage(int index) {
  if (pages.empty()) return;
  index = Clamp(index, 0, seq::Size(pages) - 1);
  buttons.at(index)->SetInteractable(true);
  // Opened directly too, so the page shows without relying on the toggle to report a change.
  OpenPage(index);
}

void CommonPageView::ClearPages() {
  for (const auto& page : std::exchange(pages, {})) page->DestroyNow();
  for (const auto& button : std::exchange(buttons, {})) button->Object()->DestroyNow();
}

void GUITabController::TabContentsPair::SetTabInteractable(bool interactable) const {
  tab->interactable = interactable;
  if (!selectedTab) return;
  selectedTab->SetActive(!interactable);
  tab->SetActive(interactable);
}

void GUITabController::OnFirstFrame() {
  for (size_t i = 0; i < tabContentsPairs.size(); ++i) {
    const TabContentsPair& pair = tabContentsPairs[i];
    pair.SetTabInteractable(!pair.contentBody->IsActiveSelf());
    // The handler keeps the position, not the pair, so the list must keep its order after this.
    pair.tab->onClick.Add(Guard([this, i] { Select(i); }));
  }
}

void GUITabController::Select(size_t index) {
  for (size_t i = 0; i < tabContentsPairs.size(); ++i) {
    tabContentsPairs[i].contentBody->SetActive(i == index);
    tabContentsPairs[i].SetTabInteractable(i != index);
  }
}

void SwitchableMenu::ChangeMenu(bool isOpen) {
  PlayTweens(isOpen);
  openRoot->SetActive(isOpen);
  closeRoot->SetActive(!isOpen);
}

void SwitchableMenu::PlayTweens(bool forward) {
  for (const Ref<Tweener>& tween : tweeners) tween->Play(forward);
}

}  // namespace Lumo
