// A number on a red badge at its parent's corner.
#pragma once

#include "theme/theme.h"

namespace Lumo {

class NumberBadge : public Component {
 public:
  ui::Node Layout() { return ui::Badge("").As(textNumber); }
  void SetNumber(int number) { textNumber->SetText(std::to_string(number)); }

 private:
  Ref<UiText> textNumber;
};

}  // namespace Lumo
