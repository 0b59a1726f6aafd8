/*
 * Stages a battle of three allies and five enemies and saves numbered screenshots of it, with no
 * expectations of its own, so the result is a set of images to look at. The scripted part shows
 * the opening, the status effects, and the ratio effects that follow the cures. The last part lets
 * the fight run and takes a shot after damage lands.
 */
#include "app/application.h"
#include "base/format.h"
#include "battle/action/appear_actions.h"
#include "engine/render/renderer.h"
#include "kits/media/asset_bundle.h"
#include "tests/battle/battle_field.h"
namespace Lumo {
TEST_F(BattleField, Shots) {
  auto bg = AssetBundle::LoadFromFile(DefaultContentFolder() / "served/Android/Asset/Bundle/bg_meadow");
  Instantiate(bg->LoadTemplate("bg_meadow").Position({}), battle->Background);
  using enum UnitAttribute;
  UnitList u = {Ally({.attack = 100, .speed = 100, .attribute = Fire}),
                Ally({.attack = 100, .speed = 90, .attribute = Wind, .figure = "sdc_0004_001_01"}),
                Ally({.attack = 100, .speed = 80, .attribute = Dark, .figure = "sdc_0005_001_01"}),
                Enemy({.hp = 200, .attack = 100, .speed = 70, .attribute = Water}),
                Enemy({.attack = 100, .speed = 70, .attribute = Fire, .figure = "enm_ember"}),
                Enemy({.figure = "enm_hound"}),
                Enemy({.figure = "enm_shroom"}),
                Enemy({.figure = "enm_bat"})};
  for (auto& x : u) x->appearAction->Skip();
  battle->AllyUnitManager->AdjustSortingOrder();
  battle->EnemyUnitManager->AdjustSortingOrder();
  int n = 0;
  auto shot = [&] { Renderer::Capture().SavePng(Format("/tmp/bshot/{0:D2}.png", n++)); };
  shot();
  const char* k[] = {"POISON", "BURN", "STUN", "SLEEP", "CHARM", "PARALYSIS", "SILENCE", "DEEP_DARKNESS"};
  // Pairs unit and effect by index, so u[0] gets POISON and u[7] gets DEEP_DARKNESS; both lists
  // must keep eight entries.
  for (int i = 0; i < 8; i++) Give(u[i], {k[i], 0, 2});
  RunSeconds(1.5);
  shot();
  UseSkill(u[0], {{"CURE_ALL_STATE", 0, 0, 3}});
  UseSkill(u[3], {{"CURE_ALL_STATE", 0, 0, 5}});
  RunSeconds(2);
  UseSkill(u[0], {{"UP_ATK_RATIO", 10, 3, 3}, {"DWN_DEF_RATIO", 10, 3, 3}});
  RunSeconds(.4);
  shot();
  RunSeconds(2);
  Lifetime l;
  int since = 0;
  int last = 0;
  Host::FrameEnded().Add(l.Guard([&] {
    int s = 0;
    for (auto& x : u) s += x->damageScore;
    if (s != last) {
      last = s;
      since = 1;
    } else if (since)
      ++since;
    // A change in the total sets since to 1 and each later frame adds one, so the shot comes two
    // frames after the last change, and hits in quick succession share one.
    if (since == 3) shot();
  }));
  Fight(6);
}
}  // namespace Lumo
