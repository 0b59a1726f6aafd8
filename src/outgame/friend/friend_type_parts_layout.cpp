/*
 * Draws the relation mark by switching ready-made nodes on and off. Layout builds the tags and
 * icons once, one over another in a Stack, and ties them to the fields. SetIcon and SetLabel need
 * those fields, and each leaves at most one of its nodes active.
 */
#include "outgame/friend/friend_type_parts.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

using Type = FriendConst::FriendType;

bool Is(int friendType, Type type) { return friendType == static_cast<int>(type); }

// The room kept for an icon left of the text. An icon starts at 10 and is at most 18 wide, so it
// ends by 28; the text starts at 8 + 26 = 34, clear of it.
constexpr float kIconRoom = 26;

}  // namespace

void FriendTypeParts::SetIcon(int friendType) {
  followIcon->SetActive(Is(friendType, Type::Follow));
  followerIcon->SetActive(Is(friendType, Type::Follwer));
  mutualFollowIcon->SetActive(Is(friendType, Type::MutualFollow));
  supporterIcon->SetActive(Is(friendType, Type::FixedSuppoter));
}

void FriendTypeParts::SetLabel(int friendType) {
  // A label stands on its own tag, which comes and goes with it.
  const auto show = [](const Ref<UiText>& label, bool isShown) { label->Object()->Parent()->SetActive(isShown); };
  show(followableLabel, Is(friendType, Type::Helper));
  show(followLabel, Is(friendType, Type::Follow));
  show(followerLabel, Is(friendType, Type::Follwer));
  show(mutualFollowLabel, Is(friendType, Type::MutualFollow));
  show(supporterLabel, Is(friendType, Type::FixedSuppoter));
}

Node FriendTypeParts::Layout() {
  // The text has to stay a direct child of the Row, as SetLabel switches the label's parent, which
  // must be the tag.
  const auto label = [](std::string text, Hue hue, float iconRoom, Ref<UiText>& field) {
    return Row({Small(std::move(text)).FontSize(16).As(field)})
        .Align(Anchor::Center)
        .Padding(8 + iconRoom, 0, 8, 0)
        .Background(Art::Tag(hue));
  };
  const auto icon = [](Glyph glyph, float size, Ref<SceneObject>& field) {
    return Icon(glyph, size).At(Anchor::Left, 10, 0).As(field);
  };
  return Stack({label("冒険者", Hue::Dark, 0, followableLabel), label("フォロー", Hue::Blue, kIconRoom, followLabel),
                label("フォロワー", Hue::Green, kIconRoom, followerLabel),
                label("相互フォロー", Hue::Red, kIconRoom, mutualFollowLabel),
                label("サポーター", Hue::Violet, kIconRoom, supporterLabel), icon(Glyph::Right, 16, followIcon),
                icon(Glyph::Left, 16, followerIcon), icon(Glyph::Friends, 18, mutualFollowIcon),
                icon(Glyph::Crown, 18, supporterIcon)})
      .Size(136, 28);
}

}  // namespace Lumo
