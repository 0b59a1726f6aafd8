// Steps for the menu's pages: filling the present boxes.
#include "server/player/inventory.h"
#include "server/player/rows.h"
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

const Step<Supervisor> kSteps[] = {{"server fill presents", FillPresents}};

}  // namespace
}  // namespace Lumo::Drive
