#include "server/frame/api_service.h"

#include "base/crypto.h"
#include "base/format.h"
#include "base/json_message_pack.h"
#include "server/frame/game_data.h"

namespace Lumo::Server {
namespace {

constexpr int kRegularMaintenance = 2002;
constexpr int kBanned = 41001;
constexpr size_t kAnswersKept = 32;
// A session that has run this many calls is over, and the player logs in again.
constexpr int kCallsOfASession = 10'000;
constexpr size_t kDigestLength = 32;  // in hexadecimal digits

// Every answer brings a fresh action token, so a later call never equals an earlier one: an equal body is a repeat.
struct GivenAnswer {
  std::string requestDigest;
  std::string packed;  // in Base64
  HttpHeaders headers;
};
LUMO_RECORD(GivenAnswer, void, requestDigest, packed, headers);
LUMO_RECORD_TYPE(GivenAnswer);

// The kept answers, each in a row of its own by its place in a ring, and their digests in one small row: kept in one
// list, the answers were read and written whole with each call, a megabyte and a half beside the event hub's, and the
// commits that wrote them held every other call for up to 35 ms.
struct KeptAnswers {
  std::vector<std::string> digests;  // by place
  int next = 0;
};
LUMO_RECORD(KeptAnswers, void, digests, next);
LUMO_RECORD_TYPE(KeptAnswers);

// The calls that the player's session has run, each by the first half of its digest, in 256 rows by the digest's first
// two digits, so that a call reads and writes one small row however long its session: kept in one row, they were read
// and written whole with each call, a third of a megabyte late in a session, and a call took 68% longer there.
struct RunCalls {
  std::string sessionId;
  std::string digests;
};
LUMO_RECORD(RunCalls, void, sessionId, digests);
LUMO_RECORD_TYPE(RunCalls);

// How many calls the session has run.
struct RunCallCount {
  std::string sessionId;
  int count = 0;
};
LUMO_RECORD(RunCallCount, void, sessionId, count);
LUMO_RECORD_TYPE(RunCallCount);

Player& Authenticate(Call& call, const VoskReqContainer& container) {
  const Refusal notLoggedIn(Refusal::kNotLoggedIn, "ログインの有効期限が切れました。");
  if (!container.sessionId || !call.IsPlayer(container.userId)) throw notLoggedIn;
  Player& player = call.Find(container.userId);
  const Session& session = *player.One<Session>();
  if (session.sessionId.empty() || !SameSecret(session.sessionId, *container.sessionId) || session.uuid != call.uuid)
    throw notLoggedIn;
  call.RequireSignature(session.publicKey);
  if (session.isBanned) throw Refusal(kBanned, "このアカウントは利用を停止されています。");
  return player;
}

Shared<GivenAnswer>& AnswerAt(Player& player, int place) {
  return player.Named<GivenAnswer>(std::string(TypeOf<GivenAnswer>().name) + "." + ToText(place));
}

void KeepAnswer(Player& player, KeptAnswers& kept, GivenAnswer answer) {
  const int place = kept.next;
  kept.digests.resize(std::max(kept.digests.size(), size_t{kAnswersKept}));
  kept.digests[place] = answer.requestDigest;
  *AnswerAt(player, place) = std::move(answer);
  kept.next = (place + 1) % static_cast<int>(kAnswersKept);
}

// The kept answers, those kept in one list before moved to their rows first.
KeptAnswers& KeptAnswersOf(Player& player) {
  KeptAnswers& kept = *player.One<KeptAnswers>();
  if (!kept.digests.empty()) return kept;
  auto& listed = player.Rows<GivenAnswer>();
  for (const auto& answer : listed) KeepAnswer(player, kept, *answer);
  listed.clear();
  return kept;
}

const GivenAnswer* KeptAnswer(Player& player, const std::string& digest) {
  const auto& digests = KeptAnswersOf(player).digests;
  const auto found = std::ranges::find(digests, digest);
  if (found == digests.end()) return nullptr;
  const GivenAnswer& answer = *AnswerAt(player, static_cast<int>(found - digests.begin()));
  return answer.requestDigest == digest ? &answer : nullptr;
}

// The row of the session's calls in which the digest stands, forgotten once another session has begun.
RunCalls& RowOf(Player& player, const std::string& sessionId, std::string_view digest) {
  RunCalls& row =
      *player.Named<RunCalls>(std::string(TypeOf<RunCalls>().name) + "." + std::string(digest.substr(0, 2)));
  if (row.sessionId != sessionId) row = {.sessionId = sessionId};
  return row;
}

// The count of the session's calls, forgotten once another session has begun. The calls of a session that began
// while they were kept in one row move to their rows first.
RunCallCount& CountOf(Player& player) {
  const std::string& sessionId = player.One<Session>()->sessionId;
  RunCallCount& count = *player.One<RunCallCount>();
  if (count.sessionId == sessionId) return count;
  count = {.sessionId = sessionId};
  RunCalls& kept = *player.One<RunCalls>();
  if (kept.sessionId == sessionId) {
    for (size_t at = 0; at + kDigestLength <= kept.digests.size(); at += kDigestLength) {
      const std::string_view digest = std::string_view(kept.digests).substr(at, kDigestLength);
      RowOf(player, sessionId, digest).digests += digest;
      ++count.count;
    }
  }
  if (!kept.sessionId.empty() || !kept.digests.empty()) kept = {};
  return count;
}

bool HasRun(const RunCalls& row, std::string_view digest) {
  for (size_t at = 0; at + kDigestLength <= row.digests.size(); at += kDigestLength) {
    if (std::string_view(row.digests).substr(at, kDigestLength) == digest) return true;
  }
  return false;
}

// A container is run once. Sent again, it gets the answer it had while that is kept, and a refusal after.
Bytes RunOnce(Call& call, const Endpoint& endpoint, Player& player, const ReadRequest& request) {
  const std::string digest = ToHex(Sha256(call.path + call.body));
  if (const GivenAnswer* earlier = KeptAnswer(player, digest)) {
    call.responseHeaders = earlier->headers;
    return ToBytes(FromBase64(earlier->packed));
  }
  RunCallCount& count = CountOf(player);
  const std::string_view shortDigest = std::string_view(digest).substr(0, kDigestLength);
  RunCalls& calls = RowOf(player, count.sessionId, shortDigest);
  if (HasRun(calls, shortDigest)) throw Refusal(kAnswerGoneCode, "この操作はすでに受け付けています。");
  if (count.count >= kCallsOfASession) throw Refusal(Refusal::kNotLoggedIn, "ログインの有効期限が切れました。");
  Bytes answer = endpoint.Serve(call, &player, request);
  calls.digests += shortDigest;
  ++count.count;
  KeepAnswer(player, KeptAnswersOf(player), {digest, ToBase64(AsText(answer)), call.responseHeaders});
  return answer;
}

}  // namespace

void SetCallsOfSession(Player& player, int count) { CountOf(player).count = count; }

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
