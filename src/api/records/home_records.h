// Requests and responses for the home screen's summary.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/record_bases.h"
#include "data/player/records/home_records.h"

namespace Lumo {

struct HomeDataReq : AppReqBase {};
LUMO_RECORD(HomeDataReq, AppReqBase);

// Gathers one part for each area of the home screen. Banner is the only list; the other members
// are single records, so code that walks entries applies to Banner alone.
struct HomeDataRes : AppResBase {
  // Shares its type with Mission below, so the compiler does not notice if the two are mixed up;
  // only the member name tells them apart.
  Shared<HomeCountDataRecord> Present;
  Shared<HomeCountDataRecord> Mission;
  Shared<InformationDataRecord> Information;
  SharedList<HomeBannerDataRecord> Banner;
  Shared<HomeOpenDataRecord> VoiceRoom;
  Shared<HomeWorldBossOpenDataRecord> WorldBoss;
  Shared<HomeRaidOpenDataRecord> Raid;
  Shared<BeginnerBoostRecord> BeginnerBoost;
  Shared<HomeShopPickupRecord> Shop;
  Shared<HomeUserContents> UserContents;
  Shared<BattleArenaRecord> Arena;
  Shared<HomeTweetButtonOpenDataRecord> Twitter;
  Shared<HomeGuildRedBadgeDataRecord> GuildRedBadgeStatus;
  Shared<HomeGachaDataRecord> Gacha;
};
// Lists the members in the order of the struct. A part added above has to be added here as well.
LUMO_RECORD(HomeDataRes, AppResBase, Present, Mission, Information, Banner, VoiceRoom, WorldBoss, Raid, BeginnerBoost,
            Shop, UserContents, Arena, Twitter, GuildRedBadgeStatus, Gacha);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/home_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
