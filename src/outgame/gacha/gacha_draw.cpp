// The gacha screen's draw: the request, its refusals, the presentation, the result and what follows it.
#include "outgame/gacha/gacha_draw.h"

#include "api/endpoints/gacha_api.h"
#include "api/endpoints/misc_api.h"
#include "api/recovery/error_api_sync_logic.h"
#include "api/recovery/error_api_sync_manager.h"
#include "api/transport/vosk_api.h"
#include "base/seq.h"
#include "battle/unit/general_unit_controller.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "core/lumo_shell.h"
#include "data/player/card_repositories.h"
#include "engine/scene/scenes.h"
#include "outgame/gacha/gacha_logic.h"
#include "outgame/gacha/gacha_movie_view.h"
#include "outgame/gacha/gacha_result_view.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "resource/loader/unit_detail_asset_bundle_loader.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/external_browser.h"
#include "screen/popup/popup_manager.h"
#include "screen/popup/review_popup_prefab.h"
#include "screen/scene/back_button_manager.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {

namespace {

constexpr float kErrorPauseSeconds = 3;

// How a call ended. A cancelled one has neither a response nor an error.
template <class Res>
struct Outcome : Lifetime {
  OnSuccess<Res> Accept() {
    return Guard([this](const Shared<Res>& res) {
      response = res;
      hasEnded = true;
    });
  }
  OnError Refuse() {
    return Guard([this](const Errors& errors) {
      error = seq::FirstOrDefault(errors);
      hasEnded = true;
    });
  }
  auto EndOf(const ApiCall& call) {
    call->OnCancel.Add(Guard([this] { hasEnded = true; }));
    return Until([this] { return hasEnded; });
  }

  Shared<Res> response;
  Shared<VoskResError> error;
  bool hasEnded = false;
};

}  // namespace

GachaDraw::HeldCards GachaDraw::HeldCards::Now() {
  HeldCards held;
  for (const Shared<CardDataRecord>& card : CardDataModelRepository::Instance()->allRecordList()) {
    held.cardDataIds.insert(card->cardDataId);
    held.cardMstIds.insert(card->cardMstId);
  }
  return held;
}

void GachaDraw::PerformGacha(const Action& action) { screen.StartRoutine(performGachaAsync(action)); }

Routine GachaDraw::performGachaAsync(Action action) {
  const Shared<GachaEntity> entity = action->Entity();
  const Shared<GachaMstRecord> draw = action->gachaMst;
  Lifetime here;
  bool hasBeenFramedOut = false;
  // The list's parts stay tappable for a moment after they have faded, and the strip of banners may still glide.
  list.HoldForDraw();
  screen.SceneCloseAnim(here.Guard([&] { hasBeenFramedOut = true; }));
  // From the confirmation on, so that the key cannot leave the screen under a draw that is about to be sent.
  BackButtonManager::Instance()->SetDisable();
  co_await Until([&] { return hasBeenFramedOut; });

  PopupManager::Instance()->SetActiveMiniLoading(true);
  unloadCardDetailAssets();
  if (entity->IsStepUp() && !entity->IsSelectStepUpGacha() && entity->StepUpCount() == 1) {
    Outcome<GachaSetDesiredCardRes> reset;
    co_await reset.EndOf(GachaApi::GachaSetDesiredCard(draw->gachaMstId, 0, reset.Accept(), reset.Refuse()));
    if (reset.error) Debug::LogError(reset.error->reason);
    if (!reset.response) co_return AbandonDraw(draw->gachaType);
  }
  co_await views.gachaMovieView->StartGetAssetBundle();

  const HeldCards held = HeldCards::Now();
  Outcome<GachaDrawRes> drawn;
  const ApiCall call = GachaApi::DrawGacha(draw->gachaMstId, drawn.Accept(), drawn.Refuse());
  co_await drawn.EndOf(call);
  if (drawn.error && call->HasLostAnAnswer)
    co_return co_await PresentSettledDraw(entity, draw, held, drawn.error->code);
  if (drawn.error) co_return co_await HandleDrawError(drawn.error->code, draw->gachaType, false);
  const Shared<GachaDrawRes> result = drawn.response;
  if (!result) co_return AbandonDraw(draw->gachaType);

  const std::vector<int> notOwnedCardMstIds = GachaLogic::saveGachaResult(*result);
  ErrorApiSyncLogic::SetApiClearManual(Endpoints::GachaDraw.path);
  result->CardDataList = GachaLogic::SupplyOverflowedCardList(result->CardDataList, result->PresentCardMstIdList);
  if (result->CardDataList.empty()) co_return AbandonDraw(draw->gachaType);
  co_await PresentDraw(entity, draw, result, notOwnedCardMstIds);
}

// A draw whose answer was lost and whose retry was refused, in whatever way: the server may have made it, so what it
// can change is being fetched again, and the draw stays unfinished until that is stored. Then the cards that came in
// are the draw's, presented as the answer's would be, and the tutorial goes on from them. When none came in, the draw
// was not made, or the fetch was given up and the next start fetches again.
Routine GachaDraw::PresentSettledDraw(Shared<GachaEntity> entity, Shared<GachaMstRecord> draw, HeldCards held,
                                      int code) {
  co_await While([] { return ErrorApiSyncManager::IsSettlingInRun(Endpoints::GachaDraw.path); });
  const auto result = MakeShared<GachaDrawRes>();
  std::vector<int> notOwnedCardMstIds;
  for (const Shared<CardDataRecord>& card : CardDataModelRepository::Instance()->allRecordList()) {
    if (held.cardDataIds.contains(card->cardDataId)) continue;
    result->CardDataList.push_back(card);
    if (held.cardMstIds.insert(card->cardMstId).second) notOwnedCardMstIds.push_back(card->cardMstId);
  }
  if (result->CardDataList.empty()) co_return co_await HandleDrawError(code, draw->gachaType, true);
  co_await PresentDraw(entity, draw, result, notOwnedCardMstIds);
}

Routine GachaDraw::PresentDraw(Shared<GachaEntity> entity, Shared<GachaMstRecord> draw, Shared<GachaDrawRes> result,
                               std::vector<int> notOwnedCardMstIds) {
  GachaLogic::SendAttribution(*draw);
  co_await PresentResult(entity, result, notOwnedCardMstIds);
  // The key was lent to the result; a tutorial that goes on takes it back.
  if (views.tutorial->IsPlayingTutorial) BackButtonManager::Instance()->SetDisable();
  GachaList::RemoveGachaVoices();
  list.ReloadOn(draw->gachaType);
}

Routine GachaDraw::HandleDrawError(int code, std::string gachaType, bool wasAnswerLost) {
  // After any other code the draw may have happened, so the title screen must still find it unfinished. After a lost
  // answer the settling has cleared the mark once what the draw changed was stored, or kept it for the next start.
  const bool wasRefused = code >= GachaApi::ERROR_CODE_GACHA_MST && code <= GachaApi::ERROR_CODE_APP_UPDATE;
  if (wasRefused && !wasAnswerLost) ErrorApiSyncLogic::SetApiClearManual(Endpoints::GachaDraw.path);
  co_await Seconds(kErrorPauseSeconds);
  if (wasRefused && code != GachaApi::ERROR_CODE_APP_UPDATE) co_return AbandonDraw(gachaType);

  BackButtonManager::Instance()->SetEnable();
  PopupManager::Instance()->SetActiveMiniLoading(false);
  if (wasRefused) {
    LumoShell::Instance()->RestartAppFromSplashScene();
  } else {
    SceneLoader::Instance()->StartChangeScene(SceneName::Home);
  }
}

void GachaDraw::AbandonDraw(const std::string& gachaType) {
  BackButtonManager::Instance()->SetEnable();
  PopupManager::Instance()->SetActiveMiniLoading(false);
  HeaderFooterController::Instance()->HeaderHooterActive(true);
  list.ReloadOn(gachaType, true);
}

Routine GachaDraw::PresentResult(Shared<GachaEntity> entity, Shared<GachaDrawRes> result,
                                 std::vector<int> notOwnedCardMstIds) {
  HeaderFooterController::Instance()->HeaderHooterActive(false);
  co_await views.gachaMovieView->Prepare(entity, result->CardDataList, notOwnedCardMstIds);
  views.objBlockScreen->SetActive(true);
  PopupManager::Instance()->SetActiveMiniLoading(false);
  co_await views.gachaMovieView->StartGachaDirection();

  MdwSoundMng::Instance()->StopSe(0.5f);
  MdwSoundMng::Instance()->StopVoice(0.5f);
  BgmCallLogic::PlayBgmGacha();
  ShowResult(*result);
  co_await views.gachaMovieView->FadeOut();
  co_await AnnounceAfterDraw(result);
  views.gachaResultView->SetActiveInteractable(true);
  co_await While([&] { return views.gachaResultView->Object()->IsActiveSelf(); });
  HeaderFooterController::Instance()->HeaderHooterActive(true);
}

void GachaDraw::ShowResult(const GachaDrawRes& result) {
  const auto rows = seq::Select(views.gachaMovieView->GetResultCardEntityList(), [](const auto& card) {
    return GachaResultCardPrefab::ClassData{card->IsSubQuestUnlocker, card->IsDressUnlocker, card->cardDataId < 0,
                                            ClassCardCommonData::Of(card)};
  });
  views.gachaResultView->SetActive(true);
  views.gachaResultView->SetActiveInteractable(false);
  views.gachaResultView->SetUIList(rows, result.PresentList, result.GachaPresent,
                                   seq::Any(rows, [](const auto& row) { return row.isInPresentBox; }));
}

Routine GachaDraw::AnnounceAfterDraw(Shared<GachaDrawRes> result) {
  BackButtonManager::Instance()->SetEnable();
  if (!result->achievementMissionTitleList.empty()) {
    Lifetime here;
    bool isModalDialogAppears = true;
    PopupManager::Instance()->OpenMission(result->achievementMissionTitleList,
                                          here.Guard([&] { isModalDialogAppears = false; }));
    co_await While([&] { return isModalDialogAppears; });
  }
  if (result->shouldBeOpenReviewPopup) {
    openReviewPopup();
    co_await While([&] { return reviewPopupIsVisible; });
  }
}

void GachaDraw::unloadCardDetailAssets() {
  for (const Ref<SceneObject>& root : Scenes::Active()->Roots()) {
    if (root->GetComponent<GeneralUnitController>()) root->Destroy();
  }
  UnitDetailAssetBundleLoader::Instance()->UnloadDetailUnitBundles();
}

void GachaDraw::openReviewPopup() {
  reviewPopupIsVisible = true;
  views.reviewPopup->actionTransmision =
      screen.Guard([this](const std::string& comment) { onClickReviewPopupSendComment(comment); });
  views.reviewPopup->actionReview = screen.Guard([this] { onClickReviewPopupReview(); });
  views.reviewPopup->actionClose = screen.Guard([this] { onClickReviewPopupClose(); });
  views.reviewPopup->OpenPopupReviewInfo();
}

void GachaDraw::onClickReviewPopupSendComment(const std::string& comment) {
  if (comment.empty()) return AlertMessageManager::Instance()->Show(Localize("ご意見をご記入ください。"));
  ReviewApi::SendMessage(comment, screen.Guard([this] {
    AlertMessageManager::Instance()->Show(Localize("ご協力ありがとうございました。"));
    views.reviewPopup->ClosePopupReviewInfoComment();
    views.reviewPopup->ClosePopupReviewInfo();
    reviewPopupIsVisible = false;
  }));
}

void GachaDraw::onClickReviewPopupReview() {
  OpenExternalBrowser(CommonConst::GetStoreUrl());
  views.reviewPopup->ClosePopupReviewInfo();
  reviewPopupIsVisible = false;
}

}  // namespace Lumo
