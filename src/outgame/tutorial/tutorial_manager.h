// Reads and records the tutorial's step, and runs each step of the opening tutorial. The server holds the step; the
// local copy follows once the server has confirmed it.
#pragma once

#include <string>

#include "base/shared.h"
#include "core/singleton.h"
#include "data/player/records/tutorial_step.h"
#include "screen/scene/base_initial_data.h"

namespace Lumo {

class TutorialManager : public Telmo::SingletonSceneAgent<TutorialManager> {
 public:
  static constexpr char TutorialScenarioName01[] = "tutorial01";
  static constexpr char TutorialScenarioName02[] = "tutorial02";
  static constexpr char TutorialScenarioName03[] = "tutorial03";
  static constexpr char TutorialBattleSceneName[] = "QuestBattleTutorial";
  static constexpr char TutorialGachaType[] = "tutorialGacha0001";

  // Whether the opening tutorial still runs. The first "no" is stored, and makes every screen's help due.
  static bool isTutorial();
  // 0 and the empty text before the user data has arrived.
  static int GetCurrentStep();
  static std::string GetStep();

  // A network error runs `onError` and offers a retry, which may still end in `onSuccess`.
  static void RecordStep(int step, Callback<> onSuccess = nullptr, Callback<> onError = nullptr);
  // `callback` runs once: on the answer or on the first network error.
  static void RecordStepAndFinish(int step, Callback<> callback = nullptr);
  static void CacheStep(const std::string& stepValue);

  static void JumpTutorialStep(int step);
  // Records the step and plays its leg at once, without waiting for the answer.
  static void RecordAndJump(int step);

 private:
  static void PlayFirstScenario();
  static void PlayLaterScenarios();
  static void PlayDownloading(int nextStep);
  static void OpenGacha();
  static void NextSceneActionAndLoading(const std::string& nextScene, const Shared<BaseInitialData>& record);
};

}  // namespace Lumo
