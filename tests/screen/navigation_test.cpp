// Screen changes, the way back, the popup stack and the back key.
#include "engine/scene/catalogue.h"
#include "engine/scene/host.h"
#include "engine/ui/pointer.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/common_controller.h"
#include "screen/scene/scene_loader.h"
#include "screen/view_entity.h"
#include "screen/widgets.h"
#include "tests/screen/plain_screens.h"

namespace Lumo {
namespace {

using Navigation = PlainScreens;
using Popups = PlainScreens;

// The tag matters to PlainScreen only when it is "throw"; with others the record serves by its
// identity.
Shared<BaseInitialData> Record(std::string tag = "") {
  const auto record = MakeShared<BaseInitialData>();
  record->InitParamType = std::move(tag);
  return record;
}

// Goes from Home to QuestTop and QuestChapterList and back by two steps. Records are compared as
// pointers, so a screen must get the very object it was first opened with.
TEST_F(Navigation, GoingBackHandsEachScreenItsRecordAgain) {
  const Ref<SceneLoader> loader = SceneLoader::Instance();
  const auto first = Record();
  int taps = 0;
  Add<UiButton>(ui::Button("tap").OnTap(Guard([&] { ++taps; })));
  const Vec2 middle = Screen::FromUnits({});
  loader->StartAddScene(SceneName::QuestTop, first);
  loader->StartAddScene(SceneName::QuestResult);  // Dropped.
  // Right after the request something else must already lie over the button in the middle, so that
  // a tap cannot reach the screen being left.
  EXPECT_FALSE(Pointer::HitTest(middle)->GetComponentInParent<UiButton>());
  ASSERT_TRUE(Reaches(SceneName::QuestTop));
  loader->StartAddScene(SceneName::QuestChapterList, Record());
  ASSERT_TRUE(Reaches(SceneName::QuestChapterList));
  EXPECT_FALSE(loader->HasCameBackAgain());

  PressBack();
  ASSERT_TRUE(Reaches(SceneName::QuestTop));
  EXPECT_EQ(Current()->received, first);
  EXPECT_TRUE(loader->HasCameBackAgain());
  RunFor(1);
  PressBack();
  ASSERT_TRUE(Reaches(SceneName::Home));
  // Home was opened without a record, so coming back to it hands over none, not the one of the
  // screen just left.
  EXPECT_EQ(Current()->received, nullptr);
  EXPECT_FALSE(loader->IsBackButtonAvailable());
  // The shared scene, the header's and Home: no screen that was passed through is still loaded.
  EXPECT_EQ(Scenes::All().size(), 3u);
}

// From Home to the result and on to QuestTop. The result is not kept as a place to return to, and
// the way to Home behind it is gone as well.
TEST_F(Navigation, ResultsAreNotReturnedTo) {
  SceneLoader::Instance()->StartAddScene(SceneName::QuestResult);
  ASSERT_TRUE(Reaches(SceneName::QuestResult));
  SceneLoader::Instance()->StartAddScene(SceneName::QuestTop);
  ASSERT_TRUE(Reaches(SceneName::QuestTop));
  EXPECT_FALSE(SceneLoader::Instance()->IsBackButtonAvailable());
}

TEST_F(Navigation, AScreenThatCannotBeLeftOpensAgain) {
  // One attempt names an unknown screen, the other goes back from Home, which has nothing behind
  // it.
  const Callback<> attempts[] = {[] { SceneLoader::Instance()->StartAddScene("Nowhere"); },
                                 [] { SceneLoader::Instance()->StartBackScene(); }};
  int taps = 0;
  Add<UiButton>(ui::Button("tap").OnTap(Guard([&] { ++taps; })));
  AllowError("There is no screen named Nowhere");
  for (const Callback<>& attempt : attempts) {
    // The attempt is made from the end of the closing animation, as screens do it, so the page is
    // already hidden when the change is refused. The loader has to open it again.
    Current()->SceneCloseAnim(attempt);
    ASSERT_TRUE(Reaches(SceneName::Home));
    Tap("tap");
    // Full alpha shows that the page is visible again, while the tap before it shows that input is
    // free.
    EXPECT_EQ(Current()->content->GetComponentInParent<UiGroup>()->alpha, 1);
  }
  EXPECT_EQ(taps, 2);
}

// The derived record is there to show that a need is met by any type built on the needed one, not
// by that exact type alone.
struct NeededRecord : BaseInitialData {};
struct DerivedRecord : NeededRecord {};

// However it is asked for, the scene is not entered without what its row needs, and the screen that asked opens again.
TEST_F(Navigation, AScreenIsEnteredOnlyWithWhatItsRowSaysItNeeds) {
  Catalogue& catalogue = Catalogue::Get();
  catalogue.AddScene("Needy", {ui::View<PlainScreen>()}, Needs<NeededRecord>());
  // A scene with a need is also closed to links, while a row without one lacks nothing even when
  // no record is given.
  EXPECT_FALSE(catalogue.OpensFromLinks("Needy"));
  EXPECT_EQ(catalogue.Lacks(SceneName::QuestTop, nullptr), std::nullopt);
  const Ref<SceneLoader> loader = SceneLoader::Instance();
  // No record, a record of the base type, and the base type again through the change that clears
  // the history: each way in has to make the same check.
  const Callback<> refused[] = {[] { SceneLoader::Instance()->StartAddScene("Needy"); },
                                [] { SceneLoader::Instance()->StartAddScene("Needy", Record()); },
                                [] { SceneLoader::Instance()->StartChangeSceneClearHistory("Needy", Record()); }};
  for (const Callback<>& attempt : refused) {
    Current()->SceneCloseAnim(attempt);
    ASSERT_TRUE(Reaches(SceneName::Home));
    EXPECT_FALSE(loader->IsLoadingScene);
    EXPECT_EQ(Current()->content->GetComponentInParent<UiGroup>()->alpha, 1);
  }

  const auto handed = MakeShared<DerivedRecord>();
  loader->StartAddScene("Needy", handed);
  ASSERT_TRUE(Reaches("Needy"));
  EXPECT_EQ(Current()->received, handed);
  catalogue.AddScene("LoadedAlone", {ui::View<PlainScreen>()}, LoadedDirectly());
  // This row is marked as loaded directly, so the loader must refuse it even with a good record.
  // Nothing is expected to change, hence a fixed wait instead of Reaches.
  loader->StartAddScene("LoadedAlone", handed);
  RunFor(1);
  EXPECT_EQ(Scenes::ActiveName(), "Needy");
}

TEST_F(Navigation, TheErrorDialogRestartsAfterAScreenHasThrown) {
  // The tag makes PlainScreen throw before its opening animation, so the screen never opens by
  // itself. The dialog's OK is the way out and leads to Top, not back to Home.
  SceneLoader::Instance()->StartAddScene(SceneName::QuestTop, Record("throw"));
  ASSERT_TRUE(WaitForText("エラー"));
  AllowError("The screen is broken");
  Tap("OK");
  EXPECT_TRUE(Reaches(SceneName::Top));
}

// Fails when it is asked for its backgrounds, while its Initialize is that of PlainScreen and
// works.
struct BrokenBackgroundScreen : PlainScreen {
  std::vector<BackgroundTemplate> GetBgPrefabs() const override {
    throw std::runtime_error("The background is broken");
  }
};

TEST_F(Navigation, AScreenWhoseBackgroundCannotBeSetUpIsEnteredWithoutIt) {
  Catalogue::Get().AddScene("BrokenBackground", {ui::View<BrokenBackgroundScreen>()});
  AllowError("The background is broken");
  const auto record = Record();
  SceneLoader::Instance()->StartAddScene("BrokenBackground", record);
  ASSERT_TRUE(RunUntil([] { return !SceneLoader::Instance()->IsLoadingScene; }));
  EXPECT_EQ(Scenes::ActiveName(), "BrokenBackground");
  // The record arrived, so Initialize was still called after the background had failed.
  EXPECT_EQ(Current()->received, record);
  EXPECT_EQ(Scenes::All().size(), 3u) << "the shared scene, the header's and the screen";
}

TEST_F(Navigation, TheServicesOutliveABattle) {
  Catalogue::Get().AddScene("TestBattle", {ui::View<ViewEntity>()});
  // Loads the scene without the loader, which replaces the screen and the header's scene. The
  // services stay, because they are kept across scenes.
  Scenes::Load("TestBattle");
  RunFor(0.1f);
  ASSERT_FALSE(HeaderFooterController::HasInstance());
  bool answered = false;
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, "paused", "", Guard([&] { answered = true; }));
  // With time standing still, as in a paused battle, the dialog must still take its tap. The scale
  // is set back before the next waits.
  Time::SetScale(0);
  Tap("OK");
  Time::SetScale(1);
  EXPECT_TRUE(answered);

  SceneLoader::Instance()->StartChangeScene(SceneName::QuestResult);
  ASSERT_TRUE(Reaches(SceneName::QuestResult));
  // Leaving the battle brings the header back and must not build a second set of services beside
  // those that stayed.
  EXPECT_EQ(Scenes::FindComponents<SceneLoader>().size(), 1u);
  EXPECT_EQ(Scenes::FindComponents<PopupManager>().size(), 1u);
  EXPECT_EQ(Scenes::FindComponents<FilterManager>().size(), 1u);
  EXPECT_EQ(Scenes::FindComponents<CommonController>().size(), 1u);
  EXPECT_EQ(Scenes::FindComponents<ViewEntity>().size(), 1u);
  EXPECT_EQ(Scenes::FindComponents<HeaderView>().size(), 1u);
}

TEST_F(Popups, TheBackKeyClosesOneAtATime) {
  const Ref<PopupManager> popups = PopupManager::Instance();
  std::string log;
  popups->OpenPopupOk(EnumPopupType::Normal, "lower", "", Guard([&] { log += "lower;"; }));
  // The last callback runs on opening and the one before it on cancelling, which is what the back
  // key has to choose over OK.
  popups->OpenPopupOkNo(EnumPopupType::Normal, "upper", "", Guard([&] { log += "ok;"; }),
                        Guard([&] { log += "cancel;"; }), Guard([&] { log += "opened;"; }));
  RunFor(0.5f);
  PressBack();
  EXPECT_EQ(log, "opened;cancel;");
  RunFor(0.5f);
  // Comes half a second after the last step back, and the lower dialog must still be up after it.
  // By the next press more than a second has passed, and the log has gained just one entry.
  PressBack();
  EXPECT_TRUE(ShowsText("lower"));
  RunFor(0.6f);
  PressBack();
  EXPECT_EQ(log, "opened;cancel;lower;");
  // The backdrop has to go with the last dialog, not stay behind over the screen.
  EXPECT_FALSE(Scenes::FindObject("Backdrop"));
}

TEST_F(Popups, ASecondRequestOnlyReplacesTheTextsAndOk) {
  const Ref<PopupManager> popups = PopupManager::Instance();
  std::string log;
  // Both requests come in the same frame. The first dialog keeps its title and takes over the text
  // and the OK action of the second.
  for (const std::string name : {"first", "second"})
    popups->OpenPopupOkNo(EnumPopupType::Normal, name + " text", name + " title", Guard([&log, name] { log += name; }),
                          Guard([&] { log += "no"; }));
  EXPECT_TRUE(ShowsText("first title") && ShowsText("second text"));
  Tap("OK");
  EXPECT_EQ(log, "second");
  // A single OK leaves nothing open, so the second request was not queued as a dialog of its own.
  EXPECT_FALSE(popups->GetPopupView());
}

// The wait of a call: the mask and the spinner come together, the mask lets go by itself after five seconds while the
// spinner stays, and both go once the call is answered.
TEST_F(Popups, TheWaitOfACallShowsTheMaskAndTheSpinnerTogether) {
  const Ref<FilterManager> filter = FilterManager::Instance();
  filter->SetWaiting(true);
  EXPECT_TRUE(filter->IsBlocking() && filter->IsActiveMiniLoading());
  // Just past the five seconds after which the mask lets go.
  RunFor(5.2f);
  EXPECT_FALSE(filter->IsBlocking());
  EXPECT_TRUE(filter->IsActiveMiniLoading());
  // A new wait that is answered at once. Running past five seconds again shows that nothing left
  // over from it brings the mask or the spinner back.
  filter->SetWaiting(true);
  filter->SetWaiting(false);
  RunFor(5.2f);
  EXPECT_FALSE(filter->IsBlocking() || filter->IsActiveMiniLoading());
}

TEST_F(Popups, ToastsSkipRepeatsAndFade) {
  // The second "one" repeats the toast before it and is skipped; the last follows "two" and counts
  // again. That leaves one, two, one.
  for (const char* text : {"one", "one", "two", "one"}) AlertMessageManager::Instance()->Show(text);
  EXPECT_EQ(Scenes::FindComponents<AlertMessageManagerPrefab>().size(), 3u);
  RunFor(3);
  EXPECT_FALSE(Scenes::FindComponent<AlertMessageManagerPrefab>());
}

// A toast stands over the footer's explanation line, left of its buttons, wherever the touch that brought it was.
// Without a footer it lies above the footer's place, clear of the slots and rows that it speaks of, also when no touch
// brought it, as after a server's answer; after a touch at that height, on a button there, in the upper half instead.
TEST_F(Popups, AToastStandsOverTheFooterLineOrKeepsClearOfTheTouchThatBroughtIt) {
  // Reads the place before a frame has run, when the toast is still at the start of its slide; the
  // tolerance below allows for that.
  const auto placeOf = [this](const char* text) {
    AlertMessageManager::Instance()->Show(text);
    const Vec3 place = Scenes::FindComponent<AlertMessageManagerPrefab>()->Object()->WorldPosition();
    RunFor(3);  // Gone, so that the next one finds its own place.
    return place;
  };
  // Presses and releases in the middle of the width, at a height counted from the centre of the
  // screen, where 0 is the middle.
  const auto touch = [this](float height) {
    const Vec2 point = Screen::FromUnits({0, height});
    Pointer::Press(point);
    RunFor(0.1f);
    Pointer::Release(point);
    RunFor(0.1f);
  };
  constexpr float kSlideIn = 24;  // a new toast rises this far into its place
  const float footerLine = Scenes::FindObject("FooterToasts")->WorldPosition().y;
  const float aboveFooter = Scenes::FindObject("LowerToasts")->WorldPosition().y;
  // If the two places were not apart in this order, the comparisons below could not tell them from
  // each other.
  ASSERT_LT(footerLine, aboveFooter);
  const Vec3 overLine = placeOf("with the footer shown");
  EXPECT_NEAR(overLine.y, footerLine, kSlideIn);
  EXPECT_LT(overLine.x, 0) << "left of the footer's buttons";
  // With the footer shown, a touch at the very height of the toast does not move it.
  touch(footerLine);
  EXPECT_NEAR(placeOf("after a touch on the footer").y, footerLine, kSlideIn);

  // With the footer hidden, the toasts take the higher of the two places.
  HeaderFooterController::Instance()->HeaderHooterActive(false);
  EXPECT_NEAR(placeOf("untouched").y, aboveFooter, kSlideIn);
  touch(0);
  EXPECT_NEAR(placeOf("after a touch in the middle").y, aboveFooter, kSlideIn);
  touch(aboveFooter);
  // Above 0 is the upper half, away from the finger.
  EXPECT_GT(placeOf("after a touch at the footer's height").y, 0);
}

}  // namespace

}  // namespace Lumo
