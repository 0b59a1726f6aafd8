// Every endpoint of the challenge cup's battles, called directly: the battle, its result, the ranking and the reward.
#include "api/endpoints/challenge_cup_api.h"
#include "tests/api/every_endpoint_rows.h"

namespace Lumo::EveryEndpointRows {
namespace {

const Row kRows[] = {
    Hit(Endpoints::ChallengeCupBattle,
        R"({"challengeCupMstId":2,"challengeCupBattleDataId":8,"challengeCupUserDeckDataId":5})",
        [](const auto& done) { ChallengeCupApi::Battle(done, {}, 2, 8, 5); }),
    Hit(Endpoints::ChallengeCupBattleResult, R"({"challengeCupBattleDataId":8,"status":4,"exAttackCount":1})",
        [](const auto& done) { ChallengeCupApi::Finish(done, {}, 8, ArenaBattleStatus::ResultLosing, 1); }),
    Hit(Endpoints::ChallengeCupRank, R"({"challengeCupMstId":2,"challengeCupBattleDataId":0})",
        [](const auto& done) { ChallengeCupApi::Ranking(done, {}, 2); }),
    Hit(Endpoints::ChallengeCupBattleQuit,
        R"({"challengeCupMstId":0,"challengeCupBattleDataId":8,"challengeCupUserDeckDataId":0})",
        [](const auto& done) { ChallengeCupApi::QuitBattle(8, done); }),
    Hit(Endpoints::ChallengeCupReward, R"({"challengeCupMstId":2,"challengeCupBattleDataId":0})",
        [](const auto& done) { ChallengeCupApi::Reward(done, {}, 2); }),
};

TEST_F(EveryEndpoint, ChallengeCupBattleEndpointsSendTheirRequestsAndStoreTheirAnswers) { Play(kRows); }

}  // namespace
}  // namespace Lumo::EveryEndpointRows
