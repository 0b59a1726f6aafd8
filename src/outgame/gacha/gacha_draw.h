// The draw on the gacha screen, once it is confirmed: the request, its refusals, the presentation, the result and the
// announcements and the review popup after it. Built on the list (gacha_list.h); the buttons of a block
// (gacha_buttons.h) are built on it.
#pragma once

#include <string>
#include <vector>

#include "outgame/gacha/gacha_list.h"

namespace Lumo {

class ReviewPopupPrefab;
struct GachaDrawRes;

class GachaDraw : public GachaList {
 public:
  // Without any check.
  void PerformGacha(const Action& action) { StartRoutine(performGachaAsync(action)); }

 protected:
  Routine performGachaAsync(Action action);

  Ref<ReviewPopupPrefab> reviewPopup;

 private:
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

  bool reviewPopupIsVisible = false;
};

}  // namespace Lumo
