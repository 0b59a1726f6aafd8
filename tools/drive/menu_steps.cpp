// Steps for the menu's pages: filling the present boxes, the player's tutorial flags, and what the game asked of the
// device (its journal and its clipboard).
#include <filesystem>
#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "base/seq.h"
#include "base/strings.h"
#include "data/player/user_repositories.h"
#include "engine/scene/scenes.h"
#include "engine/storage/folders.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text.h"
#include "kits/device/device.h"
#include "kits/device/journal.h"
#include "outgame/present/present_controller.h"
#include "platform/purchase/purchase_managers.h"
#include "server/player/inventory.h"
#include "server/player/rows.h"
#include "tools/drive/client.h"
#include "tools/drive/sight.h"
#include "tools/drive/supervisor.h"

namespace Lumo::Drive {
namespace {

// "N [KIND]": N presents of every kind in turn (or of that kind alone) into the present box, and one of premium stones
// into the other box.
void FillPresents(Supervisor& supervisor, Arguments& arguments) {
  const int count = arguments.Integer();
  const std::string only = arguments.AtEnd() ? "" : arguments.Word();
  std::vector<Server::Reward> kinds = {{"freeCoin", 0, 10, "運営からのプレゼント"},
                                       {"virtualMoney", 0, 1000, "運営からのプレゼント"},
                                       {"friendPoint", 0, 50, "運営からのプレゼント"},
                                       {"item", 1000, 1000, "イベント報酬"},
                                       {"card", 30001, 1, "イベント報酬"}};
  if (!only.empty()) std::erase_if(kinds, [&](const Server::Reward& kind) { return kind.presentType != only; });
  if (kinds.empty()) throw Failure("There is no present kind " + only);
  supervisor.Server().Transact([&](Server::Call& call) {
    if (call.PlayerCount() == 0) throw Failure("Nobody has logged in yet");
    Server::Player& player = call.Find(call.NewestPlayerId());
    for (int index = 0; index < count; ++index) Server::SendPresent(player, kinds[index % kinds.size()]);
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

// "N": the present box has loaded N presents, none of them twice.
void ExpectPresentsListed(Client&, Arguments& arguments) {
  const int wanted = arguments.Integer();
  const auto boxes = Scenes::FindComponents<PresentController>();
  if (boxes.empty()) throw Failure("The present box is not open");
  std::vector<int64_t> ids = boxes.front()->PresentDataAllId();
  std::ranges::sort(ids);
  const bool isTwice = std::ranges::adjacent_find(ids) != ids.end();
  if (seq::Size(ids) != wanted || isTwice)
    throw Failure(Format("The box lists {0} presents{1}", ids.size(), isTwice ? ", some twice" : ""));
}

// "TEXT": the button that shows TEXT no longer answers taps.
void ExpectDisabled(Client&, Arguments& arguments) {
  const std::string text = arguments.Rest();
  for (const Ref<UiText>& label : Scenes::FindComponents<UiText>()) {
    if (label->Text() != text || !label->Object()->IsActiveInHierarchy()) continue;
    const Ref<UiButton> button = label->Object()->GetComponentInParent<UiButton>();
    if (!button) continue;
    if (button->interactable) throw Failure("The button " + text + " still answers taps");
    return;
  }
  throw Failure("No button shows " + text);
}

// The text on the clipboard is shown whole, as a code that was copied and is shown again.
void ExpectShownClipboard(Client&, Arguments&) {
  if (device::Clipboard().empty() || !seq::Contains(Sight().Texts(), device::Clipboard()))
    throw Failure("The clipboard's \"" + device::Clipboard() + "\" is not shown");
}

// "FOLDER N": the data folder's FOLDER, such as cache/share, holds N files.
void ExpectFiles(Client&, Arguments& arguments) {
  const std::filesystem::path folder = SafeJoin(Folders::Root(), arguments.Word());
  const int wanted = arguments.Integer();
  int count = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) count += entry.is_regular_file();
  if (count != wanted) throw Failure(Format("{0} holds {1} files", folder.filename().string(), count));
}

// "PATH": the object at PATH is there and active, as an overlay that was hidden for a moment.
void ExpectActive(Client&, Arguments& arguments) {
  const std::string path = arguments.Rest();
  if (!Scenes::FindObject(path)) throw Failure(path + " is not active");
}

// "adult|minor YYYY-MM-DD": the player registers that birth date with the store, as its age check asks.
void RegisterAge(Client& client, Arguments& arguments) {
  const bool isMinor = arguments.Word() == "minor";
  const std::string birthday = arguments.Word();
  const Lifetime here;
  bool isDone = false;
  PurchasePlayKitAgeManager::RegisterAge(isMinor, birthday, here.Guard([&] { isDone = true; }),
                                         [](int, const std::string&) {});
  client.RunUntil([&] { return isDone; }, "The birth date was refused");
}

const Step<Supervisor> kSteps[] = {
    {"server fill presents",
     "N [KIND]: N presents of mixed kinds, or of KIND alone, and one of premium stones in the other box",
     FillPresents}};
const Step<Client> kClientSteps[] = {
    {"tutorial flag", "FIELD VALUE: a flag of the client's own tutorial record", SetTutorialFlag},
    {"expect journal", "TEXT: a line of this run's device journal holds TEXT", ExpectJournal},
    {"expect clipboard", "TEXT: the clipboard holds exactly TEXT", ExpectClipboard},
    {"expect presents listed", "N: the present box has loaded N presents, none twice", ExpectPresentsListed},
    {"expect disabled", "TEXT: the button that shows TEXT no longer answers taps", ExpectDisabled},
    {"expect shown clipboard", "the clipboard's text is on screen, whole", ExpectShownClipboard},
    {"expect files", "FOLDER N: the data folder's FOLDER holds N files", ExpectFiles},
    {"expect active", "PATH: the object at PATH is there and active", ExpectActive},
    {"register age", "adult|minor YYYY-MM-DD: the player registers that birth date with the store", RegisterAge}};

}  // namespace
}  // namespace Lumo::Drive
