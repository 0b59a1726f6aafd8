/*
 * Asks the server to refresh or complete tutorial flags and keeps the flags it answers with. Both
 * requests end in Store, so the local row changes only from an answer, not when a request is sent.
 * Completing a step starts from that local row, because the request carries all six flags at once.
 */
#include "data/player/user_tutorial_manager.h"

#include <array>

#include "api/endpoints/tutorial_api.h"
#include "api/retry_manager.h"
#include "core/constants/common_const.h"
#include "data/player/user_repositories.h"

namespace Lumo {

namespace {

// Tells whether the answer held the flags.
bool Store(const Shared<UserTutorialDataRes>& res) {
  if (res->userTutorialData) UserTutorialDataRepository::Instance()->InsertOrReplace(res->userTutorialData);
  return static_cast<bool>(res->userTutorialData);
}

}  // namespace

void UserTutorialManager::RecordStep() { TutorialApi::SetUserTutorialStep(&Store, nullptr, &RetryManager::OfferRetry); }

void UserTutorialManager::RecordStepAndComplete(UserTutorialCompleteType step, Callback<> onCompleteAction) {
  const Shared<UserTutorialDataRecord> stored = UserTutorialDataRepository::Instance()->GetUserTutorialData();
  const UserTutorialDataRecord now = stored ? *stored : UserTutorialDataRecord();
  // The order must follow UserTutorialCompleteType, since the step is the index: QuestClear3_20 is
  // 3 and picks questClear3_20.
  std::array flags = {now.questClear1_3,  now.questClear1_10,     now.questClear1_20,
                      now.questClear3_20, now.gearCardLimitBreak, now.qvQuest};
  const auto index = static_cast<size_t>(step);
  // A value outside the enum sends nothing and never runs the callback.
  if (index >= flags.size()) return;
  flags.at(index) = CommonConst::USER_TUTORIAL_COMPLETE;
  const auto onSuccess = Unowned([onCompleteAction](const Shared<UserTutorialDataRes>& res) {
    // An answer without flags leaves the stored row alone and does not report completion.
    if (Store(res)) onCompleteAction();
  });
  TutorialApi::SetUserTutorialComplete(onSuccess, nullptr, flags[0], flags[1], flags[2], flags[3], flags[4], flags[5],
                                       &RetryManager::OfferRetry);
}

}  // namespace Lumo
