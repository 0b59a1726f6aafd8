// A card's rarity is its number of stars, and every view that draws the stars agrees on it.
#include "engine/ui/node.h"
#include "outgame/party/page/slot_views.h"
#include "screen/card/card_icon_base_big_view.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/card/card_parts.h"
#include "tests/support/running_game.h"

namespace Lumo {
namespace {

// Runs the real game, since the stars are counted in live view objects and not in the data given
// to them.
class CardStars : public RunningGame {
 protected:
  static int ShownStars(const Ref<SceneObject>& view) {
    // Goes by object name, so an image under any other name is not counted, and a star object
    // renamed in one of the views would bring its count down to 0.
    int shown = 0;
    for (const Ref<UiImage>& image : view->GetComponentsInChildren<UiImage>())
      if (image->Object()->name == "Star") ++shown;
    return shown;
  }

  // Feeds the icon and the party slot; the zoomed card needs its own data type, which ZoomOf fills
  // from an entity.
  static Shared<ClassCardCommonData> CardOf(int rarity) {
    auto card = MakeShared<ClassCardCommonData>();
    card->iRare = rarity;
    card->iRareBreak = 0;
    card->iLv = 1;
    card->Attribute = Attribute::Strength;
    return card;
  }

  static Shared<CardIconBaseBigView::ClassData> ZoomOf(int rarity) {
    auto entity = MakeShared<CardDetailParamEntity>();
    entity->rarity = rarity;
    auto card = MakeShared<CardIconBaseBigView::ClassData>();
    card->Init(entity);
    card->isCardImageBig = true;
    return card;
  }
};

TEST_F(CardStars, EveryViewShowsAsManyStarsAsTheCardsRarity) {
  ASSERT_TRUE(WaitForTitle());
  const auto icon = Instantiate<CardIconBaseView>(ui::View<CardIconBaseView>(), Stage());
  const auto big = Instantiate<CardIconBaseBigView>(ui::View<CardIconBaseBigView>(), Stage());
  const auto bar = Instantiate<RarityParts>(ui::View<RarityParts>(), Stage());
  const auto slot = Instantiate<CharacterSlot>(ui::View<CharacterSlot>(), Stage());
  // From six stars down, so that each view must also take stars away.
  for (int rarity = 6; rarity >= 1; --rarity) {
    // The same four views are reused in each pass. A star left over from rarity 6 would make the
    // count 6 where the next pass expects 5.
    icon->SetUI(CardOf(rarity), true);
    big->SetUI(ZoomOf(rarity));
    bar->SetRarity(rarity, 0);
    slot->SetupData({.isNull = false, .cardData = CardOf(rarity)});
    // Lets the game run for a moment after the new data is set, so the count is taken from the
    // settled views.
    RunFor(0.1f);
    EXPECT_EQ(ShownStars(icon->Object()), rarity) << "the icon";
    EXPECT_EQ(ShownStars(big->Object()), rarity) << "the zoomed card";
    EXPECT_EQ(ShownStars(bar->Object()), rarity) << "the rarity bar";
    EXPECT_EQ(ShownStars(slot->Object()), rarity) << "the party slot";
  }
}

}  // namespace
}  // namespace Lumo
