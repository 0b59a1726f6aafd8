#include "outgame/friend/friend_api_controller.h"

#include "api/endpoints/friend_api.h"
#include "core/localize/localize_manager.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

namespace {

// A server error only hides the mini loading indicator; the routine then waits until its host goes away.
OnError HideLoading(Lifetime& here) {
  return here.Guard([](const Errors&) { PopupManager::Instance()->SetActiveMiniLoading(false); });
}

}  // namespace

Routine FriendApiController::FollowRequest(FollowDone callback, int id) {
  Lifetime here;
  bool isFin = false, isMission = false;
  std::string msg;
  std::vector<std::string> missionMsgs;
  FriendApi::RequestFriend(here.Guard([&](const Shared<FriendRequestRes>& res) {
    isFin = true;
    if (!res->error.empty()) msg = res->error;
    isMission = !res->achievementMissionTitleList.empty();
    missionMsgs = res->achievementMissionTitleList;
  }),
                           HideLoading(here), id);
  co_await Until([&] { return isFin; });
  callback(isMission, msg, missionMsgs);
}

Routine FriendApiController::FollowRemove(Callback<void(const std::string&)> callback, int id) {
  Lifetime here;
  bool isFin = false;
  std::string error;
  FriendApi::RemoveFollow(here.Guard([&](const Shared<FriendRemoveRes>& res) {
    isFin = true;
    if (!res->isSuccess) error = res->error;
  }),
                          HideLoading(here), id);
  co_await Until([&] { return isFin; });
  callback(error);
}

Routine FriendApiController::FollowerRemove(Callback<void(const std::string&)> callback, int id) {
  Lifetime here;
  bool isFin = false;
  std::string error;
  FriendApi::RemoveFollower(here.Guard([&](const Shared<FriendRemoveRes>& res) {
    isFin = true;
    if (!res->isSuccess) error = res->error;
  }),
                            HideLoading(here), id);
  co_await Until([&] { return isFin; });
  callback(error);
}

Routine FriendApiController::FavoriteRequest(Callback<void(bool, const std::string&)> callback,
                                             Callback<void(const std::string&)> onError, bool isFavorite, int id) {
  Lifetime here;
  bool isFin = false, isSuccess = false;
  std::string msg;
  const auto onAnswer = here.Guard([&](const Shared<FriendFavoriteRes>& res) {
    isFin = true;
    isSuccess = res->isSuccess;
    if (!isSuccess) {
      msg = res->error;
    } else {
      msg = Localize(isFavorite ? "「お気に入り」の設定を解除しました。" : "「お気に入り」に設定しました。");
    }
  });
  const auto onFailure =
      here.Guard([&](const Errors& errors) { onError(errors.empty() ? std::string() : errors.front()->reason); });
  if (isFavorite) {
    FriendApi::RemoveFavorite(onAnswer, onFailure, id);
  } else {
    FriendApi::RequestFavorite(onAnswer, onFailure, id);
  }
  co_await Until([&] { return isFin; });
  callback(isSuccess, msg);
}

}  // namespace Lumo
