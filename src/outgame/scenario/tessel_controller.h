// The scenario scene "Tessel".
#pragma once

#include <deque>

#include "core/common_system_init.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class TesselController : public BaseController {
 public:
  struct iParam : BaseInitialData {
    using SceneAction = Callback<void(const std::string&, const Shared<BaseInitialData>&)>;

    iParam(const std::string& scenario, std::string nextScene, Shared<BaseInitialData> bid, SceneAction nsa, bool eeb)
        : iParam({scenario}, std::move(nextScene), std::move(bid), std::move(nsa), eeb, true, false) {}
    // The files of the whole queue are fetched, even when only its head is played.
    iParam(const std::deque<std::string>& queue, std::string nextScene, Shared<BaseInitialData> bid, SceneAction nsa,
           bool eeb, bool stopMusicEndAdvPart, bool UseQueueHeadData)
        : ScenarioQueue(queue),
          NextScene(std::move(nextScene)),
          NextSceneParam(std::move(bid)),
          NextSceneAction(std::move(nsa)),
          EnableExitButton(eeb),
          IsStopMusicEndAdvPart(stopMusicEndAdvPart) {
      if (UseQueueHeadData) ScenarioQueue.resize(1);
      CommonSystemInit::Instance()->tesselOpenSceneNameQueue = queue;
    }

    std::deque<std::string> ScenarioQueue;
    std::string NextScene;
    Shared<BaseInitialData> NextSceneParam;
    SceneAction NextSceneAction;  // In place of the scene change. It outlives its screen, so make it Unowned.
    bool EnableExitButton;
    bool IsStopMusicEndAdvPart;
  };
};

}  // namespace Lumo
