/*
 * Fills the event hub from prepared view data. EventMenuView::Setup loads the background, the
 * layout and an optional character side by side, then finds the layout's content view and passes
 * it the same data, which feeds the labels, the shop and mission buttons and the content buttons.
 * Show belongs after Setup has finished, since the character's isLoaded flag gates it.
 */
#include "outgame/event/event_menu_view.h"

#include "base/format.h"
#include "base/seq.h"
#include "core/debug.h"
#include "resource/loader/own_template.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/background/speech_bubble.h"
#include "screen/character/outgame_rich_spine_view.h"
#include "screen/show_picture.h"

namespace Lumo {
namespace {

constexpr float kShortestTalkSeconds = 2;

// Takes its arguments by value because the coroutine outlives the call that starts it. When the
// load leaves node null, nothing is created and the parent stays empty.
Routine CreateFromBundle(std::string assetName, Ref<SceneObject> parent) {
  ui::Node node;
  co_await LoadOwnTemplate(assetName, AssetBundleLoader::BundleDataType::UI, &node);
  if (node) Instantiate(node, parent);
}

}  // namespace

Routine EventMenuCharacterView::Setup(Data given) {
  data = std::move(given);
  spineView->Initialize();
  // The model starts loading before the voice is awaited, so the two overlap; isLoaded is set only
  // when both are done.
  const RoutineHandle model = StartRoutine(spineView->SetUpView({data.AssetName, true}));
  if (!data.IsNoneVoice())
    co_await MdwSoundMng::Instance()->StartRoutine(MdwSoundMng::Instance()->RegistCueSheetVoiceCo(data.VoiceCueSheet));
  co_await model;
  isLoaded = true;
}

void EventMenuCharacterView::Show() {
  if (!isLoaded) return Debug::LogWarning("読込完了前に EventMenuCharacterView.Show() が呼ばれました");
  spineView->FadeIn();
  spineView->PlayPreset(data.PresetName);
  speechBubble->SetUI(data.Talk);
  speechBubble->Open(true, true, kShortestTalkSeconds);
  if (!data.IsNoneVoice()) MdwSoundMng::Instance()->PlayVoice(data.VoiceCueSheet, data.VoiceCue);
}

void EventMenuShopButton::Setup(const std::optional<Data>& data) {
  SetActive(data.has_value());
  if (!data) return;
  eventItemCountLabel->SetText(data->EventItemCountText);
  ShowPicture(eventItemIconImage, data->EventItemIconPath);
  onClick = data->OnClickButton;
}

void EventMenuMissionButton::Setup(const std::optional<Data>& data) {
  SetActive(data.has_value());
  if (!data) return;
  missionProgressLabel->SetText(data->MissionProgressText);
  onClick = data->OnClickButton;
}

void EventMenuContentButton::Setup(const Data& given) {
  data = given;
  lockObject->SetActive(data.IsLock);
}

void EventMenuContentView::Setup(const Data& data) {
  periodTimeLabel->SetText(data.PeriodTimeText);
  totalEventPointLabel->SetText(data.TotalEventPointText);
  shopButton->Setup(data.ShopButtonViewData);
  missionButton->Setup(data.MissionButonViewData);
  howTo = data.HowToButtonAction;
  // Matches by id, not by position, so the layout may order its buttons freely. Content without a
  // button is logged and skipped; a button without content keeps its earlier state.
  for (const EventMenuContentButton::Data& content : data.ContentButtonViewDataList) {
    if (const auto button =
            seq::Find(contentButtons, [&](const auto& each) { return each->contentId == content.ContentId; })) {
      button->Setup(content);
    } else {
      Debug::LogWarning(
          Format("EventSceneContentMst.ContentId:{0} に対応するボタンが見つかりませんでした", content.ContentId));
    }
  }
}

Routine EventMenuView::Setup(Data data) {
  std::vector loads = {StartRoutine(CreateFromBundle(data.BackgroundName, backgroundRoot)),
                       StartRoutine(CreateFromBundle(data.LayoutName, layoutRoot))};
  if (data.CharacterViewData) loads.push_back(StartRoutine(characterView->Setup(*data.CharacterViewData)));
  for (const RoutineHandle& load : loads) co_await load;
  // Can only be looked up now, as the awaited loads are what put the layout under layoutRoot.
  layoutView = layoutRoot->GetComponentInChildren<EventMenuContentView>();
  if (layoutView) layoutView->Setup(data);
}

}  // namespace Lumo
