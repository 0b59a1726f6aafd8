/*
 * Shows a login bonus as a calendar of days with a character and plays the stamp of the current
 * day. SetUI fills the popup, and SetViewImg waits for the pictures before PlayAnimIn starts the
 * background. EndAnimAlpha then brings in the content and the character, and EndAnimPosition leads
 * on to the stamp. isOpen tells these two whether the popup is entering or leaving. A tap skips
 * the animation or closes the popup, depending on enumViewType, and EndAnimOut hands control to
 * the home controller.
 */
#include "outgame/login_bonus/common_login_bonus_popup.h"

#include "base/format.h"
#include "base/seq.h"
#include "core/debug.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/routine/wait_marks.h"
#include "engine/ui/controls.h"
#include "outgame/home/home_controller.h"
#include "outgame/login_bonus/help_box_popup.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/character/lip_sync.h"
#include "screen/popup/popup_manager.h"
#include "screen/show_picture.h"
#include "screen/ui_sound.h"
#include "screen/view_entity.h"
#include "screen/widget/page_switching.h"

namespace Lumo {

void CommonLoginBonusPopupItem::SetupUI(const LoginBonusLogic::ItemInfo& itemInfo, int currentDay) {
  SetupIcon(itemInfo.strIconPath);
  SetupGetStamp(currentDay, itemInfo.dayCount);
  labelDays->SetText(Format("{0}日目", itemInfo.dayCount));
  // A single item gets no count: 1 leaves the label empty, 5 gives x5.
  labelItemCount->SetText(itemInfo.itemNum < 2 ? "" : Format("x{0}", itemInfo.itemNum));
  SetupCard(itemInfo.rare, itemInfo.attribute);
  imgEffect->SetActive(itemInfo.dayCount == currentDay);
}

void CommonLoginBonusPopupItem::SetupIcon(const std::string& iconPath) {
  isIconSettled = iconPath.empty();
  // Passed for success and failure alike, because SetViewImg would otherwise wait without end for
  // a picture that cannot be loaded.
  const Callback<> settle = Guard([this] { isIconSettled = true; });
  ShowPicture(imgIcon, iconPath, settle, settle);
}

// With day 3 as the current day, days 1 and 2 show background and stamp, day 3 shows the stamp
// with its animator enabled, and day 4 shows neither.
void CommonLoginBonusPopupItem::SetupGetStamp(int currentDay, int selfDay) {
  imgGetBg->SetActive(selfDay < currentDay);
  imgGetStamp->SetActive(selfDay <= currentDay);
  stampAnimator->SetEnabled(selfDay == currentDay);
}

void CommonLoginBonusPopupItem::SetupCard(int rare, Attribute attribute) {
  // A negative rarity hides the card's details. With a rarity of 3 the first three star icons are
  // shown.
  cardInfoParent->SetActive(rare >= 0);
  if (rare < 0) return;
  for (int star = 0; star < seq::Size(imgRareIcons); ++star) imgRareIcons.at(star)->SetActive(star < rare);
  imgAttribute->SetSprite(ViewEntity::Instance()->GetAttributeSprite(attribute));
}

bool CommonLoginBonusPopupItem::IsStamped() const { return stampAnimator->CurrentState().IsName(stampEndStateName); }

void CommonLoginBonusPopupItem::PlayAnim() {
  // A tap may have skipped to the end state before the delayed call arrives; the stamp and its
  // sound must not start again then.
  if (IsStamped()) return;
  MdwSoundMng::Instance()->PlaySe("menu_common", "se_menu_loginbonus");
  stampAnimator->Play(stampStartStateName);
}

// When no animation will run, the listeners are called directly, so the popup still learns that
// the stamp is over.
void CommonLoginBonusPopupItem::SkipAnim() {
  // The player may have turned to another page, where the stamp does not run.
  if (IsStamped() || !Object()->IsActiveInHierarchy()) return OnEndedAnimation();
  stampAnimator->Play(stampEndStateName);
}

// Sets the tweens to their start (factor 0) or their end (factor 1) without playing them. SkipAnim
// uses the end to jump to the finished picture.
void CommonLoginBonusPopup::TweenSetting::Init(bool isForward) const {
  for (const Ref<Tweener>& tween : tweens) {
    tween->SetEnabled(false);
    tween->SetTweenFactor(isForward ? 0 : 1);
  }
}

void CommonLoginBonusPopup::TweenSetting::Play(bool isForward) const {
  for (const Ref<Tweener>& tween : tweens) tween->Play(isForward);
}

void CommonLoginBonusPopup::SetUI(const LoginBonusInfo& data, Callback<> onFinishAnim) {
  infoData = data;
  onFinishAnimation = std::move(onFinishAnim);
  imgCharacter->Initialize();
  tweenBg.Init(true);
  tweenContent.Init(true);
  // Taps are shut out until PlayAnimIn, while the pictures are still loading.
  screenButton->SetEnabled(false);
  textCharacter->SetText(data.strCharacterText);
  MakeItem();
  objDirectPresent->SetActive(data.IsTodayDirectPresent());
  enumViewType = EnumViewType::Anim;
  StartRoutine(SetViewImg());
}

// The entry waits for the pictures and the character, which the title has read ahead (LoginBonusLogic::ReadAhead).
Routine CommonLoginBonusPopup::SetViewImg() {
  const WaitMarks::Working working("the login bonus's pictures");
  PopupManager::Instance()->SetActiveMiniLoading(true);
  Lifetime here;
  // Counts the title and the background. A failed load lowers it too, so a broken picture cannot
  // hold up the entry. The callbacks write to this local variable, hence their guards are bound to
  // the routine's own `here`.
  int awaited = 2;
  const auto load = [&](const Ref<UiImage>& image, const std::string& path, const std::string& complaint) {
    image->SetSprite(nullptr);
    ShowPicture(image, path, here.Guard([&] { --awaited; }), here.Guard([&awaited, message = complaint + path] {
      Debug::LogError(message);
      --awaited;
    }));
  };
  load(imgTitle, infoData.strTitleIconImg, "LoginBonus Title Image Load Error: ");
  load(imgBg, infoData.strBackgroundImg, "LoginBonus Background Image Load Error: ");
  if (!infoData.strCharacterImg.empty()) {
    co_await imgCharacter->SetUpView({LoginBonusLogic::CharacterAsset(infoData.strCharacterImg), true});
  }
  // The calendar's pictures too, so that no day opens as an empty tile while its picture is still on its way.
  co_await Until(
      [&] { return awaited == 0 && seq::All(listItemIcons, [](const auto& item) { return item->IsIconSettled(); }); });
  PopupManager::Instance()->SetActiveMiniLoading(false);
  PlayAnimIn();
}

void CommonLoginBonusPopup::MakeItem() {
  constexpr int kWeek = CommonLoginBonusPopupPage::pageInDays;
  const int days = seq::Size(infoData.listRewardMst);
  pageView->ClearPages();
  // Rounds up: with 7 days to a page, 10 days give (10 + 6) / 7 = 2 pages. Tiles past the last day
  // are hidden below.
  pageView->AddPages((days + kWeek - 1) / kWeek);
  for (const Ref<CommonPageButton>& button : pageView->Buttons())
    button->SetLabel(Format("{0}週目", button->Index + 1));
  pageView->buttonParent->SetActive(infoData.iBonusType != EnumLoginBonusType::Normal);

  listItemIcons.clear();
  for (const Ref<SceneObject>& page : pageView->Pages())
    seq::Append(listItemIcons, page->GetComponent<CommonLoginBonusPopupPage>()->Items);
  for (int day = 0; day < seq::Size(listItemIcons); ++day) {
    const Ref<CommonLoginBonusPopupItem> item = listItemIcons.at(day);
    item->SetActive(day < days);
    if (day >= days) continue;
    item->SetupUI(LoginBonusLogic::ConvertItemInfo(*infoData.listRewardMst.at(day)), infoData.iLoginCount);
    item->OnEndedAnimation.Add(Method(this, &CommonLoginBonusPopup::EndIconAnim));
  }
  // The login count starts at 1, so with 7 days to a page day 7 opens page 0 and day 8 opens page
  // 1.
  if (days > 0) pageView->SelectPage((infoData.iLoginCount - 1) / kWeek);
}

// Null when the login count lies outside the calendar; the callers then go straight to
// EndIconAnim, as there is no stamp to wait for.
Ref<CommonLoginBonusPopupItem> CommonLoginBonusPopup::Today() const {
  const int day = infoData.iLoginCount;
  return day >= 1 && day <= seq::Size(infoData.listRewardMst) ? listItemIcons.at(day - 1) : nullptr;
}

void CommonLoginBonusPopup::PlayAnimIn() {
  isOpen = true;
  screenButton->SetEnabled(true);
  tweenBg.Play(true);
}

void CommonLoginBonusPopup::EndAnimAlpha() {
  if (!isOpen) return EndAnimOut();
  tweenContent.Play(true);
  PlayInCharacter(fCharacterFadeTime);
}

void CommonLoginBonusPopup::PlayInCharacter(float fadeInSec) {
  if (infoData.strCharacterImg.empty()) return;
  imgCharacter->FadeIn(fadeInSec);
  imgCharacter->PlayPreset(infoData.strCharacterAnimation);
  textLipSync->SetupText(infoData.strCharacterText, characterFeedTimeSec);
}

void CommonLoginBonusPopup::EndAnimPosition() {
  // Nothing is left to do here on the way out, because EndAnimAlpha finishes the closing.
  if (!isOpen) return;
  onFinishAnimation();
  StartRoutine(DelayItemAnim());
}

Routine CommonLoginBonusPopup::DelayItemAnim() {
  co_await Seconds(fDelayItemAnim);
  Today() ? Today()->PlayAnim() : EndIconAnim();
}

void CommonLoginBonusPopup::OnClickClose() {
  UiSound::PlayConfirm();
  if (enumViewType == EnumViewType::Anim) SkipAnim();
  // Read again after the skip: if that has brought the type to End, the same tap goes on to close
  // the popup.
  if (enumViewType != EnumViewType::End) return;
  infoData.IsHelpBoxReward() ? ViewHelpBoxPopup() : PlayAnimOut();
}

void CommonLoginBonusPopup::SkipAnim() {
  tweenBg.Init(false);
  tweenContent.Init(false);
  Today() ? Today()->SkipAnim() : EndIconAnim();
}

void CommonLoginBonusPopup::ViewHelpBoxPopup() {
  objHelpBoxPopup->Open(infoData);
  // Must follow Open, which is handed the same data with the reward still in it.
  infoData.ResetHelpBox();
}

void CommonLoginBonusPopup::PlayAnimOut() {
  isOpen = false;
  // Keeps a second tap from starting the exit again while it plays.
  screenButton->SetEnabled(false);
  tweenBg.Play(false);
  tweenContent.Play(false);
  imgCharacter->RemoveModel(fCharacterFadeTime);
}

void CommonLoginBonusPopup::EndAnimOut() {
  SetActive(false);
  // The controller is looked up among the parents, so the popup has to sit below a HomeController.
  Object()->GetComponentInParent<HomeController>()->ViewLoginBonusPopup();
}

}  // namespace Lumo
