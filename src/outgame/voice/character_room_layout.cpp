/*
 * Builds the node trees of the screen and its views. As() ties nodes to the members that the
 * views' methods later fill, move or tint, and OnTap() leads taps to their handlers. The carousel
 * and the chapter row start without items, which are instantiated once the characters are known.
 */
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "outgame/tutorial/screen_tutorials.h"
#include "outgame/voice/character_room_controller.h"
#include "screen/scroll/center_on_child.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node VoiceCharaListPrefab::Layout() {
  // The press has no sound of its own because OnClick plays the confirm sound.
  return Pressable(Stack({Image().Size(330, 440).As(imageCharacter)}).As(canvasCharacter), UiSound::Cue::None)
      .Size(330, 440)
      .With<CenterOnChildNormalizerEventListener>()
      .OnTap(this, &VoiceCharaListPrefab::OnClick);
}

Node CharaListView::Layout() {
  const Node plate =
      Panel(
          Column({Label().FontSize(TypeSize::Large).Bold().As(textCharacterName), Small().As(textCharacterCv)}).Gap(2))
          .Padding(18, 10)
          .Size(300, 90)
          .At(Anchor::BottomLeft, 20, 10);
  // The items use orders from 1 to 10, so 20 keeps both arrows above them. At either end of the
  // list onFinishedCenter scales the arrow that leads nowhere to zero.
  return Stack(
      {Carousel(Row().Gap(10).As(transGrid)).As(centerOn).With<CenterOnChildNormalizer>().As(centerOnChildNormalizer),
       Stack().Size(4, 4).As(transCenterTarget),
       IconButton("Previous", Glyph::Left, Hue::Gold).At(Anchor::Left).Order(20).As(transArrowLeft).OnTap(Guard([this] {
         centerOn->CenterOnBack();
       })),
       IconButton("Next", Glyph::Right, Hue::Gold).At(Anchor::Right).Order(20).As(transArrowRight).OnTap(Guard([this] {
         centerOn->CenterOnNext();
       })),
       plate});
}

// Cover can make the picture larger than its box, hence the clip. Show changes the alpha of the
// group around the image, not of the image itself.
Node BgBlockView::Layout() { return Stack({Image().Fitted(Fit::Cover).As(bgImage)}).Clip().As(canvasGroup); }

Node ChapterButton::Layout() {
  return Button(Label().Bold().As(nameText), Hue::Blue).Size(220, 52).As(button).OnTap(this, &ChapterButton::OnClick);
}

// Empty on purpose: Init adds the buttons as children of this row.
Node ChapterBlockView::Layout() { return Row().Gap(12).Align(Anchor::Left); }

Node CharacterRoomController::Layout() {
  UseBackground("bg_room");
  headeName = "キャラクタールーム";
  explainText = "キャラクターのボイスを聴いたり、着せ替えをしたりできます。";
  const Node actions = Column({Button(Glyph::Speaker, "ボイス", Hue::Gold)
                                   .Named("Voices")
                                   .Width(220)
                                   .OnTap(this, &CharacterRoomController::OnClickCharacterList),
                               Button(Glyph::Note, "記憶")
                                   .Named("Memories")
                                   .Width(220)
                                   .OnTap(this, &CharacterRoomController::OnClickMusic)})
                           .Gap(12)
                           .At(Anchor::BottomRight, -20, 10);
  // The chapter row has a fixed height of 56, enough for its buttons of 52, and the carousel grows
  // into the rest.
  return Page(Stack({View<BgBlockView>().As(bgBlockView),
                     Column({View<ChapterBlockView>().As(chapterBlockView).Height(56).Padding(16, 0),
                             View<CharaListView>().As(charaListView).Grow()})
                         .Gap(8)
                         .Padding(0, 12),
                     actions, View<TutorialCharacterRoom>().As(tutorial)}));
}

}  // namespace Lumo
