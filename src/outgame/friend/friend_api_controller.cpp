/*
 * Runs four endpoints that change a player relation, each as a routine that awaits its answer and
 * reports through callbacks. A refusal still counts as an answer, with its text in error, while a
 * server error makes the answer test false and ends the routine.
 */
#include "outgame/friend/friend_api_controller.h"

#include "api/answer.h"
#include "api/endpoints/friend_api.h"
#include "core/localize/localize_manager.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

namespace {

// A server error only hides the mini loading indicator; the routine then ends.
Routine HideLoading() {
  PopupManager::Instance()->SetActiveMiniLoading(false);
  co_await StopRoutine();
}

}  // namespace

Routine FriendApiController::FollowRequest(FollowDone callback, int id) {
  const auto answer = co_await Answer(FriendApi::RequestFriend, kErrorsHere, id);
  // The line below dereferences answer unchecked, so HideLoading must stop this whole routine and
  // not merely return.
  if (!answer) co_await HideLoading();
  // The mission flag is derived from the titles: two titles give true with both texts, an empty
  // list gives false.
  callback(!answer->achievementMissionTitleList.empty(), answer->error, answer->achievementMissionTitleList);
}

Routine FriendApiController::FollowRemove(Callback<void(const std::string&)> callback, int id) {
  const auto answer = co_await Answer(FriendApi::RemoveFollow, kErrorsHere, id);
  if (!answer) co_await HideLoading();
  callback(answer->isSuccess ? std::string() : answer->error);
}

Routine FriendApiController::FollowerRemove(Callback<void(const std::string&)> callback, int id) {
  const auto answer = co_await Answer(FriendApi::RemoveFollower, kErrorsHere, id);
  if (!answer) co_await HideLoading();
  callback(answer->isSuccess ? std::string() : answer->error);
}

Routine FriendApiController::FavoriteRequest(Callback<void(bool, const std::string&)> callback,
                                             Callback<void(const std::string&)> onError, bool isFavorite, int id) {
  const auto endpoint = isFavorite ? &FriendApi::RemoveFavorite : &FriendApi::RequestFavorite;
  const auto answer = co_await Answer(endpoint, kErrorsHere, id);
  if (!answer) {
    // front() on an empty list would be undefined, so an error without entries yields an empty
    // reason.
    onError(answer.errors.empty() ? std::string() : answer.errors.front()->reason);
    co_await StopRoutine();
  }
  if (!answer->isSuccess) co_return callback(false, answer->error);
  callback(true, Localize(isFavorite ? "「お気に入り」の設定を解除しました。" : "「お気に入り」に設定しました。"));
}

}  // namespace Lumo
