// The arena choice's way into the limited arena: out of its term a note, else the defence party's editor before the
// day's test or the arena's top, asking the server for the arena's records first when none are stored.
#include "api/answer.h"
#include "api/endpoints/limited_arena_api.h"
#include "battle/mode/limited_arena_finish.h"
#include "core/localize/localize_manager.h"
#include "data/entity/arena_entities.h"
#include "data/entity/card/card_logic.h"
#include "data/entity/party/quest_party_singleton.h"
#include "data/master/limited_arena_repositories.h"
#include "data/player/arena_repositories.h"
#include "data/player/user_repositories.h"
#include "outgame/arena/arena_select_controller.h"
#include "outgame/arena/limited_arena_transition_data.h"
#include "outgame/arena/pvp_utility.h"
#include "outgame/party/rules/party_limited_arena_logic.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_name.h"

namespace Lumo {

// The three cases follow the flags from setOpenLimitedArena: a short alert with neither arena nor
// term, the way in with an arena, and the popup on the qualifying round with a term alone.
void ArenaSelectController::OnClickLimitedArenaButton() {
  if (isTermWithinPeriod)
    return AlertMessageManager::Instance()->Show(Localize("リミテッドアリーナは現在開催されていません。"));
  if (isLimitedArenaOpen) return void(StartRoutine(onClickLimitedArena()));
  PopupManager::Instance()->OpenPopupOkBig(
      EnumPopupType::Normal,
      Localize(
          "リミテッドアリーナは現在予選ラウンド期間\nとなります。\n1～3タームの予選ラウンドの結果によって\n"
          "決勝ラウンドに進出することができます。\nリミテッドアリーナの参加方法については\nヘルプから確認できます。"),
      Localize("確認"));
}

// With the arena's records stored, the way is decided here; else the arena's index is asked for first. The index
// closes as lost every battle still under way, so a battle's kept finish goes before it.
Routine ArenaSelectController::onClickLimitedArena() {
  const auto defenceCards = LimitedArenaDeckCardDataModelRepository::Instance()->GetByDeckType(true);
  const bool hasDefenceCards = defenceCards && !defenceCards->empty();
  const bool hasSeason = LimitedArenaUserSeasonDataModelRepository::Instance()->GetInSession() != nullptr;
  const bool isBattlePeriod = LimitedArenaMstModelRepository::Instance()->IsInBattlePeriod();
  // Both are needed to decide without the server: defence cards with no season in session, or a
  // season with no defence cards, go on to the request below.
  if (hasDefenceCards && hasSeason) {
    const bool isFixed = LimitedArenaDeckCardDataModelRepository::Instance()->IsFixDefenceDeck();
    // The editor opens only if the deck is not fixed, the battle period is running and IsAfterNoon
    // is false. An unfixed deck in the battle period thus leads to the editor while IsAfterNoon is
    // false and to the top once it is true.
    co_return isFixed || !isBattlePeriod || PartyLimitedArenaLogic::IsAfterNoon() ? transitionLimitedArenaTop()
                                                                                  : transitionDefencePartyEdit();
  }
  co_await LimitedArenaFinish::SendKept();
  const auto top = co_await Answer(LimitedArenaApi::GetEventData, kErrorsHere);
  if (!top) co_return OnShowErrorPopup(top.errors);
  // Stored before either transition, because the entry data they build for the next screen carries
  // nothing of this answer.
  QuestPartySingleton::Instance()->SetLimitedArenaParameter(top.response);
  const auto& player = top.response->PlayerUser;
  // Season data alone does not make an entrant: a record whose userId is 0 counts as not entered,
  // and such a player goes to the top without being sent to the defence editor.
  const bool isEntered =
      player && player->LimitedArenaUserSeasonData && player->LimitedArenaUserSeasonData->userId >= 1;
  // isEntered has to come first: it is true only with a non-null player, so the short-circuit
  // keeps isDefenceDeckEdited from being read through null.
  const bool mustEditDefence =
      isEntered && isBattlePeriod && !player->isDefenceDeckEdited && !PartyLimitedArenaLogic::IsAfterNoon();
  mustEditDefence ? transitionDefencePartyEdit() : transitionLimitedArenaTop();
}

void ArenaSelectController::transitionDefencePartyEdit() {
  CardLogic::ResetCardFilter();
  const auto user = UserDataModelRepository::Instance()->GetUserData();
  const auto party = MakeShared<LimiteArenaEntity>();
  party->InitParamType = PvpUtility::InitParamLimitedArena;
  party->PvpEVENT = static_cast<int>(PvpUtility::PvpEventType::LimitedArena);
  // Name, level, icon and symbol come from the stored user, while rank and point are fixed here
  // and say nothing about the player's real standing.
  party->PlayerInfo = MakeShared<PvpBattleUserInfo>(PvpBattleUserInfo{.name = user->name,
                                                                      .rank = "S1",
                                                                      .level = user->level,
                                                                      .point = 0,
                                                                      .userIconMstId = user->userIconMstId,
                                                                      .symbolMstId = user->symbolMstId});
  party->isPartyEditFromTop = true;
  party->limitedArenaDeckNum = PvpUtility::DefenceDefaultDeckNum;
  Leave(SceneName::QuestParty, party);
}

void ArenaSelectController::transitionLimitedArenaTop() {
  const auto arena = LimitedArenaMstModelRepository::Instance()->GetLimitedArenaRecord();
  const auto data = MakeShared<LimitedArenaTransitionData>();
  data->InitParamType = PvpUtility::InitParamLimitedArena;
  data->pvpEventType = static_cast<int>(PvpUtility::PvpEventType::LimitedArena);
  // The record was last checked when the screen was set up, and the player may have stayed or
  // waited for the server since. If it is gone by now, the id is 0 and the top is opened all the
  // same.
  data->limitdArenaMstId = arena ? arena->limitedArenaMstId : 0;
  Leave(SceneName::PvpEventTop, data);
}

}  // namespace Lumo
