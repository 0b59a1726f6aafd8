#include "server/frame/local_server.h"

#include <algorithm>
#include <climits>
#include <deque>

#include "base/crypto.h"
#include "base/engine_log.h"
#include "server/frame/certificate.h"
#include "server/frame/costly_work.h"
#include "server/frame/game_data.h"
#include "server/frame/https_listener.h"
#include "server/frame/players_addresses.h"
#include "server/frame/store.h"

namespace Lumo::Server {
namespace {

// The requests kept for tests and for lumo-drive: the newest, as many as fit both bounds. A refused request keeps the
// start of its body only, since a stranger could otherwise fill the memory with requests that are refused at once.
constexpr size_t kRequestsKept = 5000;
constexpr size_t kRequestBytesKept = 32 << 20;
constexpr size_t kRefusedBytesKept = 1024;

// The members with which responses refuse in-band.
struct RefusedRes {
  bool isSuccess = false;
  std::string error;
};
LUMO_RECORD(RefusedRes, void, isSuccess, error);
LUMO_RECORD_TYPE(RefusedRes);

// How a plain handler's refusal travels.
struct PlainError {
  int code = 0;
  std::string description;
};
LUMO_RECORD(PlainError, void, code, description);
LUMO_RECORD_TYPE(PlainError);

WebResponse Failure(int status, std::string text) { return {std::move(text), "text/plain; charset=utf-8", status}; }

HttpResponse Plainly(const WebResponse& answer) {
  return {answer.status, {{"Content-Type", answer.contentType}}, answer.body};
}

// A refusal of costly work that the server is too busy for goes out after a pause: a stranger who asks again at once
// as it is refused, 32 of them, had 12,400 refusals a second, and the players' calls slowed beside them.
HttpResponse HeldBack(const WebResponse& answer) {
  HttpResponse response = Plainly(answer);
  response.isHeldBack = true;
  return response;
}

// The longest that a request waits for the one lock: its client's wait, after which the client has given the call up
// and its answer would go to no one. The game library's client waits 15 s; the game's, 15 s without a byte (its
// connection settings, src/core/app_config.cpp), counted from before its request went out.
constexpr auto kLibraryClientWait = std::chrono::seconds(15);
constexpr auto kGameClientWait = std::chrono::seconds(15);

std::chrono::steady_clock::time_point GivenUpAt(const HttpRequest& request) {
  return request.arrived + (request.path.starts_with("/playkit/") ? kLibraryClientWait : kGameClientWait);
}

// A call asks for its costly work again after each piece of it is done: at most so many pieces.
constexpr int kMostCostlyRounds = 2;

// The most of what a peer sent that a line of the log holds.
constexpr size_t kMostLoggedBytes = 200;

// The text cut to a bounded start, at a character's boundary.
std::string Clipped(std::string_view text) {
  if (text.size() <= kMostLoggedBytes) return std::string(text);
  size_t end = kMostLoggedBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
  return std::string(text.substr(0, end)) + "…";
}

// A segment longer than any file's name names nothing that is served: the file system would refuse to look.
bool HasOverlongSegment(std::string_view path) {
  for (size_t start = 0; start <= path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    if (end - start > NAME_MAX) return true;
    start = end + 1;
  }
  return false;
}

size_t SizeOf(const LoggedRequest& request) {
  return sizeof request + request.path.size() + request.payload.size() + request.wire.size();
}

void CutShort(std::string& text) {
  if (text.size() <= kRefusedBytesKept) return;
  text.resize(kRefusedBytesKept);
  text.shrink_to_fit();
}

class RequestLog {
 public:
  // Gives the entry's number, by which it can be cut short later.
  uint64_t Add(LoggedRequest request) {
    bytes += SizeOf(request);
    entries.push_back({++count, std::move(request)});
    while (entries.size() > kRequestsKept || (bytes > kRequestBytesKept && entries.size() > 1)) {
      bytes -= SizeOf(entries.front().request);
      entries.pop_front();
    }
    return count;
  }

  void SetChanged(uint64_t number, std::vector<std::pair<uint32_t, std::string>> changed) {
    const auto found = std::ranges::find(entries, number, &Entry::number);
    if (found != entries.end()) found->request.changed = std::move(changed);
  }

  void CutShort(uint64_t number) {
    const auto found = std::ranges::find(entries, number, &Entry::number);
    if (found == entries.end()) return;
    bytes -= SizeOf(found->request);
    Server::CutShort(found->request.payload);
    Server::CutShort(found->request.wire);
    bytes += SizeOf(found->request);
  }

  std::vector<LoggedRequest> All() const {
    std::vector<LoggedRequest> all;
    all.reserve(entries.size());
    for (const Entry& entry : entries) all.push_back(entry.request);
    return all;
  }

  void Clear() {
    entries.clear();
    bytes = 0;
  }

 private:
  struct Entry {
    uint64_t number = 0;
    LoggedRequest request;
  };

  std::deque<Entry> entries;
  size_t bytes = 0;
  uint64_t count = 0;
};

// A request as read before the lock is taken, so that deciphering a long one keeps nobody else waiting.
struct OpenedRequest {
  const Endpoint* endpoint = nullptr;
  LoggedRequest logged;
  std::string container;  // packed
  ReadRequest request;
  bool isReadable = true;
};

std::filesystem::path MakeStateFolder(const Options& options) {
  const auto folder = absolute(options.dataFolder) / "server";
  create_directories(folder);
  permissions(folder, std::filesystem::perms::owner_all);
  EnsureCertificate(folder / "certificate.pem", folder / "key.pem");
  return folder;
}

WebResponse Refuse(Call& call, const Endpoint& endpoint, const Refusal& refusal) {
  call.responseHeaders.clear();
  if (endpoint.plain || endpoint.reading)
    return {.body = Json::Write(PlainError{refusal.code, refusal.what()}), .status = 400};
  WebResponse answer = Seal(call, ErrorContainer(refusal));
  answer.status = refusal.httpStatus;
  return answer;
}

// The answer that a fault gives in the handler's place, if it does.
WebResponse Garbage() { return {std::string(47, '\xc1'), kMsgPackContentType}; }

std::optional<WebResponse> Forge(Call& call, const Endpoint& endpoint, const Fault& fault) {
  switch (fault.kind) {
    case Fault::Kind::ResultCode:
      return Refuse(call, endpoint, Refusal(fault.value, fault.reason));
    case Fault::Kind::ContainerStatus:
      return Seal(call, MessagePack::Pack(VoskResContainer{.status = fault.value}));
    case Fault::Kind::Refusal:
      return Seal(call, MessagePack::Pack(VoskResContainerOf<RefusedRes>{
                            {.status = 200}, MakeShared<RefusedRes>(RefusedRes{false, fault.reason})}));
    case Fault::Kind::Prepared:
      return Seal(call, AsBytes(fault.reason));
    case Fault::Kind::HttpStatus:
      return Failure(fault.value, "failed as asked");
    case Fault::Kind::Garbage:
      return Garbage();
    case Fault::Kind::DropBefore:
      return Failure(200, "dropped as asked");
    default:
      return std::nullopt;
  }
}

}  // namespace

Options PlayersOptions(std::filesystem::path dataFolder) {
  return {.dataFolder = std::move(dataFolder),
          .contentFolder = std::filesystem::canonical("/proc/self/exe").parent_path() / "content",
          .takesDevelopmentCalls = false,
          .keepsSeasonsCurrent = true};
}

class LocalServer::Core {
 public:
  explicit Core(const Options& options)
      : folder(MakeStateFolder(options)),
        store(folder / "state.db"),
        data(options.contentFolder, Settings::LoadOrCreate(options.dataFolder),
             options.keepsSeasonsCurrent ? std::optional(DateTime::UtcNow()) : std::nullopt),
        random(options.seed.value_or(std::hash<std::string>()(RandomBytes(8)))),
        newAccounts(options.newAccounts),
        takesDevelopmentCalls(options.takesDevelopmentCalls),
        listener(
            folder / "certificate.pem", folder / "key.pem", options.port,
            [this](const HttpRequest& request) { return Answer(request); }, {}, &playersAddresses) {
    Settings settings = data.Secrets();
    settings.UseLocalServer(listener.Port());
    settings.certificateFile = folder / "certificate.pem";
    settings.Save(options.dataFolder);
  }

  ~Core() {
    faults.Clear();
    costlyWork.Stop();
  }

  Call NewCall() {
    const DateTime now = DateTime::FromUnixSeconds((DateTime::UtcNow() + clockOffset).ToUnixSeconds());
    return Call({store, data, random, newAccounts, isUnderMaintenance, takesDevelopmentCalls, accountsMade},
                now.ToLocalTime());
  }

  void Transact(Call& call, const std::function<void(Call&)>& action) {
    Store::Transaction transaction(store);
    action(call);
    call.Save();
    transaction.Commit(call.IsDurable() ? Store::Durability::PowerCut : Store::Durability::Crash);
  }

  bool UpgradeStore() {
    Call call = NewCall();
    Transact(call, UpgradeStoredData);
    return true;
  }

  std::filesystem::path folder;
  Server::Faults faults;
  CostlyWorkBound costlyWork;
  AccountsMade accountsMade;
  PlayersAddresses playersAddresses;
  std::timed_mutex mutex;  // guards all below
  Store store;
  GameData data;
  Random random;
  AccountKind newAccounts;
  bool isUnderMaintenance = false;
  bool takesDevelopmentCalls;
  TimeSpan clockOffset;
  RequestLog requests;
  bool isStoreUpgraded = UpgradeStore();  // before the listener starts, so that no call reads an earlier form
  HttpsListener listener;                 // last, so that it starts last and stops first

 private:
  // The endpoints and the payload key never change while the server runs, so they are read without the lock.
  OpenedRequest Open(const HttpRequest& request) const {
    OpenedRequest opened{.endpoint = FindEndpoint(request.path),
                         .logged = {.path = request.path, .payload = request.body}};
    if (!opened.endpoint || opened.endpoint->plain || opened.endpoint->reading) return opened;
    try {
      opened.container = OpenRequest(data.PayloadKey(), request.body, request.headers, opened.logged);
      opened.request = opened.endpoint->read(AsBytes(opened.container));
    } catch (const std::exception&) {
      opened.isReadable = false;
    }
    return opened;
  }

  // The costly work that a handler asks for is done outside the lock: foreseen, before the lock is taken, or asked for
  // under it, when the call is rolled back and run again once the work is done. A request that waits for the lock
  // past its client's wait, or whose peer has gone, is not served.
  HttpResponse Answer(const HttpRequest& request) {
    const std::optional<Fault> fault = faults.Take(request.path);
    OpenedRequest opened = Open(request);
    if (!fault && opened.endpoint && opened.endpoint->reading && !HasOverlongSegment(request.path))
      return Read(request, opened);
    std::optional<std::pair<CostlyWork, std::string>> foreseen;
    if (opened.endpoint && opened.endpoint->foresee) {
      if (const std::optional<CostlyWork> work = opened.endpoint->foresee(request, data)) {
        std::optional<std::string> done = Work(request, *work);
        if (!done) return HeldBack(Busy());
        foreseen.emplace(*work, std::move(*done));
      }
    }
    std::unique_lock lock(mutex, std::defer_lock);
    if (!TakeLock(lock, request)) return Plainly(Unserved());
    Call call = NewCall();
    Fill(call, request);
    if (foreseen) call.SetWorked(foreseen->first, std::move(foreseen->second));
    uint64_t logged = 0;
    std::optional<WebResponse> answer = Begin(call, opened, fault, lock, logged);
    for (int round = 0; !answer; ++round) {
      try {
        answer = Finish(call, opened, fault, logged);
      } catch (const CostlyWork& wanted) {
        call.BeginAgain();
        lock.unlock();
        NoteThePlayersAddress(call);
        std::optional<std::string> done = round < kMostCostlyRounds ? Work(request, wanted) : std::nullopt;
        if (!done) return HeldBack(Busy());
        if (!TakeLock(lock, request)) return Plainly(Unserved());
        call.SetWorked(wanted, std::move(*done));
      }
    }
    NoteThePlayersAddress(call);
    call.responseHeaders["Content-Type"] = answer->contentType;
    const bool drops = fault && (fault->kind == Fault::Kind::DropBefore || fault->kind == Fault::Kind::DropAfter);
    return {answer->status, std::move(call.responseHeaders), std::move(answer->body), drops, call.IsHeldBack()};
  }

  // A call that a player's account signed makes its peer's address a player's, whatever its answer.
  void NoteThePlayersAddress(const Call& call) {
    if (call.IsSignedByAPlayer()) playersAddresses.Add(call.peer);
  }

  // False, without the lock, once the request's client has given it up or its peer has gone.
  static bool TakeLock(std::unique_lock<std::timed_mutex>& lock, const HttpRequest& request) {
    if (!lock.try_lock_until(GivenUpAt(request))) return false;
    if (!request.isPeerGone()) return true;
    lock.unlock();
    return false;
  }

  // None when the call waited past its client's time or its peer went, or too many of its kind waited before it.
  std::optional<std::string> Work(const HttpRequest& request, const CostlyWork& work) {
    const CostlyWorkBound::Asker asker = work.account ? CostlyWorkBound::Asker{true, std::to_string(*work.account)}
                                                      : CostlyWorkBound::Asker{false, request.peer};
    const std::optional<CostlyWorkBound::Held> held = costlyWork.Enter(
        asker, [&] { return request.isPeerGone() || std::chrono::steady_clock::now() > GivenUpAt(request); });
    if (!held) return std::nullopt;
    return costlyWork.Do(*held, [&] { return work.work(work.input); });
  }

  static WebResponse Busy() {
    return Failure(503, "The server is busy with work of this kind. Try again in a moment.");
  }
  static WebResponse Unserved() { return Failure(503, "The request waited past its client's time and is not served."); }

  static void Fill(Call& call, const HttpRequest& request) {
    call.path = request.path;
    call.body = request.body;
    call.query = request.query;
    call.requestHeaders = request.headers;
    call.peer = request.peer;
  }

  // A handler that only reads runs without the lock, which is taken only to keep the request and to make the call.
  HttpResponse Read(const HttpRequest& request, const OpenedRequest& opened) {
    const Endpoint& endpoint = *opened.endpoint;
    uint64_t logged = 0;
    Call call = [&] {
      const std::lock_guard lock(mutex);
      logged = requests.Add(opened.logged);
      return NewCall();
    }();
    Fill(call, request);
    WebResponse answer;
    bool isRefused = true;
    try {
      answer = endpoint.reading(call);
      isRefused = false;
    } catch (const std::filesystem::filesystem_error& error) {
      answer = error.code() == std::errc::filename_too_long ? Failure(404, "no such path")
                                                            : InternalError(call, endpoint, error);
    } catch (const Refusal& refusal) {
      answer = Refuse(call, endpoint, refusal);
    } catch (const std::exception& exception) {
      answer = InternalError(call, endpoint, exception);
    }
    if (isRefused) {
      const std::lock_guard lock(mutex);
      requests.CutShort(logged);
    }
    call.responseHeaders["Content-Type"] = answer.contentType;
    return {answer.status, std::move(call.responseHeaders), std::move(answer.body)};
  }

  // The answer that comes before the handler runs, if one does; the request is kept in the log under its number.
  std::optional<WebResponse> Begin(Call& call, OpenedRequest& opened, const std::optional<Fault>& fault,
                                   std::unique_lock<std::timed_mutex>& lock, uint64_t& logged) {
    const Endpoint* endpoint = opened.endpoint;
    if (!endpoint || HasOverlongSegment(call.path)) return Failure(404, "no such path");
    if (!opened.isReadable) return Failure(400, "not a request container");
    logged = requests.Add(opened.logged);

    if (fault && fault->kind == Fault::Kind::Stall) {
      lock.unlock();
      const bool goesOn = faults.Stall();
      lock.lock();
      if (!goesOn) return Failure(504, "stalled as asked");
    }
    if (const auto forged = fault ? Forge(call, *endpoint, *fault) : std::nullopt) return *forged;
    return std::nullopt;
  }

  // Throws the CostlyWork that the handler asks for, its transaction rolled back.
  WebResponse Finish(Call& call, OpenedRequest& opened, const std::optional<Fault>& fault, uint64_t logged) {
    const Endpoint* endpoint = opened.endpoint;
    bool isRefused = false;
    WebResponse answer = Run(call, *endpoint, opened.logged.container, opened.request, isRefused);
    if (isRefused) requests.CutShort(logged);
    requests.SetChanged(logged, call.Changed());
    // The call stands as made, and the answer that the container's repeat gets is kept whole.
    if (fault && fault->kind == Fault::Kind::GarbageAfter) return Garbage();
    return answer;
  }

  WebResponse Run(Call& call, const Endpoint& endpoint, const VoskReqContainer& container, const ReadRequest& request,
                  bool& isRefused) {
    isRefused = true;
    try {
      WebResponse answer;
      Transact(call, [&](Call&) {
        answer = endpoint.plain     ? endpoint.plain(call)
                 : endpoint.reading ? endpoint.reading(call)
                                    : Seal(call, Serve(call, endpoint, container, request));
      });
      isRefused = false;
      return answer;
    } catch (const Refusal& refusal) {
      return Refuse(call, endpoint, refusal);
    } catch (const std::filesystem::filesystem_error& error) {
      // A page whose name, with what the handler adds to it, is longer than the file system takes is no page.
      if (error.code() == std::errc::filename_too_long) return Failure(404, "no such path");
      return InternalError(call, endpoint, error);
    } catch (const std::exception& exception) {
      return InternalError(call, endpoint, exception);
    }
  }

  static WebResponse InternalError(Call& call, const Endpoint& endpoint, const std::exception& exception) {
    EngineLog::Warning(Format("[server] {0}: {1}", Clipped(call.path), Clipped(exception.what())));
    return Refuse(call, endpoint, Refusal(Refusal::kInternalError, "サーバーでエラーが発生しました。"));
  }
};

LocalServer::LocalServer(const Options& options) : core(std::make_unique<Core>(options)) {
  static const bool isChecked = (CheckEveryEndpoint(), true);
  (void)isChecked;
}
LocalServer::~LocalServer() = default;

int LocalServer::Port() const { return core->listener.Port(); }
Faults& LocalServer::Faults() { return core->faults; }

void LocalServer::SetMaintenance(bool isOn) {
  const std::lock_guard lock(core->mutex);
  core->isUnderMaintenance = isOn;
}

void LocalServer::SetDevelopmentCalls(bool isTaken) {
  const std::lock_guard lock(core->mutex);
  core->takesDevelopmentCalls = isTaken;
}

TimeSpan LocalServer::ClockOffset() const {
  const std::lock_guard lock(core->mutex);
  return core->clockOffset;
}

void LocalServer::SetClockOffset(TimeSpan offset) {
  const std::lock_guard lock(core->mutex);
  core->clockOffset = offset;
}

std::vector<LoggedRequest> LocalServer::Requests() const {
  const std::lock_guard lock(core->mutex);
  return core->requests.All();
}

void LocalServer::ForgetRequests() {
  const std::lock_guard lock(core->mutex);
  core->requests.Clear();
}

void LocalServer::Transact(const std::function<void(Call&)>& action) {
  const std::lock_guard lock(core->mutex);
  Call call = core->NewCall();
  core->Transact(call, action);
}

void LocalServer::EditData(const std::function<void(GameData&)>& edit) {
  const std::lock_guard lock(core->mutex);
  edit(core->data);
}

}  // namespace Lumo::Server
