// The block that shows the support bonus of a world-boss party: each chosen support card with the attack it adds, and
// their sum. The support selection and the battle-info popup of the party screens both show it.
#pragma once

#include <vector>

#include "base/error.h"
#include "base/shared.h"
#include "data/entity/card/world_boss_support_data.h"
#include "engine/ui/node.h"

namespace Lumo {

class UiText;

class WorldBossSupportSelectBlockView : public Component {
 public:
  using SupportCard = WorldBossSupportCard;
  using ClassData = WorldBossSupportData;

  ui::Node Layout();
  void SetUI(const ClassData& data);
  static void PlayConformSE();

 private:
  ClassData classData;
  std::vector<Ref<SceneObject>> objCover;
  std::vector<Ref<UiText>> textAtk;
  Ref<UiText> textTotalAtk;
};

}  // namespace Lumo
