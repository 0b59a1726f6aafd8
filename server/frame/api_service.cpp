#include "server/frame/api_service.h"

#include "base/crypto.h"
#include "base/json_message_pack.h"
#include "server/frame/game_data.h"

namespace Lumo::Server {
namespace {

constexpr int kRegularMaintenance = 2002;
constexpr int kBanned = 41001;
constexpr size_t kAnswersKept = 32;

// Every answer brings a fresh action token, so a later call never equals an earlier one: an equal body is a repeat.
struct GivenAnswer {
  std::string requestDigest;
  std::string packed;  // in Base64
  HttpHeaders headers;
};
LUMO_RECORD(GivenAnswer, void, requestDigest, packed, headers);
LUMO_RECORD_TYPE(GivenAnswer);

Player& Authenticate(Call& call, const VoskReqContainer& container) {
  const Refusal notLoggedIn(Refusal::kNotLoggedIn, "ログインの有効期限が切れました。");
  if (!container.sessionId || std::ranges::count(call.PlayerIds(), container.userId) == 0) throw notLoggedIn;
  Player& player = call.Find(container.userId);
  const Session& session = *player.One<Session>();
  if (session.sessionId.empty() || !SameSecret(session.sessionId, *container.sessionId) || session.uuid != call.uuid)
    throw notLoggedIn;
  call.RequireSignature(session.publicKey);
  if (session.isBanned) throw Refusal(kBanned, "このアカウントは利用を停止されています。");
  return player;
}

Bytes RunOnce(Call& call, const Endpoint& endpoint, Player& player, const ReadRequest& request) {
  const std::string digest = ToHex(Sha256(call.path + call.body));
  auto& given = player.Rows<GivenAnswer>();
  for (const auto& earlier : given) {
    if (earlier->requestDigest != digest) continue;
    call.responseHeaders = earlier->headers;
    return ToBytes(FromBase64(earlier->packed));
  }
  Bytes answer = endpoint.Serve(call, &player, request);
  if (given.size() == kAnswersKept) given.erase(given.begin());
  given.push_back(MakeShared<GivenAnswer>(GivenAnswer{digest, ToBase64(AsText(answer)), call.responseHeaders}));
  return answer;
}

}  // namespace

std::string OpenRequest(std::string_view payloadKey, const std::string& body, const HttpHeaders& headers,
                        LoggedRequest& logged) {
  std::string request = DecryptPayload(payloadKey, body);
  logged.container = MessagePack::Unpack<VoskReqContainer>(AsBytes(request));
  // Its depth has just been checked.
  Json::PackedText text = Json::TextOfMessagePack(request, "payload");
  logged.wire = std::move(text.whole);
  logged.payload = std::move(text.member);
  logged.isSigned = headers.contains("X-post-signature");
  return request;
}

Bytes Serve(Call& call, const Endpoint& endpoint, const VoskReqContainer& container, const ReadRequest& request) {
  if (call.IsUnderMaintenance()) throw Refusal(kRegularMaintenance, "ただいまメンテナンス中です。");
  call.uuid = container.uuid.value_or("");
  if (!endpoint.needsSession) return endpoint.Serve(call, nullptr, request);
  return RunOnce(call, endpoint, Authenticate(call, container), request);
}

Bytes ErrorContainer(const Refusal& refusal) {
  const VoskResError error{.domain = "game", .code = refusal.code, .reason = refusal.what()};
  return MessagePack::Pack(VoskResContainer{.status = 200, .errors = {MakeShared<VoskResError>(error)}});
}

WebResponse Seal(Call& call, ByteView answer) {
  call.responseHeaders["X-ServerTime"] = call.Now().ToString("yyyy-MM-dd HH:mm:ss zzz");
  call.responseHeaders["X-ACTION-TOKEN"] = ToHex(RandomBytes(16));
  call.responseHeaders["X-ACTION-FINISHED"] = "1";
  call.responseHeaders["X-Resource-Version"] = call.Data().AssetVersion();
  return {EncryptPayload(call.Data().PayloadKey(), AsText(answer)), kMsgPackContentType};
}

}  // namespace Lumo::Server
