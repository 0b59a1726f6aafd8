/*
 * Copies hammer items, starts the records of what is spent of them, finds the item in use and
 * sizes the two-part HP bar. The list functions skip null elements, so the functions for a single
 * item can rely on a source that is there.
 */
#include "presentation/treasure_box/tettsui_parameters.h"

#include <algorithm>

#include "base/format.h"
#include "engine/ui/ui_text.h"

namespace Lumo {

Shared<TettsuiItem> TettsuiItem::Duplicate(const Shared<TettsuiItem>& source) {
  return MakeShared<TettsuiItem>(*source);
}

SharedList<TettsuiItem> TettsuiItem::DuplicateList(const SharedList<TettsuiItem>& sourceList) {
  SharedList<TettsuiItem> copies;
  for (const auto& item : sourceList)
    if (item) copies.push_back(Duplicate(item));
  return copies;
}

// Takes over only the two ids; the spent counts and the damage start at 0.
Shared<TettsuiItemConsumption> TettsuiItemConsumption::FromItem(const Shared<TettsuiItem>& source) {
  const auto entry = MakeShared<TettsuiItemConsumption>();
  entry->itemDataId = source->itemDataId;
  entry->itemMstId = source->itemMstId;
  return entry;
}

SharedList<TettsuiItemConsumption> TettsuiItemConsumption::FromItemList(const SharedList<TettsuiItem>& sourceList) {
  SharedList<TettsuiItemConsumption> entries;
  for (const auto& item : sourceList)
    if (item) entries.push_back(FromItem(item));
  return entries;
}

// Gives null for an index outside the list, so an empty list with index 0 is no error.
Shared<TettsuiItem> TettsuiMovieInitialParameters::UsingTettsuiItem() const {
  return usingTettsuiIndex >= 0 && usingTettsuiIndex < static_cast<int>(tettsuiItemList.size())
             ? tettsuiItemList[usingTettsuiIndex]
             : nullptr;
}

// With a width of 400, 30 of 120 HP give 100. An HP of 0 or below, or a maximum of 0, ends at
// minWidth.
float TettsuiHpBarAnimator::WidthFor(float defaultWidth, float minWidth, int hp, int maxHp) {
  const float share = maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0;
  return std::max(defaultWidth * share, minWidth);
}

void TettsuiHpBarAnimator::ApplyHp(int hp, int maxHp, bool withAnimation) {
  // An earlier catch-up that is still running would go on writing its own widths.
  transition.Kill();
  const float width = WidthFor(defaultWidth, minWidth, hp, maxHp);
  mainBarMaskRect->SetSize({width, mainBarMaskRect->Size().y});
  const Ref<SceneObject> trailing = transitionBarMaskRect;
  if (withAnimation) {
    // Starts from the present width, so a second blow during the catch-up causes no jump.
    transition = Tweens::To(this, trailing->Size().x, width, duration,
                            Guard([trailing](float value) { trailing->SetSize({value, trailing->Size().y}); }));
  } else {
    trailing->SetSize({width, trailing->Size().y});
  }
  if (currentHpText) currentHpText->SetText(ToText(hp));
  if (maxHpText) maxHpText->SetText(ToText(maxHp));
}

}  // namespace Lumo
