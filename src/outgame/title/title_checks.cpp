// What the title asks before it goes on: whether this version is in store review, and whether the service is down.
#include <cmath>

#include "api/app_api_event_handler.h"
#include "api/endpoints/user_api.h"
#include "api/http/connection.h"
#include "api/retry_manager.h"
#include "base/format.h"
#include "base/json_value.h"
#include "core/app_config.h"
#include "core/application_config.h"
#include "core/util/util.h"
#include "engine/storage/preferences.h"
#include "outgame/title/maintenance_controller.h"
#include "outgame/title/title_checks.h"

namespace Lumo {

namespace {

void ShowNetworkError() { RetryManager::Instance()->ShowDefaultNetworkErrorDialog(); }

// `stamp` defeats caches. A document that `read` cannot read counts as a network error.
void GetStaticFile(const std::string& name, int64_t stamp, Callback<void(const std::string&)> read) {
  const auto onFinish = Unowned([read](const WebRequest& request) {
    try {
      read(request.Body());
    } catch (const Json::Error&) {
      ShowNetworkError();
    }
  });
  GetConnection::Create(Format("{0}?v={1}", GlobalDefine::GetWebServerURL(name), stamp))
      ->SetEventHandlers(onFinish, &ShowNetworkError)
      ->Start();
}

}  // namespace

Routine TitleChecks::Passing(Check check) {
  Lifetime here;
  bool passed = false;
  (this->*check)(here.Guard([&] { passed = true; }));
  // Waited by hand: a check is a plain page request or a dialog, not an endpoint function, and its failures end on
  // screens of their own, never in this callback.
  co_await Until([&] { return passed; });
}

std::string TitleChecks::getCheckVersionKey(const std::string& platform, const std::string& version) {
  return Format("checkVersion_{0}_{1}", platform, version);
}

void TitleChecks::checkVersion(Callback<> onFinish) {
  const std::string platform = Util::GetServerPlatformString();
  const std::string version = ApplicationConfig::Instance()->bundleVersion;
  if (Preferences::HasKey(getCheckVersionKey(platform, version))) return onFinish();
  GetStaticFile("version.json", DateTime::UtcNow().ToUnixSeconds() / 600 * 600,
                owner.Guard([=](const std::string& json) {
                  if (isReviewVersion(json, platform, version)) setReviewSettings();
                  onFinish();
                }));
}

bool TitleChecks::isReviewVersion(const std::string& json, const std::string& platform, const std::string& version) {
  const Json::Value versions = Json::Value::Parse(json).At(platform);
  if (!versions.IsObject() || !versions.Contains(version)) return false;
  const bool isReleased = versions.At(version).Get<bool>();
  if (isReleased) Preferences::SetInt(getCheckVersionKey(platform, version), 1);
  return !isReleased;
}

void TitleChecks::setReviewSettings() {
  static_cast<ServerEnvironment&>(*ApplicationConfig::Instance()) = Settings::Current().review;
  AppConfig::BindServerEnvironment();
}

void TitleChecks::checkOuterMaintenance(Callback<> onFinish) {
  // The minutes pass through a float, as the web server's cache has always seen them.
  const int64_t minutes = DateTime::UtcNow().ToUnixSeconds() / 60;
  const auto rounded = static_cast<int64_t>(std::floor(static_cast<float>(minutes)));
  GetStaticFile("maintenance.json", rounded * 60, owner.Guard([onFinish](const std::string& json) {
    isForceMaintenance(json) ? MaintenanceController::EnterMaintenance(MakeShared<MaintenanceData>()) : onFinish();
  }));
}

bool TitleChecks::isForceMaintenance(const std::string& json) {
  const Json::Value document = Json::Value::Parse(json);
  return document.IsObject() && document.At("status").Get<bool>();
}

void TitleChecks::checkInnerMaintenance(Callback<> onFinish) {
  const auto onAnswer = [onFinish](const Shared<MaintenanceRes>& res) {
    if (!res) return onFinish();
    const auto data = MakeShared<MaintenanceData>();
    data->startTime = res->startTime;
    data->closeTime = res->closeTime;
    data->maintenanceType = res->maintenanceType;
    MaintenanceController::EnterMaintenance(data);
  };
  UserApi::MaintenanceService(owner.Guard(onAnswer), &ShowNetworkError, [](const TelmoHttpException& failure) {
    if (!AppAPIEventHandler::DetermineAppServiceUnavailable(&failure)) return ShowNetworkError();
    MaintenanceController::EnterMaintenance(MakeShared<MaintenanceData>());
  });
}

}  // namespace Lumo
