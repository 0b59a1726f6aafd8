#include "outgame/friend/friend_type_parts.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node FriendTypeParts::Layout() {
  const auto mark = [this](Node icon, std::string label, Hue hue) {
    return Row({std::move(icon), Small(std::move(label)).FontSize(16)})
        .Gap(4)
        .Align(Anchor::Center)
        .Background(Art::Tag(hue))
        .As(marks);
  };
  return Stack({mark(nullptr, "冒険者", Hue::Dark), mark(Icon(Glyph::Right, 16), "フォロー", Hue::Blue),
                mark(Icon(Glyph::Left, 16), "フォロワー", Hue::Green),
                mark(Icon(Glyph::Friends, 18), "相互フォロー", Hue::Red),
                mark(Icon(Glyph::Crown, 18), "サポーター", Hue::Violet)})
      .Size(136, 28);
}

}  // namespace Lumo
