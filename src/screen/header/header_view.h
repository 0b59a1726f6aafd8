// What the header shows: the player or the screen's title on the left, points and currencies on the right.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/enum_names.h"
#include "engine/ui/node.h"

namespace Lumo {

class HeaderVIewInfo;
class TweenPosition;
class UiButton;
class UiSlider;
class UserSymbolView;
struct ClassSymbolData;

class HeaderView : public Component {
 public:
  LUMO_NESTED_ENUM(PtName, AP, EP, BP, CP, FP);
  static constexpr int kPointKinds = 5;

  struct Points {
    int now = 0;
    int max = 0;
  };
  struct ClassData {
    std::string strPlayerName;
    int iLv = 0;
    int iGold = 0;
    std::optional<int> iCrystal;  // none before the game library has reported a balance
    int iExp = 0;
    int iExpMax = 0;
    std::array<Points, kPointKinds> points;  // By PtName.
  };

  ui::Node Layout();
  void SetUIStatus(const ClassData& data);
  // A balance not yet known shows as dashes, never as 0.
  void SetCrystal(std::optional<int> amount);
  void SetUITitle(const std::string& title);
  void SetUIInfo(const std::string& info);
  void SetExplanationShown(bool shown);
  void SetUIUserIcon(int userIconMstId);
  void SetUISymbol(const ClassSymbolData& data);
  void SetUIRecoverTime(PtName point, const std::string& countdown);
  void SetUIHelpButtonActive(bool isActive) { helpButton->SetActive(isActive); }
  void SetActiveHomeButtonNotice(bool isActive) { homeNotice->SetActive(isActive); }
  // A top-level screen shows the player; any other its title and the back button.
  void SetActiveTopLevel(bool active);
  void SetActiveAnimHide();
  void SetEpBpCpActive(bool isActive) { objEpBpCp->SetActive(isActive); }
  void SetTickerActive(bool isActive) { ticker->SetActive(isActive); }
  // Throws for a name that is no PtName.
  void SetPointActive(const std::string& name);
  void SetPointActive(PtName point);
  void SetPointHidden();
  void PlayAnimCrystalParticle();
  void onClickHelpButton(const std::string& url);

 private:
  // One place where a kind of point is shown.
  struct PtList {
    void setPtNum(Points points) const;

    Ref<SceneObject> objPt;
    Ref<UiText> textRecoverTime, textPtNow, textPtMax;
    Ref<UiSlider> gauge;
  };

  ui::Node PlayerPlate();
  ui::Node TitlePlate();
  static ui::Node PointPlate(PtName point, PtList& parts);

  Ref<UiText> textPlayerName, textPageTitle, textGold, textCrystal, textPlayerLv;
  Ref<HeaderVIewInfo> viewInfo;
  Ref<TweenPosition> tweenPositionTop, tweenPositionNext;
  Ref<UiSlider> sliderExpBar;
  Ref<UiButton> buttonHome;
  Ref<SceneObject> ticker, homeNotice, objCrystalParticle, objEpBpCp, helpButton;
  Ref<UiImage> imageUserIcon;
  Ref<UserSymbolView> userSymbolView;
  // By PtName: the one gauge that a screen chooses, and those of objEpBpCp.
  std::array<PtList, kPointKinds> objPtList, extraPtList;
};

}  // namespace Lumo
