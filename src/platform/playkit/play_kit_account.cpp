/*
 * Hands the game its account id as plain text and configures the payment library once. Both id
 * calls share TextOnly, which unwraps the record, and differ in the retry count taken from the
 * login configuration. Initialize also publishes the device's UUID to VoskUserInfo.
 */
#include "platform/playkit/play_kit_account.h"

#include "api/transport/vosk_user_info.h"
#include "core/container.h"
#include "platform/login/login_config.h"

namespace Lumo {
namespace {

Payment::OnRecord<Xuid> TextOnly(Payment::OnText onSuccess) {
  return Unowned([onSuccess](const Shared<Xuid>& xuid) { onSuccess(xuid->mXuid); });
}

}  // namespace

void PlayKitAccount::GetXuid(Payment::OnText onSuccess, Payment::OnFailure onFailure) {
  Payment::queryXuid(TextOnly(onSuccess), onFailure);
}

void PlayKitAccount::GetXuidWithRetry(Payment::OnText onSuccess, Payment::OnFailure onFailure) {
  Payment::queryXUserIdWithRetry(TextOnly(onSuccess), onFailure,
                                 DefaultContainer::Resolve<IPlayKitLoginConfig>()->XuidRetryCount());
}

void Initializer::Initialize() {
  static bool initialized = false;
  if (initialized) return;
  const auto config = DefaultContainer::Resolve<IPlayKitLoginConfig>();
  Payment::initialize(config->PaymentAppId(), config->PaymentAppSecret(), config->PaymentConfigKeys());
  // An empty UUID leaves the value already there untouched.
  if (!Payment::getUUID().empty()) VoskUserInfo::UUID = Payment::getUUID();
  // Set last, so that a call ended by an exception is repeated next time.
  initialized = true;
}

}  // namespace Lumo
