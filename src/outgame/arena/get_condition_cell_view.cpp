/*
 * Writes a condition's text and its points into the two texts of a row.
 */
#include "outgame/arena/get_condition_cell_view.h"

#include "base/format.h"
#include "engine/ui/ui_text.h"

namespace Lumo {

void GetConditionCellView::SetUI(const std::string& condition, int point) {
  conditionText->SetText(condition);
  pointText->SetText(ToText(point));
}

}  // namespace Lumo
