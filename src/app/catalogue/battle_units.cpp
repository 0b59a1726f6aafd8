// The templates that the bundles of battle units, skills, backgrounds and state icons name.
#include "battle/presentation/skill_templates.h"
#include "battle/presentation/unit_templates.h"

namespace Lumo {
namespace {

const CatalogueSection kBattleUnits([](Catalogue& catalogue) {
  catalogue.AddTemplate("Battle/AllyUnit", &AllyUnitTemplate);
  catalogue.AddTemplate("Battle/EnemyUnit", &EnemyUnitTemplate);
  catalogue.AddTemplate("Battle/Background", &BattleBackgroundTemplate);
  catalogue.AddTemplate("Battle/Cutin", &CutinTemplate);
  catalogue.AddTemplate("Battle/ShowcaseCutin", &ShowcaseCutinTemplate);
  catalogue.AddTemplate("Battle/MultiTarget", &MultiTargetTemplate);
  catalogue.AddTemplate("Battle/StateIcon", &StateIconTemplate);
});

}  // namespace
}  // namespace Lumo
