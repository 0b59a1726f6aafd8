// The draw on the gacha screen, once it is confirmed: the request, its refusals, the presentation, the result and the
// announcements and the review popup after it. A part of the gacha screen (gacha_controller.h), which runs its
// routines and hands it the list, which it reloads after a draw, and the views it plays on.
#pragma once

#include <cstdint>
#include <set>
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
struct GachaMstRecord;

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
  // The cards that the player holds before a draw, by id and by kind.
  struct HeldCards {
    static HeldCards Now();
    std::set<int64_t> cardDataIds;
    std::set<int> cardMstIds;
  };

  Routine performGachaAsync(Action action);
  Routine PresentSettledDraw(Shared<GachaEntity> entity, Shared<GachaMstRecord> draw, HeldCards held, int code);
  Routine PresentDraw(Shared<GachaEntity> entity, Shared<GachaMstRecord> draw, Shared<GachaDrawRes> result,
                      std::vector<int> notOwnedCardMstIds);
  // A refused draw; `wasAnswerLost` when the refusal met the retry of a draw whose answer was lost.
  Routine HandleDrawError(int code, std::string gachaType, bool wasAnswerLost);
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
