// The list of the gacha screen, at the bottom of the screen's classes: the gachas on offer, loaded in the order of the
// banners, the one in the centre, their look-ups, the reload on one of them and the ways out. It holds the views that
// every part of the screen shows. The draw (gacha_draw.h) is built on it.
#pragma once

#include <string>
#include <vector>

#include "outgame/gacha/gacha_entity.h"
#include "outgame/gacha/gacha_transition_data.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class GachaMovieView;
class GachaResultView;
class GachaView;
class TutorialController;
class UiGroup;

class GachaList : public BaseController {
 public:
  using Action = Shared<GachaEntity::GachaAction>;

  Ref<GachaView> gachaView;

  void Reload(const Shared<BaseInitialData>& data);

 protected:
  static Shared<GachaTransitionData> FocusOn(const std::string& gachaType);
  int IndexOfGacha(const std::string& gachaType) const;
  Shared<GachaEntity> findGachaEntityByGachaMstId(int gachaMstId) const;
  Action findGachaActionByGachaMstId(int gachaMstId) const;
  void RememberCentredGacha();
  void LeaveFor(const std::string& sceneName, const Shared<BaseInitialData>& data = nullptr);
  void ReloadOn(const std::string& gachaType, bool syncGemBalance = false);
  static void RemoveGachaVoices();
  static void cleanupScene(const std::vector<std::string>& imagePaths);

  Ref<GachaMovieView> gachaMovieView;
  Ref<GachaResultView> gachaResultView;
  Ref<SceneObject> objBlockScreen;
  Ref<TutorialController> tutorial;
  Ref<UiGroup> backdrop;

  SharedList<GachaEntity> possibleGachaList;  // In the order of the banners; empty while loading.
  Action selectedGachaAction;                 // Tapped, and not yet confirmed.
  Shared<std::vector<std::string>> gachaImageList = MakeShared<std::vector<std::string>>();

 private:
  Routine LoadList();
  void LeaveWithMessage(const std::string& message);
  void OnListReady();
  void ShowGachaFromTransitionData();
  std::string GetGachaTypeFromTicketId() const;
  int GetShowGachaIndex() const;

  Shared<GachaTransitionData> gachaTransitionData;
  RoutineHandle listLoading;
};

}  // namespace Lumo
