// The event hub as it is seen. Its background and its buttons come from the event's own bundles.
#pragma once

#include <map>
#include <optional>

#include "engine/ui/node.h"

namespace Lumo {

class OutgameRichSpineView;
class SpeechBubble;

class EventMenuCharacterView : public Component {
 public:
  struct Data {
    std::string AssetName, PresetName, Talk, VoiceCueSheet, VoiceCue;

    bool IsNoneVoice() const { return VoiceCueSheet.empty() || VoiceCue.empty(); }
  };

  ui::Node Layout();
  Routine Setup(Data given);
  void Show();

 private:
  Ref<OutgameRichSpineView> spineView;
  Ref<SpeechBubble> speechBubble;
  Data data;
  bool isLoaded = false;
};

// Like the next, it is hidden without data.
class EventMenuShopButton : public Component {
 public:
  struct Data {
    std::string EventItemCountText, EventItemIconPath;
    Callback<> OnClickButton;
  };

  ui::Node Layout();
  void Setup(const std::optional<Data>& data);

 private:
  Ref<UiImage> eventItemIconImage;
  Ref<UiText> eventItemCountLabel;
  Callback<> onClick;
};

class EventMenuMissionButton : public Component {
 public:
  struct Data {
    std::string MissionProgressText;
    Callback<> OnClickButton;
  };

  ui::Node Layout();
  void Setup(const std::optional<Data>& data);

 private:
  Ref<UiText> missionProgressLabel;
  Callback<> onClick;
};

class EventMenuContentButton : public Component {
 public:
  struct Data {
    int ContentId = 0;
    bool IsLock = false;
    Callback<void(int)> OnClickContentButton;
  };

  int contentId = 0;

  ui::Node Layout();
  // `look` is "title,place".
  void SetLook(int id, const std::string& look);
  void Setup(const Data& given);

 private:
  Ref<UiImage> picture;
  Ref<UiText> title;
  Ref<SceneObject> lockObject;
  Data data;
};

class EventMenuContentView : public Component {
 public:
  struct Data {
    std::string PeriodTimeText, TotalEventPointText;
    std::optional<EventMenuShopButton::Data> ShopButtonViewData;
    std::optional<EventMenuMissionButton::Data> MissionButonViewData;
    Callback<> HowToButtonAction;
    std::vector<EventMenuContentButton::Data> ContentButtonViewDataList;
  };

  // The bundles' templates. The first takes a "title", and a look for each of "content1", "content2" and so on.
  static ui::Node Template(const std::map<std::string, std::string>& args);
  static ui::Node Background(const std::map<std::string, std::string>& args);

  ui::Node Layout();
  void Setup(const Data& data);

 private:
  Ref<UiText> titleLabel, periodTimeLabel, totalEventPointLabel;
  Ref<EventMenuShopButton> shopButton;
  Ref<EventMenuMissionButton> missionButton;
  Ref<SceneObject> contentRow;
  std::vector<Ref<EventMenuContentButton>> contentButtons;
  Callback<> howTo;
};

class EventMenuView : public Component {
 public:
  struct Data : EventMenuContentView::Data {
    std::optional<EventMenuCharacterView::Data> CharacterViewData;
    std::string BackgroundName, LayoutName;
  };

  Ref<SceneObject> backgroundRoot;
  Ref<EventMenuContentView> layoutView;  // Null when its bundle could not be loaded.

  ui::Node Layout();
  Routine Setup(Data data);
  void Show() { characterView->Show(); }

 private:
  Ref<EventMenuCharacterView> characterView;
  Ref<SceneObject> layoutRoot;
};

}  // namespace Lumo
