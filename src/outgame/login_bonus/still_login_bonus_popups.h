// Three other looks for a login bonus, with a still character and every day on one sheet. They are set up and end like
// CommonLoginBonusPopup, which is the one that the home screen opens.
#pragma once

#include "base/event.h"
#include "engine/ui/node.h"
#include "outgame/login_bonus/login_bonus_logic.h"

namespace Lumo {

class HelpBoxPopup;
class Tweener;
class UiImage;
class UiText;

// One day, with an icon for each of its rewards.
class LogInItemListPrefab : public Component {
 public:
  Event<> OnEndedAnimation;

  ui::Node Layout();
  void SetUI(const SharedList<LoginBonusRewardMstRecord>& rewards, const std::string& daysText, bool isPast,
             float iconScale);
  void PlayAnim();
  void SkipAnim();

 private:
  static ui::Node IconHolder(float scale);
  void PlayAnimGetIcon();

  Ref<UiText> textDays;
  Ref<SceneObject> objItem;
  Ref<Tweener> tweenScale, tweenGetScale, tweenGetAlpha;
  bool isSkipped = false;
};

class StillLoginBonusPopup : public Component {
 public:
  using Day = SharedList<LoginBonusRewardMstRecord>;

  // `strCharacterImg` is the path of a picture.
  void SetUI(const LoginBonusInfo& data);
  // "1st", "2nd", "3rd", and "th" for all others.
  static std::string DaysText(int day);

 protected:
  enum class EnumViewType { Anim, End, EndAnimOut };
  struct Grid {
    Vec2 cell;
    float iconScale;
  };

  // Chooses the pictures and texts of the look.
  virtual void Dress() = 0;
  virtual Grid GridFor(int dayCount) const = 0;
  virtual std::string DaysLabel(int day) const { return DaysText(day); }
  virtual void EndIconAnim() { enumViewType = EnumViewType::End; }
  void Load(const Ref<UiImage>& image, const std::string& path);
  ui::Node Sheet(ui::Node heading, ui::Node footing, std::vector<ui::Node> popups = {});

  LoginBonusInfo infoData;
  std::vector<Day> days;
  EnumViewType enumViewType = EnumViewType::Anim;
  bool entersWithFade = true;   // Otherwise the sheet comes after the fade,
  bool leavesWithFade = false;  // and goes before it.
  Ref<UiImage> imgBg;
  Ref<SceneObject> objDirectPresent;

 private:
  static constexpr float fDelayItemAnim = 0.3f;

  void MakeItem();
  void ArrangeGrid(Vec2 cell);
  Routine SetViewImg();
  void PlayMoves(bool isForward);
  void EndAnimAlpha();
  void EndAnimPosition();
  Routine DelayItemAnim();
  void OnClickClose();
  void SkipAnim();
  void PlayAnimOut();
  void EndAnimOut();

  Ref<UiImage> imgCharacter;
  Ref<SceneObject> transGrid;
  Ref<Tweener> tweenAlphaBg, tweenPositionBlock, tweenPosition;
  Ref<LogInItemListPrefab> today;
  int awaitedPictures = 0;
  bool isOpen = false;
};

class NormalLoginBonusPopup : public StillLoginBonusPopup {
 public:
  ui::Node Layout();

 private:
  void Dress() override;
  Grid GridFor(int) const override { return {{100, 130}, 0.7f}; }
  void EndIconAnim() override;

  Ref<UiImage> imgEventTitle;
  Ref<SceneObject> objNormalTitle, objBeginnerTitle;
  Ref<HelpBoxPopup> objHelpBoxPopup;
};

// A day may give several rewards, which a list spells out.
class BeginnerLoginBonusPopup : public StillLoginBonusPopup {
 public:
  ui::Node Layout();
  static std::string ListText(const Day& rewards);

 private:
  void Dress() override;
  Grid GridFor(int) const override { return {{180, 104}, 0.48f}; }
  void OnClickListButton();

  Ref<SceneObject> objComeBackTitle, objStartUpTitle, objListPopup;
  Ref<UiText> textList;
};

class SpecialLoginBonusPopup : public StillLoginBonusPopup {
 public:
  // Set these before SetUI.
  DateTime dtStartTime, dtCloseTime;
  Shared<LoginBonusRewardMstRecord> specialRewardMst;  // The featured reward, if there is one.
  int iSpecialPostDay = 0;
  std::string strAppealImg;

  ui::Node Layout();

 private:
  static constexpr int sizeSpecialPostDay = 34;

  void Dress() override;
  Grid GridFor(int dayCount) const override;
  std::string DaysLabel(int day) const override;

  Ref<UiImage> imgTitle, imgAppeal;
  Ref<UiText> textDate, textSpecialPostDay;
  Ref<SceneObject> objSpecialBanner, transSpecialBonus;
};

}  // namespace Lumo
