// One row of the memory lists in the battle-info popup.
#pragma once

#include <string>

#include "engine/ui/node.h"

namespace Lumo {

class PopupMusicInfoListPrefab : public Component {
 public:
  struct ClassData {
    int iLv = 0;
    std::string strMusicName;
    std::string strMusicSkill;
  };

  ui::Node Layout();
  void SetUI(const ClassData& data);

 private:
  Ref<UiText> textLv, textName, textSkill;
};

}  // namespace Lumo
