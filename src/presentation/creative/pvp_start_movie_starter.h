// A developers' scene that plays the arena's versus screen on its own: it stands the sample game's units, named by
// their bundles, on both sides, with a stage's background, two sample players and the first unit of each side as its
// leader.
#pragma once

#include <string>
#include <vector>

#include "battle/data/unit_list.h"
#include "engine/ui/node.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class PvPStartController;
struct PvpBattleUserInfo;

class PvPStartMovieStarter : public BaseController {
 public:
  static constexpr char kScene[] = "PvPStartMovie";

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  Ref<PvPStartController> controller;
  // Unit bundles of each side, in stand order; empty ones are skipped.
  std::string allyUnitA, allyUnitB, allyUnitC, allyUnitD, allyUnitE;
  std::string againstUnitA, againstUnitB, againstUnitC, againstUnitD, againstUnitE;
  std::string background;
  // Who the plates name; the leaders are the sample data's allyUnitA and againstUnitA.
  Shared<PvpBattleUserInfo> allyPlayer, againstPlayer;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override { StartRoutine(Start()); }

 private:
  std::vector<std::string> AllyUnits() const;
  std::vector<std::string> AgainstUnits() const;
  Routine Start();
  UnitList TakeUnits(const std::vector<std::string>& names);
  Ref<SceneObject> TakeBackground();

  // The units and the background as loaded; the versus screen stands copies of them.
  Ref<SceneObject> originals;
};

}  // namespace Lumo
