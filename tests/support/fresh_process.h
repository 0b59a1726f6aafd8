// The client makes its configuration once a process, from the settings of its data folder; the game library learns
// the device from that folder once too, and the game keeps what the library told it and the packaged tables. ctest
// gives every test a process of its own; run together in one, a test that starts a server of its own sets all that up
// again, as a new process would.
#pragma once

#include "api/transport/vosk_user_info.h"
#include "base/settings.h"
#include "core/app_config.h"
#include "core/application_config.h"
#include "core/container.h"
#include "data/master/menu_restriction_repository.h"
#include "data/storage/model_repository_base.h"
#include "platform/login/login_config.h"
#include "platform/login/login_sequence.h"
#include "platform/playkit/payment.h"
#include "platform/purchase/purchase_managers.h"

namespace Lumo {

// Call once the settings are current and the data folder is in use.
inline void StartAsAFreshProcess() {
  static_cast<ServerEnvironment&>(*ApplicationConfig::Instance()) = Settings::Current().live;
  AppConfig::BindServerEnvironment();
  PlayKitLoginSequence::ResetAuthorization();
  VoskUserInfo::ActionToken.clear();
  const auto library = DefaultContainer::Resolve<IPlayKitLoginConfig>();
  Payment::initialize(library->PaymentAppId(), library->PaymentAppSecret(), library->PaymentConfigKeys());
  PurchasePlayKitAgeManager::ClearCache();
  PurchasePlayKitBalanceManager::ClearCache();
  PurchasePlayKitCoinLogManager::ResetHistoryCache();
  MenuRestrictionRepository::Instance()->Records = MenuRestrictionRepository().Records;
  RepositoryCore::ClearAllCaches();
}

}  // namespace Lumo
