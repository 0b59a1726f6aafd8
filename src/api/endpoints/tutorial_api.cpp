/*
 * Posts tutorial progress to the server in two pairs of calls. The first pair sends a step as text
 * and is answered with TutorialDataRes; the second is answered with UserTutorialDataRes and sends
 * either an empty request or a set of int values. No hook stores an answer here, so a caller that
 * wants the new progress kept locally does it in onSuccess.
 */
#include "api/endpoints/tutorial_api.h"

#include "api/app_msg_pack_data_api.h"

namespace Lumo {

void TutorialApi::SetTutorialStep(const OnSuccess<TutorialDataRes>& onSuccess, const OnError& onError,
                                  const std::string& step, const OnNetworkError& onNetworkError) {
  AppMsgPackDataApi::Post(Endpoints::TutorialStep, TutorialDataReq{.step = step}, onSuccess, onError, onNetworkError);
}

void TutorialApi::SetTutorialStepFinish(const OnSuccess<TutorialDataRes>& onSuccess, const OnError& onError,
                                        const std::string& step, int isFinish, const OnNetworkError& onNetworkError) {
  // isFinish is passed on as an int with no check of its range, and goes to a different endpoint
  // than a plain step.
  const TutorialFinishDataReq request{.step = step, .isFinish = isFinish};
  AppMsgPackDataApi::Post(Endpoints::TutorialStepFinish, request, onSuccess, onError, onNetworkError);
}

// Carries no step or value: the request is empty, and what matters is in the answer.
void TutorialApi::SetUserTutorialStep(const OnSuccess<UserTutorialDataRes>& onSuccess, const OnError& onError,
                                      const OnNetworkError& onNetworkError) {
  AppMsgPackDataApi::Post(Endpoints::UserTutorialData, UserTutorialDataReq{}, onSuccess, onError, onNetworkError);
}

void TutorialApi::SetUserTutorialComplete(const OnSuccess<UserTutorialDataRes>& onSuccess, const OnError& onError,
                                          int questClear1_3, int questClear1_10, int questClear1_20, int questClear3_20,
                                          int gearCardLimitBreak, int qvQuest, const OnNetworkError& onNetworkError) {
  // Fields stand in the record's order, as designated initializers require, so a new one must be
  // slotted in at its declared place.
  const UserTutorialFinishDataReq request{.questClear1_3 = questClear1_3,
                                          .questClear1_10 = questClear1_10,
                                          .questClear1_20 = questClear1_20,
                                          .questClear3_20 = questClear3_20,
                                          .gearCardLimitBreak = gearCardLimitBreak,
                                          .qvQuest = qvQuest};
  AppMsgPackDataApi::Post(Endpoints::UserTutorialCompleteData, request, onSuccess, onError, onNetworkError);
}

}  // namespace Lumo
