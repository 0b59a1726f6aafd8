// The "Movie" scene: plays full-screen movies one after another, reports them as watched and moves on.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/ui/node.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/base_initial_data.h"

namespace Lumo {

class MoviePlayer;
struct StoryData;

class MovieController : public BaseController {
 public:
  struct iParam : BaseInitialData {
    using SceneAction = Callback<void(const std::string&, const Shared<BaseInitialData>&)>;

    std::deque<std::string> ParamQueue = {"Asset/Movie/sample.usm"};
    std::string NextScene = "Home";
    Shared<BaseInitialData> NextSceneParam;
    SceneAction NextSceneAction;  // in place of the plain scene change; it outlives its screen, so make it Unowned
    bool EnableStop = true;
    bool isBackGroundDownload = false;

    iParam() = default;
    iParam(const std::string& scenario, const std::string& nextScene, Shared<BaseInitialData> bid = nullptr,
           SceneAction nsa = nullptr);
    iParam(std::deque<std::string> queue, const std::string& nextScene, Shared<BaseInitialData> bid = nullptr,
           SceneAction nsa = nullptr, bool es = true, bool backGroundDownload = false);

    void SetParam(const std::string& scenario, const std::string& nextScene, Shared<BaseInitialData> bid = nullptr,
                  SceneAction nsa = nullptr);
    void SetParam(const std::vector<std::string>& list, const std::string& nextScene,
                  Shared<BaseInitialData> bid = nullptr, SceneAction nsa = nullptr);
    void SetParam(std::deque<std::string> queue, const std::string& nextScene, Shared<BaseInitialData> bid = nullptr,
                  SceneAction nsa = nullptr, bool es = true, bool backGroundDownload = false);
  };

  Shared<iParam> Param = MakeShared<iParam>();

  ui::Node Layout();

  void Initialize(const Shared<BaseInitialData>& data) override;
  static Shared<BaseInitialData> GetBaseInitialData() { return MakeShared<iParam>(); }

  Routine PlayMovie(std::string movieFilePath);
  bool IsEnd() const;
  // Asks whether to skip the current movie.
  void Stop();
  void ToNextScene(const std::string& scene = {}, const Shared<BaseInitialData>& bid = nullptr);
  void SetActiveCommonCamCan(bool enable);

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  Routine Run();
  Routine WaitForInitialization();
  void StartBackgroundDownload();

  Ref<MoviePlayer> movieComponent;
  Ref<SceneObject> commonUiRoot;  // hidden while the scene runs; our layout covers the screen and needs none
  Ref<SceneObject> skipButton;
  SharedList<StoryData> viewedStoryDataList;
  bool isStop = false;
  bool waitDownloadConfirm = false;
  bool isInitialized = false;
};

}  // namespace Lumo
