// The gacha screen: lists the gachas on offer, checks and confirms a draw, and leads it through the presentation to
// the result. Every draw that reaches the server ends in a reload or on another screen.
#pragma once

#include <string>
#include <vector>

#include "outgame/gacha/gacha_entity.h"
#include "outgame/gacha/gacha_transition_data.h"
#include "screen/scene/back_button_manager.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class CardIconBaseView;
class GachaMovieView;
class GachaPopupConfrim;
class GachaPopupNotEnoughStuff;
class GachaResultView;
class GachaView;
class OverMaxCardPopupView;
class ReviewPopupPrefab;
class TutorialController;
class UiGroup;

class GachaController : public BaseController, public IBackButtonInterface {
 public:
  using Action = Shared<GachaEntity::GachaAction>;

  Ref<GachaView> gachaView;

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void Reload(const Shared<BaseInitialData>& data);
  bool ExecBeforeChangeView() override;

  // For the tutorial. The first hook runs when a draw is confirmed, the second when its result is closed.
  bool ExistFocusTarget(const std::string& gachaType) const { return IndexOfGacha(gachaType) >= 0; }
  void SetOnExecuteGacha(Callback<> action) { onExecuteGacha = std::move(action); }
  void SetOnCloseResult(Callback<> action) { onCloseResult = std::move(action); }

  // The buttons of a block.
  void OnClickGachaButton(int gachaMstId);
  void OnClickCardInfo(int gachaMstId);
  void OnClickGachaInfo(int gachaMstId);
  void OnClickOffer(int oneDrawId, int tenDrawId);
  void OnClickSetDesiredCard(int gachaMstId);
  void OnClickLaw();
  void OnClickResearch();
  void OnClickPurchaseHistory();
  void OnClick11renList();

  // Those of the popups and the result.
  void OnClickGachaOk();
  void OnClickNotEnoughOk(CostType costType);
  void OnClickResultOk() { onCloseResult(); }
  void OnPressResultCardIcon(const Ref<CardIconBaseView>& icon);

  // Without any check.
  void PerformGacha(const Action& action) { StartRoutine(performGachaAsync(action)); }

 private:
  static constexpr const char* probabilityPagePath = "gacha-probability";

  Routine LoadList();
  void LeaveWithMessage(const std::string& message);
  void OnListReady();
  Routine PlayTutorialOnceShown();
  void ShowGachaFromTransitionData();
  std::string GetGachaTypeFromTicketId() const;
  int GetShowGachaIndex() const;
  int IndexOfGacha(const std::string& gachaType) const;
  Shared<GachaEntity> findGachaEntityByGachaMstId(int gachaMstId) const;
  Action findGachaActionByGachaMstId(int gachaMstId) const;
  void RememberCentredGacha();
  void LeaveFor(const std::string& sceneName, const Shared<BaseInitialData>& data = nullptr);
  void ReloadOn(const std::string& gachaType, bool syncGemBalance = false);
  static void RemoveGachaVoices();
  static void cleanupScene(const std::vector<std::string>& imagePaths);

  // Each failed check opens its popup.
  bool checkPrerequirements(const Action& action);
  bool CanDraw(const Action& action);
  static bool RefuseIfExhausted(const GachaEntity& entity);
  void showConfirmPopup(const Action& action);
  void showNotEnoughInventoryPopup(const Action& action);
  void showNotOnSalePopup();
  void showNotEnoughSlotPopup();
  void showNotSetDesiredCardPopup(int gachaMstId);

  Routine performGachaAsync(Action action);
  Routine HandleDrawError(int code, std::string gachaType);
  void AbandonDraw(const std::string& gachaType);
  Routine PresentResult(Shared<GachaEntity> entity, Shared<GachaDrawRes> result, std::vector<int> notOwnedCardMstIds);
  void ShowResult(const GachaDrawRes& result);
  static void unloadCardDetailAssets();
  Routine AnnounceAfterDraw(Shared<GachaDrawRes> result);
  void openReviewPopup();
  void onClickReviewPopupSendComment(const std::string& comment);
  void onClickReviewPopupReview();
  void onClickReviewPopupClose() { reviewPopupIsVisible = false; }

  Ref<GachaMovieView> gachaMovieView;
  Ref<GachaResultView> gachaResultView;
  Ref<GachaPopupConfrim> gachaPopupConfirmView;
  Ref<GachaPopupNotEnoughStuff> gachaPopupNotEnoughStuffView;
  Ref<OverMaxCardPopupView> objPopupGachaNotEnoughSlot;
  Ref<SceneObject> objPopup11renList, trans11renList, objBlockScreen;
  Ref<ReviewPopupPrefab> reviewPopup;
  Ref<TutorialController> tutorial;
  Ref<UiGroup> backdrop;

  Shared<GachaTransitionData> gachaTransitionData;
  SharedList<GachaEntity> possibleGachaList;  // In the order of the banners; empty while loading.
  Action selectedGachaAction;                 // Tapped, and not yet confirmed.
  Shared<std::vector<std::string>> gachaImageList = MakeShared<std::vector<std::string>>();
  RoutineHandle listLoading;
  bool reviewPopupIsVisible = false;
  Callback<> onExecuteGacha, onCloseResult;
};

}  // namespace Lumo
