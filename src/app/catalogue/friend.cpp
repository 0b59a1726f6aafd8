/*
 * Enters the friend hub, the two follow lists and the player search in the catalogue, each as a
 * scene with a single controller and no need to meet first.
 */
#include "engine/scene/catalogue.h"
#include "outgame/friend/friend_controller.h"
#include "outgame/friend/player_search_controller.h"

namespace Lumo {
namespace {

const CatalogueSection kFriends([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::FriendTop, {ui::View<FriendController>()});
  catalogue.AddScene(SceneName::FriendFollowList, {ui::View<FriendFollowListController>()});
  catalogue.AddScene(SceneName::FriendFollowerList, {ui::View<FriendFollowerListController>()});
  catalogue.AddScene(SceneName::FriendPlayerSearch, {ui::View<PlayerSearchController>()});
});

}  // namespace
}  // namespace Lumo
