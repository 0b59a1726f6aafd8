// The regular arena's ranking popup: the current term's ranking in one tab, a past term's, chosen from a list, in the
// other. Each row shows a player's place, leading card, name, level, points and rank.
#pragma once

#include "engine/ui/node.h"
#include "screen/scroll/scroll_loop_logic.h"

namespace Lumo {

class ListScrollViewLoop;
class UiDropDown;
class UiImage;
class UiText;
class UiToggle;
class UserSymbolView;
struct PvpEntity;
struct PvpRankEntity;

class PvpRankEle : public Component {
 public:
  ui::Node Layout();
  void SetUI(const Shared<PvpRankEntity>& entry);

 private:
  Ref<SceneObject> objCardCover, objCardIcon;
  Ref<UiText> textRanking, textName, textLevel, textPoint;
  Ref<UiImage> imageUserIcon, imageRankBg, imageRankNo;
  Ref<UserSymbolView> userSymbolView;
};

class PvpRankListView : public Component {
 public:
  static constexpr int kPastTerms = 11;

  ui::Node Layout();
  void Initialize(int pvpDataId);
  void OnClickPastTab();
  void GetRankingData(int index);

 private:
  using Binder = ScrollLoopLogic<Shared<PvpRankEntity>>;

  void setDropdown();
  Routine GetRankPopupData(int term, bool isPast);

  int pvpDataId = 0;
  int pastPvpDataId = 0;
  bool isFirstOpen = true;
  Shared<PvpEntity> pvpEntity;
  SharedList<PvpRankEntity> pvpRankEntityList;
  bool isLoaded = false;
  Ref<ListScrollViewLoop> scrollCurrent, scrollPast;
  Binder currentLogic, pastLogic;
  Ref<UiToggle> toggleRanking;
  Ref<UiDropDown> pastList;
  Ref<SceneObject> objPastNone;
};

}  // namespace Lumo
