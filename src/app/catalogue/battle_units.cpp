// The templates that the bundles of battle units, backgrounds and state icons name.
#include "battle/unit/unit_templates.h"

namespace Lumo {
namespace {

const CatalogueSection kBattleUnits([](Catalogue& catalogue) {
  catalogue.AddTemplate("Battle/AllyUnit", &AllyUnitTemplate);
  catalogue.AddTemplate("Battle/EnemyUnit", &EnemyUnitTemplate);
  catalogue.AddTemplate("Battle/Background", &BattleBackgroundTemplate);
  catalogue.AddTemplate("Battle/StateIcon", &StateIconTemplate);
});

}  // namespace
}  // namespace Lumo
