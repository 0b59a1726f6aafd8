// The regular arena screen's loading: the player's data, the standing of the shown term (or of the term before, while
// its ranking is final), the figures of the chosen party, and whether the arena is open.
#include "api/answer.h"
#include "api/endpoints/pvp_api.h"
#include "api/endpoints/user_api.h"
#include "api/server_time_utility.h"
#include "base/seq.h"
#include "core/localize/localize_manager.h"
#include "data/entity/arena_entities.h"
#include "data/master/card_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/user_repositories.h"
#include "outgame/arena/pvp_controller.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

constexpr char kDeckType[] = "pvp_2";

void SetMiniLoading(bool isActive) { PopupManager::Instance()->SetActiveMiniLoading(isActive); }

Shared<CardSerialMstRecord> SerialOfCard(int64_t cardDataId) {
  const auto card = CardDataModelRepository::Instance()->GetCardDataById(cardDataId);
  const auto master = card ? CardMstModelRepository::Instance()->GetByCardId(card->cardMstId) : nullptr;
  return master ? CardSerialMstModelRepository::Instance()->GetBySerial(master->serial) : nullptr;
}

}  // namespace

void PvpController::Initialize(const Shared<BaseInitialData>&) {
  HeaderFooterController::Instance()->SetPointActive(HeaderView::PtName::BP);
  HeaderFooterController::Instance()->SetExplainText(Localize("全国のプレイヤーと対戦することができます。"));
  BgmCallLogic::PlayBgmGuildSelect();
  SceneLoader::Instance()->AddBackScene(SceneName::PvpSelect, SceneName::PvpTop, nullptr);
  // A reload runs this again on the live screen: the loading before it must not go on beside the new one.
  if (initData) initData.Stop();
  UserApi::GetUserData(Guard([this](const Shared<UserDataRes>&) {
    HeaderFooterController::Instance()->ReloadHeaderData();
    initData = StartRoutine(InitData());
  }));
}

Routine PvpController::LoadPvpData(bool save, int pvpDataId) {
  pvpEntity = nullptr;
  myPvpData = nullptr;
  const auto answer = co_await Answer(PvpApi::GetPvpUserData, kErrorsHere, save, pvpDataId);
  if (!answer) {
    OnShowErrorPopup(answer.errors);
    co_await StopRoutine();
  }
  pvpEntity = answer->PvpData;
  myPvpData = answer->PvpUserData;
  myRanking = answer->RankingData;
  // Without the term and the player's record there is nothing to show.
  if (!pvpEntity || !myPvpData) co_await StopRoutine();
}

Routine PvpController::InitData() {
  co_await LoadPvpData(true, -1);
  userData = UserDataModelRepository::Instance()->GetUserData();
  AddAvatars();
  co_await ArenaPartyStands::LoadBundles(avatarDataList);

  const auto open = co_await Answer(PvpApi::IsOpenPvp);
  if (!open) co_await StopRoutine();
  isOpenPvp = open->isPvpOpen;
  // Between a term's close and its end the arena shows the term before, whose ranking is final.
  if (!isOpenPvp && (pvpEntity->closeTime - ServerTimeUtility::Now()).TotalSeconds() > 0)
    co_await LoadPvpData(false, pvpEntity->pvpDataId - 1);

  consecutivePoint = GetpointVictory(myPvpData->consecutiveVictories);
  iStartBonusVictoryCount = startBonusVictoryCount();
  if (isOpenPvp) PvpMatch(false);
  HeaderFooterController::Instance()->SetHeaderTextName(Localize("第{0}回 闘技場", pvpEntity->pvpDataId));
  remainTime = pvpEntity->closeTime;
  rewardDone = !(myPvpData->rewardPvpDataId != 0 && myPvpData->rewardPvpDataId + 1 == pvpEntity->pvpDataId);
  SetUI();
  SceneOpenAnim();
  SetMiniLoading(false);
}

// One figure per filled slot of the chosen arena party, then the ex card's. The list starts empty on every load.
void PvpController::AddAvatars() {
  avatarDataList.clear();
  const auto decks = DeckDataModelRepository::Instance()->GetListByType(kDeckType);
  const auto deck = seq::Find(decks, [&](const auto& row) { return row->deckDataId == myPvpData->mainDeckDataId; });
  if (!deck) return;
  for (const auto& card : DeckCardDataModelRepository::Instance()->GetCardByDeckDataId(deck->deckDataId)) {
    if (card->cardIndex != 1) continue;
    AvatarData avatar;
    if (const auto serial = card->cardDataId != 0 ? SerialOfCard(card->cardDataId) : nullptr) {
      avatar.unitAsset = serial->prefabName;
      avatar.materialAsset = serial->materialName;
    }
    avatarDataList.push_back(avatar);
  }
  const auto ex = ExUserDeckDataModelRepository::Instance()->GetDataByDeckDataId(deck->deckDataId, 0, kDeckType);
  if (!ex || ex->cardMstId_1 == 0) return;
  const auto master = CardMstModelRepository::Instance()->GetByCardId(ex->cardMstId_1);
  const auto serial = master ? CardSerialMstModelRepository::Instance()->GetBySerial(master->serial) : nullptr;
  if (serial) avatarDataList.push_back({serial->prefabName, serial->materialName, true});
}

}  // namespace Lumo
