#include "resource/download/st_token.h"

#include "api/answer.h"
#include "api/records/token_records.h"
#include "api/server_time_utility.h"
#include "api/transport/vosk_data_api.h"
#include "base/format.h"
#include "base/strings.h"
#include "core/container.h"
#include "core/singleton.h"

namespace Lumo {

STToken STToken::Parse(const std::string& text) {
  const size_t nameEnd = text.find('=');
  if (nameEnd == std::string::npos) return {.exp = ToInt(DateTime::Now().AddYears(1).ToUnixSeconds())};

  STToken token{.name = text.substr(0, nameEnd)};
  for (const std::string& piece : str::Split(text.substr(nameEnd + 1), seperator)) {
    const std::vector<std::string> pair = str::Split(piece, "=");
    if (pair.size() != 2) continue;
    if (pair[0] == "st") token.st = str::TryParseInt(pair[1]).value_or(0);
    if (pair[0] == "exp") token.exp = str::TryParseInt(pair[1]).value_or(0);
    if (pair[0] == "acl") token.acl = pair[1];
    if (pair[0] == "hmac") token.hmac = pair[1];
  }
  return token;
}

int64_t STToken::UnixTimeNow() { return DateTime::UtcNow().ToUnixSeconds(); }

std::string STToken::ToString() const {
  return Format("{0}=st={1}~exp={2}~acl={3}~hmac={4}", name, st, exp, acl, hmac);
}

bool STToken::IsExpiredOnServer() const { return exp < ServerTimeUtility::Now().ToUnixSeconds(); }

bool STToken::HasLapsedSinceReceived() const {
  return (DateTime::UtcNow() - receivedAt).TotalSeconds() >= static_cast<double>(exp) - st;
}

void STTokenAPI::CreateToken(Callback<void(const std::string&)> onSuccess, Callback<> onFailed) {
  const Shared<ISTTokenConfig> config = DefaultContainer::Resolve<ISTTokenConfig>();
  if (!config) return onFailed();
  const auto fail = Unowned([onFailed] { onFailed(); });
  VoskDataAPI::PostTo(config->CreateTokenUrl(), Endpoints::CreateToken, CreateTokenReq{},
                      Unowned([onSuccess](const Shared<CreateTokenRes>& response) { onSuccess(response->token); }),
                      fail, fail);
}

// Made once a run, under the root object, which only a shutdown destroys.
Ref<STTokenManager> STTokenManager::Instance() {
  static Ref<STTokenManager> instance;
  if (!instance) {
    instance = SceneObject::Create("akamai-shorttime-token", TelmoRootObject::Instance()->Object())
                   ->AddComponent<STTokenManager>();
  }
  return instance;
}

void STTokenManager::GetToken(Callback<void(const std::string&)> onSuccess) {
  if (const auto manager = Instance()) manager->StartRoutine(manager->GetTokenCo(onSuccess));
}

Routine STTokenManager::GetTokenCo(Callback<void(const std::string&)> onSuccess) {
  if (!Token || Token->IsExpired() || Token->IsExpiredOnServer() || Token->HasLapsedSinceReceived()) {
    Token.reset();
    const auto answer = co_await Answer(STTokenAPI::CreateToken, kErrorsHere);
    // Without a token there is nothing to hand on: the address waits for its own time-out.
    if (!answer) co_return;
    Token = STToken::Parse(*answer);
    Token->receivedAt = DateTime::UtcNow();
  }
  onSuccess(Token->ToString());
}

}  // namespace Lumo
