#include "outgame/tutorial/tutorial_manager.h"

#include "api/endpoints/tutorial_api.h"
#include "api/retry_manager.h"
#include "api/transport/vosk_api.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/save/pref_store_key.h"
#include "data/player/user_repositories.h"
#include "outgame/tutorial/tutorial_popup_logic.h"

namespace Lumo {

bool TutorialManager::isTutorial() {
  const int ended = Preferences::GetInt(PrefStoreKey::TutorialEndKey, CommonConst::iTutorialNotEnd);
  if (ended == CommonConst::iTutorialEnd) return false;
  if (!TutorialStep::IsStartTutorialEnded(GetCurrentStep())) return true;
  if (ended == CommonConst::iTutorialNotEnd) TutorialPopupLogic::EnableTutorialPopUpFlagOn();
  Preferences::SetInt(PrefStoreKey::TutorialEndKey, CommonConst::iTutorialEnd);
  return false;
}

std::string TutorialManager::GetStep() {
  const Shared<UserDataRecord> user = UserDataModelRepository::Instance()->GetUserData();
  const Shared<TutorialDataRecord> record =
      user ? TutorialDataRepository::Instance()->GetByItemMstId(user->userId) : nullptr;
  return record ? record->tutorialStep : "";
}

int TutorialManager::GetCurrentStep() { return str::TryParseInt(GetStep()).value_or(0); }

void TutorialManager::CacheStep(const std::string& stepValue) {
  const auto record = MakeShared<TutorialDataRecord>();
  record->userId = UserDataModelRepository::Instance()->GetUserData()->userId;
  record->tutorialStep = stepValue;
  TutorialDataRepository::Instance()->InsertOrReplace(record);
}

namespace {

// The legs start before their records are answered, so an answer can come after the player went on to a later step.
// The tutorial never goes back: such an answer is not kept, and such a record is not sent again, since either would
// set the player back to a step already played.
bool IsPassed(int step) { return step < TutorialManager::GetCurrentStep(); }

OnSuccess<TutorialDataRes> CachingStep(int step, Callback<> then) {
  return Unowned([step, then] {
    if (!IsPassed(step)) TutorialManager::CacheStep(std::to_string(step));
    then();
  });
}

OnNetworkError OfferingRetry(int step, Callback<> first) {
  return Unowned([step, first](const ApiCall& api, const TelmoHttpException& exception) {
    first();
    if (!IsPassed(step)) return RetryManager::OfferRetry(api, exception);
    api->Cancel();
  });
}

}  // namespace

void TutorialManager::RecordStep(int step, Callback<> onSuccess, Callback<> onError) {
  TutorialApi::SetTutorialStep(CachingStep(step, std::move(onSuccess)), nullptr, std::to_string(step),
                               OfferingRetry(step, std::move(onError)));
}

void TutorialManager::RecordStepAndFinish(int step, Callback<> callback) {
  const Callback<> once =
      Unowned([pending = MakeShared<Callback<>>(std::move(callback))] { std::exchange(*pending, nullptr)(); });
  TutorialApi::SetTutorialStepFinish(CachingStep(step, once), nullptr, std::to_string(step), 1,
                                     OfferingRetry(step, once));
}

}  // namespace Lumo
