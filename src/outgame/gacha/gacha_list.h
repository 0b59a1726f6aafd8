// The list of the gacha screen: the gachas on offer, loaded in the order of the banners, the one in the centre, their
// look-ups, the reload on one of them and the ways out. A part of the gacha screen (gacha_controller.h), which runs
// its routines and hands it the views that the list fills.
#pragma once

#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "outgame/gacha/gacha_entity.h"
#include "outgame/gacha/gacha_transition_data.h"

namespace Lumo {

class BaseController;
class GachaMovieView;
class GachaView;
class SceneObject;
class UiGroup;

class GachaList {
 public:
  using Action = Shared<GachaEntity::GachaAction>;
  struct Views {
    const Ref<GachaView>& gachaView;
    const Ref<GachaMovieView>& gachaMovieView;
    const Ref<SceneObject>& objBlockScreen;
    const Ref<UiGroup>& backdrop;
  };

  GachaList(BaseController& screen, Views views) : screen(screen), views(views) {}

  void Reload(const Shared<BaseInitialData>& data);
  // From a draw's confirmation until the list is loaded again, the list takes no tap and keeps the block on show.
  void HoldForDraw();
  // A button of the block on show was tapped: the strip comes back to rest on that gacha's banner.
  void ReturnToShownGacha();
  void ReloadOn(const std::string& gachaType, bool syncGemBalance = false);
  static Shared<GachaTransitionData> FocusOn(const std::string& gachaType);
  int IndexOfGacha(const std::string& gachaType) const;
  Shared<GachaEntity> findGachaEntityByGachaMstId(int gachaMstId) const;
  Action findGachaActionByGachaMstId(int gachaMstId) const;
  void RememberCentredGacha();
  void LeaveFor(const std::string& sceneName, const Shared<BaseInitialData>& data = nullptr);
  static void RemoveGachaVoices();
  static void cleanupScene(const std::vector<std::string>& imagePaths);
  // The banners' and guarantees' pictures that the list has loaded, for the cleanup when the screen goes.
  const Shared<std::vector<std::string>>& ImageList() const { return gachaImageList; }

  Action selectedGachaAction;  // Tapped, and not yet confirmed.

 private:
  Routine LoadList();
  void LeaveWithMessage(const std::string& message);
  void OnListReady();
  void ShowGachaFromTransitionData();
  std::string GetGachaTypeFromTicketId() const;
  int GetShowGachaIndex() const;

  BaseController& screen;
  Views views;

  SharedList<GachaEntity> possibleGachaList;  // In the order of the banners; empty while loading.
  Shared<std::vector<std::string>> gachaImageList = MakeShared<std::vector<std::string>>();
  Shared<GachaTransitionData> gachaTransitionData;
  RoutineHandle listLoading;
};

}  // namespace Lumo
