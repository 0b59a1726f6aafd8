// One granted login bonus, over the whole screen: a talking character and a calendar on which today gets its stamp.
// A tap skips the animation, and the next one hands back to the home screen.
#pragma once

#include "base/event.h"
#include "engine/scene/component.h"
#include "outgame/login_bonus/login_bonus_logic.h"

namespace Lumo {

class Animator;
class CommonPageView;
class HelpBoxPopup;
class OutgameRichSpineTextLipSync;
class OutgameRichSpineView;
class Tweener;
class UiButton;
class UiImage;
class UiText;

// One day of the calendar.
class CommonLoginBonusPopupItem : public Component {
 public:
  Event<> OnEndedAnimation;

  ui::Node Layout();
  void SetupUI(const LoginBonusLogic::ItemInfo& itemInfo, int currentDay);
  // The reward's picture has been shown, or could not be.
  bool IsIconSettled() const { return isIconSettled; }
  void PlayAnim();
  // Jumps to the stamp's end; when it is there already, says so.
  void SkipAnim();

 private:
  static constexpr char stampStartStateName[] = "Stamp", stampEndStateName[] = "Stamped";

  void SetupIcon(const std::string& iconPath);
  void SetupGetStamp(int currentDay, int selfDay);
  void SetupCard(int rare, Attribute attribute);
  bool IsStamped() const;

  Ref<UiImage> imgIcon, imgAttribute;
  Ref<SceneObject> imgGetBg, imgEffect, imgGetStamp, cardInfoParent;
  Ref<UiText> labelDays, labelItemCount;
  std::vector<Ref<UiImage>> imgRareIcons;
  Ref<Animator> stampAnimator;
  bool isIconSettled = true;
};

struct CommonLoginBonusPopupPage : Component {
  static constexpr int pageInDays = 7;

  ui::Node Layout();

  std::vector<Ref<CommonLoginBonusPopupItem>> Items;
};

class CommonLoginBonusPopup : public Component {
 public:
  ui::Node Layout();
  // `onFinishAnim` runs when the calendar has slid in.
  void SetUI(const LoginBonusInfo& data, Callback<> onFinishAnim);

 private:
  enum class EnumViewType { Anim, End };
  static constexpr float characterFeedTimeSec = 0.25f, fCharacterFadeTime = 0.2f, fDelayItemAnim = 0.3f;

  struct TweenSetting {
    // Stops them at their start, or at their end.
    void Init(bool isForward) const;
    void Play(bool isForward) const;

    std::vector<Ref<Tweener>> tweens;
  };

  Routine SetViewImg();
  void MakeItem();
  // Null when the day is beyond the calendar.
  Ref<CommonLoginBonusPopupItem> Today() const;
  void PlayAnimIn();
  void EndAnimAlpha();
  void PlayInCharacter(float fadeInSec);
  void EndAnimPosition();
  Routine DelayItemAnim();
  void EndIconAnim() { enumViewType = EnumViewType::End; }
  void OnClickClose();
  void SkipAnim();
  void ViewHelpBoxPopup();
  void PlayAnimOut();
  void EndAnimOut();

  Ref<UiImage> imgBg, imgTitle;
  Ref<OutgameRichSpineView> imgCharacter;
  Ref<OutgameRichSpineTextLipSync> textLipSync;
  Ref<UiButton> screenButton;
  Ref<UiText> textCharacter;
  Ref<SceneObject> objDirectPresent;
  Ref<HelpBoxPopup> objHelpBoxPopup;
  Ref<CommonPageView> pageView;
  TweenSetting tweenBg, tweenContent;

  std::vector<Ref<CommonLoginBonusPopupItem>> listItemIcons;
  EnumViewType enumViewType = EnumViewType::Anim;
  LoginBonusInfo infoData;
  Callback<> onFinishAnimation;
  bool isOpen = false;
};

}  // namespace Lumo
