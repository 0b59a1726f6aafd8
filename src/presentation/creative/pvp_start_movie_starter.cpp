#include "presentation/creative/pvp_start_movie_starter.h"

#include "base/seq.h"
#include "battle/sample/dummy_ally_unit_data.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_loader.h"
#include "core/lumo_shell.h"
#include "platform/login/telmo_mng.h"
#include "presentation/creative/pvp_start_controller.h"
#include "resource/loader/image_loader.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {
namespace {

using Kind = UnitLoader::BundleKind;

std::vector<std::string> Named(std::initializer_list<std::string> names) {
  return seq::Where(std::vector<std::string>(names), [](const std::string& name) { return !name.empty(); });
}

}  // namespace

// Without its presentation the scene has nothing to show.
void PvPStartMovieStarter::OnCreate() {
  BaseController::OnCreate();
  if (!controller || !controller->Object()) return LumoShell::Instance()->QuitApp();
  controller->Object()->SetActive(false);
}

void PvPStartMovieStarter::Initialize(const Shared<BaseInitialData>&) {
  PopupManager::Instance()->SetActiveMiniLoading(false);
  SceneOpenAnim();
}

std::vector<std::string> PvPStartMovieStarter::AllyUnits() const {
  return Named({allyUnitA, allyUnitB, allyUnitC, allyUnitD, allyUnitE});
}

std::vector<std::string> PvPStartMovieStarter::AgainstUnits() const {
  return Named({againstUnitA, againstUnitB, againstUnitC, againstUnitD, againstUnitE});
}

Routine PvPStartMovieStarter::Start() {
  co_await Until([] { return TelmoMng::Instance()->IsLoggedIn() && ImageLoader::HasInstance(); });
  std::vector<std::string> names = AllyUnits();
  seq::Append(names, AgainstUnits());
  names = seq::Distinct(names);
  if (names.empty()) co_return LumoShell::Instance()->QuitApp();
  co_await UnitLoader::LoadBundles(names, Kind::Unit);
  co_await UnitLoader::LoadBundles(seq::Select(names, [](const std::string& name) { return "m_" + name; }),
                                   Kind::Material);
  const UnitList allies = TakeUnits(AllyUnits());
  const UnitList against = TakeUnits(AgainstUnits());
  if (!background.empty()) co_await UnitLoader::LoadBundles({background}, Kind::Background);
  controller->Initialize(allies, against, TakeBackground());
  // Shown once everything stands, so that it slides in whole and with its sound, as before a battle.
  co_await Until([this] { return controller->IsReady(); });
  controller->Object()->SetActive(true);
  // The versus screen loads each leader's picture; one that cannot be had leaves its side without a picture.
  controller->SetAllyTeamInfo(allyPlayer, DummyAllyUnitData::GetAllyUnitData(allyUnitA, 0));
  controller->SetEnemyTeamInfo(againstPlayer, DummyAllyUnitData::GetAllyUnitData(againstUnitA, 0));
}

// The originals wait hidden; a bundle without its unit is logged by the loader and leaves its stand empty.
UnitList PvPStartMovieStarter::TakeUnits(const std::vector<std::string>& names) {
  UnitList units;
  for (const std::string& name : names) {
    const Ref<SceneObject> object = UnitLoader::LoadObjectAndSetPrefab(originals, name, name, Kind::Unit);
    if (const UnitRef unit = object ? object->GetComponent<GeneralUnitController>() : nullptr) units.push_back(unit);
  }
  return units;
}

Ref<SceneObject> PvPStartMovieStarter::TakeBackground() {
  if (background.empty()) return nullptr;
  return UnitLoader::LoadObjectAndSetPrefab(originals, background, background, Kind::Background);
}

}  // namespace Lumo
