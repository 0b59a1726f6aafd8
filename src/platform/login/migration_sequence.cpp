/*
 * Checks a migration code with the library, waits for the handler's confirmation and then requests
 * the migration. Callbacks carry copies of the sequence, and most are bound to the handler's life.
 */
#include "platform/login/migration_sequence.h"

#include "api/transport/vosk_user_info.h"
#include "platform/login/login_sequence.h"
#include "platform/playkit/play_kit_account.h"

namespace Lumo {

void PlayKitMigrationSequence::Execute(int retryLeft) const {
  Initializer::Initialize();
  const auto onVerified = [*this](const Shared<MigrationCodeVerifyResult>& result) {
    handler->OnConfirmRequired(result, ForHandler([*this, result] { Migrate(*result); }));
  };
  const auto onFailed = [*this, retryLeft](int code, const std::string& error) {
    OnVerifyFailed(code, error, retryLeft);
  };
  Payment::verifyMigrationCode(migrationCode, password, ForHandler(onVerified), ForHandler(onFailed));
}

void PlayKitMigrationSequence::OnVerifyFailed(int code, const std::string& error, int retryLeft) const {
  if (code == play_kit::COMMON_PAYMENT_UNDER_MAINTENANCE) return handler->OnPlayKitServerMaintenance();
  if (code == play_kit::COMMON_MIGRATED_DEVICE) {
    // With `retryLeft` 1, the first such answer resets the sign-in and verifies again with 0; a
    // second one resets it again and is reported as a verify failure.
    PlayKitLoginSequence::ResetAuthorization();
    if (retryLeft > 0) return Execute(retryLeft - 1);
  }
  handler->OnVerifyFailure(code, error);
}

void PlayKitMigrationSequence::Migrate(const MigrationCodeVerifyResult& result) const {
  // Not bound to the handler's life like the others: the account has moved by now, so its UUID
  // must be stored even if nobody is left to tell.
  const auto onMigrated = [*this] {
    VoskUserInfo::UUID = Payment::getUUID();
    if (handlerLife.IsAlive()) handler->OnMigrationSuccess();
  };
  const auto onFailed = [handler = handler](int code, const std::string& error) {
    if (code == play_kit::COMMON_PAYMENT_UNDER_MAINTENANCE) return handler->OnPlayKitServerMaintenance();
    handler->OnMigrationFailure(code, error);
  };
  Payment::requestMigration(result, Unowned(onMigrated), ForHandler(onFailed));
}

}  // namespace Lumo
