// The title scene "Top": what it shows on entering and where it leads once the start sequence is done. It is built on
// the title's other jobs, each a class of its own, from the bottom: the checks (title_checks.h), the start sequence
// (title_start.h), the support menu (title_support_menu.h) and what the data folder could not mend
// (title_data_notices.h). Its layout is in top_controller_layout.cpp.
#pragma once

#include "outgame/title/title_data_notices.h"

namespace Lumo {

struct PromotionMstRecord;

class TopController : public TitleDataNotices {
 public:
  static constexpr char TopBgDefaultPrefabName[] = "applytitle_default_1";
  static constexpr char TopBgDefaultMusicName[] = "musicBase";

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void BeforeInit() override;

  void OnClickAnyPositionAtScreen();
  // After the background's closing animation.
  void OnAnimationEnd();

 protected:
  void OnFirstFrame() override { StartRoutine(Appear()); }

 private:
  // Entering.
  Routine Appear();
  Routine SwapBackground(std::string name);
  Routine RecoverLocalDb();

  // Leaving.
  static void tutorialOnAnimationEnd();
  void loadingBgAsset();
  void ApplyPromotion(const Shared<PromotionMstRecord>& promotion);
  void homeOnAnimationEnd() const;

  std::vector<ui::Node> Popups();

  Ref<SceneObject> objDefaultBg;
};

}  // namespace Lumo
