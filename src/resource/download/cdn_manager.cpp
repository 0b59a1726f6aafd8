#include "resource/download/cdn_manager.h"

#include "api/http/connection_config.h"
#include "api/server_time_utility.h"
#include "base/strings.h"
#include "core/app_config.h"
#include "core/container.h"
#include "core/lumo_shell.h"
#include "resource/download/st_token.h"

namespace Lumo {

namespace {

// Empty when there is no token, or it has lapsed by either clock. The server's clock here runs on the time since the
// start, which stops while the device sleeps with the game open; the device's own clock goes on, as the content
// network's does.
std::string CurrentTokenText() {
  const std::optional<STToken>& token = STTokenManager::Instance()->Token;
  return token && !token->HasLapsedSinceReceived() && !token->IsExpiredOnServer() ? token->ToString() : "";
}

bool HasTimedOut(DateTime start) {
  return (ServerTimeUtility::Now() - start).TotalSeconds() >=
         DefaultContainer::Resolve<IConnectionConfig>()->GetRequestTimeout();
}

}  // namespace

void CdnManager::OnCreate() {
  SingletonSceneAgent::OnCreate();
  AppConfig::Initilize();
}

RoutineHandle CdnManager::BuildShortTimeTokenUrl(const std::string& url, OnBuilt onBuilt) {
  if (url.empty() || !onBuilt) return nullptr;
  if (createTokenRequest.IsRunning()) return StartRoutine(BuildAfterRequest(url, onBuilt));
  return createTokenRequest = StartRoutine(Build(url, onBuilt));
}

void CdnManager::ForgetRefusedToken(const std::string& url) {
  std::optional<STToken>& token = STTokenManager::Instance()->Token;
  // A token replaced since the address was built stays: installs refused together ask for one new token.
  if (token && str::Contains(url, token->ToString())) token.reset();
}

void CdnManager::CancelAllUndoneRequest() {
  StopAllRoutines();
  createTokenRequest = nullptr;
}

Routine CdnManager::Build(std::string url, OnBuilt onBuilt) {
  const Lifetime here;
  std::string token = CurrentTokenText();
  if (token.empty()) {
    const DateTime start = ServerTimeUtility::Now();
    co_await Until([&] { return LumoShell::Instance()->IsReadyUserAccount() || HasTimedOut(start); });
    if (!LumoShell::Instance()->IsReadyUserAccount()) co_return;
    STTokenManager::GetToken(here.Guard([&](const std::string& text) { token = text; }));
    // Waited by hand, up to the time-out: the token manager makes the call, on an object that outlives this one.
    co_await Until([&] { return !token.empty() || HasTimedOut(start); });
  }
  if (!token.empty()) onBuilt(url + "?" + token);
}

Routine CdnManager::BuildAfterRequest(std::string url, OnBuilt onBuilt) {
  co_await While([&] { return createTokenRequest.IsRunning(); });
  co_await BuildShortTimeTokenUrl(url, onBuilt);
}

}  // namespace Lumo
