// Steps for the friend screens: how a helper stands to the player, and the order of the rows shown.
#include "base/format.h"
#include "base/json.h"
#include "base/seq.h"
#include "engine/scene/scenes.h"
#include "outgame/friend/friend_element_view.h"
#include "screen/scroll/list_scroll_view_loop.h"
#include "server/player/friends.h"
#include "tools/drive/client.h"
#include "tools/drive/supervisor.h"

namespace Lumo::Drive {
namespace {

// "USER_ID FIELD VALUE", a field of Friendship: isFollow, isFollower or isFavorite.
void SetHelper(Supervisor& supervisor, Arguments& arguments) {
  const int userId = arguments.Integer();
  const FieldInfo* field = TypeOf<Server::Friendship>().Field(arguments.Word());
  const std::string value = arguments.Rest();
  if (!field) throw Failure("There is no such field");
  supervisor.Server().Transact([&](Server::Call& call) {
    if (call.PlayerCount() == 0) throw Failure("Nobody has logged in yet");
    const auto friendship = Server::FriendshipWith(call.Find(call.NewestPlayerId()), userId);
    Json::ReadValue(field->type(), field->In(friendship.Get()), value);
  });
}

// "NAME...": the rows of the player list on screen, from the top. The views are in that order until it scrolls.
void ExpectFriendOrder(Client&, Arguments& arguments) {
  std::string wanted;
  while (!arguments.AtEnd()) wanted += arguments.Word() + " ";
  std::string shown;
  for (const auto& list : Scenes::FindComponents<ListScrollViewLoop>()) {
    auto views = list->GetObjList();
    std::erase_if(views, [](const Ref<SceneObject>& view) { return !view->IsActiveSelf(); });
    for (const auto& view : views) {
      if (const auto row = view->GetComponentInChildren<FriendElementView>(true))
        shown += row->GetData()->strName + " ";
    }
  }
  if (shown != wanted) throw Failure("The rows are " + shown);
}

// "NAME on|off": the row of that player shows the favourite mark, and its data says the same.
void ExpectFavourite(Client&, Arguments& arguments) {
  const std::string name = arguments.Word();
  const bool wanted = arguments.Word() == "on";
  for (const auto& row : Scenes::FindComponents<FriendElementView>()) {
    if (!row->Object()->IsActiveInHierarchy() || row->GetData()->strName != name) continue;
    const auto mark = row->Object()->FindDescendant("On");
    const bool shown = mark && mark->IsActiveSelf();
    if (shown != wanted || row->GetData()->isFavorite != wanted)
      throw Failure(Format("The mark is {0}, the data {1}", shown ? "on" : "off", row->GetData()->isFavorite));
    return;
  }
  throw Failure("No row shows " + name);
}

const Step<Supervisor> kServerSteps[] = {
    {"server set helper", "USER_ID FIELD VALUE: how a helper stands to the player: isFollow, isFollower or isFavorite",
     SetHelper}};
const Step<Client> kClientSteps[] = {
    {"expect friend order", "NAME...: the rows of the player list on screen, from the top", ExpectFriendOrder},
    {"expect favourite", "NAME on|off: the row of that player shows the favourite mark, and its data says the same",
     ExpectFavourite}};

}  // namespace
}  // namespace Lumo::Drive
