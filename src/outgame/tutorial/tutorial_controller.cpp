/*
 * Runs a tutorial as a list of commands, one at a time, on an overlay shared through
 * TutorialViewManager. Playing first loads the pictures the commands name, then shows command 0;
 * each OnNext ends the current command and shows the following one, until the last leads to OnEnd.
 * CurrentTutorial must be filled before the base PlayTutorial runs, since the preload reads it.
 * The back key stays disabled from Initialize until CloseTutorial or the component's destruction.
 */
#include "outgame/tutorial/tutorial_controller.h"

#include "base/seq.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "engine/ui/controls.h"
#include "outgame/tutorial/tutorial_view_manager.h"
#include "resource/loader/image_loader.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/back_button_manager.h"

namespace Lumo {

bool TutorialController::PlayIfDue() {
  if (IsPlayingTutorial) return true;
  if (!IsTutorial()) return false;
  Initialize();
  PlayTutorial();
  return true;
}

void TutorialController::Initialize() {
  BackButtonManager::Instance()->SetDisable();
  TutorialViewManager::Instance()->SetUIAction(Method(this, &TutorialController::OnNext));
}

void TutorialController::PlayTutorial() {
  // Set before the pictures load, so a second PlayIfDue during the wait returns true without
  // starting again.
  IsPlayingTutorial = true;
  PopupManager::Instance()->SetActiveMiniLoading(true);
  PreloadResource(Guard([this] {
    PopupManager::Instance()->SetActiveMiniLoading(false);
    StartTutorial();
  }));
}

void TutorialController::PreloadResource(Callback<> callback) {
  // A postponed attempt runs this method again from the top, so the list is rebuilt instead of
  // growing.
  loadedImagePathList.clear();
  for (const Shared<TutorialCommand>& command : CurrentTutorial.commandList) {
    if (!str::Trim(command->imageName).empty())
      loadedImagePathList.push_back(CommonConst::GetTutorialImagePath(command->imageName));
  }
  // With no pictures the callback runs at once, inside PlayTutorial.
  if (loadedImagePathList.empty()) return callback();

  const Ref<ImageLoader> loader = ImageLoader::Instance();
  // The loader runs one batch at a time, and has one callback for it.
  if (loader->GetLoadingStatus() == ImageLoader::LoadingStatus::LoadingNow) {
    return CallAfter(0.1f, Guard([this, callback] { PreloadResource(callback); }));
  }
  loader->AddImagePath(loadedImagePathList);
  loader->SetLoadincFinishCallBack(std::move(callback));
  loader->LoadImgeFromList(true);
}

void TutorialController::StartTutorial() {
  CurrentCommandIndex = 0;
  // An empty tutorial still goes through the close, which enables the back key and calls
  // SaveTutorial.
  if (CurrentTutorial.commandList.empty()) return CloseTutorial(nullptr);
  PlayCommand(*GetCurrentCommand());
}

Shared<TutorialCommand> TutorialController::GetCurrentCommand() const {
  const auto& commands = CurrentTutorial.commandList;
  return CurrentCommandIndex < seq::Size(commands) ? commands.at(CurrentCommandIndex) : nullptr;
}

bool TutorialController::IncrementIndex() {
  // On the last command the index stays put: with three commands, index 2 gives 2 + 1 >= 3 and
  // false.
  if (CurrentCommandIndex + 1 >= seq::Size(CurrentTutorial.commandList)) return false;
  ++CurrentCommandIndex;
  return true;
}

void TutorialController::OnNext() {
  // A screen's events stay subscribed after the end.
  if (!IsPlayingTutorial) return;
  // The end hook runs before the index moves, so a hook that asks for the current command still
  // gets its own.
  if (const Shared<TutorialCommand> command = GetCurrentCommand()) command->onEndedCommand();
  if (!IncrementIndex()) return OnEnd();
  PlayCommand(*GetCurrentCommand());
}

void TutorialController::PlayCommand(TutorialCommand& command) {
  using LoadType = TutorialCommand::LoadType;
  // Comes first because a start hook may call Focus, which sets the focusTarget read below.
  command.onStartCommand();

  const Ref<TutorialViewManager> view = TutorialViewManager::Instance();
  view->SetActive(true);
  view->SetUIComment(command.text, command.textPosition);
  view->SetFocusTarget(command.focusTarget);
  view->SetArrow(command.arrowPosition);
  if (!command.coversScreen) view->SetActiveScreenCover(false);

  // Change sets up the character, applies the preset and shows it; Keep applies only the preset;
  // Hide only hides it.
  if (command.spineLoadType == LoadType::Change) view->SetupGuideCharacter(command.spineAssetName);
  if (command.spineLoadType != LoadType::Hide) view->SetGuideCharacterPreset(command.spinePresetName);
  if (command.spineLoadType != LoadType::Keep) view->SetActiveGuideChara(command.spineLoadType == LoadType::Change);

  if (command.imageLoadType == LoadType::Hide) view->SetImage("", ImageViewType::None);
  if (command.imageLoadType == LoadType::Change) view->SetImage(command.imageName, command.imageViewType);

  // A cover without a frame or a button would never end.
  const bool hasNoWayOn = command.coversScreen && !command.focusTarget;
  view->SetActiveButton(command.buttonType == TutorialCommand::ButtonType::ScreenButton || hasNoWayOn);
}

void TutorialController::Focus(const Ref<SceneObject>& target) {
  if (const Shared<TutorialCommand> command = GetCurrentCommand(); command && target) command->focusTarget = target;
}

void TutorialController::FocusUntilTapped(const Ref<SceneObject>& target) {
  if (!target) return;
  Focus(target);
  const Callback<> goOn = Guard([this, index = CurrentCommandIndex] {
    // The listener stays on the button, so a tap counts only while its own command is current: one
    // added at index 2 does nothing at index 3.
    if (CurrentCommandIndex == index) OnNext();
  });
  if (const auto button = target->GetComponentInChildren<UiButton>()) button->onClick.Add(goOn);
}

void TutorialController::CloseTutorial(Callback<> savedCallback) {
  // Cleared first, so that an OnNext arriving during the close is ignored.
  IsPlayingTutorial = false;
  TutorialViewManager::Instance()->CleanUp();
  TutorialViewManager::Instance()->SetActive(false);
  BackButtonManager::Instance()->SetEnable();
  SaveTutorial(std::move(savedCallback));
  CleanUp();
}

void TutorialController::CleanUp() {
  // The exchange empties the member before unloading, so a second call finds nothing to unload.
  for (const std::string& path : std::exchange(loadedImagePathList, {}))
    ImageLoader::Instance()->UnloadCachedSprite(path);
}

// A screen may be left under its tutorial, for the title or a maintenance.
void TutorialController::OnDestroy() {
  // CloseTutorial has already enabled the key if the tutorial ended. Nothing is saved here, so
  // leaving midway does not record it as done.
  if (IsPlayingTutorial && BackButtonManager::HasInstance()) BackButtonManager::Instance()->SetEnable();
}

}  // namespace Lumo
