/*
 * Spreads one data struct over the badges, banners, characters and event of the home screen, and
 * runs its opening and closing. Opening shows the character at once and finishes after a short
 * delay; closing raises a flag that the delayed step checks. The present and mission counts can
 * also be refreshed by themselves, without filling the whole screen again. The background view is
 * set up separately, from the entity for the home scene.
 */
#include "outgame/home/home_view.h"
#include "outgame/sns/sns_controller.h"

#include "base/format.h"
#include "data/entity/show_chara_data_entity.h"
#include "data/master/menu_restriction_repository.h"
#include "data/save/temp_data_manager.h"
#include "engine/ui/ui_text.h"
#include "screen/background/show_character_view.h"
#include "screen/background/speech_bubble.h"
#include "screen/restriction/menu_restriction_logic.h"

namespace Lumo {

namespace {

// The wait between showing the character and EndAnimSceneOpen, which turns on the quest particles.
constexpr float kOpeningSeconds = 0.3f;
constexpr float kShortestTalk = 2;

// Zero or less hides the badge, though its text is still written. A count of 99 is shown as it is,
// and 100 becomes "99+".
void ShowCount(const Ref<SceneObject>& badge, const Ref<UiText>& text, int count) {
  badge->SetActive(count >= 1);
  text->SetText(count > HomeView::MAX_BADGE_NUM ? Format("{0}+", HomeView::MAX_BADGE_NUM) : ToText(count));
}

}  // namespace

void HomeView::SetUI(const ClassHomeData& data) {
  SetBadgeInfoActive(data.isInfoBadge);
  SetWaitingCounts(data.iPresentNum, data.iMissionNum);
  objBadgeGachaNew->SetActive(data.isGachaNew);
  objBadgeGachaDailyFreeDrawable->SetActive(data.isGachaDailyFreeDrawable);
  objCampaignQuest->SetActive(data.isQuestCampaign);
  objPackPickupBadge->SetActive(data.isPackPickup);
  objEnhanceUp->SetActive(data.isEnhanceUp);
  // The data alone can't bring up the button; SnsController has to agree as well.
  objTweetButton->SetActive(data.isTweetButton && SnsController::isSns());
  // The restriction is tested first, so while the guild menu is restricted the badge stays off and
  // the stored red badge isn't read.
  objBadgeGuild->SetActive(!MenuRestrictionLogic::IsRestrictionMenu(MenuRestrictionType::GuildMenuTop) &&
                           TempDataManager::Instance()->GuildRedBadge());
  viewBanner->SetUI(data.listBannerData);
  charaListView->MakeUnit(data.listUnitData);
  homeEventView->SetUI(data.listEventAppealData);
}

void HomeView::SetWaitingCounts(int presentNum, int missionNum) {
  ShowCount(objBadgePresent, textPresentNum, presentNum);
  ShowCount(objBadgeMission, textMissionNum, missionNum);
}

void HomeView::SceneOpenAnim() {
  // Cleared before the delayed call is scheduled, since a flag left over from an earlier close
  // would make EndAnimSceneOpen return without doing anything.
  isCloseHome = false;
  charaListView->ShowCharacter();
  CallAfter(kOpeningSeconds, Method(this, &HomeView::EndAnimSceneOpen));
}

void HomeView::EndAnimSceneOpen() {
  // The screen may close within the 0.3 seconds. Without this test the late call would switch the
  // particles back on after SceneCloseAnim had turned them off.
  if (isCloseHome) return;
  objQuestParticle->SetActive(true);
  charaListView->EndAnimSceneIn();
}

void HomeView::SceneCloseAnim() {
  isCloseHome = true;
  objQuestParticle->SetActive(false);
  charaListView->SceneCloseAnim();
}

void HomeView::SetSpeechTalk(const std::string& text) {
  charaSpeechBubble->SetUI(text);
  charaSpeechBubble->Open(true, true, kShortestTalk);
}

Routine HomeBackgroundView::SetupView(Shared<ViewData>) {
  // The routine of the inner view is returned as it is, so whoever awaits this one waits for that
  // setup. The ViewData argument is ignored.
  return showBackgroundView->SetupView(ShowCharaDataEntity::CreateEntity(SceneCode::Home));
}

}  // namespace Lumo
