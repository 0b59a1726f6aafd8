// One explanation of a guided tutorial, and a list of them.
#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "base/shared.h"
#include "engine/scene/scene_object.h"

namespace Lumo {

enum class TextPosition { None, Top, Center, Bottom };
enum class ArrowPosition { None, Top, Right, Bottom, Left };
enum class ImageViewType { None, Board, FullImage };

struct TutorialCommand {
  enum class LoadType { Keep, Change, Hide };
  enum class ButtonType { None, ScreenButton };

  // The guide speaks over the dimmed screen, and any tap goes on.
  static TutorialCommand Say(std::string text, std::string preset = "normal");
  // The same with a picture in place of the guide.
  static TutorialCommand Show(std::string imageName, std::string text);
  // Frames the control that `focus` chooses. Only that control can be tapped, and something must call OnNext.
  static TutorialCommand Point(std::string text, TextPosition position, ArrowPosition arrow, Callback<> focus);
  // Shows nothing and leaves the screen to the player until something calls OnNext.
  static TutorialCommand Await(Callback<> onStart);

  TextPosition textPosition = TextPosition::None;
  std::string text;
  Ref<SceneObject> focusTarget;
  ArrowPosition arrowPosition = ArrowPosition::None;
  LoadType spineLoadType = LoadType::Hide;
  std::string spineAssetName;
  std::string spinePresetName;
  LoadType imageLoadType = LoadType::Hide;
  ImageViewType imageViewType = ImageViewType::None;
  std::string imageName;
  ButtonType buttonType = ButtonType::None;
  bool coversScreen = true;
  Event<> onStartCommand;  // Before it is shown: a listener may still set the focus target.
  Event<> onEndedCommand;
};

struct TutorialStepData {
  TutorialStepData() = default;
  TutorialStepData(std::initializer_list<TutorialCommand> commands);
  static TutorialStepData Concat(const TutorialStepData& a, const TutorialStepData& b);

  SharedList<TutorialCommand> commandList;
};

}  // namespace Lumo
