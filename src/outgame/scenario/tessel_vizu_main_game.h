// The scenario's main view: it plays the queue's labels one after another, carries the reader's controls, and reports
// what was watched.
#pragma once

#include "api/records/quest_records.h"
#include "kits/scenario/scenario_engine.h"

namespace Lumo {

class LumoVizuLetterBoxCamera;
class TesselController;
class UiToggle;

class TesselVizuMainGame : public Component {
 public:
  // Default resumes what is already running. Load uses the whole save data, while SceneGallery and
  // StartLabel read only its label.
  enum class BootType { Default, Start, Load, SceneGallery, StartLabel };

  ui::Node Layout();
  void OpenStartGame() { Open(BootType::Start); }
  void OpenStartLabel(const std::string& label) { Open(BootType::StartLabel, {label}); }
  void OpenLoadGame(const ScenarioSaveData& save) { Open(BootType::Load, save); }
  void OpenSceneGallery(const std::string& scenaioLabel) { Open(BootType::SceneGallery, {scenaioLabel}); }
  void Close();
  void Exit();
  // Shows the banner with a music's title.
  void SetBgmView(const std::string& bgmName);

  // Sets a flag in the engine's config and lets the label go on, unlike SkipLabel, which ends it.
  void OnTapSkip(bool isOn) { engine->config.isSkip = isOn; }
  void OnTapAuto(bool isOn) { AutoStateChange(isOn); }
  void OnTapEndScenario();
  void OnTapExit();
  void OnTapConfig() { Close(); }
  void OnTapSave();
  void OnTapLoad();
  void OnTapQSave();
  void OnTapQLoad();
  static void PlayConformSE();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void Open(BootType bootType, ScenarioSaveData loadData = {});
  // Waits for the scene, then carries out the boot type; isInit becomes true near its end.
  Routine CoWaitOpen(BootType bootType, ScenarioSaveData loadData);
  // Pops labels until one starts; false when the queue has run out.
  bool StartNextLabel(TesselController& controller);
  void OnLabelEnded(TesselController& controller);
  void RemoveLeftovers();
  void AutoStateChange(bool isOn);
  static void SaveIsAutoBrPageOn(bool isOn);
  void SkipLabel();
  Routine ShowBgmBanner();
  Routine Capture(Callback<> then);
  void CaptureScreenOnSavePoint();

  Ref<ScenarioEngine> engine;
  Ref<LumoVizuLetterBoxCamera> letterBoxCamera;
  Ref<SceneObject> bgmView, objAutoOn, objAutoOff, objSnsButton;
  Ref<UiToggle> checkAuto, checkSkip;
  // Kept so that a new title can stop the banner still on show.
  RoutineHandle banner;
  std::string scenarioLabel;  // The queue's first.
  // True from the end of CoWaitOpen until Close or the next Open.
  bool isInit = false;
  // One entry for each label that ended through OnLabelEnded; Exit sends the list and empties it.
  SharedList<StoryData> storyList;
};

}  // namespace Lumo
