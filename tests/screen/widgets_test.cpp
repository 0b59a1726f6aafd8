// Lists, carousels and the texts that numbers and times become.
#include <gmock/gmock.h>
#include <numeric>

#include "base/format.h"
#include "base/seq.h"
#include "data/master/records/event.h"
#include "screen/background/speech_bubble.h"
#include "screen/effect/enemy_attribute_logic.h"
#include "screen/effect/event_effect_parts.h"
#include "screen/format/format_utility.h"
#include "screen/format/string_utility.h"
#include "screen/popup/popup_manager.h"
#include "screen/scroll/center_on_child.h"
#include "screen/scroll/scroll_loop_logic.h"
#include "screen/widgets.h"
#include "tests/support/frames.h"

namespace Lumo {
namespace {

using testing::ElementsAre;
using namespace ui;

// Fills a looping list with the integers from 0 up, so a view's text tells which row it holds and
// a wrongly reused view shows as a gap.
class NumberList : public testing::Test, public Lifetime {
 protected:
  void TearDown() override { Host::Shutdown(); }

  void Show(Node list, int count) {
    view = Instantiate<ListScrollViewLoop>(Stack({list.Size(500, 600)}).OnScreen(0));
    logic.Show<UiText>(
        view, Numbers(count), [](UiText& text, const int& number) { text.SetText(ToText(number)); },
        Text().Height(100));
    RunFrames();
  }
  static std::vector<int> Numbers(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
  }
  void ScrollTo(float y) {
    view->rectGrid->SetAnchoredPosition({0, y});
    RunFrames();
  }
  // The first and last number shown, which must run on without a gap.
  std::pair<int, int> Shown() const {
    const auto numbers = seq::Select(view->rectGrid->GetComponentsInChildren<UiText>(),
                                     [](const auto& text) { return std::stoi(text->Text()); });
    for (size_t i = 1; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], numbers[i - 1] + 1);
    return {numbers.front(), numbers.back()};
  }

  Ref<ListScrollViewLoop> view;
  ScrollLoopLogic<int> logic;
};

TEST_F(NumberList, SevenViewsServeTwentyRows) {
  Show(LoopList(10), 20);
  // With rows 100 high and 10 apart, a window of 600 can touch seven: at offset 95 row 0 still
  // shows and row 6 begins at 660, before the end at 695.
  EXPECT_EQ(view->GetObjList().size(), 7u);
  EXPECT_EQ(Shown(), std::pair(0, 6));
  // Twenty rows are 20 * 110 - 10 = 2190 high, so 1608 lies past the last regular offset, 1590.
  // 1608 / 110 would start at row 14, but seven views that end at row 19 start at 13.
  ScrollTo(1608);
  EXPECT_EQ(Shown(), std::pair(13, 19));
  ScrollTo(1220);  // A jump back from beyond the last move.
  EXPECT_EQ(Shown(), std::pair(11, 17));
  logic.Refresh(Numbers(19));
  RunFrames();
  EXPECT_EQ(Shown(), std::pair(11, 17));
  logic.Refresh(Numbers(3));
  RunFrames();
  EXPECT_EQ(Shown(), std::pair(0, 2));
}

TEST_F(NumberList, AGridHidesTheViewsPastItsLastItem) {
  Show(LoopGrid(3, {100, 120}, 20), 40);
  EXPECT_EQ(view->GetObjList().size(), 18u);
  // Forty items fill 14 rows, the last with a single item. The six rows of views end there and
  // start at item 24; their places for 40 and 41 have no item and must not show.
  ScrollTo(1360);
  EXPECT_EQ(Shown(), std::pair(24, 39));
  ScrollTo(0);
  EXPECT_EQ(Shown(), std::pair(0, 17));
}

TEST(Carousel, AShortDragTurnsOnePage) {
  const Node pages = Row(Repeat(5, [](int) { return Stack().Width(400); })).Gap(10).Padding(20, 0);
  const Ref<CenterOnChild> carousel = Instantiate<CenterOnChild>(Stack({Carousel(pages)}).OnScreen(0));
  carousel->Init();
  carousel->CenterOnNoAnim(0);
  const auto drag = [&](float distance) {
    Pointer::Press(Screen::FromUnits({}));
    // The pointer reaches the full distance at step 5 and rests there through step 8, so it is
    // still when released. RunFrames stands in the increment and runs after each Move.
    for (int step = 0; step <= 8; ++step, RunFrames())
      Pointer::Move(Screen::FromUnits({distance * std::min(step / 5.f, 1.f), 0}));
    Pointer::Release(Screen::FromUnits({distance, 0}));
    RunSeconds(1.5f);
    EXPECT_FALSE(carousel->GetIsCentering());
    EXPECT_NEAR(carousel->GetCenterObj()->WorldRect().Center().x, 0, 0.01);
    return carousel->GetCenterNo();
  };
  // Each drag starts from the page where the last one ended. Pages are 410 apart, yet 50 units to
  // the left turn one, and 300 turn no more than one.
  EXPECT_EQ(drag(50), 0);
  EXPECT_EQ(drag(-50), 1);
  EXPECT_EQ(drag(-300), 2);
  EXPECT_EQ(drag(50), 1);
  Host::Shutdown();
}

TEST(Texts, ABubbleBreaksALongLineAfterTheMarkNearestItsMiddle) {
  const Ref<SpeechBubble> bubble = Instantiate<SpeechBubble>(Stack({View<SpeechBubble>()}).OnScreen(0));
  const struct {
    const char* line;
    const char* shown;
  } cases[] = {
      {"なんて呼べばいいかな？", "なんて呼べばいいかな？"},
      {"星が覚えている物語を、読んであげる。", "星が覚えている物語を、\n読んであげる。"},
      {"お怪我はありませんか？ いつでも診ますからね。", "お怪我はありませんか？\nいつでも診ますからね。"},
      {"あ、いまの鼻歌……聞こえていましたか？", "あ、いまの鼻歌……\n聞こえていましたか？"},
      {"今日も来てくれてありがとう！\nはい、今日の贈りものだよ！",
       "今日も来てくれてありがとう！\nはい、今日の贈りものだよ！"},
      {"区切りのないとても長い一行は満ちたところで折れる", "区切りのないとても長い一行は満ちた\nところで折れる"},
  };
  for (const auto& [line, shown] : cases) {
    // One bubble serves all the cases, so each text must replace the last. A line with its own
    // break is kept, and one without a mark breaks after 17 characters, when it is full.
    bubble->SetUI(line);
    EXPECT_EQ(bubble->Object()->GetComponentInChildren<UiText>()->Text(), shown) << line;
  }
  Host::Shutdown();
}

TEST(Texts, Spans) {
  const struct {
    double seconds;
    const char *remaining, *oneUnit, *ago;
    // Rises with the span: 100 + seconds, 200 + minutes, 300 + hours, 400 + hours past the first
    // day, and from two days 500 + days. So 172799 seconds give 423, and -10 gives 90 although its
    // texts stop at 0.
    int key;
  } cases[] = {{-10, "0秒", "0秒", "0分前", 90},
               {59, "59秒", "59秒", "0分前", 159},
               {60, "1分", "1分", "1分前", 201},
               {3600, "1時間", "1時間", "1時間前", 301},
               {86400, "1日0時間", "1日", "1日以上前", 400},
               {172799, "1日23時間", "1日", "1日以上前", 423},
               {172800, "2日", "2日", "2日以上前", 502},
               {432000, "5日", "5日", "3日以上前", 505}};
  for (const auto& expected : cases) {
    const TimeSpan span = TimeSpan::FromSeconds(expected.seconds);
    EXPECT_EQ(FormatUtility::GetRemainTimeFormat(span), expected.remaining);
    EXPECT_EQ(FormatUtility::GetRemainTimeFormatDayOnly(span), expected.oneUnit);
    EXPECT_EQ(FormatUtility::GetLastPlayTimeFormat(span), expected.ago);
    EXPECT_EQ(FormatUtility::GetRemainTimeSortNum(span), expected.key);
  }
}

TEST(Texts, SizesAreCutToTwoDigits) {
  // Units step by 1000, and digits after the second become 0 without rounding up: 999 gives 990,
  // and 1'999'999 gives 1.9 MB, not 2.0.
  const std::pair<int64_t, const char*> cases[] = {{0, "0Byte"},
                                                   {50, "50Byte"},
                                                   {999, "990 Byte"},
                                                   {1500, "1.5 KB"},
                                                   {1'999'999, "1.9 MB"},
                                                   {123'456'789, "120 MB"},
                                                   {2'000'000'000'000, "1TB以上"}};
  for (const auto& [size, text] : cases) EXPECT_EQ(PopupManager::getRoundedByteTextFromSize(size), text);
}

TEST(Texts, WidthsAndEscapes) {
  EXPECT_EQ(StringUtility::GetWidth("Aあｱ\t"), 4);
  // A line closes with the character that reaches the width or passes it: two full-width
  // characters make 4, past 3.
  EXPECT_EQ(StringUtility::WrapByWidth("あいうえお", 3, "/"), "あい/うえ/お");
  EXPECT_EQ(StringUtility::WrapByLength("abcdefg", 3, "/"), "abc/def/g");
  EXPECT_EQ(StringUtility::StripNonPrintableCharacters("a b\u3000c\n"), "abc");
  // U+1F600 needs a surrogate pair: the 0xF600 above 0x10000 splits into 0x3D and 0x200, giving
  // d83d and de00.
  EXPECT_EQ(StringUtility::JsonEncode("\"é\n\U0001F600"), "\\u0022\\u00e9\\u000a\\ud83d\\ude00");
}

TEST(Texts, EventBonuses) {
  const auto text = [](int value, double rate) {
    return EventEffectPartsData(EventSpecialEffectMstRecord{.effectValue = value, .effectRate = rate}).ValueText;
  };
  // The rate is a factor, so 0.8 reads as -20%. A value other than 0 is shown instead of the rate,
  // as the last case has it.
  EXPECT_EQ(text(0, 1.1), "+10%");
  EXPECT_EQ(text(0, 1.125), "+12.5%");
  EXPECT_EQ(text(0, 0.8), "-20%");
  EXPECT_EQ(text(3, 1.5), "+3");
}

TEST(EnemyAttribute, ABossOrElseTheMostProminentPositionDecides) {
  using enum Attribute;
  using Logic = EnemyAttributeLogic;
  // The row with 5 in its last field wins over 1 and 2; without one, 2 wins over 3 and 4. A lone 6
  // yields no attribute.
  EXPECT_EQ(Logic::GetEnemyAttribute({{1, 1, Strength, 1}, {2, 1, Yin, 2}, {3, 1, Mental, 5}}), Mental);
  EXPECT_EQ(Logic::GetEnemyAttribute({{1, 1, Strength, 4}, {2, 2, Yin, 2}, {3, 2, Mental, 3}}), Yin);
  EXPECT_FALSE(Logic::GetEnemyAttributeData({{1, 1, Strength, 6}}));
  EXPECT_THAT(Logic::GetEnemyAttributeData({{1, 1, Strength, 1}})->GetOrderedAttributes(),
              ElementsAre(Dexterous, None, Physical, Mental, Technique, Anger, Reject, Yang, Yin, AllRounder, Strength,
                          Knowledge));
}

}  // namespace

}  // namespace Lumo
