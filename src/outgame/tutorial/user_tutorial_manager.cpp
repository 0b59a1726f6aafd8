/*
 * Makes the tutorial step call and puts the record from its answer into the local repository; an
 * answer without a record leaves the stored one alone.
 */
#include "outgame/tutorial/user_tutorial_manager.h"

#include "api/endpoints/tutorial_api.h"
#include "api/retry_manager.h"
#include "data/player/user_repositories.h"

namespace Lumo {

void UserTutorialManager::RecordStep() {
  const auto store = [](const Shared<UserTutorialDataRes>& res) {
    if (res->userTutorialData) UserTutorialDataRepository::Instance()->InsertOrReplace(res->userTutorialData);
  };
  TutorialApi::SetUserTutorialStep(store, nullptr, &RetryManager::OfferRetry);
}

}  // namespace Lumo
