/*
 * Checks the runtime that the rest of the game stands on: scheduled operations, work posted to the
 * main thread, routines, singletons, signals, saved entries and small helpers. Tests on the
 * fixture change some state, let RunFrames advance the engine, and then look at the outcome, so an
 * expectation placed before RunFrames checks that nothing has happened yet. The plain tests at the
 * end need no frames and call their subjects directly.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/constants/common_const.h"
#include "core/constants/quest_common_const.h"
#include "core/extendable_enum.h"
#include "core/localize/localized_manager.h"
#include "core/operation/operation_scheduler.h"
#include "core/save/player_mng.h"
#include "core/signal.h"
#include "core/telmo_coroutine.h"
#include "core/util/util.h"
#include "data/master/records/card.h"
#include "engine/scene/catalogue.h"
#include "tests/support/frames.h"
#include "tests/support/local_data.h"

namespace Lumo {
namespace {

using Numbers = std::vector<int>;

// Being a Lifetime itself, the fixture lets a test wrap its callbacks with Guard.
class Framework : public testing::Test, public Lifetime {
 protected:
  void TearDown() override { Host::Shutdown(); }
};

// An operation whose outcome the test picks. With both flags false, update leaves the status alone
// and the job stays active; throws is looked at first, so it wins over mayFinish.
struct Job : BasicOperation {
  void update() override {
    if (throws) throw std::runtime_error("no");
    if (mayFinish) resultStatus = OperationResultStatus::Succeeded;
  }

  bool mayFinish = false;
  bool throws = false;
};

TEST_F(Framework, OperationsStartInOrderWithinTheLimit) {
  // A local type of its own gives this test its own instance of the scheduler template, so the
  // limit of 2 stays out of other schedulers.
  struct Pair : OperationScheduler<Pair> {};
  Pair::SetMaxConcurrent(2);
  SharedList<Job> jobs;
  for (int count = 0; count < 5; ++count) Pair::Enqueue(jobs.emplace_back(MakeShared<Job>()));
  const auto states = [&] {
    std::string letters;
    // The state's number is the index into the letters, so their order must match the enum: W is
    // waiting, A active and D done.
    for (const Shared<Job>& job : jobs) letters += "UWAD"[static_cast<int>(job->State)];
    return letters;
  };
  EXPECT_EQ(states(), "AAWWW");

  // Job 1 ends and job 2 takes its place within the same RunFrames call, which keeps two jobs
  // active.
  jobs[1]->mayFinish = true;
  RunFrames();
  EXPECT_EQ(states(), "ADAWW");

  // An exception ends a job just as success does: job 0 is done with an error and its place goes
  // to job 3.
  jobs[0]->throws = true;
  RunFrames();
  EXPECT_EQ(states(), "DDAAW");
  EXPECT_TRUE(jobs[0]->HasError());

  // Cancelling ends the active jobs 2 and 3, while job 4, still waiting, is dropped from the queue
  // without being marked done; otherwise it would have started in the frame that follows.
  Pair::CancelAll();
  RunFrames();
  EXPECT_EQ(states(), "DDDDW");
  EXPECT_TRUE(jobs[2]->IsCancelled());
  EXPECT_FALSE(jobs[4]->IsDone());
}

TEST_F(Framework, ActionsFromAWorkerRunInOrderInOneFrame) {
  TelmoCoroutine::Initialize();
  Numbers ran;
  const auto post = [&](int number) {
    // number is captured by value because the action runs after post has returned; ran outlives
    // the frame and can be held by reference.
    TelmoCoroutine::RunInMainThread(Guard([&ran, number] {
      EXPECT_TRUE(Host::IsMainThread());
      ran.push_back(number);
      // Throws after recording its number, so that finding 3 in the list shows that a failing
      // action does not hold back the next one.
      if (number == 2) throw std::runtime_error("dropped");
    }));
  };
  // Joining first makes the check for an empty list meaningful: all three actions are posted by
  // then, and none has run.
  std::thread([&] {
    for (int number : {1, 2, 3}) post(number);
  }).join();
  EXPECT_TRUE(ran.empty());
  RunFrames();
  EXPECT_EQ(ran, (Numbers{1, 2, 3}));
}

Routine CountFrames(int* frames) {
  // The count goes up in the loop's step, after the wait, so the start of the routine adds nothing
  // and two frames give 2.
  for (;; ++*frames) co_await NextFrame();
}

TEST_F(Framework, AnAttachedRoutineEndsWithItsObject) {
  int frames = 0;
  const Ref<SceneObject> object = SceneObject::Create("Owner");
  // The routine has no end of its own, so its completion callback may not run, not even when the
  // object's destruction stops it.
  TelmoCoroutine::Process(object, CountFrames(&frames), [] { ADD_FAILURE(); });
  RunFrames(2);
  object->DestroyNow();
  RunFrames(2);
  EXPECT_EQ(frames, 2);
}

TEST_F(Framework, EachSingletonBaseSettlesADuplicateItsOwnWay) {
  struct Placed : SingletonSceneAgent<Placed> {};
  struct OnDemand : Telmo::SingletonSceneAgent<OnDemand> {};
  struct Manager : MbSingleton<Manager> {};
  const auto holder = [] { return SceneObject::Create("Holder"); };

  // Asking for a placed singleton before one exists gives null and logs one error; it does not
  // create one.
  EXPECT_FALSE(Placed::Instance());
  EXPECT_EQ(TakeLoggedErrors().size(), 1u);
  const Ref<Placed> placed = holder()->AddComponent<Placed>();
  const Ref<Placed> latePlaced = holder()->AddComponent<Placed>();
  // This base prefers the instance it makes on the shared root object, so a component added by
  // hand is gone after a frame, even though it came first.
  const Ref<OnDemand> early = holder()->AddComponent<OnDemand>();
  const Ref<OnDemand> made = OnDemand::Instance();
  const Ref<Manager> manager = holder()->AddComponent<Manager>();
  // Holds the object and not the component, to show that a late manager takes its whole object
  // down with it.
  const Ref<SceneObject> lateManager = holder()->AddComponent<Manager>()->Object();
  RunFrames();

  EXPECT_EQ(Placed::Instance(), placed);
  EXPECT_EQ(Manager::Instance(), manager);
  EXPECT_EQ(made->Object(), TelmoRootObject::Instance()->Object());
  EXPECT_FALSE(latePlaced || early || lateManager);
}

TEST_F(Framework, AScreensSingletonIsItsNewCopysOnceItsSceneIsLoadedAgain) {
  struct Placed : SingletonSceneAgent<Placed> {};
  // Two views of the same singleton in one scene: the first stays and the second is removed, so
  // each load leaves one.
  Catalogue::Get().AddScene("Twice", {ui::View<Placed>().Named("first"), ui::View<Placed>().Named("second")});
  Scenes::Load("Twice");
  RunFrames();
  const Ref<Placed> first = Placed::Instance();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Object()->name, "first");
  EXPECT_EQ(Scenes::FindComponents<Placed>().size(), 1u);

  const Ref<Scene> old = Scenes::Active();
  Scenes::Load("Twice", LoadMode::Additive);
  RunFrames();
  const Ref<Placed> copy = Placed::Instance();
  // Both copies are alive at this point, one for each loaded scene, and Instance has already moved
  // on to the newer.
  ASSERT_TRUE(copy && first);
  EXPECT_NE(copy->Object()->GetScene(), old);
  EXPECT_EQ(Scenes::FindComponents<Placed>().size(), 2u);
  // Removing the old copy must not clear Instance, which points to the new one by now.
  Scenes::UnloadNow(old);
  RunFrames();
  EXPECT_EQ(Placed::Instance(), copy);
}

TEST_F(Framework, TheSpriteFactoryIsFoundOrMadeWithItsObject) {
  const LocalData data;
  LocalizeConfigManager::SetConfig(MakeShared<LocalizeConfigDefault>());
  const Ref<LocalizedPrefabFactory> made = LocalizedPrefabFactory::Instance();
  ASSERT_TRUE(made);
  EXPECT_EQ(made->Object()->name, "LocalizedPrefabFactory");
  EXPECT_EQ(LocalizedPrefabFactory::Instance(), made);
  // A null prefab is ignored, so the list holds one entry after the two calls.
  made->AddPrefab(nullptr);
  made->AddPrefab(SceneObject::Create("Sprite"));
  EXPECT_EQ(made->TargetPrefabs.size(), 1u);
  RunFrames();  // localises on its first frame, keeping the one language's sprites

  // Once it is gone, the one that a scene placed on an object of that name is taken.
  made->Object()->DestroyNow();
  // Records the language codes in place of swapping sprites; the single "ja" found later shows
  // that the call came once.
  struct Placed : LocalizedPrefabFactory {
    void LocalizeReplaceSprite(const std::string& code, const std::vector<Ref<SceneObject>>&) override {
      codes.push_back(code);
    }
    std::vector<std::string> codes;
  };
  const Ref<Placed> placed = SceneObject::Create("LocalizedPrefabFactory")->AddComponent<Placed>();
  EXPECT_EQ(LocalizedPrefabFactory::Instance(), placed);
  RunFrames();
  EXPECT_EQ(placed->codes, std::vector<std::string>{"ja"});
  EXPECT_TRUE(TakeLoggedErrors().empty());
}

TEST(Signal, HoldsAListenerOnceAndForgetsOneShots) {
  struct Counter : Lifetime {
    void Add(int amount) { total += amount; }
    int total = 0;
  } counter;
  Signal<int> signal;
  signal.AddListener(Method(&counter, &Counter::Add));
  // The same object and method count as one listener, but the one-shot is held beside it. The
  // first dispatch adds 1 twice, the second adds 10 once, and the third finds nobody: 2 + 10 = 12.
  signal.AddListener(Method(&counter, &Counter::Add));
  signal.AddOnce(Method(&counter, &Counter::Add));
  signal.Dispatch(1);
  signal.Dispatch(10);
  signal.RemoveListener(Method(&counter, &Counter::Add));
  signal.Dispatch(100);
  EXPECT_EQ(counter.total, 12);
}

TEST(SaveEntry, SurvivesARestartUnlessItsTextIsBroken) {
  const LocalData data;
  LocalSaveData<CardSortOption> entry;
  entry.Value->sortType = 4;
  entry.Save();
  Preferences::Save();
  // Reloading makes the next entry read what was stored, not what is still in memory.
  Preferences::Reload();
  EXPECT_EQ(LocalSaveData<CardSortOption>().Value->sortType, 4);

  // A cut-off object, a bare number and a null all fall back to the default. The first two also
  // lose their key, while "null" is kept.
  for (const std::string text : {R"({"sortType": 4, "ord)", "12", "null"}) {
    Preferences::SetString("CardSortOption", text);
    // Constructing the entry is what reads the text and drops a broken one, so the check on the
    // key has to come second.
    EXPECT_EQ(LocalSaveData<CardSortOption>().Value->sortType, 0) << text;
    EXPECT_EQ(Preferences::HasKey("CardSortOption"), text == "null") << text;
  }
}

TEST(ExtendableEnum, KnowsValuesAddedLater) {
  struct Weather : ExtendableEnumObject<Weather, int> {
    using ExtendableEnumObject::ExtendableEnumObject;
  };
  // Two names share the value 1, and the one declared first is the one that ToString gives. Parse
  // tells upper from lower case.
  const Weather sunny("Sunny", 1), fine("Fine", 1), rainy("Rainy", 2);
  EXPECT_EQ(fine.ToString(), "Sunny");
  EXPECT_EQ(Weather::Parse("Rainy"), 2);
  EXPECT_EQ(Weather::Parse("rainy"), std::nullopt);
}

TEST(Helpers, HandleTheirEdges) {
  // Both bounds belong to the range, so 0 to 9 has ten values: 12 becomes 2, -1 becomes 9 and
  // -2000 becomes 0. Bounds given in reverse are accepted.
  EXPECT_EQ((Numbers{Util::Wrap(12, 0, 9), Util::Wrap(-1, 0, 9), Util::Wrap(5, 9, 0), Util::Wrap(-2000, 0, 9)}),
            (Numbers{2, 9, 5, 0}));
  EXPECT_EQ(Util::GetPlatformString("a/b.png"), "Common");
  EXPECT_EQ(Util::GetPlatformString("a/b.bytes"), "Android");
  EXPECT_EQ(CommonConst::GetAdvCueSheetName("Bgm/sheetA,cue01.acb"), "Bgm/sheetA");
  EXPECT_EQ(CommonConst::GetAdvCueName("Bgm/sheetA,cue01.acb"), "cue01");
  EXPECT_EQ((std::vector<std::string>{CommonConst::GetAttributeString(1), CommonConst::GetAttributeString(6),
                                      CommonConst::GetAttributeString(99), CommonConst::GetAttributeString(0),
                                      CommonConst::GetAttributeString(11)}),
            (std::vector<std::string>{"火", "闇", "万能", "その他", "その他"}));
  EXPECT_TRUE(QuestCommonConst::IsSpQuest(5));
  // Type 12 is listed under 4, while 4, 14 and 1 stand for themselves.
  EXPECT_EQ((std::vector<int>{QuestCommonConst::ListedQuestType(12), QuestCommonConst::ListedQuestType(4),
                              QuestCommonConst::ListedQuestType(14), QuestCommonConst::ListedQuestType(1)}),
            (std::vector<int>{4, 4, 14, 1}));
  EXPECT_EQ(QuestCommonConst::BattleToStoryQuestType(9), 16);
  EXPECT_EQ(QuestCommonConst::StoryToBattleQuestType(1), -1);
}

TEST(Helpers, ReadAttributesAndScenesStrictly) {
  struct Case {
    std::string text;
    bool known;
    int attribute;
  };
  // "11" is a number but no known attribute. Failure also writes 99, which is a valid result for
  // the text "99", so only the return value tells the two apart.
  for (const Case& c : {Case{"99", true, 99}, Case{"0", true, 0}, Case{"6", true, 6}, Case{"11", false, 99},
                        Case{"abc", false, 99}, Case{"", false, 99}}) {
    Attribute parsed{};
    EXPECT_EQ(CommonConst::TryToAttribute(c.text, parsed), c.known) << c.text;
    EXPECT_EQ(static_cast<int>(parsed), c.attribute) << c.text;
  }
  // The number is padded to three digits, and a longer one is kept whole.
  EXPECT_EQ(CommonConst::GetLoadingImagePath(0), "Asset/Image/Loading/Loading_Event000.png");
  EXPECT_EQ(CommonConst::GetLoadingImagePath(1234), "Asset/Image/Loading/Loading_Event1234.png");
  EXPECT_EQ(CommonConst::GetBuyText(true), "交換");
  EXPECT_FALSE(CommonConst::IsMusicScene(""));
}

}  // namespace
}  // namespace Lumo
