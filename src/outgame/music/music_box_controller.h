// The screen "MusicBox": the memories in a grid, the selected one's jacket, skills and buttons; its recollection
// (the memory's movie), its enhancement, and, when a party screen opened it, the memory chosen for one slot.
#pragma once

#include <string>
#include <vector>

#include "api/retry_manager.h"
#include "base/ordered_map.h"
#include "engine/animation/tween.h"
#include "outgame/music/music_data_entity.h"
#include "outgame/music/music_popup_enhance.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class MoviePlayer;
class MusicListView;
class MusicSortFilterPopupController;
class MusicStatusView;
class PopupWarInfoView;
class Tweener;
class UiLayout;

class MusicBoxController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  void OnClickSort();
  void OnClickEffect();
  void OnMusicEquipButtonTap();
  void OnMusicSelect(int musicMstId);
  void OnRecollectClick();
  void OnEquipClick();
  void OnLevelupClick();
  bool CheckError();
  void ExecMusicEnhance(const MusicPopupEnhance::ClassData& data, int times);
  void OnTapAreaButton();
  void OnClickSkip();

  std::string ReturnSceneName;
  int CurrentSelectedDeck = 0, CurrentDeckListIndex = 0, CurrentSlotNo = 0;
  int SelectedCharacterMstId = 0;
  int EquipedMusicDataId = 0;
  int SelectedMusicMstId = 0;
  int SelectedMusicDataId = 0;
  bool IsFromParty = false;
  OrderedMap<int, Shared<MusicDataEntity>> MusicDataEntityDic;
  std::string SelectedMusicMovieName;
  std::string MoviePath() const;

 private:
  ui::Node StatusPanel();
  static void ResetFilter();
  void InitData(int characterMstId);
  // Gives the memories listed, in order.
  std::vector<int> SetMusicListView();
  void SetMusicStatusView(int musicMstId);
  void ShowJacket(const std::string& path);
  void WaitInit();
  void PlayConformSE();
  void Equip(int characterMstId, int musicMstId);
  Routine PlayRecollection();
  Routine DoEnhanceProcess(int times);
  void StartMusicEffect();
  void ShowStepResult(int step);
  void OfferNextTap(bool finishes);
  void SetEnhancePopupTitle(const std::string& title);
  void OnCloseEnhance();
  // The summary of the equipped memories, built when it is first shown rather than with the screen.
  PopupWarInfoView& EffectSummary();

  Ref<UiText> txtNumber, textWord;
  Ref<UiImage> imgMusic, imageUnderlay, imageMovie, imageCover;
  Ref<MusicStatusView> musicStatusView;
  Ref<MusicListView> musicListView;
  Ref<PopupWarInfoView> popupWarInfoView;
  Ref<MusicSortFilterPopupController> popupSortFilter;
  Ref<MusicPopupEnhance> popupEnhance;
  Ref<MoviePlayer> movieController;
  // The panels that a taller screen arranges otherwise (see the layout's MusicBoxArrangement).
  Ref<SceneObject> tallColumn, jacketPart, statusPart, listPart, jacketName, jacketButtons, jacketSpacer, jacketSide;
  Ref<UiLayout> jacketContent;
  Ref<Tweener> tweenFade;
  ClientErrorManager clientErrorManager;

  int enhanceCount = 0;
  bool finishEnhance = false;
  bool isTapArea = false;
  std::vector<std::string> subMissionList;
  Tween tweenUpdateResult;
  RoutineHandle enhanceRoutine;
};

}  // namespace Lumo
