// The scene in which every scenario plays. To start one, change to SceneName::Adv with an iParam.
#pragma once

#include <deque>
#include <optional>

#include "screen/scene/back_button_manager.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class ScenarioEngine;

class TesselController : public BaseController, public IBackButtonInterface {
 public:
  struct iParam : BaseInitialData {
    using SceneAction = Callback<void(const std::string&, const Shared<BaseInitialData>&)>;
    using Labels = std::deque<std::string>;

    iParam(const std::string& scenario, std::string nextScene, Shared<BaseInitialData> bid, SceneAction nsa, bool eeb)
        : iParam(Labels{scenario}, std::move(nextScene), std::move(bid), std::move(nsa), eeb, true, false) {}
    iParam(const Labels& queue, std::string nextScene, Shared<BaseInitialData> bid, SceneAction nsa, bool eeb,
           bool stopMusicEndAdvPart = true, bool UseQueueHeadData = false) {
      SetParam(queue, std::move(nextScene), std::move(bid), std::move(nsa), eeb, stopMusicEndAdvPart, UseQueueHeadData);
    }
    // The files of the whole queue are fetched, even when only its head is played.
    void SetParam(const Labels& queue, std::string nextScene, Shared<BaseInitialData> bid, SceneAction nsa, bool eeb,
                  bool stopMusicEndAdvPart = true, bool UseQueueHeadData = false);

    Labels ScenarioQueue;
    std::string NextScene;
    Shared<BaseInitialData> NextSceneParam;  // With one, the music stops on entry.
    SceneAction NextSceneAction;    // In place of the scene change. It outlives its screen, so make it Unowned.
    bool EnableExitButton = false;  // For replays.
    bool IsStopMusicEndAdvPart = true;
  };

  static Ref<TesselController> FindTessel(const Ref<SceneObject>& go) {
    return go->GetComponentInParent<TesselController>();
  }

  Shared<iParam> Param;
  Ref<ScenarioEngine> engine;

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  bool IsInitialize() const { return isInitialize; }
  bool ExecBeforeChangeView() override;
  // What is not given comes from the record.
  void ToNextScene(const std::optional<std::string>& scene = std::nullopt,
                   const Shared<BaseInitialData>& bid = nullptr);
  void ExitBgm();

 protected:
  void OnFirstFrame() override { StartRoutine(WaitInit()); }
  void OnDestroy() override;

 private:
  Routine WaitInit();

  bool isInitialize = false;
  Color lastAmbient;
};

}  // namespace Lumo
