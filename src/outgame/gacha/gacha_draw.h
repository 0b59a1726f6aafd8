// The draw on the gacha screen, once it is confirmed: the request, its refusals, the presentation, the result and the
// announcements and the review popup after it. A part of the gacha screen (gacha_controller.h), which runs its
// routines and hands it the list, which it reloads after a draw, and the views it plays on.
#pragma once

#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "outgame/gacha/gacha_list.h"

namespace Lumo {

class BaseController;
class GachaResultView;
class ReviewPopupPrefab;
class TutorialController;
struct GachaDrawRes;

class GachaDraw {
 public:
  using Action = GachaList::Action;
  struct Views {
    const Ref<GachaMovieView>& gachaMovieView;
    const Ref<GachaResultView>& gachaResultView;
    const Ref<SceneObject>& objBlockScreen;
    const Ref<TutorialController>& tutorial;
    const Ref<ReviewPopupPrefab>& reviewPopup;
  };

  GachaDraw(BaseController& screen, GachaList& list, Views views) : screen(screen), list(list), views(views) {}

  // Without any check.
  void PerformGacha(const Action& action);

 private:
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

  BaseController& screen;
  GachaList& list;
  Views views;

  bool reviewPopupIsVisible = false;
};

}  // namespace Lumo
