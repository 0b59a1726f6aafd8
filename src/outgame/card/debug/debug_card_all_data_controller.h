// A developer's browser of the card master data: one entry per awakening row, owned or not, narrowed by the shared
// card filter, an id or an event's bonus cards; every master value of the card chosen; and a grant of any number of it
// to the present box.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "data/master/records/event.h"
#include "outgame/card/list/card_base_list_controller.h"
#include "outgame/card/list/card_multi_filter_controller.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class DebugCardAllDataController;
class UiImage;
class DebugCardAllDataEventCardStatusView;
class DebugCardAllDataStatusViewAvatar;
class DebugCardAllDataStatusViewVoice;
class DebugCardAllDataStatusView;
class LongTapView;
class RangeCoordinatedImageLoaderHelper;
class UiDropDown;
class UiTextField;
class UiToggle;
struct CardDetailData;

// One cell of the grid. ShowSelected reads the chosen card through GetData, so the record given to
// SetUI is also the source for the status panel.
class DebugCardAllDataListPrefab : public Component {
 public:
  struct ClassData {
    Shared<ClassCardCommonData> cardData{nullptr};
    // Question keeps QueueIcons from loading the picture; CreateDataList marks each entry it makes
    // as Display.
    PictorialDisplayStatus displayStatus = PictorialDisplayStatus::Display;
    bool isCanClick = true;
  };

  ui::Node Layout();
  void SetUI(const ClassData& record, DebugCardAllDataController& owner);
  const ClassData& GetData() const { return classData; }

  Ref<SceneObject> transCover;
  Ref<UiText> textNo;
  Ref<LongTapView> longtap;
  Ref<CardIconBaseView> cardBase;

 private:
  ClassData classData;
  Ref<DebugCardAllDataController> controller;
};

// The card chosen: its detail, its six rows of numbers, its event bonuses and home picture.
class DebugCardAllDataStatusView : public Component {
 public:
  // Min is the base value, Max the total without awakening and super evolution, and Evo the
  // awakening share alone. The super evolution share appears in none of them.
  struct ClassCardStatus {
    int iHpMin = 0, iHpMax = 0, iHpEvo = 0, iAtkMin = 0, iAtkMax = 0, iAtkEvo = 0;
    int iDefMin = 0, iDefMax = 0, iDefEvo = 0, iSpeedMin = 0, iSpeedMax = 0, iSpeedEvo = 0;
    double dCrtMin = 0, dCrtMax = 0, dCrtEvo = 0, dCrdMin = 0, dCrdMax = 0, dCrdEvo = 0;
  };
  struct ClassData {
    // May be the limit-broken form of the card and not the entity that the cell holds.
    Shared<CardDetailParamEntity> cardData{nullptr};
    Shared<CardDetailData> popupCardData{nullptr};
    ClassCardStatus Status;
    // Unset when no event or a raid is chosen; set but empty when the chosen quest has no bonus
    // row for the card.
    std::optional<SharedList<EventSpecialEffectMstRecord>> eventSpecialDataList;
    std::string strHomeImage;
  };

  ui::Node Layout();
  void SetUI(const ClassData& data);
  void GetPresentSupportCardDataList();
  void CardIconBig();
  void CardIcon();
  void CardHomeImage();
  // The big card turned on its side and filling the screen.
  void OnClickCardDetail();
  void SetActiveBigIcon(bool isActive) { objBigIconBlock->SetActive(isActive); }
  void OnClickCaptureEvent();
  // Plays the bond voice whose cue ends in strPath, from the sheet of the card's serial.
  void OnClickVoiceButton(const std::string& strPath);
  void OnClickCaptureCardIcon() {}
  void OnClickCaptureCardIconBig() {}
  void OnClickCaptureCardIconSuperBig() {}

  Ref<DebugCardAllDataController> controller;
  Ref<SceneObject> transCardIcon, transCardIconBig, transBigIconCover, objBigIconBlock, objVoiceButton1,
      objVoiceButton2;
  Ref<UiImage> imageHome;
  Ref<DebugCardAllDataStatusViewAvatar> avatar;
  Ref<DebugCardAllDataStatusViewVoice> voice;
  Ref<DebugCardAllDataEventCardStatusView> eventCard;
  Ref<UiText> textInfo, textNumbers, textBonus, textHomePath;
  Ref<UiTextField> inputPresentNum;
  std::optional<ClassData> shown;

 private:
  Routine TurnBigCard(Ref<SceneObject> card);
  // Takes the text by value: a coroutine can outlive the call that starts it, and a reference
  // would then point at a string that is gone.
  Routine PlayBondVoice(int serial, std::string strPath);
};

// The bar above the grid. It passes input on to the controller and card data on to statusView, and
// it holds the selection, which the controller reads and writes directly.
class DebugCardAllDataView : public Component {
 public:
  // One line of the event pull-down, a quest or a raid. For a raid iQuestMstId holds the raid's id
  // and iQuestType is 0, as in {12, 0, "レイド12"}; the name is what the controller tests.
  struct ClassDataEvent {
    int iQuestMstId = 0;
    int iQuestType = 0;
    std::string strQuestName;
  };

  ui::Node Layout();
  void SetUINum(int picCount, int allCardCount);
  void SetUIEventPullDown(const std::vector<ClassDataEvent>& events);
  void ClickIcon(const Ref<SceneObject>& cell);
  void SetCardData(const DebugCardAllDataStatusView::ClassData& data) { statusView->SetUI(data); }
  void OnClickRareBreakToggle(bool isOn);
  void OnActiveRareBreak(bool isOn);
  void OnClickEventDorp();
  void OnClickSearchEvolutionCardMstId();
  void OnClickSearchCardMstId();
  // Empty when there is no event to go by; ShowSelected then leaves the bonus list unset.
  std::optional<ClassDataEvent> CurrentEvent() const;

  Ref<DebugCardAllDataController> controller;
  Ref<UiText> textNum;
  Ref<UiDropDown> eventDropdown;
  Ref<UiTextField> inputSearchEvolutionCardMstId, inputSearchCardMstId;
  Ref<UiToggle> toggleRareBreak;
  Ref<SceneObject> selectionMarker;
  Ref<DebugCardAllDataStatusView> statusView;
  std::vector<ClassDataEvent> events;
  // Null until the first pick. It names a cell and not a card, so the card is read from the cell
  // whenever it is needed.
  Ref<SceneObject> selectedCell;
};

// Gives the base list its own data source, filter and cell filling, and adds searches that change
// what is shown without touching the filtered list.
class DebugCardAllDataController : public CardBaseListController {
 public:
  // Counted in entries, not rows. The start, a search and scrolling up queue both numbers
  // together, 100 entries from the first one; scrolling down looks back over numLoadToward alone.
  static constexpr int numLoadInitially = 50;
  static constexpr int numLoadToward = 50;

  ui::Node Layout();
  void Initialize() override;
  Cards CreateDataList() override;
  void RemakeCardIconList() override;
  void OnScrollUp(const Ref<SceneObject>& obj, const Card& model) override;
  void OnScrollDown(const Ref<SceneObject>& obj, const Card& model) override;
  // The implementation here makes no use of num and reset; DebugRefresh passes 0 and false.
  void CreateUnitCell(const Card& entity, const Ref<SceneObject>& obj, int num, bool reset) override;
  Cards execSortAndFilter(const Cards& list) override;
  void PopupOpenSort() override;

  void OnClickSearchEvolutionCardMstId(int id);
  void OnClickSearchCardMstId(int id);
  void OnClickSearchEventSpecialEffectMst(const DebugCardAllDataView::ClassDataEvent& event);
  void DebugRefresh(const Cards& list);
  void SetCampain();
  void OnClickRareBreak(bool isOn);
  void LongtapIcon(const Ref<CardIconBaseView>& icon);
  void GetPresentSupportCardDataList(int iId, int iNum);
  void Select(const Ref<SceneObject>& cell);

  // Has to be set before Initialize runs, which uses it at once.
  Ref<DebugCardAllDataView> view;
  Ref<RangeCoordinatedImageLoaderHelper> imageLoader;
  // The number of different serials in the player's pictorial. Like allCardCount it is set by
  // CreateDataList, and searching does not change it.
  int picCount = 0;
  int allCardCount = 0;
  // Keyed by evolutionCardMstId and rebuilt together with the entries.
  std::map<int, PictorialDisplayStatus> pictorialDisplayStatusList;

 private:
  Routine ListRoutine();
  void QueueIcons(int from, int to);
  void ShowSelected();
  // The list as it stands, without a search.
  Cards SearchIn(const std::function<bool(const CardDetailParamEntity&)>& test) const;

  // Must hold the same entries in the same order as the scroll logic, since QueueIcons is given
  // positions taken from the scroll.
  Cards shownCards;  // the filtered list, or the last search's part of it
};

// The root of the scene. It hands the card filter's calls straight to the list controller, so
// baseController has to be bound before a filter is run.
class DebugCardAllDataGenerateController : public BaseController, public ICardFilterInterface {
 public:
  static constexpr char kScene[] = "DebugCardAllData";

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void ExecCardFilter() override { baseController->ExecFilter(); }
  int GetCardFilterCount() override { return baseController->GetCardModelCount(); }

  Ref<DebugCardAllDataController> baseController;
};

}  // namespace Lumo
