#include "server/frame/api_service.h"

#include "base/crypto.h"
#include "base/json_message_pack.h"
#include "server/frame/game_data.h"

namespace Lumo::Server {
namespace {

constexpr int kRegularMaintenance = 2002;
constexpr int kBanned = 41001;
constexpr size_t kAnswersKept = 32;
// A session that has run this many calls is over, and the player logs in again: the digests of its calls are read and
// written with each call, and stay within a third of a megabyte.
constexpr size_t kCallsOfASession = 10'000;
constexpr size_t kDigestLength = 32;  // in hexadecimal digits

// Every answer brings a fresh action token, so a later call never equals an earlier one: an equal body is a repeat.
struct GivenAnswer {
  std::string requestDigest;
  std::string packed;  // in Base64
  HttpHeaders headers;
};
LUMO_RECORD(GivenAnswer, void, requestDigest, packed, headers);
LUMO_RECORD_TYPE(GivenAnswer);

// The calls that the player's session has run, each by the first half of its digest, one after another.
struct RunCalls {
  std::string sessionId;
  std::string digests;
};
LUMO_RECORD(RunCalls, void, sessionId, digests);
LUMO_RECORD_TYPE(RunCalls);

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

const Shared<GivenAnswer>* KeptAnswer(Player& player, const std::string& digest) {
  const auto& given = player.Rows<GivenAnswer>();
  const auto found = std::ranges::find(given, digest, &GivenAnswer::requestDigest);
  return found == given.end() ? nullptr : &*found;
}

// The session's calls, forgotten once another session has begun.
RunCalls& CallsOf(Player& player) {
  RunCalls& calls = *player.One<RunCalls>();
  const std::string& sessionId = player.One<Session>()->sessionId;
  if (calls.sessionId != sessionId) calls = {.sessionId = sessionId};
  return calls;
}

bool HasRun(const RunCalls& calls, std::string_view digest) {
  for (size_t at = 0; at + kDigestLength <= calls.digests.size(); at += kDigestLength) {
    if (std::string_view(calls.digests).substr(at, kDigestLength) == digest) return true;
  }
  return false;
}

// A container is run once. Sent again, it gets the answer it had while that is kept, and a refusal after.
Bytes RunOnce(Call& call, const Endpoint& endpoint, Player& player, const ReadRequest& request) {
  const std::string digest = ToHex(Sha256(call.path + call.body));
  if (const Shared<GivenAnswer>* earlier = KeptAnswer(player, digest)) {
    call.responseHeaders = (*earlier)->headers;
    return ToBytes(FromBase64((*earlier)->packed));
  }
  RunCalls& calls = CallsOf(player);
  const std::string_view shortDigest = std::string_view(digest).substr(0, kDigestLength);
  if (HasRun(calls, shortDigest)) throw Refusal("この操作はすでに受け付けています。");
  if (calls.digests.size() >= kCallsOfASession * kDigestLength)
    throw Refusal(Refusal::kNotLoggedIn, "ログインの有効期限が切れました。");
  Bytes answer = endpoint.Serve(call, &player, request);
  calls.digests += shortDigest;
  auto& given = player.Rows<GivenAnswer>();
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
