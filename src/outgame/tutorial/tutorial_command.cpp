/*
 * Builds the commands of a guided tutorial and strings them into lists. Each factory sets only the
 * fields it needs and leaves the rest at their defaults; both load types default to Hide, so a
 * picture from Show goes away at the next Say.
 */
#include "outgame/tutorial/tutorial_command.h"

#include "base/seq.h"

namespace Lumo {

TutorialCommand TutorialCommand::Say(std::string text, std::string preset) {
  return {.textPosition = TextPosition::Bottom,
          .text = std::move(text),
          .spineLoadType = LoadType::Change,
          .spineAssetName = "ch_lumi.asset",
          .spinePresetName = std::move(preset),
          .buttonType = ButtonType::ScreenButton};
}

TutorialCommand TutorialCommand::Show(std::string imageName, std::string text) {
  return {.textPosition = TextPosition::Bottom,
          .text = std::move(text),
          .imageLoadType = LoadType::Change,
          .imageViewType = ImageViewType::Board,
          .imageName = std::move(imageName),
          .buttonType = ButtonType::ScreenButton};
}

// buttonType stays None, so a tap on the screen does not go on, and `focus` runs when the command
// starts.
TutorialCommand TutorialCommand::Point(std::string text, TextPosition position, ArrowPosition arrow, Callback<> focus) {
  TutorialCommand command{.textPosition = position, .text = std::move(text), .arrowPosition = arrow};
  command.onStartCommand.Add(std::move(focus));
  return command;
}

TutorialCommand TutorialCommand::Await(Callback<> onStart) {
  TutorialCommand command{.coversScreen = false};
  command.onStartCommand.Add(std::move(onStart));
  return command;
}

TutorialStepData::TutorialStepData(std::initializer_list<TutorialCommand> commands) {
  for (const TutorialCommand& command : commands) commandList.push_back(MakeShared<TutorialCommand>(command));
}

// Copies the list but shares the commands: two of `a` and one of `b` give three, in that order,
// and a change to one shows in its source list too.
TutorialStepData TutorialStepData::Concat(const TutorialStepData& a, const TutorialStepData& b) {
  TutorialStepData both = a;
  seq::Append(both.commandList, b.commandList);
  return both;
}

}  // namespace Lumo
