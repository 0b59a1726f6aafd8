// Server calls for a quest battle that is under way.
#pragma once

#include "api/callbacks.h"
#include "api/records/quest_battle_records.h"

namespace Lumo {

// Fetches the data of a quest battle, reports its status, and asks for or carries out a continue.
// The 64-bit questBattleDataId links the fetch, the status report and the continue calls, while
// the debug and tutorial fetches do without it. No method takes a network-error callback, because
// that handling is chosen in the implementation.
class QuestBattleDataApi {
 public:
  using BattleStatus = QuestBattleStatus;

  // Taken from the same endpoint objects that the methods post to, so path and request cannot
  // drift apart.
  static constexpr const char* GetQuestBattleDataUrl = Endpoints::GetQuestBattleData.path;
  static constexpr const char* GetQuestDebugBattleDataUrl = Endpoints::GetQuestDebugBattleData.path;
  static constexpr const char* GetTutorialBattleDataUrl = Endpoints::GetTutorialBattleData.path;
  static constexpr const char* UpdateQuestBattleStatusUrl = Endpoints::UpdateQuestBattleStatus.path;
  static constexpr const char* CanContinueQuestBattleUrl = Endpoints::CanContinueQuestBattle.path;
  static constexpr const char* ContinueQuestBattleUrl = Endpoints::ContinueQuestBattle.path;

  static void GetQuestBattleData(int64_t questBattleDataId, int questType,
                                 const OnSuccess<GetQuestBattleDataRes>& onSuccess, const OnError& onError = {});
  // The first five parameters are all ints, so a wrong order compiles without complaint.
  static void GetQuestDebugBattleData(int questSceneMstId, int partNum, int questType, int mainDeckDataId,
                                      int friendUserId, const OnSuccess<GetQuestDebugBattleDataRes>& onSuccess,
                                      const OnError& onError = {});
  static void GetTutorialBattleData(const OnSuccess<GetTutorialBattleDataRes>& onSuccess, const OnError& onError = {});
  // deadUnitCount also sets the isDead flag that is sent, and status decides whether a network
  // failure offers a retry.
  static void UpdateQuestBattleStatus(int64_t questBattleDataId, QuestBattleStatus status, int deadUnitCount,
                                      const OnSuccess<UpdateQuestBattleStatusRes>& onSuccess,
                                      const OnError& onError = {});
  static void CanContinueQuestBattle(int64_t questBattleDataId, const OnSuccess<CanContinueQuestBattleRes>& onSuccess,
                                     const OnError& onError = {});
  static void ContinueQuestBattle(int64_t questBattleDataId, const OnSuccess<ContinueQuestBattleRes>& onSuccess,
                                  const OnError& onError = {});
};

}  // namespace Lumo
