/*
 * Holds the node trees of the popup manager, the popup frame and several ready-made contents. The
 * manager's tree supplies the canvases that frames open on and the hidden holder where content
 * waits between openings. The frame's tree holds one window for each popup type and two nested
 * tweens, which unfold it first in height and then in width.
 */
#include "base/format.h"
#include "screen/popup/message_popups.h"
#include "screen/popup/popup_frame.h"
#include "screen/popup/popup_manager.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// Wide enough to cover the screen from a frame that is itself only as large as its content.
constexpr float kBeyondAnyScreen = 10000;

Node AttributeMark(int attribute) { return Picture(Art::AttributeOrb(attribute), 72, 72); }

// Each attribute has the advantage over the next.
Node AttributeChain(const std::vector<int>& attributes) {
  // Arrows go only between marks, so {1, 3, 4, 2, 1} gives five marks and four arrows. Repeating
  // the first attribute at the end closes the circle.
  Node chain = Row().Gap(10).Align(Anchor::Center);
  for (size_t i = 0; i < attributes.size(); ++i) {
    if (i > 0) chain.Add(Icon(Glyph::Arrow, 30, Palette::Gold));
    chain.Add(AttributeMark(attributes[i]));
  }
  return Well(chain);
}

}  // namespace

Node PopupManager::Layout() {
  // The holder stays hidden, so content parked in it does not show, and a frame's parent decides
  // whether it opens on the normal canvas or over the filter.
  return Stack({
                   Solid(Palette::Veil.WithAlpha(0.45f)).Named("Backdrop").Blocking().As(objBg).Hidden(),
                   Stack({Stack().Named("Cover").As(transMissionCover)}).Named("Main").As(transCanvas),
                   Stack().Named("OverFilter").Order(DrawOrder::kOverFilter).As(transOverFilterCanvas),
                   Stack().Named("Holder").As(transSubInner).Hidden(),
               })
      .OnScreen(DrawOrder::kPopup);
}

Node PopupFrame::Layout() {
  // Builds one variant of the window. Each is added to objFrameTypes, and SetUIFrameType shows
  // just one of them.
  const auto window = [this](bool titled, bool closable) {
    // Negative insets let the window reach 14 beyond the content on each side, and 52 at the top
    // where the title ribbon needs room.
    Node part = Stack()
                    .Named("Window")
                    .Background(Art::Window())
                    .Blocking()
                    .Inset(-14, titled ? -52 : -14, -14, -14)
                    .As(objFrameTypes);
    if (titled) part.Add(Ribbon().Width(480).At(Anchor::Top, 0, 14).As(textTitle));
    if (closable)
      part.Add(Pressable(Stack({Image(Art::RoundButton(Hue::Red)), Icon(Glyph::Close, 28)}), UiSound::Cue::Cancel)
                   .Named("Close")
                   .Size(54, 54)
                   .At(Anchor::TopRight, 16, 16)
                   .OnTap(this, &PopupFrame::Close));
    return part;
  };
  // The windows must stand in the order of EnumPopupType, because its value is the index into
  // objFrameTypes: NoCloseButton is 2, the third one, with a title and no button. The duration of
  // 0 is a placeholder until SetContentSize works out the real one.
  Node unfoldSideways =
      Stack({window(true, true), window(false, true), window(true, false), window(false, false),
             Stack().Named("Content").As(transCover)})
          .Do(Stretching(
              {0.6f, 1}, {1, 1}, 0,
              {.manual = true, .ignoreTimeScale = true, .onFinished = Method(this, &PopupFrame::ActionOpen)}))
          .As(tweenScaleX);
  return Stack({
                   // Keeps taps from the popups below, and dims them.
                   Solid(Palette::Veil.WithAlpha(0.3f)).Blocking().Size(kBeyondAnyScreen, kBeyondAnyScreen),
                   Stack()
                       .Named("FullScreenClose")
                       .Size(kBeyondAnyScreen, kBeyondAnyScreen)
                       .OnTap(this, &PopupFrame::CloseComfirm)
                       .As(fullScreenCloseButton),
                   Stack({unfoldSideways})
                       .Do(Stretching({1, 0.2f}, {1, 1}, 0,
                                      {.manual = true, .ignoreTimeScale = true, .onFinished = Guard([this] {
                                                                                  // The width starts when the height is done, and the
                                                                                  // end of the width tween calls actionOpen, so that
                                                                                  // action runs once the window is fully open.
                                                                                  tweenScaleX->PlayForward();
                                                                                })}))
                       .As(tweenScaleY),
               })
      .Size(v2AnimBaseSize.x, v2AnimBaseSize.y);
}

Node PopupInnerOk::Layout(float width, float height) {
  return PopupBody(width, height, Message().As(textComment), {Closing(PrimaryButton("OK").As(textOkButton))});
}

Node PopupInnerOkNo::Layout(float width, float height) {
  // Cancel is a plain close button, while OK has a handler of its own, since the content keeps a
  // separate action for it.
  return PopupBody(width, height, Message().As(textComment),
                   {CloseButton("キャンセル").As(textNoButton),
                    PrimaryButton("OK").As(textOkButton).OnTap(this, &PopupInnerOkNo::OnClickOk)});
}

Node AttributeHelpPopup() {
  // The Grow values match the number of marks in each chain, three and four, so that marks in both
  // wells get about the same room. Attribute 7 belongs to no chain and has its own line.
  return PopupBody(920, 0,
                   Column({Message("矢印の先の属性に大きなダメージを与えられます。"), AttributeChain({1, 3, 4, 2, 1}),
                           Row({AttributeChain({5, 6, 5}).Grow(3), AttributeChain({8, 9, 10, 8}).Grow(4)}).Gap(10),
                           Well(Row({AttributeMark(7), Label("すべての属性に有利、同時に不利。")})
                                    .Gap(16)
                                    .Align(Anchor::Center))})
                       .Gap(10),
                   {CloseButton()})
      .Named("AttributeHelp");
}

Node DownloadSizePopup(const std::string& size, const std::string& backgroundNotice) {
  // The notice is set into the middle of the sentence, so an empty one leaves the sentence whole.
  return PopupBody(760, 320,
                   Message(Format(
                       "{0} のデータを{1}ダウンロードします。\n\n通信環境の良い場所でのダウンロードをおすすめします。",
                       size, backgroundNotice)),
                   {Closing(PrimaryButton("OK"))})
      .Named("DownloadSize");
}

}  // namespace Lumo
