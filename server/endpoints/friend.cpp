// The helpers on offer for a quest, follows and favourites.
#include "api/records/friend_records.h"
#include "api/records/quest_records.h"
#include "data/master/records/card_growth.h"
#include "data/player/records/card_records.h"
#include "data/player/records/user_records.h"
#include "server/frame/endpoint.h"
#include "server/player/friends.h"
#include "server/player/missions.h"
#include "server/player/rows.h"
#include "server/tables.h"

namespace Lumo::Server {

namespace {

// Answers the calls about helpers: those offered for a quest, the lists of follows and followers,
// the search, and the changes to a friendship. The lists and the search turn a helper from the
// master tables into a reply row through Listed, which joins the helper with their profile, cards
// and friendship to the player. The changing calls share one order: FriendCall notes the number of
// friendship rows, PlayerHelper checks the id, FriendshipWith fetches the row, and only then are
// the conditions tested and the flags set. The limits on follows and followers come from the level
// table.
QuestFriendDataRes OfferQuestHelpers(Player& player, const QuestFriendDataReq&) {
  return {.questFriendList = OfferHelpers(player)};
}
LUMO_ENDPOINT(Endpoints::QuestFriendData, OfferQuestHelpers);

// Reads one column of the level table, chosen by a member pointer, so that the follow limit and
// the follower limit share a lookup. Each level asked for must have a row, since the result is
// dereferenced at once.
int LevelRow(Player& player, int level, int UserLevelMstRecord::* column) {
  return (*Require(FindMaster(player, &UserLevelMstRecord::level, level))).*column;
}

// The limit follows the player's current level, so it can change whenever the level does and is
// looked up on each call.
int FollowLimit(Player& player) {
  return LevelRow(player, player.One<UserDataRecord>()->level, &UserLevelMstRecord::follow);
}

// Reaching the limit already counts as full: with a limit of 30, the 30th follow is accepted and
// the 31st is not.
bool IsFollowMax(Player& player) { return FollowCount(player) >= FollowLimit(player); }

// A helper without a profile row gets a record with just the user id filled in, so callers can
// read the other fields without a null check.
HelperProfileRecord ProfileOf(Player& player, int userId) {
  const auto profile = FindMaster(player, &HelperProfileRecord::userId, userId);
  return profile ? *profile : HelperProfileRecord{.userId = userId};
}

// The player counts among the helper's followers while following them.
bool IsFollowerMax(Player& player, const HelperRecord& helper) {
  // The flag adds 1 or 0 to the count from the profile. A helper with 49 followers there and a
  // limit of 50 is full once the player follows them, and has room before that.
  const int followers = ProfileOf(player, helper.userId).followers + FriendshipOf(player, helper.userId).isFollow;
  return followers >= LevelRow(player, helper.level, &UserLevelMstRecord::follower);
}

// Builds the row that the lists and the search send for one helper. It reads the friendship with
// FriendshipOf, whereas the calls that change one use FriendshipWith.
Shared<FriendDataRecord> Listed(Player& player, const HelperRecord& helper) {
  const auto row = MakeShared<FriendDataRecord>();
  const Friendship friendship = FriendshipOf(player, helper.userId);
  const SharedList<CardDataRecord> cards = CardsOf(player, helper);
  row->userId = helper.userId;
  row->name = helper.name;
  row->level = helper.level;
  row->deckIndex = ProfileOf(player, helper.userId).deckIndex;
  // The deck id is derived from the user id, so it is the same in every reply: user 42 gets deck
  // 421.
  row->deckDataId = helper.userId * 10 + 1;
  row->symbolMstId = helper.symbolMstId;
  // The table holds how many minutes ago the helper was last there, not a time. A value of 90
  // shows as an hour and a half before now, whenever the list is asked for.
  row->updatedTime = player.Now().AddMinutes(-helper.minutesAway);
  row->CardDataMap = MakeShared<Friend::CardDataMapRecord>();
  // The first card is required, and at() throws if the helper has none. The two support cards are
  // optional, hence the size tests before the plain indexing below.
  row->CardDataMap->GearCardData = cards.at(0);
  if (cards.size() > 1) row->CardDataMap->SupportCardData1 = cards[1];
  if (cards.size() > 2) row->CardDataMap->SupportCardData2 = cards[2];
  row->isFollow = friendship.isFollow;
  row->isFollower = friendship.isFollower;
  row->isFollowerMax = IsFollowerMax(player, helper);
  row->isFavorite = friendship.isFavorite;
  row->musicMstId = helper.musicMstId;
  return row;
}

// Players, not the fixed supports, in the table's order.
template <class Keep>
SharedList<FriendDataRecord> ListOf(Player& player, Keep keep) {
  SharedList<FriendDataRecord> list;
  for (const auto& helper : player.Master<HelperRecord>()) {
    // The id 0 is tested first, so no friendship is looked up for a fixed support.
    if (helper->userId != 0 && keep(FriendshipOf(player, helper->userId))) list.push_back(Listed(player, *helper));
  }
  return list;
}

FollowListRes Follows(Player& player, const FollowListReq&) {
  return {.UserList = ListOf(player, [](const Friendship& friendship) { return friendship.isFollow; })};
}
LUMO_ENDPOINT(Endpoints::FriendFollow, Follows);

FollowerListRes Followers(Player& player, const FollowerListReq&) {
  return {.UserList = ListOf(player, [](const Friendship& friendship) { return friendship.isFollower; }),
          .isFollowMax = IsFollowMax(player)};
}
LUMO_ENDPOINT(Endpoints::FriendFollower, Followers);

PlayerSearchRes Search(Player& player, const PlayerSearchReq& request) {
  const auto profile = FindMaster(player, &HelperProfileRecord::playerId, request.playerId);
  // The search goes in two steps, from the public player id to the profile and from its user id to
  // the helper. Either one missing gives the same error in the reply.
  const auto helper = profile ? FindMaster(player, &HelperRecord::userId, profile->userId) : nullptr;
  if (!helper) return {.error = "該当するプレイヤーが見つかりませんでした。"};
  return {.UserList = {Listed(player, *helper)}, .isSuccess = true, .isFollowMax = IsFollowMax(player)};
}
LUMO_ENDPOINT(Endpoints::PlayerSearch, Search);

// The helper that a call names, who must be another player: the fixed supports, whose id is 0, are no one to follow.
const HelperRecord& PlayerHelper(Player& player, int userId) {
  return *Require(userId == 0 ? nullptr : FindMaster(player, &HelperRecord::userId, userId));
}

// Looking a helper up stores a row for them, and a call that is refused takes those rows back: it leaves every row
// as it was. It is refused before it changes any.
class FriendCall {
 public:
  // The count has to be taken before the first FriendshipWith of the call, so each handler creates
  // this object on its first line.
  explicit FriendCall(Player& player) : player(player), rowsBefore(player.Rows<Friendship>().size()) {}

  template <class Res>
  Res Refused(std::string error) const {
    // Cutting the list back to its old length drops just the rows added at its end since. With 12
    // rows before and 13 after the lookup, the last one goes; if the row existed already, nothing
    // changes.
    player.Rows<Friendship>().resize(rowsBefore);
    return {.error = std::move(error)};
  }

 private:
  Player& player;
  size_t rowsBefore;
};

// The refusals are tested in order: already followed, the player's own limit, then the helper's.
// The flag is set and the missions are counted only after all three, so a refused follow doesn't
// advance a mission.
FriendRequestRes Follow(Player& player, const FriendRequestReq& request) {
  const FriendCall call(player);
  const HelperRecord& helper = PlayerHelper(player, request.friendUserId);
  const auto friendship = FriendshipWith(player, helper.userId);
  if (friendship->isFollow) return call.Refused<FriendRequestRes>("すでにフォローしています。");
  if (IsFollowMax(player))
    return call.Refused<FriendRequestRes>("あなたのフォロー人数がいっぱいのため、フォローできません。");
  if (IsFollowerMax(player, helper))
    return call.Refused<FriendRequestRes>("相手のフォロワー人数がいっぱいのため、フォローできません。");
  friendship->isFollow = true;
  CountUpScreenMissions(player, "FOLLOW");
  return {.dataId = player.NextId(), .isSuccess = true};
}
LUMO_ENDPOINT(Endpoints::RequestFriend, Follow);

FriendRemoveRes Unfollow(Player& player, const FriendRequestReq& request) {
  const FriendCall call(player);
  const auto friendship = FriendshipWith(player, PlayerHelper(player, request.friendUserId).userId);
  if (!friendship->isFollow) return call.Refused<FriendRemoveRes>("フォローしていないプレイヤーです。");
  // A favourite must be a followed player, so ending the follow clears both flags. Otherwise the
  // helper would stay a favourite that SetFavorite refuses to remove.
  friendship->isFollow = friendship->isFavorite = false;
  return {.isSuccess = true};
}
LUMO_ENDPOINT(Endpoints::RemoveFollow, Unfollow);

FriendRemoveRes RemoveFollower(Player& player, const FriendRequestReq& request) {
  const FriendCall call(player);
  const auto friendship = FriendshipWith(player, PlayerHelper(player, request.friendUserId).userId);
  if (!friendship->isFollower) return call.Refused<FriendRemoveRes>("フォロワーではないプレイヤーです。");
  // Only the other direction is cut here. The player's own follow of that helper and the favourite
  // mark stay as they are.
  friendship->isFollower = false;
  return {.isSuccess = true};
}
LUMO_ENDPOINT(Endpoints::RemoveFollower, RemoveFollower);

// Adding and removing a favourite differ in the value stored alone, so one template serves both
// endpoints. Setting the value it already has succeeds as well.
template <bool isFavorite>
FriendFavoriteRes SetFavorite(Player& player, const FriendFavoriteReq& request) {
  const FriendCall call(player);
  const auto friendship = FriendshipWith(player, PlayerHelper(player, request.friendUserId).userId);
  if (!friendship->isFollow) return call.Refused<FriendFavoriteRes>("フォローしていないプレイヤーです。");
  friendship->isFavorite = isFavorite;
  return {.isSuccess = true};
}
LUMO_ENDPOINT(Endpoints::RequestFavorite, SetFavorite<true>);
LUMO_ENDPOINT(Endpoints::RemoveFavorite, SetFavorite<false>);

}  // namespace

}  // namespace Lumo::Server
