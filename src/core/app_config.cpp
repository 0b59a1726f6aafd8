/*
 * Connects the application's own settings to the libraries that ask for them by interface. Each
 * small struct overrides just the values that differ from a default, and BindServices registers
 * them in DefaultContainer. Initilize does this once and then starts the services that rely on the
 * bindings. The server's part can also be bound by itself through BindServerEnvironment.
 */
#include "core/app_config.h"

#include "api/app_api_event_handler.h"
#include "api/http/connection_config.h"
#include "api/records/token_records.h"
#include "api/transport/vosk_api.h"
#include "api/transport/vosk_config.h"
#include "core/constants/common_const.h"
#include "core/debug_utilities/host_selector.h"
#include "core/file_manager.h"
#include "core/localize/localized_manager.h"
#include "core/telmo_coroutine.h"
#include "data/storage/sqlite_config.h"
#include "kits/device/journal.h"
#include "platform/login/login_config.h"
#include "platform/native/local_notification_manager.h"
#include "platform/native/outside_services.h"
#include "resource/download/st_token.h"

namespace Lumo {
namespace {

struct ConnectionConfig : ConnectionDefaultConfig {
  float GetRequestTimeout() const override { return 15; }
};

struct FileManagerConfig : FileManagerDefaultConfig {
  bool GetAndroidUseForceInternalStorage() const override { return true; }
};

struct SQLiteConfig : SQLiteConfigDefault {};

// The address is put together each time it is asked for, so it follows whatever GetApiUrl gives at
// that moment.
struct ShortTimeTokenConfig : ISTTokenConfig {
  std::string CreateTokenUrl() const override { return CommonConst::GetApiUrl(Endpoints::CreateToken.path); }
};

// Holds what all languages share, the catalog's directory and domain name. The language itself is
// left to a derived struct such as LocalizeConfigJp.
struct LocalizeConfig : ILocalizeConfig {
  std::string GetDefaultMessageCatalogDirectoryPath() const override {
    return FileManager::GetStreamingAssetsPath("locales");
  }
  std::string GetDefaultMessageCatalogDomainName() const override { return "messages"; }
};

struct LocalizeConfigJp : LocalizeConfig {
  std::string GetDefaultLanguageCulture() const override { return "ja"; }
};

// Creates one Config and registers it under Interface. Config must derive from Interface and be
// constructible without arguments.
template <class Interface, class Config>
void Bind() {
  DefaultContainer::Bind<Interface>(MakeShared<Config>());
}

void BindServices() {
  Bind<IConnectionConfig, ConnectionConfig>();
  Bind<IMsgPackConfig, MsgPackConfig>();
  Bind<IFileManagerConfig, FileManagerConfig>();
  Bind<ISQLiteConfig, SQLiteConfig>();
  Bind<ISTTokenConfig, ShortTimeTokenConfig>();
  Bind<ILocalNotificationConfig, LocalNotificationConfigDefault>();
  Bind<ITelmoAdjustConfig, AdjustConfig>();
  Bind<ITelmoAdjustCallback, AdjustCallback>();
  AppConfig::BindServerEnvironment();
  Bind<IZentrikIdConfig, ZentrikIdDefaultConfig>();
  Bind<ICryptoConfig, LoginCryptoConfig>();
  Bind<ILocalizeConfig, LocalizeConfigJp>();
  // This one bypasses the template because a function makes the object.
  DefaultContainer::Bind<IVoskAPIFactory>(AppAPIEventHandler::CreateApiFactory());
}

void ReportScreenToAnalytics() { device::Journal::Record("analytics screen " + Scenes::ActiveName()); }

}  // namespace

void AppConfig::BindServerEnvironment() {
  Bind<IPlayKitLoginConfig, LoginConfig>();
  // The same host object goes to the selector and supplies the domain of the API address, so both
  // start from the same server.
  const auto host = MakeShared<HostSelectorConfigDefault>(ApplicationConfig::Instance()->apiServerDomain);
  HostSelectorConfigManager::SetConfig(host);
  DefaultContainer::Bind<IVoskConfig>(MakeShared<VoskDefaultConfig>(GlobalDefine::ApiUrlScheme + host->Domain()));
}

void AppConfig::Initilize() {
  static bool hasBeenInitialized = false;
  // std::exchange returns the old value while setting the flag, so the first call gets false and
  // goes on, and later calls return here. The flag is set before the work, so a first call that
  // throws is not repeated.
  if (std::exchange(hasBeenInitialized, true)) return;
  // Has to come first, since the configuration and callback for TelmoAdjust are among these
  // bindings.
  BindServices();
  TelmoAdjust::Create();
  // Put off by a frame, so the journal gets the name of the scene that is active then.
  TelmoCoroutine::OnNextFrame(&ReportScreenToAnalytics);
  TelmoAppCenter::StartTelmoCrashReport();
}

}  // namespace Lumo
