/*
 * Plays a journey line by line: a step that the supervisor knows runs in this process, and any
 * other goes over a socket to a client process started from the same program. While such a step is
 * under way, Ask handles the client's messages between frames: it moves the clock, arms faults,
 * and kills the client or leaves the step when a trigger is met. Server and client are made on
 * demand from the options as they stand then, so setup has to come first. Permissions taken and
 * mounts made are recorded, for the destructor to undo.
 */
#include "tools/drive/supervisor.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <iostream>

#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "base/strings.h"

namespace Lumo::Drive {

Supervisor::~Supervisor() {
  // The client goes before the faults are cleared, since killing it may itself arm those of
  // faultsAfterKill.
  KillClient();
  if (server) server->Faults().Clear();
  for (const std::filesystem::path& path : std::exchange(madeReadOnly, {})) SetWritable(path, true);
  while (!madeUnreadable.empty()) SetReadable(madeUnreadable.begin()->first, true);
  if (mounted.empty()) return;
  // The server's folder, mounted inside the small disk, stands first in the list and so is let go
  // first. The server object outlives this body, so its files may still be open: MNT_DETACH
  // unmounts all the same.
  for (const std::filesystem::path& path : std::exchange(mounted, {})) umount2(path.c_str(), MNT_DETACH);
  // The server's state goes back where a run without a small disk keeps it.
  const std::filesystem::path data(clientSetup.dataFolder);
  std::error_code ignored;
  std::filesystem::rename(data.string() + ".server", data / "server", ignored);
}

namespace {

constexpr const char* kSmallDiskSize = "size=64m,mode=0700";
constexpr const char* kFillerName = "disk-filler";

}  // namespace

void Supervisor::UseSmallDisk() {
  namespace fs = std::filesystem;
  // The mount hides what the folder held, so files already opened there would be cut off from
  // their path.
  if (client || server) throw Failure("A small disk is set up before the client and the server start");
  const fs::path data(clientSetup.dataFolder);
  if (mount("lumo-small-disk", data.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, kSmallDiskSize) != 0)
    throw Skipped(Format("This machine cannot mount a small disk for the run: {0}", std::strerror(errno)));
  // Recorded at once, so that the destructor undoes this mount even if a later step here throws.
  mounted.insert(mounted.begin(), data);
  // With data folder "run/data", the server's files lie in "run/data.server", outside the small
  // disk, and show through at "run/data/server".
  const fs::path kept = data.string() + ".server", server = data / "server";
  fs::create_directories(kept);
  // Made after the first mount, as the new disk starts empty and the second mount needs a folder
  // to sit on.
  fs::create_directories(server);
  if (mount(kept.c_str(), server.c_str(), nullptr, MS_BIND, nullptr) != 0)
    throw Failure(Format("The server's folder cannot stay on the machine's disk: {0}", std::strerror(errno)));
  mounted.insert(mounted.begin(), server);
}

// Writes until the disk refuses, in smaller and smaller pieces, so that not a byte is left.
void Supervisor::FillDisk() {
  if (mounted.empty()) throw Failure("There is no small disk: say \"small disk\" first");
  const std::filesystem::path filler = std::filesystem::path(clientSetup.dataFolder) / kFillerName;
  const int file = open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (file < 0) throw Failure("The disk cannot be filled");
  const std::string block(1 << 20, 'x');
  // From 1 MiB the size halves down to 1 byte, then 1 / 2 gives 0 and ends the loop. A failed or
  // partial write moves on to the next smaller size.
  for (size_t size = block.size(); size > 0; size /= 2) {
    while (write(file, block.data(), size) == static_cast<ssize_t>(size)) {
    }
  }
  close(file);
}

void Supervisor::FreeDisk() {
  if (mounted.empty()) throw Failure("There is no small disk: say \"small disk\" first");
  std::filesystem::remove(std::filesystem::path(clientSetup.dataFolder) / kFillerName);
}

void Supervisor::SetWritable(const std::filesystem::path& path, bool writable) {
  namespace fs = std::filesystem;
  // Taking clears the write bit of owner, group and others; giving sets the owner's alone.
  constexpr fs::perms kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  const fs::perm_options how = writable ? fs::perm_options::add : fs::perm_options::remove;
  std::error_code error;
  if (!writable) madeReadOnly.push_back(path);
  // A folder's own permission is taken last and given first, so that what it holds can still be changed.
  if (writable) fs::permissions(path, fs::perms::owner_write, how, error);
  if (KindAt(path) == PathKind::Folder) {
    for (const auto& entry : fs::recursive_directory_iterator(path, error)) {
      // Links are passed over because fs::permissions follows them and would change a target that
      // may lie outside the folder.
      if (!entry.is_symlink()) fs::permissions(entry.path(), writable ? fs::perms::owner_write : kWrite, how, error);
    }
  }
  if (!writable) fs::permissions(path, kWrite, how, error);
}

void Supervisor::SetReadable(const std::filesystem::path& path, bool readable) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (!readable) {
    const fs::perms modes = fs::symlink_status(path, error).permissions();
    // Only the first taking records the modes: for a file of mode 0644, a second one would read 0
    // and lose what has to be given back.
    if (!error && !madeUnreadable.contains(path)) madeUnreadable[path] = modes;
    fs::permissions(path, fs::perms::none, error);
  } else if (const auto taken = madeUnreadable.find(path); taken != madeUnreadable.end()) {
    fs::permissions(path, taken->second, error);
    madeUnreadable.erase(taken);
  }
}

int Supervisor::Play(Script& script) {
  // Declared outside the try, so that the handlers can name the step that failed.
  Line line;
  try {
    while (const std::optional<Line> next = script.Next()) {
      line = *next;
      if (!Step<Supervisor>::Run(*this, line.text)) Ask(line.text);
      // Ask sets hasLeft when it gives a step up; the exchange clears it, so one leave ends the
      // includes once.
      if (std::exchange(hasLeft, false)) script.LeaveIncludes();
    }
    line.text = "(the end)";
    Finish();
    return 0;
  } catch (const RefusedLine& refused) {
    // A refused line comes with the exception, since `line` still holds the step before it.
    Report(refused.line, refused.reason);
    return 1;
  } catch (const Skipped& skipped) {
    std::cout << "SKIPPED " << line.place << ": " << skipped.what() << '\n';
    return kSkippedStatus;
  } catch (const std::exception& error) {
    Report(line, error.what());
    return 1;
  }
}

// The content's dates stand as written unless `start today`, so that a journey plays the same days every time.
Server::Options Supervisor::JourneysServer() {
  Server::Options options = Server::PlayersOptions({});
  options.keepsSeasonsCurrent = false;
  return options;
}

Server::LocalServer& Supervisor::Server() {
  if (!server) {
    // Zone, time and seed are set before the server is made, so it starts on the journey's day;
    // later calls return the same server and set nothing.
    WallClock::SetZoneOffset(TimeSpan::FromHours(clientSetup.zoneHours));
    WallClock::Set(clientSetup.time);
    serverOptions.seed = clientSetup.seed;
    server = std::make_unique<Server::LocalServer>(serverOptions);
  }
  return *server;
}

void Supervisor::StartClient() {
  // A bare scene runs without a server, which is why `server` may be null while a client lives.
  if (clientSetup.bareScene.empty()) Server();
  int sockets[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, sockets) != 0) throw Failure("No socket for the client");
  // Our end must not pass to the client: holding a copy of it, the client would never see the
  // connection close. The other end stays inheritable, and its number goes along as an argument.
  fcntl(sockets[0], F_SETFD, FD_CLOEXEC);
  channel = std::make_unique<Channel>(sockets[0]);
  const Channel theirs(sockets[1]);
  std::string program = "/proc/self/exe", option = "--client", number = ToText(sockets[1]);
  char* arguments[] = {program.data(), option.data(), number.data(), nullptr};
  if (posix_spawn(&client, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
    throw Failure("The client did not start");
  // The setup is sent anew to every client, with the time that the last one reached.
  channel->Send({Message::Kind::Start, Json::Write(clientSetup)});
}

std::string Supervisor::Ask(const std::string& clientStep) {
  if (!client) StartClient();
  channel->Send({Message::Kind::Step, clientStep});
  while (const std::optional<Message> answer = channel->Receive()) {
    if (answer->kind == Message::Kind::Done) return answer->text;
    if (answer->kind == Message::Kind::Failed) throw Failure(answer->text);
    // The client's clock leads: its time is kept for a restart and set in this process, where the
    // server runs.
    clientSetup.time = DateTime(answer->number, DateTimeKind::Utc);
    WallClock::Set(clientSetup.time);
    if (answer->kind == Message::Kind::Kill) {
      // The triggers are cleared before the restart, or the new client would get them with its
      // setup and be killed again on the same step.
      clientSetup.killAtFrame = 0;
      clientSetup.killAtDialog = false;
      clientSetup.killAtBattleEnd = false;
      clientSetup.killAfterHit = -1;
      KillClient();
      return Ask(clientStep);
    }
    if ((killAtRequest && server->Requests().size() >= *killAtRequest) || HasKillingRequest()) {
      // The server's log outlives the client, so a trigger left set would match the same requests
      // again at once.
      killAtRequest.reset();
      killAtPath.reset();
      KillClient();
      return Ask(clientStep);
    }
    ArmFaultsAtRequest();
    const bool leaves = HasLeavingRequest();
    if (leaves) {
      leaveAtRequest.reset();
      hasLeft = true;
    }
    channel->Send({Message::Kind::Clock, leaves ? Message::kLeave : "", server ? CallOffGivenUp(answer->text) : 0});
  }
  // The channel ended with no answer. Reaping the process sets client to 0, so Report then asks
  // for no screenshot.
  KillClient();
  throw Failure("The client crashed");
}

// Between frames the client has no transfer on the wire but those that the server stalls, so one that it gave up was
// stalled: the server ends it unapplied. Else the server would go on counting it, and the client would take a new
// transfer for a stalled one and not wait for it, to go on after an answer as early or as late as the machine allows.
int Supervisor::CallOffGivenUp(const std::string& givenUp) {
  const int count = str::ParseInt(givenUp);
  // The client reports a running total: after 2, a report of 3 calls off one more transfer.
  server->Faults().CallOff(count - std::exchange(transfersGivenUp, count));
  return server->Faults().StalledCount();
}

bool Supervisor::HasKillingRequest() const {
  if (!killAtPath || !server) return false;
  const std::vector<Server::LoggedRequest> requests = server->Requests();
  return std::ranges::any_of(requests, [&](const auto& request) { return request.path.ends_with(*killAtPath); });
}

bool Supervisor::HasLeavingRequest() const {
  if (!leaveAtRequest || !server) return false;
  const std::vector<Server::LoggedRequest> requests = server->Requests();
  return std::ranges::count_if(requests, [&](const auto& request) {
           return request.path.ends_with(leaveAtRequest->path);
         }) >= leaveAtRequest->count;
}

// Between frames: a request that the client sent in the last frame has been taken, and whatever it leads the client
// to send next is yet to come.
void Supervisor::ArmFaultsAtRequest() {
  if (faultsAtRequest.empty() || !server) return;
  const std::vector<Server::LoggedRequest> requests = server->Requests();
  // An entry is dropped as its fault is armed, so it fires once. With a count of 2, the fault is
  // added after the second request to the trigger's path has been logged.
  std::erase_if(faultsAtRequest, [&](const auto& armed) {
    const auto& [trigger, fault] = armed;
    const bool reached = std::ranges::count_if(requests, [&](const auto& request) {
                           return request.path.ends_with(trigger.path);
                         }) >= trigger.count;
    if (reached) server->Faults().Add(fault);
    return reached;
  });
}

// The client's stalled requests go with it.
void Supervisor::KillClient() {
  if (!client) return;
  kill(client, SIGKILL);
  // Waiting leaves no zombie and makes sure that the process is gone before a step touches its
  // files. The id becomes 0, which lets the next Ask start a client.
  waitpid(std::exchange(client, 0), nullptr, 0);
  channel.reset();
  // A new client counts its given-up transfers from zero.
  transfersGivenUp = 0;
  if (!server) return;
  // Old stalls are called off before the new faults are added, and the emptied list arms them for
  // one kill only.
  server->Faults().CallOff(server->Faults().StalledCount());
  for (const Server::Fault& fault : std::exchange(faultsAfterKill, {})) server->Faults().Add(fault);
}

// A client that leaks or crashes on its way out fails the run too.
void Supervisor::Finish() {
  if (!client) return;
  // An error that the client counted makes this step fail, and Ask throws.
  Ask("expect no errors");
  // Closing the channel is what tells the client to exit, so it has to come before the wait, which
  // would otherwise not end.
  channel.reset();
  int status = 0;
  waitpid(std::exchange(client, 0), &status, 0);
  if (status != 0) throw Failure("The client did not exit cleanly");
}

std::filesystem::path Supervisor::RunFile(std::string_view path) const {
  const std::filesystem::path file = SafeJoin(runFolder, path);
  std::filesystem::create_directories(file.parent_path());
  return file;
}

void Supervisor::Report(const Line& line, const std::string& reason) {
  std::cerr << "FAILED " << line.place << ": " << line.text << "\n  " << reason << std::endl;
  // After a crash there is nobody to ask, and Ask would start a fresh client that shows nothing of
  // the failure.
  if (!client) return;
  // The client may fail again while it is questioned; that is printed too, and the first failure
  // still decides the exit status.
  try {
    Ask("state");
    const std::filesystem::path shot = RunFile("failure.png");
    Ask("shot " + shot.string());
    std::cerr << "  screenshot: " << shot.string() << std::endl;
  } catch (const std::exception& failure) {
    std::cerr << "  " << failure.what() << std::endl;
  }
}

}  // namespace Lumo::Drive
