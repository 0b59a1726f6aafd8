/*
 * Plays the labels of a scenario queue in turn on the shared engine and leaves the scene when none
 * is left. Opening waits until the scene is ready, then starts or resumes the engine according to
 * the boot type. From then on OnFrame watches for the end of a label, which is recorded, tidied up
 * after and followed by the next one. Skipping and leaving take the same path: they only end the
 * current label, and the frame check does the rest. isInit guards that check, so nothing counts as
 * ended while the view is opening or closed.
 */
#include "outgame/scenario/tessel_vizu_main_game.h"

#include "api/endpoints/quest_api.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/save/player_mng.h"
#include "core/save/pref_store_key.h"
#include "engine/animation/tween.h"
#include "engine/scene/host.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "outgame/scenario/commands/decorations.h"
#include "outgame/scenario/commands/screen_commands.h"
#include "outgame/scenario/lumo_vizu_letter_box_camera.h"
#include "outgame/scenario/scenario_views.h"
#include "outgame/scenario/tessel_controller.h"
#include "outgame/tutorial/tutorial_manager.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/overlay/fade.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {
namespace {

// One slide of the banner, in or out; the pauses in ShowBgmBanner are measured in it too.
constexpr float kBannerSeconds = 1;
constexpr float kBannerHiddenY = 100;
constexpr float kBannerShownY = -43;
constexpr float kBannerScrollSpeed = 100;

// Clears the saved pending story only when it names this label, so a record for another label
// survives. The save is written only after a change.
void ForgetPendingStory(const std::string& label) {
  auto& pending = PlayerMng::Instance()->QuestAdvDataLsd;
  if (!pending.Value->advData || pending.Value->advData->StoryName != label) return;
  pending.Value->ResetAdvData();
  pending.Save();
}

template <class T>
void DestroyAll(const SceneObject& root) {
  // Destroys the whole object that carries the component, not just the component.
  for (const Ref<T>& each : root.GetComponentsInChildren<T>(true)) each->Object()->Destroy();
}

}  // namespace

// The engine has to be found first, because the camera is looked up below the engine's object.
void TesselVizuMainGame::OnCreate() {
  engine = EngineOf(*this);
  letterBoxCamera = engine->Object()->GetComponentInChildren<LumoVizuLetterBoxCamera>();
  engine->page.onEndText.Add(Method(this, &TesselVizuMainGame::CaptureScreenOnSavePoint));
}

void TesselVizuMainGame::Open(BootType bootType, ScenarioSaveData loadData) {
  // Until CoWaitOpen sets this again, OnFrame ignores the engine, which may still report the end
  // of an earlier label.
  isInit = false;
  objSnsButton->SetActive(false);
  SetActive(true);
  // With save points the picture was taken at the end of a page's text and is still needed for the
  // save; in the other modes an old one is dropped.
  if (engine->saveType != ScenarioEngine::SaveType::SavePoint) engine->captureTexture = nullptr;
  StartRoutine(CoWaitOpen(bootType, std::move(loadData)));
}

// loadData is taken by value because the routine goes on after the caller has returned, and a
// reference to the temporary made by OpenStartLabel would dangle.
Routine TesselVizuMainGame::CoWaitOpen(BootType bootType, ScenarioSaveData loadData) {
  const Ref<TesselController> controller = TesselController::FindTessel(Object());
  // Leaving is impossible while the scene is still being entered.
  co_await While([&] {
    return engine->IsWaitBootLoading() || SceneLoader::Instance()->IsLoadingScene ||
           (controller && !controller->IsInitialize());
  });
  // Stays true for Default, which only shows the engine's interface again and starts no label.
  bool started = true;
  switch (bootType) {
    case BootType::Default:
      engine->ui.isOpen = true;
      break;
    case BootType::Start:
      // Has to be read before StartNextLabel, which pops the label off the queue. An empty queue
      // gives an empty label.
      if (controller) scenarioLabel = seq::FirstOrDefault(controller->Param->ScenarioQueue);
      started = controller ? StartNextLabel(*controller) : engine->StartGame(engine->startLabel);
      break;
    case BootType::Load:
      started = engine->OpenLoadGame(loadData);
      break;
    case BootType::SceneGallery:
      started = engine->StartSceneGallery(loadData.label);
      break;
    case BootType::StartLabel:
      started = engine->StartGame(loadData.label);
  }
  engine->config.isSkip = false;
  isInit = true;
  objSnsButton->SetActive(!TutorialManager::isTutorial());
  // Nothing could be started, so the view hands over to the next scene instead of standing empty.
  if (!started) Exit();
}

// A label that cannot start is passed over. It is forgotten too, or the title would offer it at every start.
bool TesselVizuMainGame::StartNextLabel(TesselController& controller) {
  auto& queue = controller.Param->ScenarioQueue;
  // With A and B queued and A unable to start, A is popped and forgotten, B starts and the result
  // is true with an empty queue. False means that no label is playing.
  while (!queue.empty()) {
    // A copy, since pop_front destroys the element that front refers to.
    const std::string label = queue.front();
    queue.pop_front();
    if (engine->StartGame(label)) return true;
    ForgetPendingStory(label);
  }
  return false;
}

void TesselVizuMainGame::OnFrame() {
  // A scene gallery's end is not handled here, so it is neither recorded nor followed by another
  // label.
  if (!isInit || !engine->IsEndScenario() || engine->IsSceneGallery()) return;
  if (const Ref<TesselController> controller = TesselController::FindTessel(Object())) OnLabelEnded(*controller);
}

// The ended label is recorded and cleared from the save before StartNextLabel, because the same
// engine then moves on to another label and LastLabel is read from it.
void TesselVizuMainGame::OnLabelEnded(TesselController& controller) {
  storyList.push_back(MakeShared<StoryData>(engine->LastLabel(), engine->isSkipped ? 1 : 0,
                                            controller.Param->EnableExitButton ? 1 : 0));
  ForgetPendingStory(engine->LastLabel());
  RemoveLeftovers();
  if (!StartNextLabel(controller)) Exit();
}

void TesselVizuMainGame::RemoveLeftovers() {
  LumoSepiaCameraCommand::SetSepia(false);
  DestroyAll<DecorateObj>(*engine->Object());
  DestroyAll<LoopDecorateObj>(*engine->Object());
  // A skipped label has not undone these, and the wipe would outlast the scene.
  ScenarioStage::ambientLight = Color::White();
  AdvViewTitle::Instance()->SetActive(false);
  // The fade's routines are stopped before it is cleared, or one still running could draw over the
  // scene again.
  Fade::Instance()->StopAllRoutines();
  Fade::Instance()->FadeClear();
}

// Hides the view without ending the label, so opening it with Default can carry on from the same
// place.
void TesselVizuMainGame::Close() {
  isInit = false;
  engine->ui.isOpen = false;
  engine->config.isSkip = false;
  SetActive(false);
}

// Without a controller there is no next scene to go to, and the view stays as it is.
void TesselVizuMainGame::Exit() {
  const Ref<TesselController> controller = TesselController::FindTessel(Object());
  if (!controller) return;
  Close();
  // The exchange leaves storyList empty, so a later Exit cannot report the same labels twice. The
  // scene change does not wait for the answer.
  if (!storyList.empty()) QuestApi::SendPotDataStoryWatch([] {}, [] {}, [] {}, std::exchange(storyList, {}));
  controller->ToNextScene();
}

// The engine's config is the source of both toggles, so a change made elsewhere, such as quick
// save turning skip off, shows up here.
void TesselVizuMainGame::OnLateFrame() {
  checkAuto->SetOn(engine->config.isAutoBrPage);
  checkSkip->SetOn(engine->config.isSkip);
}

void TesselVizuMainGame::AutoStateChange(bool isOn) {
  engine->config.isAutoBrPage = isOn;
  SaveIsAutoBrPageOn(isOn);
  // Each is named for what a tap on it does.
  objAutoOn->SetActive(!isOn);
  objAutoOff->SetActive(isOn);
}

void TesselVizuMainGame::SaveIsAutoBrPageOn(bool isOn) {
  Preferences::SetInt(PrefStoreKey::AdvIsAutoBrPage,
                      isOn ? CommonConst::iAdvIsAutoBrPageOn : CommonConst::iAdvIsAutoBrPageOff);
  Preferences::Save();
}

void TesselVizuMainGame::OnTapEndScenario() {
  const bool wasAuto = engine->config.isAutoBrPage;
  // Keeps pages from turning by themselves behind the question. It also saves the setting as off,
  // hence the copy in wasAuto.
  AutoStateChange(false);
  const bool isExplanation =
      str::Contains(scenarioLabel, "battle_arena_tutorial") || str::Contains(scenarioLabel, "raid_tutorial");
  PopupManager::Instance()->OpenPopupOkNo(EnumPopupType::Normal,
                                          isExplanation ? "説明をスキップしますか？" : "シナリオをスキップしますか？",
                                          "スキップ確認", Guard([this, wasAuto] {
                                            // Puts the reader's own choice back into the
                                            // preferences, which the call before the popup
                                            // overwrote.
                                            SaveIsAutoBrPageOn(wasAuto);
                                            FilterManager::Instance()->CanvasFilterView(false);
                                            SkipLabel();
                                          }));
}

void TesselVizuMainGame::OnTapExit() {
  PopupManager::Instance()->OpenPopupOkNo(EnumPopupType::Normal, "会話シーンを終了しますか？", "終了", Guard([this] {
                                            // With the queue empty, the end of this label finds no
                                            // successor and OnLabelEnded goes on to Exit.
                                            TesselController::FindTessel(Object())->Param->ScenarioQueue.clear();
                                            SkipLabel();
                                          }));
}

// The flag is set before the end, as OnLabelEnded later writes it into the record as 1.
void TesselVizuMainGame::SkipLabel() {
  engine->isSkipped = true;
  engine->EndScenario();
}

void TesselVizuMainGame::SetBgmView(const std::string& bgmName) {
  // An earlier banner may still be waiting, scrolling or sliding; its routine and its tween would
  // both move the view against the new one.
  banner.Stop();
  Tweens::Kill(bgmView);
  bgmView->SetAnchoredPosition({bgmView->AnchoredPosition().x, kBannerHiddenY});
  bgmView->Find("Mask/Label")->GetComponent<UiText>()->SetText(bgmName);
  banner = StartRoutine(ShowBgmBanner());
}

Routine TesselVizuMainGame::ShowBgmBanner() {
  const Ref<SceneObject> mask = bgmView->Find("Mask"), label = bgmView->Find("Mask/Label");
  const float x = bgmView->AnchoredPosition().x;
  // The last title may have been scrolled to the left.
  label->SetAnchoredPosition({});
  bgmView->SetActive(true);
  Tweens::AnchoredMove(bgmView, {x, kBannerShownY}, kBannerSeconds);
  // Counted from the start of the slide: one second of movement, then one second at rest.
  co_await Seconds(2 * kBannerSeconds);
  // Scrolls until the label's end reaches the mask's edge. A label 260 wide in a mask of 200 stops
  // at about -60, after 0.6 seconds; one that fits does not move.
  while (mask->Size().x < label->Size().x + label->AnchoredPosition().x) {
    label->SetAnchoredPosition(label->AnchoredPosition() - Vec2{kBannerScrollSpeed * Time::Delta(), 0});
    co_await NextFrame();
  }
  co_await Seconds(kBannerSeconds);
  Tweens::AnchoredMove(bgmView, {x, kBannerHiddenY}, kBannerSeconds);
}

void TesselVizuMainGame::PlayConformSE() { MdwSoundMng::Instance()->PlaySe("common", "se_menu_tap"); }

Routine TesselVizuMainGame::Capture(Callback<> then) {
  // The picture is taken once the frame has been drawn.
  co_await EndOfFrame();
  engine->captureTexture = letterBoxCamera->CaptureScreen();
  then();
}

void TesselVizuMainGame::CaptureScreenOnSavePoint() {
  if (engine->saveType == ScenarioEngine::SaveType::SavePoint) StartRoutine(Capture(nullptr));
}

void TesselVizuMainGame::OnTapSave() {
  if (engine->IsSceneGallery()) return;
  // CaptureScreenOnSavePoint has already taken the picture in this mode. Otherwise Close has to
  // wait for the capture, or the view would be gone too early.
  if (engine->saveType == ScenarioEngine::SaveType::SavePoint) return Close();
  StartRoutine(Capture(Method(this, &TesselVizuMainGame::Close)));
}

void TesselVizuMainGame::OnTapLoad() {
  if (!engine->IsSceneGallery()) Close();
}

void TesselVizuMainGame::OnTapQSave() {
  if (engine->IsSceneGallery()) return;
  engine->config.isSkip = false;
  engine->QuickSave();
}

void TesselVizuMainGame::OnTapQLoad() {
  if (engine->IsSceneGallery()) return;
  engine->config.isSkip = false;
  engine->QuickLoad();
}

}  // namespace Lumo
