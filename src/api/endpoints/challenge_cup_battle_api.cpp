// The cup's opponents, its matching, and its battles from their start to their finish.
#include "api/endpoints/challenge_cup_api.h"

#include "api/app_msg_pack_data_api.h"
#include "api/endpoints/response_hooks.h"
#include "data/player/user_inventory_manager.h"

namespace Lumo {

// Nothing is stored from the answer; the opponents reach the caller through onSuccess alone.
void ChallengeCupApi::GetOpponentUserList(int challengeCupMstId,
                                          const OnSuccess<ChallengeCupGetOpponentListRes>& onSuccess,
                                          const OnError& onError) {
  AppMsgPackDataApi::Post(Endpoints::ChallengeCupGetOpponentUserList,
                          ChallengeCupGetOpponentListReq{.challengeCupMstId = challengeCupMstId}, onSuccess, onError);
}

// Needs the id of a battle as well as the cup, unlike GetOpponentUserList. Both answer with the
// same type, so one success callback can serve the first list and its replacement.
void ChallengeCupApi::RematchingOpponentUserList(int challengeCupMstId, int64_t challengeCupBattleDataId,
                                                 const OnSuccess<ChallengeCupGetOpponentListRes>& onSuccess,
                                                 const OnError& onError) {
  const ChallengeCupRemachingOpponentListReq request{.challengeCupMstId = challengeCupMstId,
                                                     .challengeCupBattleDataId = challengeCupBattleDataId};
  AppMsgPackDataApi::Post(Endpoints::ChallengeCupRematching, request, onSuccess, onError);
}

// Names the opponent by user id, whereas Match sends no opponent at all. The response type is the
// same, so code that handles a match need not know which of the two calls produced it.
void ChallengeCupApi::MatchOpponentUser(int challengeCupMstId, int64_t challengeCupBattleDataId, int opponentUserId,
                                        const OnSuccess<ChallengeCupMatchRes>& onSuccess, const OnError& onError) {
  const ChallengeCupMatchReq request{.challengeCupMstId = challengeCupMstId,
                                     .challengeCupBattleDataId = challengeCupBattleDataId,
                                     .opponentUserId = opponentUserId};
  AppMsgPackDataApi::Post(Endpoints::ChallengeCupMatching, request, onSuccess, onError);
}

void ChallengeCupApi::Match(const OnSuccess<ChallengeCupMatchRes>& onSuccess, const OnError& onError,
                            int64_t challengeCupBattleDataId, int challengeCupMstId, bool rematch) {
  // The battle id is forced to 0 unless this is a rematch, so a stale id from the caller cannot
  // leak into a fresh match. With battle id 42, rematch true sends 42 and rematch false sends 0.
  const ChallengeCupUserDataReq request{.challengeCupMstId = challengeCupMstId,
                                        .challengeCupBattleDataId = rematch ? challengeCupBattleDataId : 0};
  // One request type serves both cases; the endpoint is what tells the server which is wanted.
  if (rematch) {
    AppMsgPackDataApi::Post(Endpoints::ChallengeCupRematch, request, onSuccess, onError);
  } else {
    AppMsgPackDataApi::Post(Endpoints::ChallengeCupMatch, request, onSuccess, onError);
  }
}

void ChallengeCupApi::Battle(const OnSuccess<ChallengeCupBattleRes>& onSuccess, const OnError& onError,
                             int challengeCupMstId, int64_t challengeCupBattleDataId, int challengeCupUserDeckDataId) {
  const ChallengeCupBattleReq request{.challengeCupMstId = challengeCupMstId,
                                      .challengeCupBattleDataId = challengeCupBattleDataId,
                                      .challengeCupUserDeckDataId = challengeCupUserDeckDataId};
  AppMsgPackDataApi::Post(Endpoints::ChallengeCupBattle, request, onSuccess, onError);
}

// Reports the outcome and, on success, books the rewards through the hook before the response is
// of use to the result screen. The caller should not save the same rewards again.
void ChallengeCupApi::Finish(const OnSuccess<ChallengeCupResultRes>& onSuccess, const OnError& onError,
                             int64_t challengeCupBattleDataId, ArenaBattleStatus status, int exAttackCount) {
  // What the battle gave is kept as the answer comes, so that a client that stops on the result screen does not lose
  // it.
  const auto hook = [](const ChallengeCupResultRes& res) {
    const Ref<UserInventoryManager> inventory = UserInventoryManager::Instance();
    // The test is needed because this line reads a field of the list, while the save calls below
    // take the list itself. Just the cards from the point achievement rewards are marked as new;
    // those from the participation rewards are not.
    if (const auto& rewards = res.PointAchievementRewardPresentList) inventory->MarkAsNewCard(rewards->cardDataList);
    inventory->SaveObtainedStuffs(res.ParticipationRewardPresentList);
    inventory->SaveObtainedStuffs(res.PointAchievementRewardPresentList);
    // Part of the success hook, so it runs after the rewards have been saved and not on the error
    // path.
    HideMiniLoading();
  };
  const ChallengeCupResultReq request{
      .challengeCupBattleDataId = challengeCupBattleDataId, .status = status, .exAttackCount = exAttackCount};
  // The last argument sits where other calls pass their network error callback. Finish has no such
  // parameter, so the handler is chosen here from the battle's status.
  AppMsgPackDataApi::Post(Endpoints::ChallengeCupBattleResult, request, WithHook(hook, onSuccess), onError,
                          OfferRetryIfDecided(status));
}

}  // namespace Lumo
