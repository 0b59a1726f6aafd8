// The title scene "Top": what it shows on entering and where it leads once the start sequence is done. It holds the
// title's other jobs as its parts, each handed only what it uses: the checks (title_checks.h), the start sequence
// (title_start.h), the support menu (title_support_menu.h) and what the data folder could not mend
// (title_data_notices.h). The taps and the title's views reach the parts' operations from here, by their own names.
// Its layout is in top_controller_layout.cpp.
#pragma once

#include "outgame/title/title_checks.h"
#include "outgame/title/title_data_notices.h"
#include "outgame/title/title_start.h"
#include "outgame/title/title_support_menu.h"
#include "screen/scene/back_button_manager.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

struct PromotionMstRecord;
struct PromotionMstRes;

class TopController : public BaseController, public IBackButtonInterface {
 public:
  static constexpr char TopBgDefaultPrefabName[] = "applytitle_default_1";
  static constexpr char TopBgDefaultMusicName[] = "musicBase";

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void BeforeInit() override;

  void OnClickAnyPositionAtScreen();
  // After the background's closing animation.
  void OnAnimationEnd();

  static bool isReviewVersion(const std::string& json, const std::string& platform, const std::string& version) {
    return TitleChecks::isReviewVersion(json, platform, version);
  }
  static bool isForceMaintenance(const std::string& json) { return TitleChecks::isForceMaintenance(json); }
  bool IsBusy() const { return start.IsBusy(); }
  void TapStateSetBusy(bool tapstate) { start.TapStateSetBusy(tapstate); }
  void TapStateSetBusyOnly(bool tapstate) { start.TapStateSetBusyOnly(tapstate); }
  bool ExecBeforeChangeView() override { return supportMenu.ExecBeforeChangeView(); }

  // The parts, each handed the screen and the parts that it leads to.
  TitleChecks checks{*this};
  TitleStart start{checks, *this};
  TitleSupportMenu supportMenu{checks, start, *this};
  TitleDataNotices dataNotices{start, supportMenu, *this};

 protected:
  void OnFirstFrame() override { StartRoutine(Appear()); }

 private:
  // Entering.
  Routine Appear();
  Routine SwapBackground(std::string name);
  Routine RecoverLocalDb();

  // Leaving. The promotion is asked for as the closing animation begins, so that its answer is there when the
  // animation hands over; a failed connection gives the title back to the player only then.
  enum class Promotion { NotAsked, Asked, Answered, Refused, Failed };
  static void tutorialOnAnimationEnd();
  void ReadHomeAhead();
  void OnClosing();
  void AskForPromotion();
  void SettlePromotion(Promotion outcome, Shared<PromotionMstRes> answer);
  void loadingBgAsset();
  void LeaveWithPromotion();
  void ApplyPromotion(const Shared<PromotionMstRecord>& promotion);
  void homeOnAnimationEnd() const;

  std::vector<ui::Node> Popups();

  Ref<SceneObject> objDefaultBg;
  Promotion promotion = Promotion::NotAsked;
  Shared<PromotionMstRes> promotionAnswer;
  bool isWaitingForPromotion = false;
};

}  // namespace Lumo
