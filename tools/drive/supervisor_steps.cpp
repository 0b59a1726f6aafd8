// The steps that set a run up, work on the client from outside, and control the server. docs/journeys.md lists them.
#include <sqlite3.h>

#include <iostream>
#include <random>

#include "base/files.h"
#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "data/storage/sqlite_connection.h"
#include "tools/drive/supervisor.h"

namespace Lumo::Drive {
namespace {

using Server::Fault;

constexpr int kRequestPatienceFrames = 30 * 120;
constexpr int kFramesBetweenLooks = 3;

const OrderedMap<std::string, Fault::Kind> kFaultKinds = {{"code", Fault::Kind::ResultCode},
                                                          {"status", Fault::Kind::ContainerStatus},
                                                          {"http", Fault::Kind::HttpStatus},
                                                          {"refuse", Fault::Kind::Refusal},
                                                          {"stall", Fault::Kind::Stall},
                                                          {"garbage", Fault::Kind::Garbage},
                                                          {"drop-before", Fault::Kind::DropBefore},
                                                          {"drop-after", Fault::Kind::DropAfter},
                                                          {"garbage-after", Fault::Kind::GarbageAfter}};

// "server fault PATH|any KIND [VALUE] [skip N] [times N|always] [REASON]"
void AddFault(Supervisor& supervisor, Arguments& arguments) {
  std::string path = arguments.Take("any") ? "" : arguments.Word();
  supervisor.Server().Faults().Add(ReadFault(std::move(path), arguments));
}

// "PATH [PIECE...]": the end of a path, and pieces of the payload's JSON such as step:101, written without quotes.
// A piece "KEY#N" holds when the array KEY has N entries.
struct RequestPattern {
  explicit RequestPattern(Arguments& arguments) : path(arguments.Word()) {
    while (!arguments.AtEnd()) pieces.push_back(arguments.Word());
  }

  int CountIn(Supervisor& supervisor) const {
    return seq::Count(supervisor.Server().Requests(), [this](const Server::LoggedRequest& request) {
      const std::string payload = str::Replace(request.payload, "\"", "");
      return request.path.ends_with(path) &&
             seq::All(pieces, [&](const std::string& piece) { return Holds(payload, piece); });
    });
  }

  static bool Holds(const std::string& payload, const std::string& piece) {
    const size_t mark = piece.rfind('#');
    const std::optional<int> wanted = mark != piece.npos ? str::TryParseInt(piece.substr(mark + 1)) : std::nullopt;
    if (!wanted) return str::Contains(payload, piece);
    const size_t start = payload.find(piece.substr(0, mark) + ":[");
    if (start == payload.npos) return false;
    const size_t open = payload.find('[', start), close = payload.find(']', open);
    const std::string entries = payload.substr(open + 1, close - open - 1);
    const int count = entries.empty() ? 0 : seq::Size(str::Split(entries, ","));
    return count == *wanted;
  }

  std::string path;
  std::vector<std::string> pieces;
};

void AwaitRequest(Supervisor& supervisor, Arguments& arguments) {
  const RequestPattern pattern(arguments);
  for (int frames = 0; pattern.CountIn(supervisor) == 0; frames += kFramesBetweenLooks) {
    if (frames > kRequestPatienceFrames) throw Failure("The server got no such request");
    supervisor.Ask(Format("wait frames {0}", kFramesBetweenLooks));
  }
}

void ExpectRequestCount(Supervisor& supervisor, Arguments& arguments, int wanted) {
  const int count = RequestPattern(arguments).CountIn(supervisor);
  if (count != wanted) throw Failure(Format("The server got {0} such requests", count));
}

// "PATH": the last two requests to PATH carried the same container, byte for byte once decoded.
void ExpectRepeatedRequest(Supervisor& supervisor, Arguments& arguments) {
  const std::string path = arguments.Word();
  std::vector<std::string> sent;
  for (const Server::LoggedRequest& request : supervisor.Server().Requests()) {
    if (request.path.ends_with(path)) sent.push_back(request.wire);
  }
  if (sent.size() < 2) throw Failure(Format("The server got {0} such requests", sent.size()));
  if (sent[sent.size() - 1] != sent[sent.size() - 2]) throw Failure("The last two such requests differ");
}

void Restart(Supervisor& supervisor, Arguments&) {
  supervisor.Ask("expect no errors");
  supervisor.KillClient();
}

// It holds for the clients after a restart too.
void AllowError(Supervisor& supervisor, Arguments& arguments) {
  const std::string piece = supervisor.clientSetup.allowedErrors.emplace_back(arguments.Piece());
  supervisor.Ask("allow error \"" + str::Replace(piece, "\n", "\\n") + "\"");
}

// Between "restart" and the next step of the client, nothing has the file open.
void DamageFile(Supervisor& supervisor, Arguments& arguments, bool cut) {
  const std::filesystem::path path = SafeJoin(supervisor.clientSetup.dataFolder, arguments.Rest());
  std::optional<std::string> content = ReadFile(path);
  if (!content) throw Failure("There is no " + path.string());
  if (cut) content->resize(content->size() / 2);
  for (size_t at = 0; !cut && at < content->size(); at += 3) (*content)[at] ^= 0x5A;
  WriteFileAtomically(path, *content);
}

// "garble first block of file PATH" and "garble last block of file PATH" change only the cipher's first or last
// block of 16 bytes, which a check of the whole file's form may miss.
void GarbleBlock(Supervisor& supervisor, Arguments& arguments, bool first) {
  constexpr size_t kBlock = 16;
  const std::filesystem::path path = SafeJoin(supervisor.clientSetup.dataFolder, arguments.Rest());
  std::optional<std::string> content = ReadFile(path);
  if (!content || content->size() < kBlock) throw Failure("There is no file of a block at " + path.string());
  const size_t start = first ? 0 : content->size() - kBlock;
  for (size_t at = start; at < start + kBlock; ++at) (*content)[at] ^= 0x5A;
  WriteFileAtomically(path, *content);
}

// "put other table in file PATH" puts a sound database in the file's place that holds a table of another name, as a
// copy of the wrong file would.
void PutOtherTable(Supervisor& supervisor, Arguments& arguments) {
  const std::filesystem::path path = SafeJoin(supervisor.clientSetup.dataFolder, arguments.Rest());
  if (!std::filesystem::is_regular_file(path)) throw Failure("There is no file " + path.string());
  std::filesystem::remove(path);
  SQLiteConnection database(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  database.Execute("create table \"UnrelatedRecord\" (\"unrelatedId\" integer primary key)");
  database.Execute("insert into \"UnrelatedRecord\" values (1)");
}

// "empty file PATH" leaves it with no bytes; "scramble file PATH" fills it with as many bytes at random, from the run's
// seed.
void EmptyFile(Supervisor& supervisor, Arguments& arguments) {
  const std::filesystem::path path = SafeJoin(supervisor.clientSetup.dataFolder, arguments.Rest());
  if (!std::filesystem::is_regular_file(path)) throw Failure("There is no " + path.string());
  WriteFileAtomically(path, "");
}

void ScrambleFile(Supervisor& supervisor, Arguments& arguments) {
  const std::filesystem::path path = SafeJoin(supervisor.clientSetup.dataFolder, arguments.Rest());
  std::optional<std::string> content = ReadFile(path);
  if (!content) throw Failure("There is no " + path.string());
  std::mt19937_64 random(supervisor.clientSetup.seed);
  for (char& byte : *content) byte = static_cast<char>(random());
  WriteFileAtomically(path, *content);
}

// "put folder at PATH" replaces a file by an empty folder, and "put file at PATH" a folder (or a link) by a small
// file, as a careless hand or a broken copy might.
void PutFolder(Supervisor& supervisor, Arguments& arguments) {
  const std::filesystem::path path = SafeJoin(supervisor.clientSetup.dataFolder, arguments.Rest());
  if (!std::filesystem::is_regular_file(path)) throw Failure("There is no file " + path.string());
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
}

void PutFile(Supervisor& supervisor, Arguments& arguments) {
  const std::filesystem::path path = SafeJoin(supervisor.clientSetup.dataFolder, arguments.Rest());
  const PathKind kind = KindAt(path);
  if (kind == PathKind::Missing || kind == PathKind::File) throw Failure("There is no folder or link " + path.string());
  std::filesystem::remove_all(path);
  WriteFileAtomically(path, "not a folder\n");
}

// "put loop at PATH" replaces a file or folder by a symbolic link that leads to itself, which no open can follow.
void PutLoop(Supervisor& supervisor, Arguments& arguments) {
  const std::filesystem::path path = SafeJoin(supervisor.clientSetup.dataFolder, arguments.Rest());
  if (KindAt(path) == PathKind::Missing) throw Failure("There is nothing at " + path.string());
  std::filesystem::remove_all(path);
  std::filesystem::create_symlink(path.filename(), path);
}

// "make read-only PATH" takes the write permission away from a file, or from a folder and all that it holds; with
// "without file override", the client then meets it as a player's account would. "make writable PATH" gives it back,
// as the run does at its end, so that its folder can be removed.
void MakeReadOnly(Supervisor& supervisor, Arguments& arguments) {
  const std::filesystem::path path = SafeJoin(supervisor.clientSetup.dataFolder, arguments.Rest());
  const PathKind kind = KindAt(path);
  if (kind != PathKind::File && kind != PathKind::Folder) throw Failure("There is no file or folder " + path.string());
  supervisor.SetWritable(path, false);
}

// "make unreadable PATH" takes every permission from a file or a folder, as a careless copy or a change of owner might;
// with "without file override", the client can then neither read, write nor look into it. "make readable PATH" gives
// its modes back, as the run does at its end.
void MakeUnreadable(Supervisor& supervisor, Arguments& arguments) {
  const std::filesystem::path path = SafeJoin(supervisor.clientSetup.dataFolder, arguments.Rest());
  const PathKind kind = KindAt(path);
  if (kind != PathKind::File && kind != PathKind::Folder) throw Failure("There is no file or folder " + path.string());
  supervisor.SetReadable(path, false);
}

// The client saves the picture where the supervisor says, so that every picture of a run lands in its folder.
void Shoot(Supervisor& supervisor, Arguments& arguments) {
  supervisor.Ask("shot " + supervisor.RunFile(arguments.Rest()).string());
}

const Step<Supervisor> kSteps[] = {
    {"account", "fresh|veteran: what a new player starts with",
     [](Supervisor& supervisor, Arguments& arguments) {
       const OrderedMap<std::string, Server::AccountKind> kinds = {{"fresh", Server::AccountKind::Fresh},
                                                                   {"veteran", Server::AccountKind::Veteran}};
       supervisor.serverOptions.newAccounts = kinds.at(arguments.Word());
     }},
    {"seed", "N: the seed of the client and the server",
     [](Supervisor& supervisor, Arguments& arguments) { supervisor.clientSetup.seed = arguments.Integer(); }},
    {"battle seed", "N: the client's generator is seeded anew as each battle's scene comes in",
     [](Supervisor& supervisor, Arguments& arguments) { supervisor.clientSetup.battleSeed = arguments.Integer(); }},
    {"zone", "HOURS: the device's time zone",
     [](Supervisor& supervisor, Arguments& arguments) { supervisor.clientSetup.zoneHours = arguments.Integer(); }},
    {"start at", "DATE TIME: the device's and the server's day and time, in Japan's time",
     [](Supervisor& supervisor, Arguments& arguments) {
       supervisor.clientSetup.time = DateTime::TryParse(arguments.Rest() + "+09:00").value().ToUniversalTime();
     }},
    {"start today", "plays on the machine's date, with the seasons moved around it as `./play`'s server has them",
     [](Supervisor& supervisor, Arguments&) {
       supervisor.clientSetup.time = DateTime::UtcNow();
       supervisor.serverOptions.keepsSeasonsCurrent = true;
     }},
    {"engine only", "SCENE: starts the engine alone with that scene, without the game",
     [](Supervisor& supervisor, Arguments& arguments) { supervisor.clientSetup.bareScene = arguments.Word(); }},
    {"developer", "on|off: the developers' tools, after a restart too",
     [](Supervisor& supervisor, Arguments& arguments) { supervisor.clientSetup.developer = arguments.Word() == "on"; }},
    {"restart", "kills the client, which starts again at the next step", Restart},
    {"allow error", "PIECE: errors whose message holds PIECE are no longer counted, after a restart too", AllowError},
    {"kill at request", "N|PATH: kills the client once the server has had N requests, or one to PATH",
     [](Supervisor& supervisor, Arguments& arguments) {
       const std::string word = arguments.Word();
       if (word.starts_with('/'))
         supervisor.killAtPath = word;
       else
         supervisor.killAtRequest = str::ParseInt(word);
     }},
    {"kill at frame", "N: kills the client at its frame N",
     [](Supervisor& supervisor, Arguments& arguments) { supervisor.clientSetup.killAtFrame = arguments.Integer(); }},
    {"shot", "FILE.png: a screenshot into the run's folder", Shoot},
    {"cut file", "PATH: halves a file of the data folder",
     [](Supervisor& supervisor, Arguments& arguments) { DamageFile(supervisor, arguments, true); }},
    {"garble file", "PATH: changes every third byte of a file of the data folder",
     [](Supervisor& supervisor, Arguments& arguments) { DamageFile(supervisor, arguments, false); }},
    {"garble first block of file", "PATH: changes the file's first 16 bytes",
     [](Supervisor& supervisor, Arguments& arguments) { GarbleBlock(supervisor, arguments, true); }},
    {"garble last block of file", "PATH: changes the file's last 16 bytes",
     [](Supervisor& supervisor, Arguments& arguments) { GarbleBlock(supervisor, arguments, false); }},
    {"put other table in file", "PATH: a sound database that holds another table takes the database's place",
     PutOtherTable},
    {"empty file", "PATH: the file is left with no bytes", EmptyFile},
    {"scramble file", "PATH: the file is filled with as many random bytes, from the seed", ScrambleFile},
    {"put folder at", "PATH: an empty folder takes the file's place", PutFolder},
    {"put file at", "PATH: a small file takes the place of a folder or a link", PutFile},
    {"put loop at", "PATH: a symbolic link that leads to itself takes the place of a file or folder", PutLoop},
    {"make read-only",
     "PATH: takes the write permission from a file, or a folder and all it holds (`.` is the data folder)",
     MakeReadOnly},
    {"make writable", "PATH: gives the write permission back",
     [](Supervisor& supervisor, Arguments& arguments) {
       supervisor.SetWritable(SafeJoin(supervisor.clientSetup.dataFolder, arguments.Rest()), true);
     }},
    {"make unreadable", "PATH: takes every permission from a file or a folder", MakeUnreadable},
    {"make readable", "PATH: gives its modes back",
     [](Supervisor& supervisor, Arguments& arguments) {
       supervisor.SetReadable(SafeJoin(supervisor.clientSetup.dataFolder, arguments.Rest()), true);
     }},
    {"small disk", "a setup step: the data folder is a small disk of its own, or the run ends with status 77",
     [](Supervisor& supervisor, Arguments&) { supervisor.UseSmallDisk(); }},
    {"fill disk", "fills the small disk to the last byte",
     [](Supervisor& supervisor, Arguments&) { supervisor.FillDisk(); }},
    {"free disk", "gives the small disk's room back",
     [](Supervisor& supervisor, Arguments&) { supervisor.FreeDisk(); }},
    {"without file override", "a setup step: the client gives up the administrator's override of file modes",
     [](Supervisor& supervisor, Arguments&) { supervisor.clientSetup.withoutFileOverride = true; }},
    {"server fault", "PATH|any KIND [skip N] [times N|always] [REASON]: the next matching request meets that fault",
     AddFault},
    {"server clear", "forgets the faults",
     [](Supervisor& supervisor, Arguments&) { supervisor.Server().Faults().Clear(); }},
    {"server release", "N: lets N stalled requests through",
     [](Supervisor& supervisor, Arguments& arguments) { supervisor.Server().Faults().Release(arguments.Integer()); }},
    {"server maintenance", "on|off: the server's maintenance",
     [](Supervisor& supervisor, Arguments& arguments) {
       supervisor.Server().SetMaintenance(arguments.Word() == "on");
     }},
    {"server development", "on|off: whether the development calls take effect",
     [](Supervisor& supervisor, Arguments& arguments) {
       supervisor.Server().SetDevelopmentCalls(arguments.Word() == "on");
     }},
    {"server hours", "N: the server's clock runs that many hours ahead",
     [](Supervisor& supervisor, Arguments& arguments) {
       supervisor.Server().SetClockOffset(TimeSpan::FromHours(arguments.Number()));
     }},
    {"server republish", "[new]: a new resource version; with `new`, the content's next files replace those served",
     [](Supervisor& supervisor, Arguments& arguments) {
       const bool withNextFiles = arguments.Take("new");
       supervisor.Server().EditData(
           [&](Server::GameData& data) { withNextFiles ? data.PublishNextFiles() : data.Republish(); });
     }},
    {"expect request", "PATH [PIECE...]: waits for a request to PATH whose payload holds each piece", AwaitRequest},
    {"expect no request", "PATH: no request to PATH so far",
     [](Supervisor& supervisor, Arguments& arguments) { ExpectRequestCount(supervisor, arguments, 0); }},
    {"expect requests", "N PATH [PIECE...]: exactly N such requests so far",
     [](Supervisor& supervisor, Arguments& arguments) {
       ExpectRequestCount(supervisor, arguments, arguments.Integer());
     }},
    {"expect repeated request", "PATH: the last two requests to PATH carried the same container",
     ExpectRepeatedRequest},
    {"forget requests", "starts counting the requests anew",
     [](Supervisor& supervisor, Arguments&) { supervisor.Server().ForgetRequests(); }},
    {"requests", "prints the requests so far, one a line",
     [](Supervisor& supervisor, Arguments&) {
       for (const Server::LoggedRequest& request : supervisor.Server().Requests()) {
         std::cout << request.path << ' ' << request.payload << std::endl;
       }
     }},
};

}  // namespace

Server::Fault ReadFault(std::string path, Arguments& arguments) {
  Fault fault{.path = std::move(path), .reason = "試験用のエラーです。"};
  const std::string kind = arguments.Word();
  if (!kFaultKinds.contains(kind)) throw Failure("No fault is called \"" + kind + "\"");
  fault.kind = kFaultKinds.at(kind);
  if (fault.kind <= Fault::Kind::HttpStatus) fault.value = arguments.Integer();
  if (arguments.Take("skip")) fault.skip = arguments.Integer();
  if (arguments.Take("times")) fault.times = arguments.Integer();
  if (arguments.Take("always")) fault.times = Fault::kAlways;
  if (!arguments.AtEnd()) fault.reason = arguments.Rest();
  return fault;
}

}  // namespace Lumo::Drive
