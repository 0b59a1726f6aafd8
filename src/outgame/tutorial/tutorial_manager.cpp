#include "outgame/tutorial/tutorial_manager.h"

#include "api/endpoints/tutorial_api.h"
#include "api/retry_manager.h"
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

OnSuccess<TutorialDataRes> CachingStep(int step, Callback<> then) {
  return Unowned([step, then] {
    TutorialManager::CacheStep(std::to_string(step));
    then();
  });
}

OnNetworkError OfferingRetry(Callback<> first) {
  return Unowned([first](const ApiCall& api, const TelmoHttpException& exception) {
    first();
    RetryManager::OfferRetry(api, exception);
  });
}

}  // namespace

void TutorialManager::RecordStep(int step, Callback<> onSuccess, Callback<> onError) {
  TutorialApi::SetTutorialStep(CachingStep(step, std::move(onSuccess)), nullptr, std::to_string(step),
                               OfferingRetry(std::move(onError)));
}

void TutorialManager::RecordStepAndFinish(int step, Callback<> callback) {
  const Callback<> once =
      Unowned([pending = MakeShared<Callback<>>(std::move(callback))] { std::exchange(*pending, nullptr)(); });
  TutorialApi::SetTutorialStepFinish(CachingStep(step, once), nullptr, std::to_string(step), 1, OfferingRetry(once));
}

}  // namespace Lumo
