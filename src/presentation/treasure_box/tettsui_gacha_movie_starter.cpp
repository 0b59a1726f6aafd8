/*
 * Plays the treasure-door run over and over without a server. Starting fills in missing
 * parameters, subscribes to the events once and begins the first run. An attack is answered by
 * Continue after a short wait, and the end of a run leads to the next one after a longer wait. All
 * runs share one parameter object, so the handlers stay attached throughout.
 */
#include "presentation/treasure_box/tettsui_gacha_movie_starter.h"

#include "base/format.h"
#include "engine/render/camera.h"
#include "engine/scene/host.h"
#include "presentation/treasure_box/tettsui_gacha_controller.h"
#include "presentation/treasure_box/treasure_box_ui_view.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

namespace {

void Toast(const std::string& text) { AlertMessageManager::Instance()->Show(text); }

}  // namespace

void TettsuiGachaMovieStarter::OnCreate() {
  BaseController::OnCreate();
  // Without a controller there is nothing to show, so the preview quits before it touches the
  // stage.
  if (!controller) return Host::Quit();
  controller->Object()->SetActive(false);
  controller->SetUIView(uiView);
}

void TettsuiGachaMovieStarter::Initialize(const Shared<BaseInitialData>&) {
  PopupManager::Instance()->SetActiveMiniLoading(false);
  SceneOpenAnim();
  if (controller) StartRoutine(Starting());
}

// The preview plays with packaged sounds only, so it waits one frame before it starts.
Routine TettsuiGachaMovieStarter::Starting() {
  co_await NextFrame();
  // Parameters that were set beforehand are kept. The default is a silver door at its full 100 HP
  // and 150 hammers of power 1, enough to break it.
  if (!initialParams) {
    initialParams = MakeShared<TettsuiMovieInitialParameters>();
    initialParams->eventName = "宝物庫のプレビュー";
    initialParams->doorName = "銀の扉";
    initialParams->doorStyle = TettsuiMovieInitialParameters::DoorStyleType::Silver;
    initialParams->doorHp = initialParams->doorMaxHp = 100;
    initialParams->tettsuiItemList = {MakeShared<TettsuiItem>(0, 802, 1, 150)};
  }
  // Must run once only: the events are multicast, so subscribing for every run would answer each
  // attack several times.
  Subscribe();
  PlayAgain();
}

void TettsuiGachaMovieStarter::Subscribe() {
  using Controller = TettsuiMovieInitialParameters::Controller;
  using CheckPoint = TettsuiMovieInitialParameters::CheckPoint;
  // Going back restarts at once, whereas OnExit below waits restartWait seconds first.
  initialParams->OnTapBack.Add(Guard([this](const Controller&) {
    Toast("戻るボタンが押されました");
    PlayAgain();
  }));
  initialParams->OnTapHome.Add(Guard([](const Controller&) { Toast("ホームボタンが押されました"); }));
  initialParams->OnNotEnoughToUseItem.Add(Guard([](const Controller&) { Toast("鉄槌アイテムが不足しています"); }));
  initialParams->OnTapShare.Add(Guard([](const Controller&) { Toast("シェアボタンが押されました"); }));
  initialParams->OnAttackDoor.Add(
      Guard([this](const Controller&, const CheckPoint&) { StartRoutine(AnswerAttack()); }));
  initialParams->OnExit.Add(Guard([this](const Controller&) {
    Toast(Format("終了しました（ {0} 秒後にリスタート）", restartWait));
    StartRoutine(Restart());
  }));
}

Routine TettsuiGachaMovieStarter::AnswerAttack() {
  co_await Seconds(emulatedNetworkWait);
  // Every run gets the same outcome; unless finalParams was changed, that is no cut-in and a
  // silver chest.
  controller->Continue(finalParams);
}

Routine TettsuiGachaMovieStarter::Restart() {
  co_await Seconds(restartWait);
  PlayAgain();
}

void TettsuiGachaMovieStarter::PlayAgain() {
  // A new list for each run, so hammers spent earlier are not missed. It also replaces a list that
  // came with the parameters.
  initialParams->tettsuiItemList = {MakeShared<TettsuiItem>(0, 802, 1, 150)};
  controller->Play(initialParams);
  controller->MovieStageCamera()->SetEnabled(true);
  controller->UiStageCamera()->SetEnabled(true);
}

}  // namespace Lumo
