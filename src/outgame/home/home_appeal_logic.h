// Chooses one group of the promotions that are due on arriving home, and leaves for the scene that shows them. Each is
// shown once per device.
#pragma once

#include "data/master/records/home.h"
#include "screen/scene/base_initial_data.h"

namespace Lumo {

class HomeAppealLogic {
 public:
  // The link to follow after a picture.
  struct AppealLogicTransitionData : BaseInitialData {
    std::string transitionArg;
  };

  // What a movie hands back to the home screen.
  void SetNextSceneTransitionData(Shared<BaseInitialData> data) { nextSceneTransitionData = std::move(data); }
  bool CheckAndJumpAppealPage();

  // The end of every appeal scene.
  static void NextSceneActionAndLoading(const std::string& nextScene, const Shared<BaseInitialData>& data);
  // Changes to that scene, by way of the loading screen when one of the files is missing.
  static void DownloadAndShow(const std::vector<std::string>& paths, const std::string& sceneName,
                              const Shared<BaseInitialData>& data);

 private:
  void ShowMovies(const std::vector<std::string>& paths) const;
  void ShowPictures(const std::vector<std::string>& paths) const;
  void ShowSongs(const std::vector<std::string>& paths) const;

  bool isImageGacha = false;
  SharedList<EventAppealMstRecord> targetTypeMstList;
  Shared<BaseInitialData> nextSceneTransitionData;
};

}  // namespace Lumo
