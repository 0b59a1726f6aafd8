// Steps for the developers' tools, which need `developer on`: the battle console and the speed view.
#include <cmath>

#include "base/format.h"
#include "base/seq.h"
#include "battle/debug/debug_items.h"
#include "battle/debug/debug_unit_state_tools.h"
#include "battle/debug/debug_window_controller.h"
#include "battle/debug/speed_chaecker.h"
#include "battle/hud/pause_panel_controller.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_text_field.h"
#include "tools/drive/battle_units.h"
#include "tools/drive/client.h"

namespace Lumo::Drive {
namespace {

// open debug window: shows the console of the running battle, as a developer's own tool would.
void OpenDebugWindow(Client& client, Arguments&) {
  BattleManager& battle = RunningBattle();
  const auto window = battle.pausePanelController->DebugWindow;
  if (!window) throw Failure("This battle has no debug window");
  window->Show(battle);
  client.RunFor(0.2f);
}

// choose NAME ENTRY: picks the entry that begins with ENTRY in the shown choice list NAME, as a finger that scrolled to
// it would.
void Choose(Client& client, Arguments& arguments) {
  const std::string name = arguments.Word();
  const std::string entry = arguments.Rest();
  for (const auto& dropDown : Scenes::FindComponents<UiDropDown>()) {
    if (dropDown->Object()->name != name || !dropDown->Object()->IsActiveInHierarchy()) continue;
    const auto& options = dropDown->Options();
    const auto found = seq::FindIndex(options, [&](const std::string& option) { return option.starts_with(entry); });
    if (found < 0) throw Failure(Format("{0} has no entry {1}", name, entry));
    dropDown->SetValue(found);
    client.RunFor(0.1f);
    return;
  }
  throw Failure("No choice list named " + name + " is shown");
}

// Each row of the speed view has its unit's name and its unit's gauge, never above full; a row whose unit is gone keeps
// its bar. Gives the rows.
std::vector<Ref<SceneObject>> CheckSpeedRows() {
  const auto view = Scenes::FindComponent<SpeedChaecker>();
  if (!view) throw Failure("There is no speed view");
  const BattleManager& battle = RunningBattle();
  const size_t units =
      battle.AllyUnitManager->GetUnitList(false).size() + battle.EnemyUnitManager->GetUnitList(false).size();
  const auto rows = view->Object()->Find("SpeedDebug")->Children();
  if (rows.size() != units) throw Failure(Format("{0} speed rows for {1} units", rows.size(), units));
  for (size_t i = 0; i < rows.size(); ++i) {
    const UnitRef& unit = view->atkUnitList.at(i);
    const float bar = rows[i]->Find("Slider")->GetComponent<UiSlider>()->Value();
    if (bar > 1) throw Failure(Format("Speed row {0} is above full", i + 1));
    if (!unit) continue;
    const float wanted = std::min(unit->CurrentSpeed / GeneralUnitController::MaxSpeed, 1.0f);
    if (std::abs(bar - wanted) > 1e-4f)
      throw Failure(Format("Speed row {0} shows {1}, its unit {2}", i + 1, bar, wanted));
    if (rows[i]->Find("name")->GetComponent<UiText>()->Text() != unit->unitData->name) {
      throw Failure(Format("Speed row {0} is not named after its unit", i + 1));
    }
  }
  return rows;
}

// The bars of the rows that bear the name.
std::vector<float> BarsNamed(const std::vector<Ref<SceneObject>>& rows, const std::string& name) {
  std::vector<float> bars;
  for (const auto& row : rows) {
    if (row->Find("name")->GetComponent<UiText>()->Text() == name) {
      bars.push_back(row->Find("Slider")->GetComponent<UiSlider>()->Value());
    }
  }
  return bars;
}

// expect speed rows [twins NAME]: one row per unit of both sides, each following its own unit. With twins, at least two
// rows bear NAME, and within ten seconds, every frame checked, their gauges part: each is seen to follow its own unit.
void ExpectSpeedRows(Client& client, Arguments& arguments) {
  std::vector<Ref<SceneObject>> rows = CheckSpeedRows();
  if (!arguments.Take("twins")) return;
  const std::string name = arguments.Rest();
  if (BarsNamed(rows, name).size() < 2) throw Failure("Fewer than two speed rows bear the name " + name);
  const auto parted = [&] {
    rows = CheckSpeedRows();
    const std::vector<float> bars = BarsNamed(rows, name);
    return !seq::All(bars, [&](float bar) { return bar == bars.front(); });
  };
  client.RunUntil(parted, "The gauges of the rows of one name never parted", 10);
}

// expect console items N: the page of the battle console holds N items.
void ExpectConsoleItems(Client&, Arguments& arguments) {
  const auto window = RunningBattle().pausePanelController->DebugWindow;
  if (!window) throw Failure("This battle has no debug window");
  const int wanted = arguments.Integer();
  if (window->ItemCount() != wanted) throw Failure(Format("The console holds {0} items", window->ItemCount()));
}

// expect console text [no] PIECE: some text of the console's page holds PIECE (with no, none does), scrolled into
// view or not.
void ExpectConsoleText(Client&, Arguments& arguments) {
  const auto window = RunningBattle().pausePanelController->DebugWindow;
  if (!window) throw Failure("This battle has no debug window");
  const bool absent = arguments.Take("no");
  const std::string piece = arguments.Rest();
  const bool held = seq::Any(window->content->GetComponentsInChildren<UiText>(),
                             [&](const Ref<UiText>& text) { return text->Text().find(piece) != std::string::npos; });
  if (held == absent) throw Failure(Format(absent ? "The console shows {0}" : "The console lacks {0}", piece));
}

// expect console state TYPE SOURCE FROM TURN: the unit page shows a state of that effect type and source, from that
// giver, with that turn text ("2", "PERMANENT").
void ExpectConsoleState(Client&, Arguments& arguments) {
  const auto window = RunningBattle().pausePanelController->DebugWindow;
  if (!window) throw Failure("This battle has no debug window");
  const std::string type = arguments.Word(), source = arguments.Word(), from = arguments.Word(),
                    turn = arguments.Word();
  std::string shown;
  for (const auto& item : window->content->GetComponentsInChildren<DebugUnitStateItemController>()) {
    const std::string row = Format("{0} {1} {2} {3}", item->TextType->Text(), item->TextSource->Text(),
                                   item->TextFrom->Text(), item->TextTurn->Text());
    if (row == Format("{0} {1} {2} {3}", type, source, from, turn)) return;
    shown += "\n  " + row;
  }
  throw Failure("The unit page shows no such state; it shows:" + shown);
}

// expect lit ailments none|TYPE...: exactly these buttons of the shown ailments-for-all tool are lit, in button order.
void ExpectLitAilments(Client&, Arguments& arguments) {
  const auto item = Scenes::FindComponent<DebugAbnormalityButtonItem>();
  if (!item) throw Failure("The ailments for all units are not shown");
  std::string lit;
  for (size_t i = 0; i < item->abnormalityButtonList.size(); ++i) {
    const Color colour = item->abnormalityButtonList[i]->color;
    const Color on = DebugAbnormalityButtonItem::OnNormalColor;
    if (colour.r == on.r && colour.g == on.g && colour.b == on.b) {
      lit += (lit.empty() ? "" : " ") + std::string(DebugAbnormalityButtonItem::abnormalityStateList.at(i));
    }
  }
  const std::string wanted = arguments.Rest();
  if (lit != (wanted == "none" ? "" : wanted)) throw Failure("The lit ailments are: " + (lit.empty() ? "none" : lit));
}

// expect no speed rows: the speed view is not in the scene at all.
void ExpectNoSpeedView(Client&, Arguments&) {
  if (Scenes::FindObject("DebugArea")) throw Failure("The scene holds a speed view");
}

const Step<Client> kSteps[] = {
    {"open debug window", "with `developer on`: shows the battle console", OpenDebugWindow},
    {"choose", "NAME ENTRY: picks the entry that begins with ENTRY in the shown choice list NAME", Choose},
    {"expect speed rows",
     "[twins NAME]: each row of the speed view follows its own unit; with twins, until two rows of that name part",
     ExpectSpeedRows},
    {"expect console items", "N: the battle console's page holds N items", ExpectConsoleItems},
    {"expect no speed view", "the battle has no speed view", ExpectNoSpeedView},
    {"expect console text", "[no] PIECE: some text of the console's page holds PIECE, or none does", ExpectConsoleText},
    {"expect lit ailments", "none|TYPE...: exactly those ailment buttons of the console's tools page are lit",
     ExpectLitAilments},
    {"expect console state", "TYPE SOURCE FROM TURN: the console's unit page shows such a state", ExpectConsoleState},
};

}  // namespace
}  // namespace Lumo::Drive
