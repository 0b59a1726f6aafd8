// Steps for moving an account to another device.
#include "base/files.h"
#include "engine/storage/folders.h"
#include "platform/playkit/login_helper.h"
#include "tools/drive/client.h"
#include "tools/drive/supervisor.h"

namespace Lumo::Drive {
namespace {

// In the first device's folder: the player's note of the code.
constexpr const char* kCodeNote = "migration_code.txt";

const Step<Client> kIssueCode("issue migration code", "PASSWORD: issues a data transfer code with that password",
                              [](Client& client, Arguments& arguments) {
                                // Both callbacks capture isDone by reference, so this lifetime
                                // guards them: a request may outlast a wait that fails.
                                const Lifetime here;
                                bool isDone = false;
                                const auto note = here.Guard([&](const std::string& code) {
                                  WriteFileAtomically(Folders::Root() / kCodeNote, code);
                                  isDone = true;
                                });
                                // The failure callbacks are empty, so a refusal shows only as the
                                // message of the wait after it.
                                LoginHelper::requestLoginID(note, [](int, const std::string&) {});
                                // Taking the flag also clears it before the password is sent. Left
                                // true by the code's arrival, it would end the second wait at
                                // once.
                                client.RunUntil([&] { return std::exchange(isDone, false); }, "No code was issued");
                                Payment::registerMigrationPassword(arguments.Rest(), here.Guard([&] { isDone = true; }),
                                                                   [](int, const std::string&) {});
                                client.RunUntil([&] { return isDone; }, "The password was refused");
                              });

void TypeCode(Supervisor& supervisor, Arguments&) {
  supervisor.Ask("type " + ReadFile(supervisor.serverOptions.dataFolder / kCodeNote).value());
}

// "device N": the client starts again on that device. The journey began on the first.
void UseDevice(Supervisor& supervisor, Arguments& arguments) {
  Step<Supervisor>::Run(supervisor, "restart");
  const std::filesystem::path& first = supervisor.serverOptions.dataFolder;
  const std::string number = arguments.Word();
  const std::filesystem::path folder = number == "1" ? first : SafeJoin(first, "device" + number);
  // The first device's settings replace the folder's own on each switch, so changes made there are
  // lost; device 1 gets its own content back.
  WriteFileAtomically(folder / "settings.json", ReadFile(first / "settings.json").value());
  // Only the client's folder moves. The server's dataFolder still names the first device, where
  // the note of the code lies, so `device 2` is its subfolder device2.
  supervisor.clientSetup.dataFolder = folder;
}

const Step<Supervisor> kSteps[] = {
    {"type migration code", "enters the code issued, on the device in use", TypeCode},
    {"device", "N: the client starts again on that device; the journey begins on the first", UseDevice}};

}  // namespace
}  // namespace Lumo::Drive
