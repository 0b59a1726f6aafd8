// The links that ask the server first: a gacha opens only while it is on sale, and the cup's party screen only with
// the cup's decks and, for a cup without rules, its event data.
#include "api/app_api_event_handler.h"
#include "api/endpoints/challenge_cup_api.h"
#include "api/endpoints/gacha_api.h"
#include "base/seq.h"
#include "core/constants/quest_common_const.h"
#include "core/localize/localize_manager.h"
#include "data/entity/arena_entities.h"
#include "data/master/challenge_cup_repositories.h"
#include "data/player/arena_repositories.h"
#include "data/player/user_repositories.h"
#include "outgame/gacha/gacha_entity.h"
#include "outgame/gacha/gacha_transition_data.h"
#include "outgame/home/banner_link_steps.h"
#include "screen/coroutine_manager.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {

namespace {

using namespace BannerLinkSteps;

// A second link of the same kind is ignored while its check runs.
RoutineHandle onClickChallengeCupTopAsyncHandle, onClickGachaTopAsyncHandle;

// One server call of a routine: await it, then read the answer or the errors.
template <class Response>
struct Answer : Lifetime {
  // The callbacks write into this object, which is a local of the awaiting coroutine and so stays
  // in its frame across the co_await.
  OnSuccess<Response> Accept() {
    return Guard([this](const Shared<Response>& res) { response = res; });
  }
  OnError Refuse() {
    return Guard([this](const Errors& reasons) { errors = reasons; });
  }
  // Either outcome ends the wait. Callers test errors first and read the response only when there
  // are none.
  auto Arrival() {
    return Until([this] { return response || errors; });
  }

  Shared<Response> response;
  // Optional, so that a failure with an empty list of reasons still counts as an answer and ends
  // the wait.
  std::optional<Errors> errors;
};

RoutineHandle RunWithScene(Routine check) {
  return CoroutineManager::Instance()->InvokeSceneScopedCoroutine(std::move(check), nullptr, nullptr, [] {});
}

// One action on sale is enough: with three actions of which only the last is on sale, the result
// is true. A type missing from the line-up counts as not on sale.
bool IsOnSale(const Shared<GachaIndexRes>& lineUp, const std::string& gachaType) {
  const auto gacha = seq::Find(GachaEntity::BuildClassifiedEntitieList(lineUp),
                               [&](const auto& entity) { return entity->gachaType == gachaType; });
  return gacha && seq::Any(gacha->gachaActionList, [](const auto& action) { return action->OnSale(); });
}

// Both parameters are taken by value, because the coroutine goes on after ToGachaTop has returned
// and its arguments may be gone.
Routine CheckGacha(std::string gachaType, Callback<> before) {
  Answer<GachaIndexRes> lineUp;
  GachaApi::GetGachaIndex(lineUp.Accept(), lineUp.Refuse());
  co_await lineUp.Arrival();
  // From an appeal the errors are not shown and the link just ends; elsewhere the player sees
  // them.
  if (lineUp.errors) co_return BannerLinkLogic::IsHomeAppeal ? Stay() : StayAfter(*lineUp.errors);
  // The sale test is skipped for an appeal, which goes on to the gacha screen with whatever type
  // the link named.
  if (!BannerLinkLogic::IsHomeAppeal && !IsOnSale(lineUp.response, gachaType))
    co_return Stay(Localize("このガチャの提供期間は終了しました。"));

  before();
  const auto data = MakeShared<GachaTransitionData>();
  data->GachaType = gachaType;
  // Enter treats the active scene as nothing to do, so a link to another gacha type from the gacha
  // screen itself has to reload the page with the new data.
  if (Scenes::ActiveName() == SceneName::GachaTop)
    co_return SceneLoader::Instance()->ReloadSamePage(SceneName::GachaTop, data);
  Enter(SceneName::GachaTop, data, AppealOrAdd());
}

Routine CheckChallengeCup(int cupId, Callback<> before) {
  Answer<ChallengeCupDeckDataListRes> decks;
  ChallengeCupApi::GetDeckData(decks.Accept(), decks.Refuse(), cupId);
  co_await decks.Arrival();
  if (decks.errors) co_return StayAfter(*decks.errors);
  // Only a cup without rules needs this second call. It starts after the decks have arrived, and a
  // failure of either call ends the link before the callback runs.
  if (ChallengeCupRuleMstRepository::Instance()->GetRuleDataList(cupId).empty()) {
    Answer<ChallengeCupUserDataRes> cup;
    ChallengeCupApi::GetEventData(cup.Accept(), cup.Refuse(), -1);
    co_await cup.Arrival();
    if (cup.errors) co_return StayAfter(*cup.errors);
  }

  before();
  // A first deck with a cost above 0 counts as built and leads to the cup's top screen. No deck, a
  // deck without data or a cost of 0 leads to the party screen, which is told the cup's id.
  const auto deck = seq::FirstOrDefault(decks.response->contentList);
  if (deck && deck->DeckData && deck->DeckData->cost > 0)
    co_return Enter(SceneName::PvpEventTop, MakeShared<BaseInitialData>());
  const auto party = MakeShared<ChallengeCupBattleEntity>();
  party->InitParamType = "ChallengeCup";
  party->challengeCupMstId = cupId;
  Enter(SceneName::QuestParty, party);
}

}  // namespace

// A repeated tap during a check is dropped without a toast. A link without a gacha type ends
// before any server call.
void BannerLinkSteps::ToGachaTop(const Arguments& args, const Callback<>& before) {
  if (onClickGachaTopAsyncHandle.IsRunning()) return;
  const std::string gachaType = Text(args, "gachaType");
  if (gachaType.empty()) return Stay();
  onClickGachaTopAsyncHandle = RunWithScene(CheckGacha(gachaType, before));
}

// The tests run from cheap to costly: a running check, the tutorial lock, an open cup, and only
// then the server.
void BannerLinkSteps::ToChallengeCup(const Callback<>& before) {
  if (onClickChallengeCupTopAsyncHandle.IsRunning()) return;
  if (RefuseIfLocked(&UserTutorialDataRecord::questClear1_20, QuestCommonConst::PVP_OPEN_QUEST_ID,
                     "「{0}」をクリアすることで開放されます。"))
    return;
  const auto cups = ChallengeCupMstModelRepository::Instance();
  const auto cup = cups->IsEventDo() != ChallengeCupMstModelRepository::EVENT_TYPE::EVENT_CLOSE
                       ? cups->GetChallengeCupRecord()
                       : nullptr;
  if (!cup || cup->challengeCupMstId == 0) return Stay(Localize("闘技場は開催されていません。"));
  // Decks already held for this cup make the server check unnecessary, and the link opens the top
  // screen directly.
  if (ChallengeCupDeckCardDataRepository::Instance()->GetDeckDataInEvent(cup->challengeCupMstId).empty()) {
    onClickChallengeCupTopAsyncHandle = RunWithScene(CheckChallengeCup(cup->challengeCupMstId, before));
    return;
  }
  before();
  Enter(SceneName::PvpEventTop, MakeShared<BaseInitialData>());
}

}  // namespace Lumo
