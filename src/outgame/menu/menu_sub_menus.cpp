/*
 * Runs the hub's three sub-menus. On entry they start the home music, set the header, play the
 * opening animation and take away the loading indicator. Their taps then lead to another scene, to
 * a web page or to a movie, often after the closing animation. The recollection menu also keeps
 * locks: SetUI shows a mask over a closed entry, and the tap handlers read that mask instead of
 * asking the tutorial data again.
 */
#include "outgame/menu/menu_sub_menus.h"

#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/player/user_repositories.h"
#include "engine/ui/controls.h"
#include "outgame/scenario/tessel_controller.h"
#include "resource/download/loading_contents_queue.h"
#include "resource/movie/movie_controller.h"
#include "resource/resource_util.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {

namespace {

constexpr char kOpeningMovie[] = "Asset/Movie/sample.usm";

void SetHeader(const char* title, const char* explanation) {
  const Ref<HeaderFooterController> header = HeaderFooterController::Instance();
  header->SetHeaderTextName(Localize(title));
  header->SetExplainText(Localize(explanation));
}

void OpenPage(const std::string& url) { PopupManager::Instance()->OpenWebViewPopup(url); }

// Compares for equality, so any value other than USER_TUTORIAL_COMPLETE counts as not open.
bool isOpenContents(int flag) { return flag == CommonConst::USER_TUTORIAL_COMPLETE; }

}  // namespace

// ---- Recollections and movies

void MenuListRemainController::Initialize(const Shared<BaseInitialData>&) {
  BgmCallLogic::PlayBgmHome();
  SetHeader("回想/ムービー", "ストーリーの回想、イベントイラスト、ムービーをみることができます。");
  // The masks are settled before the opening animation, so a locked entry is not seen without its
  // cover.
  SetUI();
  PopupManager::Instance()->SetActiveMiniLoading(false);
  SceneOpenAnim();
  // Clearing first keeps one tap to one call, even if Initialize runs again on the same button.
  buttonEventCG->onClick.Clear();
  buttonEventCG->onClick.Add(Method(this, &MenuListRemainController::onClickEventCGButton));
}

// A content is open once its tutorial is complete; until then a mask covers its button.
void MenuListRemainController::SetUI() {
  // Without tutorial data the three masks are all shown, so missing data locks the entries rather
  // than opening them. Each entry hangs on a flag of its own: event illustrations on
  // questClear1_3, the arena on questClear1_20 and the world boss on questClear1_10.
  const auto tutorial = UserTutorialDataRepository::Instance()->GetUserTutorialData();
  objEventCGMask->SetActive(!tutorial || !isOpenContents(tutorial->questClear1_3));
  objPvpStoryMask->SetActive(!tutorial || !isOpenContents(tutorial->questClear1_20));
  objWorldBossStoryMask->SetActive(!tutorial || !isOpenContents(tutorial->questClear1_10));
}

void MenuListRemainController::OnClickQuestRemain() {
  const auto data = MakeShared<QuestSelectTransitionData>();
  data->IsRemine = true;
  SceneLoader::Instance()->StartAddScene(SceneName::QuestTop, data);
}

void MenuListRemainController::PlayIntroduction(const Ref<SceneObject>& mask, const char* label) {
  // The mask is the lock state: while it is shown, the tap gives a message and the scene stays.
  // SetUI must have run before, or a closed story would start.
  if (mask->IsActiveSelf())
    return AlertMessageManager::Instance()->Show(Localize("この回想はまだ見ることができません。"));
  // Copied into a string that the closure owns, because the scenario is needed after the closing
  // animation, when the label pointer may no longer hold.
  const std::string scenario = label;
  SceneCloseAnim(Unowned([scenario] {
    SceneLoader::Instance()->StartChangeScene(
        SceneName::Adv, MakeShared<TesselController::iParam>(scenario, SceneName::MenuTopRemain,
                                                             MakeShared<BaseInitialData>(), nullptr, false));
  }));
}

void MenuListRemainController::OnClickPvpRemain() { PlayIntroduction(objPvpStoryMask, CommonConst::PVP_MOVIE_ADV_ID); }

void MenuListRemainController::OnClickWorldBossRemain() {
  PlayIntroduction(objWorldBossStoryMask, CommonConst::WORLDBOSS_MOVIE_ADV_ID);
}

void MenuListRemainController::OnClickOpeningMovie() {
  // The same callback serves both ways: it is called at once when the file is already there, or by
  // the download queue when loading has finished.
  const Callback<> play = Unowned([] {
    SceneLoader::Instance()->StartChangeScene(
        SceneName::Movie, MakeShared<MovieController::iParam>(std::deque<std::string>{kOpeningMovie},
                                                              SceneName::MenuTopRemain, nullptr, nullptr, true, false));
  });
  if (ResourceUtil::IsFileDownloaded(kOpeningMovie)) return play();
  const auto downloads = LoadingContentsQueue::Instance();
  // The queue is shared, so it is emptied first, or contents left from earlier would load along
  // with the movie. The callback is set before loading starts, so that a quick finish is not
  // missed.
  downloads->ClearLoadingContents();
  downloads->PushNewContents(kOpeningMovie);
  downloads->SetLoadincFinishCallBack(play);
  downloads->StartLoadContents();
  SceneLoader::Instance()->StartChangeScene(SceneName::Loading);
}

void MenuListRemainController::OnClickEventQuestMovie() {
  // This entry has no mask in Layout, so there is no lock to test.
  SceneLoader::Instance()->StartAddScene(SceneName::MovieChapterList, MakeShared<BaseInitialData>());
}

void MenuListRemainController::onClickEventCGButton() {
  // Same lock rule as in PlayIntroduction, with a message of its own.
  if (objEventCGMask->IsActiveSelf())
    return AlertMessageManager::Instance()->Show(Localize("イベントイラストはまだ見ることができません。"));
  SceneCloseAnim(Unowned(
      [] { SceneLoader::Instance()->StartAddScene(SceneName::EventCGChapterList, MakeShared<BaseInitialData>()); }));
}

// ---- Documents

void MenuListPurchaseController::Initialize(const Shared<BaseInitialData>&) {
  BgmCallLogic::PlayBgmHome();
  SetHeader("各種規約/権利文書", "各種規約、権利文書をみることができます。");
  SceneOpenAnim();
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

// The credits have music of their own while they are open.
void MenuListPurchaseController::OnClickCredit() {
  // The first callback starts the credits' music and the second brings the home music back;
  // without the second, the credits' music would go on in the menu.
  PopupManager::Instance()->OpenWebViewPopup(
      CommonConst::WebViewUrls::Credit(),
      Unowned([] { MdwSoundMng::Instance()->PlayBgmStreamingAssets("musicBase", "musicBase"); }),
      Unowned([] { BgmCallLogic::PlayBgmHome(); }));
}

void MenuListPurchaseController::OnClickPrivacyPolicy() { OpenPage(CommonConst::WebViewUrls::PrivacyPolicy()); }
void MenuListPurchaseController::OnClickPersonalBasicpolicy() {
  OpenPage(CommonConst::WebViewUrls::PersonalBasicPolicy());
}
void MenuListPurchaseController::OnClickLicense() { OpenPage(CommonConst::WebViewUrls::License()); }
void MenuListPurchaseController::OnClickTerms() { OpenPage(CommonConst::WebViewUrls::TermOfService()); }

// ---- Other functions

void MenuListOtherController::Initialize(const Shared<BaseInitialData>&) {
  BgmCallLogic::PlayBgmHome();
  SetHeader("その他", "その他機能の一覧です。");
  SceneOpenAnim();
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

void MenuListOtherController::Leave(const char* scene) {
  // The closure keeps its own copy of the name, since it runs after this call has returned.
  const std::string target = scene;
  SceneCloseAnim(Unowned([target] { SceneLoader::Instance()->StartAddScene(target); }));
}

void MenuListOtherController::OnClickFAQ() { Leave(SceneName::FAQTop); }
void MenuListOtherController::OnClickDeviceChange() { Leave(SceneName::ChangeDeviceTop); }
void MenuListOtherController::OnClickPurchaseHistory() { Leave(SceneName::PurchaseHistory); }

}  // namespace Lumo
