// Components that show one of several pages, bodies or forms.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/node.h"

namespace Lumo {

class Tweener;
class UiButton;

// Sits beside a UiToggle with a label, such as ui::Tab.
class CommonPageButton : public Component {
 public:
  int Index = 0;

  // `onClick` hears of every change of the toggle, on or off.
  void Setup(int index, Callback<void(int)> onClick);
  void SetLabel(const std::string& text);
  // Switches the toggle; it can be pressed either way.
  void SetInteractable(bool value);

 protected:
  void OnCreate() override;

 private:
  void OnValueChanged() { callback(Index); }

  Callback<void(int)> callback;
};

// Makes a page and a button for it from two templates. `buttonParent` should hold a toggle group.
class CommonPageView : public Component {
 public:
  ui::Node pageObject, buttonObject;
  Ref<SceneObject> pageParent, buttonParent;

  const std::vector<Ref<SceneObject>>& Pages() const { return pages; }
  const std::vector<Ref<CommonPageButton>>& Buttons() const { return buttons; }
  void AddPages(int count);
  void AddPage(int index);
  void OpenPage(int index);
  // Also lights the page's button.
  void SelectPage(int index);
  void ClearPages();

 private:
  std::vector<Ref<SceneObject>> pages;
  std::vector<Ref<CommonPageButton>> buttons;
};

// Pressing a tab shows its body alone. The tab whose body is active at the start is the selected one.
class GUITabController : public Component {
 public:
  struct TabContentsPair {
    void SetTabInteractable(bool interactable) const;

    Ref<UiButton> tab;
    Ref<SceneObject> contentBody;
    Ref<SceneObject> selectedTab;  // Optional: shown in the button's place while it is selected.
  };

  std::vector<TabContentsPair> tabContentsPairs;

 protected:
  void OnFirstFrame() override;

 private:
  void Select(size_t index);
};

// A menu with an open and a closed form.
class SwitchableMenu : public Component {
 public:
  Ref<SceneObject> openRoot, closeRoot;
  std::vector<Ref<Tweener>> tweeners;

  void OnClicked(bool isOpen) { ChangeMenu(isOpen); }
  void ChangeMenu(bool isOpen);
  void PlayTweens(bool forward);
};

}  // namespace Lumo
