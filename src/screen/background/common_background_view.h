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

  // The object stays active while its layer is off, so that it can load.
  void SetCanvasEnabled(bool enabled);
  void SetOrder(int order) { Object()->SetSiblingIndex(order); }

 private:
  Ref<UiGroup> selfCanvas;
};

}  // namespace Lumo
