// Scenes for those who write scenarios: "TesselLocal" lists the book's sheets and plays any of them, and
// "TesselEffects" plays the label "Start".
#pragma once

#include "outgame/scenario/tessel_controller.h"

namespace Lumo {

class AdvEngineStarter;
class ScenarioBook;
class UiTextField;

class TesselLocalController : public TesselController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override { StartRoutine(Setup()); }
  // Null until it has been read.
  const ScenarioBook* ScenarioAsset() const;
  void OnStartScenario(const std::string& scenarioName, const Callback<>& scenarioEndCallback);
  void OnEndScenario(const Callback<>& endCallback);

 private:
  Routine Setup();

  Ref<AdvEngineStarter> advStarter;
};

class TesselLocalStartMenu : public Component {
 public:
  ui::Node Layout();
  void StartScenario(const std::string& scenarioName);
  void OnScenarioEnd() { menu->SetActive(true); }

 private:
  void OnFirstFrame() override { StartRoutine(OpenOnceRead()); }
  Routine OpenOnceRead();
  void SetupScenarioList();
  static ui::Node ScenarioButton(const std::string& name);

  Ref<TesselLocalController> controller;
  Ref<SceneObject> menu, noAssetLabel, scenarioButtons;
  Ref<UiTextField> searchField;
};

class TesselEffectsController : public TesselController {
 public:
  void Initialize(const Shared<BaseInitialData>& data) override;
};

}  // namespace Lumo
