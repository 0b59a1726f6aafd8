// What a player who edits requests may claim of items. The battles' claims are in battle_claims_test.cpp, those of
// lists, texts and the treasure door's total in request_bounds_test.cpp.
#include <gmock/gmock.h>

#include "api/crypto/basic_crypto.h"

#include "api/records/card_records.h"
#include "api/records/challenge_cup_records.h"
#include "api/records/deck_records.h"
#include "api/records/event_records.h"
#include "api/records/friend_records.h"
#include "api/records/gacha_records.h"
#include "api/records/misc_records.h"
#include "api/records/present_records.h"
#include "api/records/pvp_records.h"
#include "api/records/quest_battle_records.h"
#include "api/records/quest_records.h"
#include "api/records/raid_records.h"
#include "api/records/treasure_box_records.h"
#include "api/records/tutorial_records.h"
#include "api/records/user_records.h"
#include "api/records/voice_records.h"
#include "api/transport/vosk_user_info.h"
#include "base/crypto.h"
#include "base/settings.h"
#include "data/master/records/mission.h"
#include "data/player/records/card_records.h"
#include "data/player/records/user_records.h"
#include "engine/net/web_request.h"
#include "server/endpoints/raid.h"
#include "server/player/decks.h"
#include "server/player/inventory.h"
#include "server/player/rows.h"
#include "server/player/stones.h"
#include "tests/server/claims.h"
#include "tests/support/served_client.h"

namespace Lumo::Server {
namespace {

constexpr int kHammer = 802;
constexpr int kTutorialGacha = 1;
constexpr int kStranger = 4242;  // no player of the server, and no friend

// What a veteran's claims below need: battles of others, a battle finished once, and a second card of the leader's.
struct Claimed {
  // Everything is set up in one Play call and so is stored before the first claim runs. The fields
  // keep ids and a copy of the deck, not rows, because the claims use them in later Play calls.
  explicit Claimed(Account& account) {
    account.Play([&](Player& player) {
      const auto stage = RaidBattles::Stage(player, 1);
      // Both battles belong to kStranger, who is no friend of the player. This one keeps the
      // status it was opened with and the next is set to ask friends, so the player may join
      // neither.
      strangersBattle = RaidBattles::OpenBattle(player, *stage, kStranger)->id;
      const auto friendsOnly = RaidBattles::OpenBattle(player, *stage, kStranger);
      friendsOnly->status = "friendRescue";
      friendsOnlyBattle = friendsOnly->id;
      finishedBattle = AskAt<StartRaidBattleRes>(player, Endpoints::StartRaidBattle.path,
                                                 StartRaidBattleReq{.raidStageMstId = 1, .cp = 1})
                           .raidBattleDataId;
      // The one report that this start allows; the table sends the same damage for it a second
      // time and is refused.
      AskAt<FinishRaidBattleRes>(player, Endpoints::FinishRaidBattle.path,
                                 FinishRaidBattleReq{.raidBattleDataId = finishedBattle, .addDamageList = {0, 0, 10}});
      mainDeck = *Require(FindOwn(player, &DeckDataRecord::deckDataId, player.One<UserDataRecord>()->mainDeckDataId));
      // deckIndex is the slot and cardIndex 1 its character, so 1 and 1 is the leader.
      const auto leader = Require(seq::Find(CardsOf(player, mainDeck.deckDataId), [](const auto& row) {
        return row->deckIndex == 1 && row->cardIndex == 1;
      }));
      // A new card of the leader's cardMstId with a cardDataId of its own, so the party is refused
      // for holding the character twice and not for using one card twice.
      twinOfTheLeader = AddCard(player, leader->cardMstId)->cardDataId;
      // Three quest battles in three states: one of another player, one of the player's that has
      // no result yet, and one reported won just below. Starting the third does not end the
      // second, which the test later reports as lost.
      othersQuestBattle = StartQuestBattle(player.call.CreatePlayer());
      runningQuestBattle = StartQuestBattle(player);
      wonQuestBattle = StartQuestBattle(player);
      AskAt<UpdateQuestBattleStatusRes>(
          player, Endpoints::UpdateQuestBattleStatus.path,
          UpdateQuestBattleStatusReq{.questBattleDataId = wonQuestBattle, .status = QuestBattleStatus::ResultWinning});
    });
  }

  static int64_t StartQuestBattle(Player& player) {
    return AskAt<QuestToBattleDataRes>(
               player, Endpoints::QuestToBattle.path,
               QuestToBattleDataReq{.questSceneMstId = 101001,
                                    .partNum = 1,
                                    .mainDeckDataId = player.One<UserDataRecord>()->mainDeckDataId})
        .questBattleDataId;
  }

  // The leader's twin as the character of the party's second slot.
  DeckDataSetReq PartyWithTwins() const {
    // Just the second slot is sent. The leader in the first is already stored with the deck, and
    // the clash is between that card and the one sent here.
    const auto twin = MakeShared<DeckCardDataRecord>();
    twin->deckIndex = 2;
    twin->cardIndex = 1;
    twin->cardDataId = twinOfTheLeader;
    return {.DeckData = MakeShared<DeckDataRecord>(mainDeck), .DeckCardData = {twin}};
  }

  int64_t strangersBattle = 0, friendsOnlyBattle = 0, finishedBattle = 0, twinOfTheLeader = 0;
  int64_t othersQuestBattle = 0, runningQuestBattle = 0, wonQuestBattle = 0;
  DeckDataRecord mainDeck;
};

// A record that holds the name as a number: a field of the wrong type.
struct NumberAsNameReq {
  // The field is called name as in UserUpdateReq, so the server tries to read it there.
  // MessagePack packs a 7 as a FixInt, the type that the expected refusal names.
  int name = 7;
};
LUMO_RECORD(NumberAsNameReq, void, name);
LUMO_RECORD_TYPE(NumberAsNameReq);

// Empty when the page was answered and holds nothing.
template <class Res, class Req>
std::string EmptyPage(Account& account, const std::string& path, int page) {
  // Lives outside the lambda so that the count gets out of Play. A page that holds rows gives text
  // such as "a page of 3", which matches no expected reason and so shows up as a fault.
  std::string outcome;
  try {
    account.Play([&](Player& player) {
      const size_t count = AskAt<Res>(player, path, Req{.page = page}).PresentDataList.size();
      if (count > 0) outcome = "a page of " + std::to_string(count);
    });
  } catch (const Refusal& refusal) {
    return refusal.what();
  }
  return outcome;
}

std::string Rename(Account& account, const std::string& name) {
  return RefusalOf<UserUpdateRes>(account, Endpoints::UserUpdateName.path, UserUpdateReq{.name = name});
}

// A friend call's refusal, or the error with which it answers.
template <class Endpoint>
std::function<std::string(Account&)> Befriend(const Endpoint& endpoint, int userId) {
  return [path = std::string(endpoint.path), userId](Account& account) {
    std::string error;
    try {
      account.Play([&](Player& player) {
        // An error in the answer throws nothing, so Play ends as it does for a call that went
        // through. That the rows are unchanged even then is what FaultsOf checks by comparing the
        // stored data.
        error =
            AskAt<typename Endpoint::Response>(player, path, typename Endpoint::Request{.friendUserId = userId}).error;
      });
    } catch (const Refusal& refusal) {
      return std::string(refusal.what());
    }
    return error;
  };
}

// Looking a helper up stores a row for them: a call that is refused, even in its answer, takes it back. The fixed
// supports, whose id is 0, are no player to follow.
TEST(Claims, AFriendCallThatIsRefusedLeavesEveryRowAsItWas) {
  Account account;
  // Ids of two helpers: 900008 follows the player without being followed, and 900010 neither
  // follows the player nor has room for another follower. This kStranger hides the one of the
  // whole file within this test.
  constexpr int kNoPlayer = 0, kFollower = 900008, kStranger = 900010;
  constexpr char kNoOne[] = "データが見つかりません。(HelperRecord)";
  constexpr char kNotFollowed[] = "フォローしていないプレイヤーです。";
  // The player follows neither helper while the table runs, as its rows for those not followed
  // need; the follow comes after it.
  const std::vector<RefusedClaim> claims = {
      {"the favourite of player 0 released", Befriend(Endpoints::RemoveFavorite, kNoPlayer), kNoOne},
      {"player 0 made a favourite", Befriend(Endpoints::RequestFavorite, kNoPlayer), kNoOne},
      {"player 0 followed", Befriend(Endpoints::RequestFriend, kNoPlayer), kNoOne},
      {"player 0 unfollowed", Befriend(Endpoints::RemoveFollow, kNoPlayer), kNoOne},
      {"player 0 released as a follower", Befriend(Endpoints::RemoveFollower, kNoPlayer), kNoOne},
      {"the favourite of a follower not followed released", Befriend(Endpoints::RemoveFavorite, kFollower),
       kNotFollowed},
      {"a follower not followed made a favourite", Befriend(Endpoints::RequestFavorite, kFollower), kNotFollowed},
      {"a follower not followed unfollowed", Befriend(Endpoints::RemoveFollow, kFollower), kNotFollowed},
      {"a stranger released as a follower", Befriend(Endpoints::RemoveFollower, kStranger),
       "フォロワーではないプレイヤーです。"},
      {"a player who does not exist followed", Befriend(Endpoints::RequestFriend, kMost), kNoOne},
      {"a player whose followers are as many as they may be followed", Befriend(Endpoints::RequestFriend, kStranger),
       "相手のフォロワー人数がいっぱいのため、フォローできません。"},
  };
  EXPECT_EQ(FaultsOf(account, claims), "");
  // The same call goes through once and is refused the second time, now that the follow is stored.
  EXPECT_EQ(Befriend(Endpoints::RequestFriend, kFollower)(account), "");
  EXPECT_EQ(Befriend(Endpoints::RequestFriend, kFollower)(account), "すでにフォローしています。");
}

TEST(Claims, WhatAHostileClientClaimsIsRefusedWithItsReasonAndChangesNothing) {
  // No claim is judged by how long the earlier ones took: a limit that grows with the time passed, such as the taps a
  // player could have made, stays where it began.
  const HeldClock now(DateTime::UtcNow());
  Account account(AccountKind::Veteran);
  const Claimed claimed(account);
  int64_t othersPresent = 0;
  int mission = 0;
  account.Play([&](Player& player) {
    // Made in a new player's list, so the id exists but is not the veteran's to receive.
    othersPresent = SendPresent(player.call.CreatePlayer(), {"item", kHammer, 1})->presentDataId;
    // With a present in the player's own list, a huge page number that wrapped round to the first
    // page would come back with rows instead of empty.
    SendPresent(player, {"item", kHammer, 1});
    // An id that exists, so the long list made of it below is refused for its length and not for
    // an unknown mission.
    mission = player.Master<MissionMstRecord>().at(0)->missionMstId;
  });
  // The endpoint is held by reference and must outlive the table, as those of Endpoints do.
  const auto pageOf = [](const ApiEndpoint<PresentDataReq, PresentDataRes>& list, int page) {
    return [&list, page](Account& on) { return EmptyPage<PresentDataRes, PresentDataReq>(on, list.path, page); };
  };
  const auto historyOf = [](const ApiEndpoint<PresentHistoryDataReq, PresentHistoryDataRes>& list, int page) {
    return [&list, page](Account& on) {
      return EmptyPage<PresentHistoryDataRes, PresentHistoryDataReq>(on, list.path, page);
    };
  };
  const auto named = [](const std::string& name) { return [name](Account& on) { return Rename(on, name); }; };
  constexpr char kLineBreak[] = "名前に改行や制御文字は使えません。";
  constexpr char kNothingShown[] = "名前に表示される文字がありません。";
  // With battle 0 the stage says what to start; with a battle's id and stage 0 the call joins that
  // battle.
  const auto raid = [](int64_t battle, int stage, int cp) {
    return Claim(Endpoints::StartRaidBattle,
                 StartRaidBattleReq{.raidBattleDataId = battle, .raidStageMstId = stage, .cp = cp});
  };
  const auto step = [](const std::string& to) {
    return Claim(Endpoints::TutorialStepFinish, TutorialFinishDataReq{.step = to});
  };
  const auto voices = [](std::vector<int> ids) {
    return Claim(Endpoints::VoiceData, VoiceDataReq{.voiceMstIdList = ids});
  };
  const auto taps = [](int count) {
    return Claim(Endpoints::GetVoiceRoomCharacterDataList,
                 VoiceRoomCharacterDataListReq{.tapCountList = {MakeShared<TapCountData>(1, count)}});
  };
  // Takes a plain number and casts it, so that a row can also send values that are no result, such
  // as -1 or kMost.
  const auto report = [](int64_t battle, int status) {
    return Claim(Endpoints::UpdateQuestBattleStatus,
                 UpdateQuestBattleStatusReq{.questBattleDataId = battle, .status = QuestBattleStatus(status)});
  };
  constexpr int kWon = int(QuestBattleStatus::ResultWinning), kLost = int(QuestBattleStatus::ResultLosing);
  // Said both of a battle that does not exist and of another player's, so the answer does not tell
  // the two apart.
  constexpr char kNoBattle[] = "このバトルは見つかりません。";
  constexpr char kNoResult[] = "バトルの結果が正しくありません。";
  constexpr char kMarkFirst[] = "名前の先頭に結合文字は使えません。";
  constexpr char kDirection[] = "名前に文字の向きを変える記号は使えません。";
  constexpr char kCp[] = "消費する討伐ポイントが正しくありません。";
  constexpr char kNotHers[] = "このバトルには参加できません。";
  constexpr char kStep[] = "チュートリアルの進行状況が正しくありません。";
  constexpr char kLocked[] = "このボイスはまだ開放されていません。";
  constexpr char kTaps[] = "タップ数が正しくありません。";
  // The rows run in order on one account, and none may change the stored data, so each starts from
  // the state set up above. An empty reason marks a call that must be answered: the pages outside
  // the list, which hold nothing. One bad entry refuses a whole list, as with the ten voices of
  // which one is locked.
  const std::vector<RefusedClaim> claims = {
      {"a raid started for no CP", raid(0, 2, 0), kCp},
      {"a raid started for less than none", raid(0, 2, -1), kCp},
      {"a raid started for more CP than any choice", raid(0, 2, kMost), kCp},
      {"a stranger's battle that asks nobody for rescue", raid(claimed.strangersBattle, 0, 1), kNotHers},
      {"a stranger's battle that asks friends only", raid(claimed.friendsOnlyBattle, 0, 1), kNotHers},
      {"a look into a stranger's battle",
       Claim(Endpoints::GetRaidBattleDetailData, RaidBattleDetailDataReq{.raidBattleDataId = claimed.strangersBattle}),
       kNotHers},
      {"a battle finished twice for one start",
       Claim(Endpoints::FinishRaidBattle,
             FinishRaidBattleReq{.raidBattleDataId = claimed.finishedBattle, .addDamageList = {0, 0, 10}}),
       "このバトルの結果はすでに報告されています。"},
      {"a stranger's battle finished without a start",
       Claim(Endpoints::FinishRaidBattle, FinishRaidBattleReq{.raidBattleDataId = claimed.strangersBattle}),
       "このバトルは見つかりません。"},
      {"a voice whose mission's reward is not received", voices({121}), kLocked},
      {"a voice of a bond not deep enough", voices({131}), kLocked},
      {"ten voices, one of them locked", voices({101, 102, 103, 104, 105, 106, 107, 108, 109, 121}), kLocked},
      {"no voice", voices({}), "ボイスが指定されていません。"},
      {"a tutorial step below zero", step("-5"), kStep},
      {"a tutorial step that does not exist", step("2147483647"), kStep},
      {"the tutorial set back", step("100"), "チュートリアルを前の段階に戻すことはできません。"},
      {"the tutorial's draw after the tutorial",
       Claim(Endpoints::GachaDraw, GachaDrawReq{.gachaMstId = kTutorialGacha}), "このガチャは現在引けません。"},
      {"two characters of one serial in a party", Claim(Endpoints::EditDeckData, claimed.PartyWithTwins()),
       "同じキャラクターは1つのパーティに1人までです。"},
      {"more taps than there was time for", taps(kMost), kTaps},
      {"a burst of taps past what a moment holds", taps(31), kTaps},
      {"taps taken back", taps(-1), kTaps},
      {"the present list's page 21474837", pageOf(Endpoints::PresentData, 21'474'837), ""},
      {"the present list's page 2^31-1", pageOf(Endpoints::PresentData, kMost), ""},
      {"the gacha box's page 2^31-1", pageOf(Endpoints::GachaPresentData, kMost), ""},
      {"the received history's page 2^31-1", historyOf(Endpoints::HistoryData, kMost), ""},
      {"the gacha box history's page 2^31-1", historyOf(Endpoints::GachaHistoryData, kMost), ""},
      {"a page before the first", pageOf(Endpoints::PresentData, -1), ""},
      {"a name of the wrong type",
       [](Account& on) { return RefusalOf<UserUpdateRes>(on, Endpoints::UserUpdateName.path, NumberAsNameReq{}); },
       "リクエストの内容が正しくありません。(Cannot set \"FixInt\" typed value to UserUpdateReq.name(Nullable))"},
      {"another player's present",
       [&](Account& on) {
         return RefusalOf<PresentReceiveDataRes>(on, Endpoints::PresentReceive.path,
                                                 PresentReceiveDataReq{.presentDataId = {othersPresent}});
       },
       "このプレゼントは受け取れません。"},
      {"a name with a line separator", named("ab\u2028cd"), kLineBreak},
      {"a name with a paragraph separator", named("ab\u2029cd"), kLineBreak},
      {"a name that turns right to left", named("ab\u202Ecd"), kDirection},
      {"a name with a left-to-right mark", named("ab\u200Ecd"), kDirection},
      {"a name with a right-to-left mark", named("ab\u200Fcd"), kDirection},
      {"a name with an Arabic letter mark", named("ab\u061Ccd"), kDirection},
      {"a name with an isolate", named("ab\u2066cd\u2069"), kDirection},
      {"a name of a blank braille pattern", named("\u2800"), kNothingShown},
      {"a name of blank braille patterns", named("\u2800\u2800\u2800\u2800"), kNothingShown},
      {"a name of a Hangul filler", named("\u3164"), kNothingShown},
      {"a name of a variation selector and a word joiner", named("\uFE0F\u2060"), kNothingShown},
      {"a name of a lone acute accent", named("\u0301"), kMarkFirst},
      {"a name of ten Thai tone marks", named("\u0E49\u0E49\u0E49\u0E49\u0E49\u0E49\u0E49\u0E49\u0E49\u0E49"),
       kMarkFirst},
      {"a name that starts with an accent after a zero-width space", named("\u200B\u0301ab"), kMarkFirst},
      {"another player's quest battle reported won", report(claimed.othersQuestBattle, kWon), kNoBattle},
      {"another player's quest battle reported lost", report(claimed.othersQuestBattle, kLost), kNoBattle},
      {"a quest battle that does not exist", report(kMost, kWon), kNoBattle},
      {"a quest battle of id 0", report(0, kLost), kNoBattle},
      {"a quest battle's result 2^31-1", report(claimed.runningQuestBattle, kMost), kNoResult},
      {"a quest battle's result -1", report(claimed.runningQuestBattle, -1), kNoResult},
      {"a quest battle set back to its start", report(claimed.runningQuestBattle, 1), kNoResult},
      {"an arena battle that is none of the player's quit",
       Claim(Endpoints::PvpQuitBattle, PvpQuitBattleReq{.pvpBattleDataId = kStranger}), kNoBattle},
      {"a cup battle that does not exist quit",
       Claim(Endpoints::ChallengeCupBattleQuit, ChallengeCupBattleReq{.challengeCupBattleDataId = kMost}), kNoBattle},
      {"a picture of the gallery that does not exist seen",
       Claim(Endpoints::SendPotDataWatch, EventCGDSendPotataReq{.questAlbumMstId = -1}),
       "データが見つかりません。(QuestAlbumMstRecord)"},
      {"taps of a character that does not exist",
       Claim(Endpoints::GetVoiceRoomCharacterDataList,
             VoiceRoomCharacterDataListReq{.tapCountList = {MakeShared<TapCountData>(kMost, 1)}}),
       "キャラクターが見つかりません。"},
      {"the raid list of a tab that does not exist", Claim(Endpoints::GetRaidTopData, RaidTopDataReq{.tabType = 5}),
       "一覧の種類が正しくありません。"},
      {"a quest battle won twice", report(claimed.wonQuestBattle, kWon), "このバトルの結果はすでに報告されています。"},
      {"a name of a zero-width space", named("\u200B"), kNothingShown},
      {"a name of a byte order mark", named("\uFEFF"), kNothingShown},
      {"a name of spaces", named("   "), kNothingShown},
      {"a name of an ideographic space", named("\u3000"), kNothingShown},
      {"an empty name", named(""), kNothingShown},
      {"a name with a noncharacter", named("ab\uFFFF"), "名前に文字として使えない記号が含まれています。"},
      {"1,000 mission ids to the event hub",
       [&](Account& on) {
         return RefusalOf<UserEventMenuDataRes>(
             on, Endpoints::EventTopData.path,
             UserEventMenuDataReq{.missionMstIdList = std::vector<int>(kLongestRequestList, mission)});
       },
       "一度に送れる件数を超えています。"},
  };
  EXPECT_EQ(FaultsOf(account, claims), "");

  // What the rules allow goes through: the voices heard, a step taken again, the taps of a moment, a rescue, a battle
  // that is over given up, a loss, and names of every script.
  EXPECT_EQ(voices({101, 130})(account), "");
  // A loss may be reported for a battle already won, while a second win was refused in the table.
  EXPECT_EQ(report(claimed.wonQuestBattle, kLost)(account), "");
  // The refused results in the table did not use this battle up: it was still running, so its
  // first valid result is taken.
  EXPECT_EQ(report(claimed.runningQuestBattle, kLost)(account), "");
  // Combining marks, the joiner U+200D and the selector U+FE0F are allowed where they follow a
  // visible character. U+FE0F is refused in the table, where it stands with nothing to show.
  for (const char* name : {"ルミ", "か\u3099", "e\u0301ma", "👩\u200D💻", "\u2764\uFE0F", "한글", "ไทย", "عربي"})
    EXPECT_EQ(Rename(account, name), "") << name;
  // The step reached already may be sent again, while "100", a step before it, was refused.
  EXPECT_EQ(step("300")(account), "");
  // One tap fewer than the 31 refused above. The clock stands still, so no time has passed that
  // would allow more, and the refused claims took nothing from the 30.
  EXPECT_EQ(taps(30)(account), "");
  // Just the status changes between the refusal in the table and the answer below, so it was the
  // status that kept the player out. The change has a Play call of its own, to be stored before
  // the claim.
  account.Play([&](Player& player) { RaidBattles::BattleOf(player, claimed.friendsOnlyBattle)->status = "rescue"; });
  EXPECT_EQ(raid(claimed.friendsOnlyBattle, 0, 1)(account), "");
}

// Calls sent byte for byte again, as a peer that keeps what it sent could, over the server's own HTTPS.
class RepeatedCalls : public ServedClient {
 protected:
  // A container of the session, made distinct from the others by its action token.
  template <class Endpoint>
  static std::string Body(const Endpoint&, const typename Endpoint::Request& request, const std::string& token) {
    // The container is packed and then encrypted here, and Send takes the finished bytes. A test
    // repeats a call by sending the same string again and not by building it a second time.
    VoskReqContainerOf<typename Endpoint::Request> container{VoskUserInfo::NewContainer(),
                                                             MakeShared<typename Endpoint::Request>(request)};
    container.actionToken = token;
    return EncryptPayload(PayloadKey(), AsText(MessagePack::Pack(container)));
  }
  // The refusal's reason, or empty when the call was answered.
  std::string Send(std::string_view path, const std::string& body) {
    // The signature covers the encrypted body, as the Base64 text of its SHA-1, so it has to be
    // made after the encryption.
    const auto answer = WebRequest::Post(
        Settings::Current().webSiteRoot + std::string(path), body,
        {{"X-post-signature", SignText(keys.privateKey, ToBase64(Sha1(body)))}, {"Content-Type", kMsgPackContentType}});
    EXPECT_TRUE(RunUntil([&] { return answer->IsDone(); }));
    const auto read = MessagePack::Unpack<VoskResContainer>(AsBytes(DecryptPayload(PayloadKey(), answer->Body())));
    // Set by each Send, to 0 when the call was answered, so it belongs to the latest call.
    refusalCode = read.errors.empty() ? 0 : read.errors.front()->code;
    return read.errors.empty() ? "" : read.errors.front()->reason;
  }
  int refusalCode = 0;  // of the last refusal that Send met
  int Stones() {
    int stones = 0;
    // The name before :: is looked up among types and namespaces alone, so Stones::Balance is not
    // taken for this method of the same name. The balance is read in a transaction of its own,
    // after the call before it has ended.
    server->Transact([&](Call& call) { stones = Stones::Balance(call.Find(VoskUserInfo::UserId)).Total(); });
    return stones;
  }
};

TEST_F(RepeatedCalls, APaidDrawSentAgainGetsItsAnswerWhileKeptAndIsRefusedAfterWithoutPayingAgain) {
  constexpr int kStandardGacha = 101;
  // Enough for both draws of this test, which cost 300 each.
  server->Transact([](Call& call) { Stones::Add(call.Find(VoskUserInfo::UserId), 0, 1000, "for the test"); });
  const int beforeTheDraw = Stones();
  const std::string draw = Body(Endpoints::GachaDraw, GachaDrawReq{.gachaMstId = kStandardGacha}, "draw");
  ASSERT_EQ(Send(Endpoints::GachaDraw.path, draw), "");
  const int afterTheDraw = Stones();
  EXPECT_EQ(afterTheDraw, beforeTheDraw - 300);
  EXPECT_EQ(Send(Endpoints::GachaDraw.path, draw), "");  // the client's own retry
  // These calls push the draw's answer out of those that the server keeps: after 33 of them it is
  // gone, as the refusal below shows. Each has a token of its own, so none counts as a repeat of
  // another.
  for (int call = 0; call < 33; ++call) {
    const std::string other = Body(Endpoints::PresentData, PresentDataReq{}, "other " + std::to_string(call));
    ASSERT_EQ(Send(Endpoints::PresentData.path, other), "");
  }
  // Taken after the 33 calls, since the comparison is about the refused draw alone.
  const std::string before = StoredDigest(folder);
  EXPECT_EQ(Send(Endpoints::GachaDraw.path, draw), "この操作はすでに受け付けています。");
  EXPECT_EQ(refusalCode, kAnswerGoneCode);  // not the gacha's own refusal, which has a code of its own
  EXPECT_EQ(StoredDigest(folder), before);
  // Equal to the balance after the first draw, so neither repeat was paid: not the one answered
  // nor the one refused.
  EXPECT_EQ(Stones(), afterTheDraw);
  // A draw of its own, a new container, is paid again.
  EXPECT_EQ(Send(Endpoints::GachaDraw.path,
                 Body(Endpoints::GachaDraw, GachaDrawReq{.gachaMstId = kStandardGacha}, "another draw")),
            "");
  EXPECT_EQ(Stones(), afterTheDraw - 300);
}

// The calls of a session that began while they were kept in one row, as they were before: they move to the rows they
// are kept in now, and one of them sent again is still refused, before the move is stored and after.
struct CallsKeptInOneRow {
  std::string sessionId;
  std::string digests;
};
LUMO_RECORD(CallsKeptInOneRow, void, sessionId, digests);
LUMO_RECORD_TYPE(CallsKeptInOneRow);

TEST_F(RepeatedCalls, ACallRunWhileTheSessionsCallsWereKeptInOneRowIsRefusedAgain) {
  // Built but not sent yet, so the server can know of this draw through the planted row alone.
  const std::string draw = Body(Endpoints::GachaDraw, GachaDrawReq{.gachaMstId = 101}, "draw");
  // The digest runs over the path followed by the encrypted body. SHA-256 gives 64 hex characters,
  // of which the first 32 are kept; it has to be built just as the server builds it, or the draw
  // would not be recognised.
  const std::string digest = ToHex(Sha256(std::string(Endpoints::GachaDraw.path) + draw)).substr(0, 32);
  server->Transact([&](Call& call) {
    Player& player = call.Find(VoskUserInfo::UserId);
    *player.Named<CallsKeptInOneRow>("RunCalls") = {.sessionId = player.One<Session>()->sessionId, .digests = digest};
  });
  const int stones = Stones();
  // The digest is found in the old row. A refused call stores nothing, so that row is still there;
  // the answered call after it stores the move, and the third send must find the digest in its new
  // place.
  EXPECT_EQ(Send(Endpoints::GachaDraw.path, draw), "この操作はすでに受け付けています。");
  EXPECT_EQ(Send(Endpoints::PresentData.path, Body(Endpoints::PresentData, PresentDataReq{}, "other")), "");
  EXPECT_EQ(Send(Endpoints::GachaDraw.path, draw), "この操作はすでに受け付けています。");
  EXPECT_EQ(Stones(), stones);
}

// The answers kept for repeats as they were kept before, in one list: a repeat of one still gets its answer, and is
// not paid again.
struct GivenAnswer {
  std::string requestDigest;
  std::string packed;
  HttpHeaders headers;
};
LUMO_RECORD(GivenAnswer, void, requestDigest, packed, headers);
LUMO_RECORD_TYPE(GivenAnswer);
struct KeptAnswersOfARing {
  std::vector<std::string> digests;
  int next = 0;
};
LUMO_RECORD(KeptAnswersOfARing, void, digests, next);
LUMO_RECORD_TYPE(KeptAnswersOfARing);

TEST_F(RepeatedCalls, ADrawWhoseAnswerWasKeptInOneListGetsItsAnswerAgainWithoutPaying) {
  server->Transact([](Call& call) { Stones::Add(call.Find(VoskUserInfo::UserId), 0, 1000, "for the test"); });
  const std::string draw = Body(Endpoints::GachaDraw, GachaDrawReq{.gachaMstId = 101}, "draw");
  // The draw runs once in full, so there is a real answer to move to the old list.
  ASSERT_EQ(Send(Endpoints::GachaDraw.path, draw), "");
  const int stones = Stones();
  server->Transact([](Call& call) {
    Player& player = call.Find(VoskUserInfo::UserId);
    auto& kept = *player.Named<GivenAnswer>("GivenAnswer.0");
    // Without an answer in this row the rest would prove nothing. A failed ASSERT leaves just the
    // lambda, and the test goes on after it.
    ASSERT_FALSE(kept.packed.empty());
    // The copy goes into the list first, because kept refers to the row that the next line clears.
    player.Rows<GivenAnswer>() = {MakeShared<GivenAnswer>(kept)};
    // With this row and KeptAnswers emptied, the answer can be found in the old list alone.
    kept = {};
    *player.Named<KeptAnswersOfARing>("KeptAnswers") = {};
  });
  EXPECT_EQ(Send(Endpoints::GachaDraw.path, draw), "");
  // The first repeat must find the answer in the old list; the second must find it again, wherever
  // the first left it.
  EXPECT_EQ(Send(Endpoints::GachaDraw.path, draw), "");
  EXPECT_EQ(Stones(), stones);
  // The old list is empty, so the answer was moved and not copied.
  server->Transact([](Call& call) { EXPECT_TRUE(call.Find(VoskUserInfo::UserId).Rows<GivenAnswer>().empty()); });
}

}  // namespace
}  // namespace Lumo::Server
