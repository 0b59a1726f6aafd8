// The content network: the asset version, short-lived access tokens, and the files they open.
#include "api/records/resource_manifest_records.h"
#include "api/records/token_records.h"
#include "base/crypto.h"
#include "server/frame/endpoint.h"
#include "server/frame/game_data.h"

namespace Lumo::Server {
namespace {

constexpr std::string_view kRoot = "/cdn/";
constexpr const char* kTokenName = "__token__";
constexpr int64_t kTokenSeconds = 24 * 60 * 60;

std::string Signed(const Call& call, const std::string& claims) {
  return claims + "~hmac=" + ToHex(HmacSha256(call.Data().Secrets().cdnTokenKey, claims));
}

// The client renews a token by its own clock, so tokens ignore a test's shift of the server's.
int64_t TokenTime() { return DateTime::UtcNow().ToUnixSeconds(); }

bool IsValid(const Call& call, const std::string& token) {
  const std::string claims = token.substr(0, token.find("~hmac="));
  if (!SameSecret(token, Signed(call, claims))) return false;
  const std::string expiry = str::Split(claims, "~").at(1);
  return TokenTime() <= str::ParseLong(expiry.substr(expiry.find('=') + 1));
}

ResourceManifestRes GetManifest(Player& player, const ResourceManifestReq&) {
  return {.asset = MakeShared<AssetManifest>(AssetManifest{player.call.Data().AssetVersion()}),
          .isAvailableVersion = true};
}

CreateTokenRes CreateToken(Player& player, const CreateTokenReq&) {
  const std::string claims = Format("st={0}~exp={1}~acl=/*", TokenTime(), TokenTime() + kTokenSeconds);
  return {Format("{0}={1}", kTokenName, Signed(player.call, claims))};
}

// It only reads, so it runs beside other calls: a player's call never waits for the files of a download.
WebResponse GetFile(const Call& call) {
  const auto token = call.query.find(kTokenName);
  if (token == call.query.end() || !IsValid(call, token->second)) return {"no valid token", "text/plain", 403};
  try {
    auto file = call.Data().ServedFile(call.path.substr(kRoot.size()));
    return file ? WebResponse{std::move(*file), "application/octet-stream"}
                : WebResponse{"no such file", "text/plain", 404};
  } catch (const std::invalid_argument&) {
    return {"bad path", "text/plain", 400};
  }
}

LUMO_ENDPOINT(Endpoints::ResourceManifest, GetManifest);
LUMO_ENDPOINT(Endpoints::CreateToken, CreateToken);
LUMO_ENDPOINT("/cdn/*", GetFile);

}  // namespace
}  // namespace Lumo::Server
