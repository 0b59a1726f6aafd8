// One entry of the event-bonus strip: an item, and how many more of it the party earns.
#pragma once

#include "engine/ui/node.h"

namespace Lumo {

struct PartyEventBonus {
  enum class BonusType { None, Value, Rate, Both };

  int iItemId = 0;
  int iEffectValue = 0;
  double fEffectRate = 0;  // 0.1 is 10 %
  int iOverValue = 0;
  BonusType zeroBonusType = BonusType::None;  // what to show as "+0" while the party earns nothing
};

class PartyEventEffectPrefab : public Component {
 public:
  ui::Node Layout();
  void SetUI(const PartyEventBonus& bonus);

 private:
  Ref<UiImage> imageIcon;
  Ref<UiText> textType, textValue;
};

}  // namespace Lumo
