// The character room's views: the characters' carousel and its items, the background, and the chapter row.
#include "outgame/voice/character_room_controller.h"

#include <algorithm>
#include <cmath>

#include "api/answer.h"
#include "api/app_api_event_handler.h"
#include "api/endpoints/voice_api.h"
#include "api/server_time_utility.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "data/master/card_repositories.h"
#include "data/master/character_repositories.h"
#include "data/master/mission_repositories.h"
#include "data/master/music_repositories.h"
#include "data/master/voice_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/item_repositories.h"
#include "data/save/last_choices.h"
#include "data/save/new_marks.h"
#include "engine/animation/animated.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "outgame/music/music_logic.h"
#include "outgame/music/music_transition_data.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "resource/sound/sound_call_logic.h"
#include "resource/sound/voice_room_manager.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/scroll/center_on_child.h"
#include "screen/show_picture.h"
#include "screen/ui_sound.h"

namespace Lumo {

// Items.

void VoiceCharaListPrefab::SetUp(const ClassVoiceRoomCharacterData& data, const Ref<CharaListView>& list) {
  // Meant to run once per item, as in makeList, since each call adds another handler to the
  // listener.
  characterData = data;
  listview = list;
  // Starts blurred; the first position report then gives the item its proper look.
  Look(orderOnBlur, scaleOnBlur, colorOnBlur);
  ShowPicture(imageCharacter, CommonConst::GetCharacterDressImagePath(data.strCharacterDressName));
  if (const auto listener = Object()->GetComponent<CenterOnChildNormalizerEventListener>())
    listener->onCenterOnChildAct.Add(Method(this, &VoiceCharaListPrefab::OnCenterOnChildAct));
}

void VoiceCharaListPrefab::Look(int order, Vec3 scale, Color color) {
  if (canvasCharacter) {
    canvasCharacter->sortingOrder = order;
    canvasCharacter->SetLocalScale(scale);
  }
  if (imageCharacter) imageCharacter->color = color;
}

// Turns the distance from the centre into a look: 0 is full focus, 1 or more is full blur, and the
// sign does not matter. At x = -0.5, t is 0.5, the scale 0.89 and the order 5, from 5.5 rounded
// down.
void VoiceCharaListPrefab::OnCenterOnChildAct(Vec3 position) {
  const float t = std::clamp(std::abs(position.x), 0.0f, 1.0f);
  // Rounding down leaves order 10 to an item exactly at the centre; at t = 0.1 it is already 9.
  Look(static_cast<int>(std::floor(Lerp(static_cast<float>(orderOnFocus), static_cast<float>(orderOnBlur), t))),
       Lerp(scaleOnFocus, scaleOnBlur, t), Lerp(colorOnFocus, colorOnBlur, t));
}

void VoiceCharaListPrefab::OnClick() {
  UiSound::PlayConfirm();
  if (listview) listview->OnClickItem(Ref<VoiceCharaListPrefab>(this));
}

// The carousel.

void CharaListView::InitLoop(const std::vector<VoiceCharaListPrefab::ClassVoiceRoomCharacterData>& entries) {
  // The objects and the list go together, or the centred index would point at the wrong item.
  transGrid->DestroyChildren();
  listPrefab.clear();
  makeList(entries);
}

void CharaListView::makeList(const std::vector<VoiceCharaListPrefab::ClassVoiceRoomCharacterData>& entries) {
  for (const auto& entry : entries) {
    const Ref<VoiceCharaListPrefab> item =
        Instantiate<VoiceCharaListPrefab>(ui::View<VoiceCharaListPrefab>(), transGrid);
    item->SetUp(entry, Ref<CharaListView>(this));
    listPrefab.push_back(item);
  }
  centerOnChildNormalizer->centerOnChildRectContent = transGrid;
  // The new items are still blurred and have had no report, so the last position must not count as
  // already told.
  centerOnChildNormalizer->ResetLastFiredPosition();
  // Without items there is nothing to centre, and the arrows stay as they were.
  if (entries.empty()) return;
  // Comes after the loop, so that the carousel takes in the new children.
  centerOn->ReInit();
  // Assigned rather than added, so a rebuilt list still reports once.
  centerOn->onFinished = Method(this, &CharaListView::onFinishedCenter);
  centerOn->ReCenter();
}

// Calls the handler itself, so that the name, the choice and the arrows are updated at once for a
// jump without animation.
void CharaListView::SetUICenterTarget(int index) {
  centerOn->CenterOnNoAnim(index);
  onFinishedCenter();
}

int CharaListView::CenterNo() const { return centerOn->GetCenterNo(); }

// A tap on a side item brings it to the centre; on the centred one nothing moves. The choice
// changes when the centring finishes, not at the tap.
void CharaListView::OnClickItem(const Ref<VoiceCharaListPrefab>& item) {
  const int index = seq::IndexOf(listPrefab, item);
  if (index >= 0 && index != CenterNo()) centerOn->CenterOn(index);
}

void CharaListView::onFinishedCenter() {
  const int index = CenterNo();
  // An index outside the list or an item already gone leaves the choice and the arrows unchanged.
  if (index < 0 || index >= seq::Size(listPrefab) || !listPrefab[index]) return;
  const int id = listPrefab[index]->GetData().iVoiceRoomCharacterMstId;
  if (controller) controller->ShowCharacter(id);
  // Zero scale hides an arrow. With three items, index 0 hides the left one, 1 shows both and 2
  // hides the right one; a single item hides both.
  transArrowLeft->SetLocalScale(index == 0 ? Vec3() : Vec3::One());
  transArrowRight->SetLocalScale(index == seq::Size(listPrefab) - 1 ? Vec3() : Vec3::One());
}

// The background and the chapter row.

void BgBlockView::Show(const std::string& bgImageName) {
  // Hidden first, so that the previous chapter's picture does not stay up while the new one loads;
  // the callback brings the group back.
  SetAlphaOf(*canvasGroup, 0);
  ShowPicture(bgImage, CommonConst::GetCharacterRoomBgImagePath(bgImageName),
              Guard([this] { SetAlphaOf(*canvasGroup, 1); }));
}

void ChapterButton::Init(const ChapterButtonInitData& data) {
  ChapterMstId = data.ChapterMstId;
  OnClickCallback = data.OnClickCallback;
  nameText->SetText(data.ChapterName);
  Object()->name = data.ChapterName;
}

void ChapterButton::SetFocus(bool isFocused) {
  // Borrows the disabled tint for the chapters not chosen, but the buttons stay enabled and can be
  // tapped.
  button->targetGraphic->color = isFocused ? Color::Hex(0xFFFFFF) : button->disabledTint;
}

void ChapterButton::OnClick() {
  if (OnClickCallback) OnClickCallback(ChapterMstId);
}

// The new buttons have no focus yet; the SelectChapter call that follows in SetUp tints them.
void ChapterBlockView::Init(const ChapterBlockViewInitData& data) {
  Object()->DestroyChildren();
  ChapterButtonList.clear();
  for (const int id : data.ChapterIds) {
    const auto chapter = CharacterRoomChapterMstModelRepository::Instance()->GetByMstId(id);
    // An id without a master record gets no button, so the list can be shorter than ChapterIds.
    if (!chapter) continue;
    const Ref<ChapterButton> button = Instantiate<ChapterButton>(chapterButtonPrefab, Object());
    // The buttons share one callback and are told apart by the id they pass to it.
    button->Init({.ChapterMstId = id,
                  .ChapterName = chapter->chapterName,
                  .OnClickCallback = data.OnChapterButtonClickCallback});
    ChapterButtonList.push_back(button);
  }
}

}  // namespace Lumo
