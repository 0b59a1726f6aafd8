// The home screen's summary, the daily login bonus and the title's promotion. The development presents are in
// support_presents.cpp.
#include "data/master/records/home.h"
#include "api/records/home_records.h"
#include "api/records/promotion_records.h"
#include "api/records/user_records.h"
#include "data/player/records/arena_records.h"
#include "server/endpoints/limited_arena.h"
#include "server/endpoints/pvp.h"
#include "server/frame/endpoint.h"
#include "server/play_kit/orders.h"
#include "server/player/inventory.h"
#include "server/player/missions.h"
#include "server/player/presents.h"
#include "server/player/profile.h"
#include "server/player/rows.h"

namespace Lumo::Server {
namespace {

constexpr int kBeginnerBoostMaxLevel = 10;
constexpr int kNormalBonus = 1;

template <class Row>
bool IsOpen(const Row& row, DateTime now) {
  return row.startTime <= now && now < row.closeTime;
}

HomeDataRes GetHomeData(Player& player, const HomeDataReq&) {
  const auto banners =
      seq::SortedBy(player.Master<BannerMstRecord>(), [](const auto& banner) { return banner->viewSiequence; });
  // What has been advertised last is the newest news, and the newest gacha.
  DateTime newest = DateTime::FromUnixSeconds(0).ToLocalTime();
  HomeDataRes response;
  for (const auto& banner : banners) {
    if (banner->from <= player.Now()) newest = std::max(newest, banner->from);
    response.Banner.push_back(MakeShared<HomeBannerDataRecord>(
        banner->bannerMstId, banner->url, banner->img, banner->from, banner->to, banner->viewSiequence, banner->valid));
  }
  // The badge counts what the boxes list: an expired present is in neither.
  response.Present = MakeShared<HomeCountDataRecord>(CountWaitingPresents(player));
  response.Mission = MakeShared<HomeCountDataRecord>(CountReadyMissions(player));
  response.Information = MakeShared<InformationDataRecord>(HomeCountDataRecord(), newest);
  response.Gacha = MakeShared<HomeGachaDataRecord>(newest);
  response.VoiceRoom = MakeShared<HomeOpenDataRecord>(true);
  response.WorldBoss = MakeShared<HomeWorldBossOpenDataRecord>();
  response.Raid = MakeShared<HomeRaidOpenDataRecord>();
  response.Shop = MakeShared<HomeShopPickupRecord>();
  response.Arena = MakeShared<BattleArenaRecord>();
  // The arena keeps a finished term's reward until it is taken, which the guild's arena button marks, from the term's
  // end on, whether or not an arena call has moved the standing on since.
  response.Arena->isCanReceiveReward = Pvp::IsRewardWaiting(player);
  response.Twitter = MakeShared<HomeTweetButtonOpenDataRecord>(true);
  response.GuildRedBadgeStatus = MakeShared<HomeGuildRedBadgeDataRecord>();
  response.BeginnerBoost = MakeShared<BeginnerBoostRecord>();
  response.BeginnerBoost->beginnerBoostMaxLevel = kBeginnerBoostMaxLevel;
  response.BeginnerBoost->expRateUp = 1.5;
  const ProfileSwitches& switches = *player.One<ProfileSwitches>();
  response.UserContents = MakeShared<HomeUserContents>();
  response.UserContents->enableUserIcon = !switches.isUserIconOff;
  response.UserContents->enableSymbol = !switches.isSymbolOff;
  response.UserContents->enableAgeConfirm = true;
  return response;
}
LUMO_ENDPOINT(Endpoints::HomeData, GetHomeData);

// The normal bonus starts over after its last day; any other ends there. A bonus granted already on this date is
// answered with its day again and grants nothing: the client asks again when the first answer was lost, or when its
// start ended before it showed the day.
void GrantNextDay(Player& player, const LoginBonusMstRecord& bonus, AddLoginBonusRes& response) {
  const auto rewards = FindAll(player.Master<LoginBonusRewardMstRecord>(), &LoginBonusRewardMstRecord::loginBonusMstId,
                               bonus.loginBonusMstId);
  const auto progress = FindOrAdd(player, &LoginBonusDataRecord::loginBonusMstId, bonus.loginBonusMstId);
  if (progress->dayCount > 0 && progress->updatedTime.Date() == player.Now().Date()) {
    response.loginBonusDataList.push_back(progress);
    return;
  }
  const bool isComplete = !Find(rewards, &LoginBonusRewardMstRecord::dayCount, progress->dayCount + 1);
  if (isComplete && bonus.type != kNormalBonus) return;

  progress->dayCount = isComplete ? 1 : progress->dayCount + 1;
  progress->updatedTime = player.Now();
  response.loginBonusDataList.push_back(progress);
  for (const auto& row : FindAll(rewards, &LoginBonusRewardMstRecord::dayCount, progress->dayCount)) {
    const Reward reward = {row->presentType, row->objectId, row->num, "ログインボーナス"};
    if (ObtainedStuffs obtained; row->presentType == "freeCoin") {
      Grant(player, reward, obtained);
    } else {
      response.presentDataList.push_back(SendPresent(player, reward));
    }
  }
}

// The day's first call of the home screen: the bonuses of the day, the passes' benefits told beside them, and the
// battles of a limited arena whose battles are over that were left under way. The title has sent every finish that
// the client kept before the home is reached, so such a battle was abandoned before its end.
AddLoginBonusRes AddLoginBonus(Player& player, const AddLoginBonusReq&) {
  AddLoginBonusRes response;
  for (const auto& bonus : player.Master<LoginBonusMstRecord>()) {
    if (IsOpen(*bonus, player.Now())) GrantNextDay(player, *bonus, response);
  }
  for (const PassDay& day : GiveDailyPassStones(player))
    response.helpBoxDataList.push_back(MakeShared<HelpBoxRecord>(HelpBoxRecord{day.name, day.stones}));
  LimitedArena::CloseEndedArenasBattles(player);
  return response;
}
LUMO_ENDPOINT(Endpoints::AddLoginBonus, AddLoginBonus);

PromotionMstRes GetTopPromotion(Player& player, const PromotionMstReq&) {
  PromotionMstRes response;
  response.promotionMst =
      seq::Find(player.Master<PromotionMstRecord>(), [&](const auto& row) { return IsOpen(*row, player.Now()); });
  return response;
}
LUMO_ENDPOINT(Endpoints::GetTopPromotionMst, GetTopPromotion);

}  // namespace
}  // namespace Lumo::Server
