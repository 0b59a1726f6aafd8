// Enhancing memories: each step is paid in magic power and succeeds at the rate of its level.
#include <algorithm>

#include "api/records/music_records.h"
#include "data/master/records/music.h"
#include "server/frame/endpoint.h"
#include "server/player/inventory.h"
#include "server/player/missions.h"
#include "server/player/rows.h"

namespace Lumo::Server {
namespace {

int MaxLevel(Player& player) {
  int max = 0;
  for (const auto& row : player.Master<MusicLevelMstRecord>()) max = std::max(max, row->level);
  return max;
}

// Null at the highest level, and when the player cannot pay.
Shared<MusicEnhanceRes> TryMusicStep(Player& player, MusicDataRecord& music) {
  const auto step = FindMaster(player, &MusicLevelMstRecord::level, music.level);
  if (!step || music.level >= MaxLevel(player)) return nullptr;
  if (!Charge(player, CostType::virtualMoney, 0, step->mergePrice)) return nullptr;

  const auto result = MakeShared<MusicEnhanceRes>();
  result->isSuccess = player.Random().Range(0, 100) < step->successRate;
  result->achievementMissionTitleList = AdvanceGrowthMissions(player, "MUSIC_ENHANCE");
  if (result->isSuccess && ++music.level == MaxLevel(player))
    result->achievementSubMissionTitleList = AdvanceGrowthMissions(player, "MUSIC_LEVEL_MAX");
  // Copies, since the next step changes the rows again.
  result->UserData = MakeShared<UserDataRecord>(*player.One<UserDataRecord>());
  result->MusicData = MakeShared<MusicDataRecord>(music);
  return result;
}

MusicEnhanceListRes MergeMusic(Player& player, const MusicEnhanceReq& request) {
  const auto music = Require(FindOwn(player, &MusicDataRecord::musicDataId, request.musicDataId));
  MusicEnhanceListRes res;
  while (seq::Size(res.contentList) < request.times) {
    const auto step = TryMusicStep(player, *music);
    if (!step) break;
    res.contentList.push_back(step);
  }
  if (res.contentList.empty()) throw Refusal("この記憶は強化できません。");
  return res;
}
LUMO_ENDPOINT(Endpoints::MusicEnhance, MergeMusic);

}  // namespace
}  // namespace Lumo::Server
