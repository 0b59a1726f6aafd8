// Small list helpers of the older card lists: pick summaries by id, hide a row of parts, or lay them out in order.
#pragma once

#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/scene/component.h"
#include "outgame/card/card_icon_entity.h"

namespace Lumo {

class UnitSortUtility : public Component {
 public:
  // The summaries whose id is in `passList`, in the order of `list`, picked as the range is walked.
  static auto FilterSample(const std::vector<CardIconEntity>& list, std::vector<int32_t> passList) {
    return list | std::views::filter([passList = std::move(passList)](const CardIconEntity& card) {
             return std::ranges::find(passList, card.id) != passList.end();
           });
  }

  // Hides the object of each part.
  template <std::ranges::input_range R>
  static void clear(const R& list) {
    for (const auto& part : list) part->SetActive(false);
  }

  // Puts the parts' objects first among their siblings, in the order given, and shows them.
  template <std::ranges::input_range R>
  static void execute(const R& list) {
    int index = 0;
    for (const auto& part : list) {
      part->Object()->SetSiblingIndex(index++);
      part->SetActive(true);
    }
  }
};

}  // namespace Lumo
