// Steps for the menu's pages: filling the present boxes, the player's tutorial flags, and what the game asked of the
// device (its journal and its clipboard).
#include "base/json.h"
#include "data/player/user_repositories.h"
#include "kits/device/device.h"
#include "kits/device/journal.h"
#include "server/player/inventory.h"
#include "server/player/rows.h"
#include "tools/drive/client.h"
#include "tools/drive/supervisor.h"

namespace Lumo::Drive {
namespace {

// "N": N presents of every kind in turn into the present box, and one of premium stones into the other box.
void FillPresents(Supervisor& supervisor, Arguments& arguments) {
  const int count = arguments.Integer();
  const Server::Reward kinds[] = {{"freeCoin", 0, 10, "運営からのプレゼント"},
                                  {"virtualMoney", 0, 1000, "運営からのプレゼント"},
                                  {"friendPoint", 0, 50, "運営からのプレゼント"},
                                  {"item", 1000, 1, "イベント報酬"},
                                  {"card", 30001, 1, "イベント報酬"}};
  supervisor.Server().Transact([&](Server::Call& call) {
    if (call.PlayerIds().empty()) throw Failure("Nobody has logged in yet");
    Server::Player& player = call.Find(call.PlayerIds().back());
    for (int index = 0; index < count; ++index) Server::SendPresent(player, kinds[index % std::size(kinds)]);
    Server::SendPresent(player, {"freeCoin", 0, 100, "ガチャで手に入れたzar"})->directionFlg = true;
  });
}

// "FIELD VALUE": a flag of the client's tutorial record, such as questClear1_20 2.
void SetTutorialFlag(Client&, Arguments& arguments) {
  const auto record = UserTutorialDataRepository::Instance()->GetUserTutorialData();
  const FieldInfo* field = TypeOf<UserTutorialDataRecord>().Field(arguments.Word());
  if (!record || !field) throw Failure("There is no tutorial record or no such flag");
  Json::ReadValue(field->type(), field->In(record.Get()), arguments.Rest());
}

// "TEXT": a line of this run's journal holds the text.
void ExpectJournal(Client&, Arguments& arguments) {
  const std::string wanted = arguments.Rest();
  for (const std::string& line : device::Journal::ThisRun()) {
    if (line.find(wanted) != std::string::npos) return;
  }
  throw Failure("The journal has no line with \"" + wanted + "\"");
}

// "TEXT": the clipboard holds exactly the text.
void ExpectClipboard(Client&, Arguments& arguments) {
  const std::string wanted = arguments.Rest();
  if (device::Clipboard() != wanted) throw Failure("The clipboard holds \"" + device::Clipboard() + "\"");
}

const Step<Supervisor> kSteps[] = {{"server fill presents", FillPresents}};
const Step<Client> kClientSteps[] = {
    {"tutorial flag", SetTutorialFlag}, {"expect journal", ExpectJournal}, {"expect clipboard", ExpectClipboard}};

}  // namespace
}  // namespace Lumo::Drive
