// One layer behind the screens. The base is a still picture that is either shown or not.
#pragma once

#include "screen/background/background_template.h"

namespace Lumo {

class UiGroup;

class CommonBackgroundView : public Component {
 public:
  struct ViewData {
    virtual ~ViewData() = default;
    BgViewType ViewType = BgViewType::Screen;
  };

  virtual bool IsShowing() const;
  virtual Routine SetupView(Shared<ViewData> viewData);
  virtual Routine Show();
  virtual Routine Close();
  virtual Routine Hide();
  virtual void CloseImmediate() { SetCanvasEnabled(false); }
  // While hushed, the view says nothing in a bubble, and leaves the rest of it on screen.
  virtual void Hush(bool /*hushed*/) {}

  // The object stays active while its layer is off, so that it can load.
  void SetCanvasEnabled(bool enabled);
  void SetOrder(int order) { Object()->SetSiblingIndex(order); }

 private:
  Ref<UiGroup> selfCanvas;
};

}  // namespace Lumo
