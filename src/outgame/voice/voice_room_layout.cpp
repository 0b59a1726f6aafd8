/*
 * Builds the node trees of the voice screen: a list row, the three-column view and the page around
 * it. `As` ties nodes to member Refs, through which the classes' other methods can fill or show
 * them later. The character's picture and spine, the empty-list message and the popups start
 * hidden and wait for something to show them.
 */
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "outgame/mission/mission_receive_popups.h"
#include "outgame/voice/popup_mission_condition.h"
#include "outgame/voice/voice_room_controller.h"
#include "screen/background/speech_bubble.h"
#include "screen/character/outgame_rich_spine_view.h"
#include "screen/popup/popup_condition.h"
#include "screen/widget/ticker.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

// Cue::None keeps the press itself silent, so a tap adds no interface sound on top of what OnClick
// sets off.
Node VoiceListPrefab::Layout() {
  return Pressable(Cell(Row({Icon(Glyph::Speaker, 26, Palette::Gold), Marquee(Label()).As(tickerTitle).Grow(),
                             Icon(Glyph::Lock, 26, Palette::Muted).As(objLockIcon).Hidden()})
                            .Gap(10)
                            .Padding(14, 0)),
                   UiSound::Cue::None)
      .Height(60)
      .OnTap(this, &VoiceListPrefab::OnClick);
}

Node VoiceRoomView::Layout() {
  // `value` is a reference to the member Ref, so `As` ties the member itself; taken by value, a
  // copy would be tied and the member would stay unset.
  const auto line = [](const char* name, Ref<UiText>& value) {
    return Row({Caption(name).Width(80), Label().As(value).Grow()}).Gap(8);
  };
  const Node profile =
      Panel(Column({Label().FontSize(TypeSize::Large).Bold().As(textCharacterName), Small().As(textCharacterCv),
                    line("性別", textGender), line("誕生日", textBirthday), Paragraph().As(textDescription), Spacer(),
                    Button(Glyph::Person, "着せ替え").Named("Dress").OnTap(Guard([this] {
                      if (controller) controller->OnClickDressRoom();
                    }))})
                .Gap(6))
          .Padding(18)
          .Width(340);
  // Picture and spine share one place, so whichever is shown stands in the same spot. The tap
  // belongs to the whole stack and works for either.
  const Node figure = Stack({Image().Fitted(Fit::Contain).As(imageCharacter).Hidden(),
                             View<OutgameRichSpineView>().As(spineView).Hidden(),
                             View<SpeechBubble>().As(speechBubble).At(Anchor::Top, 0, 10)})
                          .Named("Figure")
                          .OnTap(Guard([this] {
                            if (controller) controller->OnClickCharacterImage();
                          }))
                          .Grow();
  const Node voices =
      Panel(Stack({LoopList(6).As(scrolLoop), Message("ボイスがありません。").As(objEmptyText).Hidden()}))
          .Padding(12)
          // Wide enough for every sample title whole; a longer one moves as a ticker.
          .Width(480);
  // Later children of a Stack lie over earlier ones, so the popups come last to cover the three
  // columns.
  return Stack({Image().Fitted(Fit::Cover).As(imageBg), Row({FromLeft(profile), figure, FromRight(voices)}).Gap(12),
                View<PopupCondition>().As(objPopupCondition).Hidden(),
                View<PopupMissionCondition>().As(objPopupMissionCondition).Hidden(),
                View<MissionReceiveResultView>().As(missionReceiveResultPrefab).Hidden()});
}

Node VoiceRoomController::Layout() {
  headeName = "ボイス";
  explainText = "キャラクターのボイスを聴くことができます。";
  UseBackground("bg_room");
  return Page(View<VoiceRoomView>().As(voiceRoomView));
}

}  // namespace Lumo
