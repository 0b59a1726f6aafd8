/*
 * Keeps one database record for each call path still under way, so that a path left behind shows
 * an answer that was never applied. SetApiStart writes the record and SetApiClear removes it once
 * the call is over. ErrorApiSyncManager reads what is left, fetches the affected data again and
 * then calls DeleteUrl itself. The exemption list is tested at both ends, so a listed path is
 * neither written nor cleared.
 */
#include "api/recovery/error_api_sync_logic.h"

#include <algorithm>

#include "api/endpoints/user_api.h"
#include "api/records/card_records.h"
#include "api/records/deck_records.h"
#include "api/records/friend_records.h"
#include "api/records/gacha_records.h"
#include "api/records/location_mission_records.h"
#include "api/records/mission_records.h"
#include "api/records/music_records.h"
#include "api/records/pictorial_records.h"
#include "api/records/present_records.h"
#include "api/records/pvp_records.h"
#include "api/records/quest_battle_records.h"
#include "api/records/quest_records.h"
#include "api/records/resource_manifest_records.h"
#include "api/records/user_records.h"
#include "base/engine_log.h"
#include "data/storage/rdb.h"

namespace Lumo {
namespace {

// The calls that leave no unfinished mark. A quest battle's continue is not among them: it spends stones, and where
// its answer was lost for good the next start syncs them.
constexpr std::string_view noRetryList[] = {
    Endpoints::ItemData.path,
    Endpoints::ResourceManifest.path,
    Endpoints::UserData.path,
    Endpoints::PresentData.path,
    Endpoints::QuestProgressData.path,
    Endpoints::QuestOpenData.path,
    Endpoints::MissionData.path,
    Endpoints::GachaIndex.path,
    Endpoints::MusicData.path,
    Endpoints::DeckData.path,
    Endpoints::PictorialData.path,
    Endpoints::CardData.path,
    Endpoints::UserUpdateName.path,
    Endpoints::UserUpdateBirth.path,
    Endpoints::MaintenancePage,
    Endpoints::FriendFollow.path,
    Endpoints::FriendFollower.path,
    Endpoints::PlayerSearch.path,
    Endpoints::RequestFriend.path,
    Endpoints::RemoveFollow.path,
    Endpoints::RemoveFollower.path,
    Endpoints::GetLoginBonusDataList.path,
    Endpoints::QuestFriendData.path,
    Endpoints::SendPotDataStoryWatch.path,
    Endpoints::PvpIsOpen.path,
    Endpoints::GetUserMissionDataByMissionMstIdList.path,
    Endpoints::PvpQuitBattle.path,
    Endpoints::QuestToBattle.path,
    Endpoints::GetQuestBattleData.path,
    Endpoints::GetTutorialBattleData.path,
    Endpoints::CanContinueQuestBattle.path,
    Endpoints::PvpMatching.path,
    Endpoints::PvpReMatching.path,
    Endpoints::PvpBattle.path,
    Endpoints::LocationMissionList.path,
};

// Any part of a listed path counts too.
bool IsExempt(const std::string& path) {
  // The listed path is the text searched and the call's path is the part looked for, so a path
  // longer than its listed entry is not exempt.
  return std::ranges::any_of(noRetryList, [&](std::string_view exempt) { return str::Contains(exempt, path); });
}

}  // namespace

void RecoverApiRepository::DeleteUrl(const std::string& url) {
  // Dropped first and outside the logged block, so that the cache goes even when the delete fails.
  ClearCache();
  RunLogged([&] { Rdb::Instance()->Delete<RecoverApiRecord>(url); });  // the call goes on regardless
}

void ErrorApiSyncLogic::SetApiStart(const std::string& path) {
  if (IsExempt(path)) return;
  auto record = MakeShared<RecoverApiRecord>();
  record->url = path;
  // Replacing lets a path be marked again while its record may still be there, as
  // ErrorApiSyncManager does for a settling that was given up.
  RecoverApiRepository::Instance()->InsertOrReplace(record);
}

void ErrorApiSyncLogic::SetApiClear(const std::string& path) {
  // A gacha draw's record outlasts its answer: if the run ends before the screen calls
  // SetApiClearManual, the next start still finds the path and fetches again what the draw may
  // have changed.
  if (!IsExempt(path) && !str::Contains(Endpoints::GachaDraw.path, path)) SetApiClearManual(path);
}

// Tests neither the exemption list nor the gacha draw, so this is the way to remove a draw's
// record.
void ErrorApiSyncLogic::SetApiClearManual(const std::string& path) {
  RecoverApiRepository::Instance()->DeleteUrl(path);
}

LUMO_RECORD_TYPE(RecoverApiRecord);

}  // namespace Lumo
