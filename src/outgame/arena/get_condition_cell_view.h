// One row of a list of point conditions: what was met and the points it gave. The limited arena's result screen lists
// a battle's conditions with it, and its event screen the defence points.
#pragma once

#include <string>

#include "engine/ui/node.h"

namespace Lumo {

class UiText;

class GetConditionCellView : public Component {
 public:
  ui::Node Layout();
  void SetUI(const std::string& condition, int point);

 private:
  Ref<UiText> conditionText, pointText;
};

}  // namespace Lumo
