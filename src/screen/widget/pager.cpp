/*
 * Shows one dot per page in a toggle group and lights the dot of the selected page. Layout must
 * run before Setup, which makes the dots from the template built there.
 */
#include "screen/widget/pager.h"

#include "base/seq.h"
#include "engine/ui/controls.h"
#include "theme/theme.h"

namespace Lumo {

ui::Node Pager::Layout() {
  pageDotPrefab =
      ui::Switch({ui::Image(Art::Disc()).Tint(Palette::Outline), ui::Image(Art::Disc()).Inset(3).Tint(Palette::Muted),
                  ui::Image(Art::Disc()).Inset(1).Tint(Palette::Gold).WhenToggled(true)})
          .Size(18, 18);
  return ui::ToggleGroup(ui::Row().Gap(10).Height(18).Align(Anchor::Center))
      .Set<UiToggleGroup>(
          [](UiToggleGroup& group) { group.Object()->AddComponent<UiGroup>()->catchesPointer = false; });
}

void Pager::Setup(int pageCount) {
  const int shown = pageCount < 2 ? 0 : pageCount;
  // Dots are added but not removed. Going from five pages to three hides the last two, and a later
  // return to five shows them again.
  while (seq::Size(toggleList) < shown) {
    toggleList.push_back(Instantiate<UiToggle>(pageDotPrefab, Object()));
    toggleList.back()->SetGroup(GetComponent<UiToggleGroup>());
  }
  for (int i = 0; i < seq::Size(toggleList); ++i) toggleList[i]->SetActive(i < shown);
}

void Pager::SelectPage(int index) {
  if (!toggleList.empty()) toggleList.at(Clamp(index, 0, seq::Size(toggleList) - 1))->SetOn(true);
}

}  // namespace Lumo
