/*
 * Keeps the ids of heard voices in the player's save data until the server has accepted them.
 * Adding an id saves the queue at once. SendVoiceData posts the whole queue, and a successful
 * reply passes the same ids to Unlock, which takes them off the queue and records them as owned.
 */
#include "resource/sound/voice_room_manager.h"

#include "api/endpoints/voice_api.h"
#include "api/server_time_utility.h"
#include "base/seq.h"
#include "core/save/player_mng.h"
#include "data/master/voice_repositories.h"
#include "data/player/character_repositories.h"
#include "data/player/user_repositories.h"

namespace Lumo {

namespace {

// Erases only the ids that were sent, so voices heard while the request was under way stay queued.
void Unlock(const std::vector<int>& sent) {
  std::erase_if(PlayerMng::Instance()->VoiceRoomDataLsd.Value->voiceMstIds,
                [&](int id) { return seq::Contains(sent, id); });
  UserVoiceDataModelRepository::Instance()->InsertOrReplaceByList(seq::Select(sent, [](int id) {
    const auto record = MakeShared<UserVoiceDataRecord>();
    record->userId = UserDataModelRepository::Instance()->GetUserData()->userId;
    record->voiceMstId = id;
    record->createdTime = ServerTimeUtility::Now();
    return record;
  }));
}

}  // namespace

void VoiceRoomManager::AddDataByVoiceMstId(int voiceMstId) {
  auto& entry = PlayerMng::Instance()->VoiceRoomDataLsd;
  const bool isOwned = seq::Any(UserVoiceDataModelRepository::Instance()->allRecordList(),
                                [&](const auto& owned) { return owned->voiceMstId == voiceMstId; });
  // Owned and queued ids are ignored, which keeps the queue free of duplicates and writes the save
  // only for a new id.
  if (isOwned || seq::Contains(entry.Value->voiceMstIds, voiceMstId)) return;
  entry.Value->voiceMstIds.push_back(voiceMstId);
  entry.Save();
}

void VoiceRoomManager::AddDataByCueData(const std::string& cueSheetName, const std::string& cueName) {
  if (const auto voice = VoiceMstModelRepository::Instance()->GetDataByCueData(cueSheetName, cueName))
    AddDataByVoiceMstId(voice->voiceMstId);
}

void VoiceRoomManager::SendVoiceData() {
  // A copy, because the queue can grow before the reply comes.
  const std::vector<int> sent = PlayerMng::Instance()->VoiceRoomDataLsd.Value->voiceMstIds;
  if (sent.empty()) return;
  VoiceApi::CreateUserVoiceData(sent, Unowned([sent](const Shared<VoiceDataRes>& res) {
                                  // After a failure the queue is untouched, and the next
                                  // SendVoiceData tries the same ids again.
                                  if (res->isSuccess) Unlock(sent);
                                }));
}

}  // namespace Lumo
