// A change of screen against what may happen while it runs: another change or a back step asked for, the history
// forgotten, the screen being left opening again, a battle replacing every scene. However they fall, the player ends
// on one whole screen, and nothing follows a scene that has gone.
#include "engine/scene/catalogue.h"
#include "screen/overlay/filter_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/view_entity.h"
#include "tests/screen/plain_screens.h"
#include "tests/support/frames.h"

namespace Lumo {
namespace {

constexpr char kBattle[] = "TestBattle";

// Runs an action among a frame's hooks: after the scenes asked for have been built and before the routines, the
// loader's among them, go on. That is where a screen's own hook, a tap or a call's answer acts.
class Interruption : public Component {
 public:
  // In the frame `frames` from now, or (with `when`) in the first frame in which it holds.
  void Arm(int frames, Callback<> then, Callback<bool()> when = nullptr) {
    framesLeft = frames;
    action = std::move(then);
    condition = std::move(when);
  }
  bool Done() const { return !action; }

 protected:
  void OnFrame() override {
    if (!action || (condition ? !condition() : framesLeft-- > 0)) return;
    std::exchange(action, nullptr)();
  }

 private:
  int framesLeft = 0;
  Callback<> action;
  Callback<bool()> condition;
};

class SceneChangeOrder : public PlainScreens {
 protected:
  void SetUp() override {
    PlainScreens::SetUp();
    Catalogue::Get().AddScene(kBattle, {ui::View<ViewEntity>()});
    Catalogue::Get().BuildAhead(kBattle);
    const Ref<SceneObject> holder = SceneObject::Create("Interruption");
    holder->KeepAcrossScenes();
    interruption = holder->AddComponent<Interruption>();
  }

  static Ref<SceneLoader> Loader() { return SceneLoader::Instance(); }

  // The scenes that stand as screens, without the shared scene and the header's.
  static std::vector<std::string> Screens() {
    std::vector<std::string> names;
    for (const Ref<Scene>& scene : Scenes::All()) {
      if (scene->Name() != SceneName::Common && scene->Name() != SceneLoader::kHeaderScene)
        names.push_back(scene->Name());
    }
    return names;
  }

  // Runs until the change has ended and the screen's input is free, then checks that one screen stands, active, and
  // that it is one of those expected (any, when none is).
  bool EndsAlone(const std::vector<std::string>& expected) {
    const bool settled = RunUntil(
        [&] { return interruption->Done() && !Loader()->IsLoadingScene && !FilterManager::Instance()->IsBlocking(); });
    const std::string active = Scenes::ActiveName();
    const bool isAlone = Screens() == std::vector<std::string>{active};
    const bool isExpected = expected.empty() || std::ranges::find(expected, active) != expected.end();
    EXPECT_TRUE(settled);
    EXPECT_TRUE(isAlone) << testing::PrintToString(Screens()) << " stand, " << active << " active";
    EXPECT_TRUE(isExpected) << active << " is active";
    return settled && isAlone && isExpected;
  }
  bool EndsAlone(const std::string& expected) { return EndsAlone(std::vector{expected}); }

  // From the top screen, to QuestTop and on to QuestChapterList, each by an added step.
  void OnChapterList() {
    Loader()->StartChangeSceneClearHistory(SceneName::Home);
    ASSERT_TRUE(EndsAlone(SceneName::Home));
    Loader()->StartAddScene(SceneName::QuestTop);
    ASSERT_TRUE(EndsAlone(SceneName::QuestTop));
    Loader()->StartAddScene(SceneName::QuestChapterList);
    ASSERT_TRUE(EndsAlone(SceneName::QuestChapterList));
  }

  // The change's scene has loaded, and the screen being left is still the one shown.
  static Callback<bool()> LoadedUnderChapterList(std::string next) {
    return Unowned([next] { return Scenes::IsLoaded(next) && Scenes::ActiveName() == SceneName::QuestChapterList; });
  }

  // The screen still shown, such as one whose call has answered, ends its opening: which asks the loader whether it
  // has a way back.
  static void ShownScreenOpens() { SceneLoader::FindController(Scenes::Active())->SceneOpenAnim(); }

  Ref<Interruption> interruption;
};

TEST_F(SceneChangeOrder, ABackStepEntersItsScreenWhenTheScreenLeftOpensAgainAsTheScreenLoads) {
  OnChapterList();
  interruption->Arm(0, Unowned(&ShownScreenOpens), LoadedUnderChapterList(SceneName::QuestTop));
  PressBack();
  ASSERT_TRUE(EndsAlone(SceneName::QuestTop));
  // The way back that the back step had not used is still there.
  RunFor(1);
  PressBack();
  EXPECT_TRUE(EndsAlone(SceneName::Home));
}

TEST_F(SceneChangeOrder, ABattleAskedForOnceTheNextScreenHasLoadedTakesItsPlaceAlone) {
  OnChapterList();
  const auto asksBattle = Unowned([] { Scenes::Load(kBattle); });
  interruption->Arm(0, asksBattle, LoadedUnderChapterList(SceneName::QuestSceneList));
  Loader()->StartAddScene(SceneName::QuestSceneList);
  ASSERT_TRUE(EndsAlone(kBattle));

  // And the same as the back step's screen has loaded.
  OnChapterList();
  interruption->Arm(0, asksBattle, LoadedUnderChapterList(SceneName::QuestTop));
  PressBack();
  EXPECT_TRUE(EndsAlone(kBattle));
}

// Where going back from the active screen leads, step by step.
std::vector<std::string> WayBack() {
  std::vector<std::string> way;
  for (std::string at = Scenes::ActiveName(); !(at = SceneLoader::Instance()->BackTargetOf(at)).empty();)
    way.push_back(at);
  return way;
}

enum class Outcome { KeepsHistory, ForgetsHistory, MayGiveWay };

struct Case {
  const char* what;
  void (*act)();
  // What becomes of the change under way when this comes in the middle of it: it ends on its own screen, with the way
  // back it had or without it, or a battle may take the place of every screen.
  Outcome outcome;
};

// Each in every frame of a change, and of a back step, until one in which the change has ended: a change asked for
// during another is dropped, and so is a back step; forgetting the history or the screen left opening again does not
// stop the change; a battle takes the place of every screen, or is left for the new one.
TEST_F(SceneChangeOrder, NothingThatComesDuringAChangeLeavesTwoScreensOrFollowsOneThatHasGone) {
  const Case cases[] = {
      {"another change", [] { Loader()->StartAddScene(SceneName::QuestResult); }, Outcome::KeepsHistory},
      {"a back step", [] { Loader()->StartBackScene(); }, Outcome::KeepsHistory},
      {"the history forgotten", [] { Loader()->ClearStackScene(); }, Outcome::ForgetsHistory},
      {"the screen shown opening again", &ShownScreenOpens, Outcome::KeepsHistory},
      {"a battle", [] { Scenes::Load(kBattle); }, Outcome::MayGiveWay},
  };
  for (const Case& each : cases) {
    for (const bool isBack : {false, true}) {
      const std::string target = isBack ? SceneName::QuestTop : SceneName::QuestSceneList;
      const std::vector<std::string> wayBack =
          isBack ? std::vector<std::string>{SceneName::Home}
                 : std::vector<std::string>{SceneName::QuestChapterList, SceneName::QuestTop, SceneName::Home};
      bool wasChanging = true;
      for (int frame = 0; wasChanging; ++frame) {
        SCOPED_TRACE(std::string(each.what) + (isBack ? " during a back step" : " during a change") + ", frame " +
                     std::to_string(frame));
        OnChapterList();
        interruption->Arm(frame, Guard([&] {
                            wasChanging = Loader()->IsLoadingScene;
                            each.act();
                          }));
        isBack ? Loader()->StartBackScene() : Loader()->StartAddScene(SceneName::QuestSceneList);
        ASSERT_TRUE(RunUntil([&] { return interruption->Done(); }));
        if (!wasChanging) {
          ASSERT_TRUE(EndsAlone(std::vector<std::string>()));
        } else if (each.outcome == Outcome::MayGiveWay) {
          ASSERT_TRUE(EndsAlone({target, kBattle}));
        } else {
          ASSERT_TRUE(EndsAlone(target));
          if (each.outcome == Outcome::KeepsHistory) EXPECT_EQ(WayBack(), wayBack);
        }
      }
    }
  }
}

}  // namespace
}  // namespace Lumo
