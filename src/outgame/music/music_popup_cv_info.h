// A popup content with the voice cast of a memory. No screen opens it yet.
#pragma once

#include <string>

#include "engine/ui/node.h"

namespace Lumo {

class MusicPopupCvInfo : public Component {
 public:
  struct ClassData {
    std::string cvList;
  };

  ui::Node Layout();
  void SetUI(const ClassData& data);

 private:
  Ref<UiText> textCvList;
};

}  // namespace Lumo
