/*
 * Plays scenarios on demand, without the record that a normal scene change brings. The local
 * controller ignores its incoming data, waits for the shell and the account, and then loads the
 * engine, while its menu waits for the book and lists the sheets. A picked sheet goes back to the
 * controller, which builds a record for the first one and jumps to the label for later ones. The
 * effects controller builds a record only when it is given none.
 */
#include "outgame/scenario/tessel_test_scenes.h"

#include "base/strings.h"
#include "core/app.h"
#include "core/lumo_shell.h"
#include "engine/ui/ui_text_field.h"
#include "kits/device/device.h"
#include "kits/scenario/scenario_engine.h"
#include "outgame/scenario/adv_engine_starter.h"
#include "outgame/scenario/tessel_vizu_main_game.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

Routine TesselLocalController::Setup() {
  PopupManager::Instance()->SetActiveMiniLoading(true);
  co_await Until([] {
    const Ref<LumoShell> shell = LumoShell::Instance();
    return shell->IsReadyMiddleware() && App::Instance()->IsInit && shell->IsReadyUserAccount();
  });
  PopupManager::Instance()->SetActiveMiniLoading(false);
  advStarter->LoadEngine();
}

const ScenarioBook* TesselLocalController::ScenarioAsset() const {
  return engine->book.SheetNames().empty() ? nullptr : &engine->book;
}

void TesselLocalController::OnStartScenario(const std::string& scenarioName, const Callback<>& scenarioEndCallback) {
  // The record of the first start stays in place, so its end callback serves later starts too.
  // That holds because the menu passes the same method each time.
  if (IsInitialize()) return Object()->GetComponentInChildren<TesselVizuMainGame>(true)->OpenStartLabel(scenarioName);
  // Passed as NextSceneAction, so ToNextScene calls it in place of a scene change and the empty
  // scene name is not loaded. The menu then reappears in the same scene.
  const auto onEnd = Guard([this, scenarioEndCallback] { OnEndScenario(scenarioEndCallback); });
  TesselController::Initialize(MakeShared<iParam>(scenarioName, "", nullptr, onEnd, false));
}

void TesselLocalController::OnEndScenario(const Callback<>& endCallback) {
  device::KeepAwake(false);
  MdwSoundMng::Instance()->StopBgm(0.2f);
  endCallback();
}

Routine TesselLocalStartMenu::OpenOnceRead() {
  controller = Object()->GetComponentInParent<TesselLocalController>();
  searchField->onEndEdit.Add(Method(this, &TesselLocalStartMenu::SetupScenarioList));
  // ScenarioAsset returns null while the book has no sheets, so the list is built only after the
  // boot loading.
  co_await While([this] { return controller->engine->IsWaitBootLoading(); });
  SetupScenarioList();
  menu->SetActive(true);
}

void TesselLocalStartMenu::SetupScenarioList() {
  const ScenarioBook* book = controller->ScenarioAsset();
  noAssetLabel->SetActive(!book);
  if (!book) return;
  scenarioButtons->DestroyChildren();
  for (const std::string& name : book->SheetNames()) {
    // The search matches the start of the name: "ev" keeps "ev_01" but drops "my_ev". An empty
    // field matches every name, and sheets with "Macro" anywhere in their name are left out.
    if (str::Contains(name, "Macro") || !name.starts_with(str::Trim(searchField->Text()))) continue;
    Instantiate(ScenarioButton(name).OnTap(Guard([this, name] { StartScenario(name); })), scenarioButtons);
  }
}

void TesselLocalStartMenu::StartScenario(const std::string& scenarioName) {
  menu->SetActive(false);
  controller->OnStartScenario(scenarioName, Method(this, &TesselLocalStartMenu::OnScenarioEnd));
}

void TesselEffectsController::Initialize(const Shared<BaseInitialData>& data) {
  if (data) return TesselController::Initialize(data);
  // On its own, the showcase can be left as a replay can.
  TesselController::Initialize(MakeShared<iParam>("Start", SceneName::Home, nullptr, nullptr, true));
}

}  // namespace Lumo
