// The small steps that all quest screens take.
#pragma once

#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "screen/scene/base_initial_data.h"

namespace Lumo {

class BaseController;

namespace QuestScreen {

// The spinner together with the input filter, which releases itself after a while. Release suits an error callback.
void SetBusy(bool isBusy);
void Release();
void SetSpinner(bool isShown);
void SetFilter(bool isOn);

void Toast(const std::string& message);
// The server's own words for a request that it has declined.
void ShowRefusal(const std::string& error);
void PlaySe(const char* cue, const char* sheet = "common");
// An empty help address leaves the help button as it is.
void SetHeader(const std::string& title, const std::string& explanation, const std::string& helpUrl = "");

// Plays the screen's close animation, then enters the scene. Back returns from there.
void Leave(BaseController& screen, const std::string& sceneName, const Shared<BaseInitialData>& data = nullptr);
// For a list with nothing to show: goes to the quest kinds and says why.
void ReturnToQuestTop(int questType);
// Plays a scenario, then enters the stage list.
void PlayScenario(const std::string& label, const Shared<BaseInitialData>& stageListData);

// Loads the pictures that rows have queued in the image loader.
Routine LoadQueuedImages();

}  // namespace QuestScreen

}  // namespace Lumo
