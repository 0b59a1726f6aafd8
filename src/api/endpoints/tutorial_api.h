// Server calls for the tutorials.
#pragma once

#include "api/callbacks.h"
#include "api/records/tutorial_records.h"

namespace Lumo {

// Not the same class as Lumo::Support::TutorialApi, whose debug call takes five of the six int
// values used here.
class TutorialApi {
 public:
  static constexpr const char* TutorialStepUrl = Endpoints::TutorialStep.path;
  static constexpr const char* UserTutorialDataUrl = Endpoints::UserTutorialData.path;
  static constexpr const char* UserTutorialCompleteDataUrl = Endpoints::UserTutorialCompleteData.path;

  static void SetTutorialStep(const OnSuccess<TutorialDataRes>& onSuccess, const OnError& onError,
                              const std::string& step, const OnNetworkError& onNetworkError = {});
  // The required step follows onError, so onError cannot have a default; pass {} to leave it
  // empty.
  static void SetTutorialStepFinish(const OnSuccess<TutorialDataRes>& onSuccess, const OnError& onError,
                                    const std::string& step, int isFinish, const OnNetworkError& onNetworkError = {});
  static void SetUserTutorialStep(const OnSuccess<UserTutorialDataRes>& onSuccess, const OnError& onError = {},
                                  const OnNetworkError& onNetworkError = {});
  // Six ints in a row, and the compiler does not notice two swapped ones: first the four quest
  // values, then gearCardLimitBreak and qvQuest.
  static void SetUserTutorialComplete(const OnSuccess<UserTutorialDataRes>& onSuccess, const OnError& onError,
                                      int questClear1_3, int questClear1_10, int questClear1_20, int questClear3_20,
                                      int gearCardLimitBreak, int qvQuest, const OnNetworkError& onNetworkError = {});
};

}  // namespace Lumo
