/*
 * Keeps the header and footer up to date and takes the player from one screen to another. A
 * routine that runs each second brings points, balance and player data into the header view, and
 * reads the title and explanation back from the current screen. Taps that leave a screen go
 * through Leave, which first settles an unsaved party edit, then has the screen play its close
 * animation and hands it the scene change to run. SetController must have supplied the screen
 * before such a tap.
 */
#include "screen/header/header_footer_controller.h"

#include "base/seq.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "core/lumo_shell.h"
#include "data/master/card_growth_repositories.h"
#include "data/player/recover_time_calc.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "data/save/temp_data_manager.h"
#include "engine/render/camera.h"
#include "platform/web/web_view_controller.h"
#include "platform/web/web_view_popup_prefab.h"
#include "screen/header/home_notice_logic.h"
#include "screen/header/user_symbol_utility.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/common_controller.h"
#include "screen/scene/scene_loader.h"
#include "screen/ui_sound.h"

namespace Lumo {
namespace {

using Point = RecoverTimeCalc::Point;

// In the order of HeaderView::PtName.
constexpr std::array kPoints = {Point::Ap, Point::Ep, Point::Bp, Point::Cp, Point::Fp};

Shared<UserDataRecord> Player() { return UserDataModelRepository::Instance()->GetUserData(); }

// Going back from these returns to the party that is being edited.
bool IsPartySubScreen(const std::string& sceneName) {
  // The scene's name need only contain one of these parts, so longer names built on them match
  // too.
  return seq::Any(std::array{"MusicBox", "PartyUnitSelect", "WorldBossSupportSelect", "ExCardSelect", "PvpPartyExCard",
                             "Formation"},
                  [&](const char* part) { return str::Contains(sceneName, part); });
}

// True when the requested name contains the active one, not the other way round.
bool IsAlreadyAt(const std::string& sceneName) { return str::Contains(sceneName, Scenes::ActiveName()); }

}  // namespace

void FooterView::OnClickHome() { HeaderFooterController::Instance()->OnClickHome(); }

void FooterView::OnClickShop() { HeaderFooterController::Instance()->OnClickShop(); }

void HeaderFooterController::OnFirstFrame() {
  StartRoutine(AttachToCommonCamera());
  StartRoutine(RefreshEverySecond());
  SetUserIcon();
  SetUserSymbol();
}

Routine HeaderFooterController::AttachToCommonCamera() {
  // The camera comes from the Common scene, which may still be loading on the header's first
  // frame.
  co_await Until([] { return Scenes::IsLoaded(SceneName::Common); });
  GetComponent<Canvas>()->camera = CommonController::CommonCamera();
}

Routine HeaderFooterController::RefreshEverySecond() {
  // While no query has brought the stones, the header shows dashes and asks again now and then.
  constexpr int kSecondsBetweenBalanceQueries = 10;
  int secondsToBalanceQuery = 0;
  while (true) {
    if (LumoShell::Instance()->IsReadyUserData()) {
      for (const HeaderView::PtName name : EnumValues<HeaderView::PtName>()) {
        const Point point = kPoints.at(static_cast<int>(name));
        headerView->SetUIRecoverTime(name, RecoverTimeCalc::IsMax(point) ? "--:--" : RecoverTimeCalc::Countdown(point));
      }
      const Ref<UserInventoryManager> inventory = UserInventoryManager::Instance();
      // The count starts at 0, so the first second with a ready account asks at once and sets it
      // to 10; the tenth such second after that asks again. It is lowered last in the condition,
      // so it stands still while the balance is known or the account is not ready.
      if (!inventory->HasGemBalance() && LumoShell::Instance()->IsReadyUserAccount() && --secondsToBalanceQuery <= 0) {
        inventory->AskForGemBalance();
        secondsToBalanceQuery = kSecondsBetweenBalanceQueries;
      }
      ReloadHeaderData();
    }
    co_await Seconds(1);
  }
}

void HeaderFooterController::ReloadHeaderData() {
  // Done before the player data is checked, so that the title and explanation appear even when the
  // rest cannot be filled.
  if (const Ref<BaseController> screen = BaseController::Instance()) {
    headerView->SetUITitle(screen->headeName);
    headerView->SetUIInfo(screen->explainText);
  }
  const Shared<UserDataRecord> player = Player();
  if (!player) return;
  // A level below 1 is read as level 1. The row gives both the experience maximum and the AP
  // maximum; without it the status keeps what it last showed.
  const auto levelRow = UserLevelMstModelRepository::Instance()->GetByLevel(std::max(player->level, 1));
  if (!levelRow) return;

  const UserInventoryManager& inventory = *UserInventoryManager::Instance();
  HeaderView::ClassData data{
      .strPlayerName = player->name,
      .iLv = player->level,
      .iGold = player->virtualMoney,
      .iCrystal = inventory.HasGemBalance() ? std::optional(inventory.NumPremiumStone()) : std::nullopt,
      .iExp = player->exp,
      .iExpMax = levelRow->exp};
  // Must keep the order of kPoints, because the loop below pairs the two by index.
  const std::array maxima = {levelRow->ap, CommonConst::EP_MAX, CommonConst::BP_MAX, CommonConst::CP_MAX,
                             CommonConst::FP_MAX};
  for (size_t i = 0; i < kPoints.size(); ++i) data.points[i] = {RecoverTimeCalc::Current(kPoints[i]), maxima[i]};
  headerView->SetUIStatus(data);
  headerView->SetActiveHomeButtonNotice(HomeNoticeLogic::IsNoticeUnlockedMenu());
}

void HeaderFooterController::SetHeaderTextName(const std::string& HeaderName) {
  // ReloadHeaderData takes the title from the screen each second, so a title set on the view alone
  // would soon be replaced by the old one. The explanation text works the same way.
  if (const Ref<BaseController> screen = BaseController::Instance()) screen->headeName = HeaderName;
  headerView->SetUITitle(HeaderName);
}

void HeaderFooterController::SetExplainText(const std::string& ExplainTextData) {
  if (const Ref<BaseController> screen = BaseController::Instance()) screen->explainText = ExplainTextData;
  headerView->SetUIInfo(ExplainTextData);
}

void HeaderFooterController::SetHelpButtonOpenUrl(const std::string& url) {
  helpButtonUrl = url;
  UpdateHelpButton();
}

// The refresh that runs each second leaves out the icon and the symbol, so a change to either
// shows only after its setter is called again.
void HeaderFooterController::SetUserIcon() {
  if (const Shared<UserDataRecord> player = Player()) headerView->SetUIUserIcon(player->userIconMstId);
}

void HeaderFooterController::SetUserSymbol() {
  if (const Shared<UserDataRecord> player = Player())
    headerView->SetUISymbol(UserSymbolUtility::GetSymbolDataBySymbolMstId(player->symbolMstId));
}

void HeaderFooterController::HeaderHooterActive(bool active) {
  headerView->SetActive(active);
  // This one object holds the bars of both the header and the footer.
  headerBgImage->SetActive(active);
  footerView->SetActive(active);
}

void HeaderFooterController::OpenWebView(const Ref<SceneObject>& obj) {
  // A popup is preferred to a bare controller, because Back must be able to close the popup
  // itself.
  if (const Ref<WebViewPopupPrefab> popup = obj->GetComponent<WebViewPopupPrefab>()) return OpenWebView(popup);
  OpenWebView(obj->GetComponent<WebViewController>());
}

void HeaderFooterController::OpenWebView(const Ref<WebViewPopupPrefab>& popup) {
  webViewPopupPrefab = popup;
  webViewController = popup->Controller();
}

void HeaderFooterController::OpenWebView(const Ref<WebViewController>& controller) {
  // Forgets a popup registered earlier, which Back would otherwise still try to close.
  webViewPopupPrefab = nullptr;
  webViewController = controller;
}

// The typed null picks the controller overload, which clears both references.
void HeaderFooterController::CloseWebView() { OpenWebView(Ref<WebViewController>()); }

void HeaderFooterController::OnClickBackButton() {
  if (isTapBusy) return;
  // Back works from the inside out: first the web view's own history, then the popup around it,
  // then the scene. With canGoBack off the history is passed over, and a registered popup closes
  // at once.
  if (webViewController && webViewController->CanGoBack() && canGoBack) return webViewController->OnGoBackButton();
  if (webViewPopupPrefab) return webViewPopupPrefab->ActionClose();
  Leave(HeaderTransionType::BackButton, [] { SceneLoader::Instance()->StartBackScene(); });
}

void HeaderFooterController::OnClickHome() {
  if (isTapBusy) return;
  if (webViewController) webViewController->Load("about:blank");
  CommonTransionWithAnimation(SceneName::Home);
}

void HeaderFooterController::OnClickShop() { CommonTransionWithAnimationAddScenePatern(SceneName::ShopTop); }

void HeaderFooterController::OnClickMusic() {
  SetExplainText(Localize("開放された記憶の一覧を見ることができます。選択した記憶は自動再生されます。"));
  CommonTransionWithAnimation(SceneName::MusicTop);
}

void HeaderFooterController::OnClickPlayer() {
  // Played here because the icon in the layout has no sound cue of its own.
  UiSound::PlayConfirm();
  CommonTransionWithAnimationAddScenePatern(SceneName::UserInfo);
}

void HeaderFooterController::OnReturnHomeScene() {
  // Goes straight home, with neither the party question nor the close animation.
  SceneLoader::Instance()->StartChangeSceneClearHistory(SceneName::Home);
}

void HeaderFooterController::CommonTransionWithAnimation(const std::string& ToSceneName) {
  if (IsAlreadyAt(ToSceneName)) return;
  // The name is copied into the callback, which may run long after this call has returned, once a
  // popup is answered.
  Leave(HeaderTransionType::Common,
        Unowned([ToSceneName] { SceneLoader::Instance()->StartChangeSceneClearHistory(ToSceneName); }));
}

void HeaderFooterController::CommonTransionWithAnimationAddScenePatern(const std::string& ToSceneName) {
  if (IsAlreadyAt(ToSceneName)) return;
  Leave(HeaderTransionType::Common, Unowned([ToSceneName] { SceneLoader::Instance()->StartAddScene(ToSceneName); }));
}

void HeaderFooterController::Leave(HeaderTransionType type, Callback<> change) {
  PartyChangeConfirm(type, Guard([this, change] { baseController->SceneCloseAnim(change); }));
}

void HeaderFooterController::PartyChangeConfirm(HeaderTransionType headerTransionType, Callback<> pageCahgeAction) {
  const Ref<TempDataManager> temp = TempDataManager::Instance();
  temp->OpenSelectCard = temp->OpenMusicBox = false;
  const bool staysWithParty =
      headerTransionType == HeaderTransionType::BackButton && IsPartySubScreen(Scenes::ActiveName());
  if (!temp->PartyEditOn || staysWithParty) return pageCahgeAction();

  // Back and Home ignore taps until the popup is answered, so both answers must reset this flag or
  // those buttons stay dead.
  isTapBusy = true;
  const Callback<> discard = Guard([this, temp, pageCahgeAction] {
    isTapBusy = false;
    pageCahgeAction();
    // Cleared only when the player agrees; after a refusal the edit is still open, and a later
    // attempt to leave is checked again.
    temp->PartyEditOn = false;
  });
  PopupManager::Instance()->OpenPopupOkNo(
      EnumPopupType::Normal, Localize("変更内容は保存されません。\nよろしいですか？"), Localize("変更内容を破棄します"),
      discard, Guard([this] { isTapBusy = false; }));
}

}  // namespace Lumo
