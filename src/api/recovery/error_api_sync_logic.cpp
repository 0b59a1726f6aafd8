#include "api/recovery/error_api_sync_logic.h"

#include <algorithm>

#include "base/engine_log.h"
#include "data/storage/rdb.h"

namespace Lumo {
namespace {

constexpr std::string_view noRetryList[] = {
    "/api/item/get_item_data",
    "/api/resource/manifest",
    "/api/user/get_user_data",
    "/api/present/present_list",
    "/api/quest/get_quest_progress_data_list",
    "/api/quest/get_quest_open_data_list",
    "/api/mission/mission_list",
    "/api/gacha/index",
    "/api/music/get_music_data",
    "/api/deck/deck_data_list",
    "/api/pictorial/get_pictorial_data",
    "/api/card/card_data_list",
    "/api/user/update_user_name",
    "/api/user/update_user_birthday",
    "/web/maintenance/",
    "/api/friend/get_follow_list",
    "/api/friend/get_follower_list",
    "/api/friend/search_id_list",
    "/api/friend/send_friend_follow_request",
    "/api/friend/send_friend_follow_release_request",
    "/api/friend/send_friend_follower_release_request",
    "/api/login_bonus/get_login_bonus_data_list",
    "/api/quest/get_quest_friend_list",
    "/api/story/send_pot_data_story_watch",
    "/api/pvp/is_open_pvp",
    "/api/mission/get_user_mission_data_by_mission_mst_id_list",
    "/api/pvp/quit_battle",
    "/api/quest/start_quest_battle",
    "/api/pvp/finish_battle",
    "/api/quest/get_quest_battle_data",
    "/api/tutorial/quest/battle1",
    "/api/quest/can_continue_quest_battle",
    "/api/pvp/matching",
    "/api/pvp/re_matching",
    "/api/pvp/start_battle",
    "/api/quest/continue_quest_battle",
    "/api/location_mission/index",
};

// Any part of a listed path counts too.
bool IsExempt(const std::string& path) {
  return std::ranges::any_of(noRetryList, [&](std::string_view exempt) { return str::Contains(exempt, path); });
}

}  // namespace

void RecoverApiRepository::DeleteUrl(const std::string& url) {
  ClearCache();
  RunLogged([&] { Rdb::Instance()->Delete<RecoverApiRecord>(url); });  // the call goes on regardless
}

void ErrorApiSyncLogic::SetApiStart(const std::string& path) {
  if (IsExempt(path)) return;
  auto record = MakeShared<RecoverApiRecord>();
  record->url = path;
  RecoverApiRepository::Instance()->InsertOrReplace(record);
}

void ErrorApiSyncLogic::SetApiClear(const std::string& path) {
  if (!IsExempt(path) && !str::Contains("/api/gacha/draw", path)) SetApiClearManual(path);
}

void ErrorApiSyncLogic::SetApiClearManual(const std::string& path) {
  RecoverApiRepository::Instance()->DeleteUrl(path);
}

LUMO_RECORD_TYPE(RecoverApiRecord);

}  // namespace Lumo
