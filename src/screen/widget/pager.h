// The row of dots under a paged view.
#pragma once

#include <vector>

#include "engine/ui/node.h"

namespace Lumo {

class UiToggle;

class Pager : public Component {
 public:
  ui::Node Layout();
  // A single page gets no dot.
  void Setup(int pageCount);
  void SelectPage(int index);

 private:
  ui::Node pageDotPrefab;
  std::vector<Ref<UiToggle>> toggleList;
};

}  // namespace Lumo
