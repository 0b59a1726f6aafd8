#include <gmock/gmock.h>

#include "api/records/voice_records.h"
#include "data/player/records/character_records.h"
#include "data/player/records/mission_records.h"
#include "server/player/rows.h"
#include "tests/support/server_account.h"

namespace Lumo::Server {
namespace {

VoiceRoomCharacterDataListRes Enter(Player& player, std::vector<std::pair<int, int>> taps) {
  VoiceRoomCharacterDataListReq request;
  for (const auto& [character, count] : taps)
    request.tapCountList.push_back(MakeShared<TapCountData>(TapCountData{character, count}));
  return AskAt<VoiceRoomCharacterDataListRes>(player, Endpoints::GetVoiceRoomCharacterDataList.path, request);
}

UpdateVoiceRoomCharacterDataRes Wear(Player& player, int character, int dress) {
  return AskAt<UpdateVoiceRoomCharacterDataRes>(
      player, Endpoints::GetUpdateVoiceRoomCharacterData.path,
      UpdateVoiceRoomCharacterDataReq{.voiceRoomCharacterMstId = character, .characterDressMstId = dress});
}

// The sample: Luka (1) wears 101 at first; 102 comes with three taps on him, 103 with a card the veteran has, and 104
// with one he has not.
TEST(VoiceRoom, TapsAddUpToTheCostumeMissionAndEveryCharacterWearsItsOwnCostumeAtFirst) {
  Account(AccountKind::Veteran).Play([](Player& player) {
    const auto first = Enter(player, {{1, 2}});
    EXPECT_THAT(first.achievementMissionTitleList, testing::IsEmpty());
    const auto luka = Require(FindOwn(player, &VoiceRoomCharacterDataRecord::voiceRoomCharacterMstId, 1));
    EXPECT_EQ(luka->wearCharacterDressMstId, 101);
    EXPECT_THAT(Enter(player, {{1, 2}, {2, 0}}).achievementMissionTitleList,
                testing::ElementsAre("ルカに3回タッチする"));
    EXPECT_THAT(Enter(player, {{1, 5}}).achievementMissionTitleList, testing::IsEmpty());
    EXPECT_THROW(Enter(player, {{1, -1}}), Refusal);
  });
}

TEST(VoiceRoom, OnlyTheCharactersOwnCostumesThatItMayWearAreWorn) {
  Account(AccountKind::Veteran).Play([](Player& player) {
    Enter(player, {});
    const auto dresses = AskAt<CharacterDressDataRes>(player, Endpoints::GetCharacterDressData.path,
                                                      CharacterDressDataReq{.voiceRoomCharacterMstId = 1});
    const auto owned =
        seq::Select(dresses.characterDressDataList, [](const auto& row) { return row->characterDressMstId; });
    EXPECT_THAT(owned, testing::ElementsAre(103));
    EXPECT_EQ(Wear(player, 1, 103).voiceRoomCharacterData->wearCharacterDressMstId, 103);
    EXPECT_EQ(Wear(player, 1, 101).voiceRoomCharacterData->wearCharacterDressMstId, 101);
    EXPECT_THROW(Wear(player, 1, 102), Refusal);  // not earned yet
    EXPECT_THROW(Wear(player, 1, 104), Refusal);  // its card is not owned
    EXPECT_THROW(Wear(player, 1, 201), Refusal);  // Garrec's
  });
}

TEST(VoiceRoom, AVoiceHeardTwiceIsOwnedOnce) {
  Account(AccountKind::Veteran).Play([](Player& player) {
    const auto before = player.Rows<UserVoiceDataRecord>().size();
    for (int i = 0; i < 2; ++i) {
      EXPECT_TRUE(
          AskAt<VoiceDataRes>(player, Endpoints::VoiceData.path, VoiceDataReq{.voiceMstIdList = {113, 113}}).isSuccess);
    }
    EXPECT_EQ(player.Rows<UserVoiceDataRecord>().size(), before + 1);
  });
}

}  // namespace
}  // namespace Lumo::Server
