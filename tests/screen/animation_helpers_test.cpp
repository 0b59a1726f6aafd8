// The helpers around animators, the ghost trail, the groups that change with the card-text cycle, and tooltips.
#include <gmock/gmock.h>

#include "base/seq.h"
#include "engine/animation/animator_graph.h"
#include "engine/ui/node.h"
#include "screen/animation/animator_parameters.h"
#include "screen/animation/image_animations.h"
#include "screen/animation/state_machine_events.h"
#include "screen/view_entity.h"
#include "screen/widget/tooltip_manager.h"
#include "tests/support/frames.h"

namespace Lumo {
namespace {

// Being a Lifetime itself, the fixture can guard the handlers it hands out. The host is shut down
// after each test so that objects do not leak into the next one.
class AnimationHelpers : public testing::Test, public Lifetime {
 protected:
  void TearDown() override { Host::Shutdown(); }

  static Ref<Animator> MakeAnimator(const AnimatorGraph& graph) {
    return Instantiate<Animator>(ui::Stack().Do(Animating(graph)));
  }
};

TEST_F(AnimationHelpers, ParametersAreSetOnlyWhenTheirNameAndKindExist) {
  using Type = AnimatorParameterType;
  const auto animator =
      MakeAnimator(AnimatorGraph().Parameter("Count", Type::Int).Parameter("Shown", Type::Bool).State("Idle"));
  // Count exists but holds an integer, so setting it as a bool is refused and the value stays 0.
  EXPECT_FALSE(AnimatorParameterExtension::SetBoolIfExist(animator, "Count", true));
  EXPECT_EQ(animator->GetInteger("Count"), 0);
  EXPECT_TRUE(AnimatorParameterExtension::SetIntegerIfExist(animator, "Count", 4));
  EXPECT_EQ(animator->GetInteger("Count"), 4);
  EXPECT_FALSE(AnimatorParameterExtension::SetTriggerIfExist(animator, "Missing"));
}

TEST_F(AnimationHelpers, ChangesToAnInactiveAnimatorWaitUntilItIsShown) {
  using Type = AnimatorParameterType;
  const auto animator =
      MakeAnimator(AnimatorGraph().Parameter("Count", Type::Int).Parameter("Go", Type::Trigger).State("Idle"));
  animator->Object()->SetActive(false);
  AnimatorParametersDeferredSetter::SetDeferredInt(animator, "Count", 1);
  // A second change to the same parameter replaces the first, so 2 is the value that arrives when
  // the object is shown.
  AnimatorParametersDeferredSetter::SetDeferredInt(animator, "Count", 2);
  AnimatorParametersDeferredSetter::SetDeferredTrigger(animator, "Go");
  EXPECT_EQ(animator->GetInteger("Count"), 0);
  EXPECT_FALSE(animator->GetBool("Go"));

  animator->Object()->SetActive(true);
  EXPECT_EQ(animator->GetInteger("Count"), 2);
  EXPECT_TRUE(animator->GetBool("Go"));
  // No transition in this graph uses the trigger, so it stays set until it is reset here. Hiding
  // and showing the object again must not set it once more, because waiting changes are applied a
  // single time.
  animator->ResetTrigger("Go");
  animator->Object()->SetActive(false);
  animator->Object()->SetActive(true);
  EXPECT_FALSE(animator->GetBool("Go"));

  // An active object with its animator switched off takes the change at once.
  animator->SetEnabled(false);
  AnimatorParametersDeferredSetter::SetDeferredInt(animator, "Count", 7);
  EXPECT_EQ(animator->GetInteger("Count"), 7);
}

TEST_F(AnimationHelpers, EveryHandlerOfAStateHearsOfIt) {
  std::string log;
  // The dispatcher belongs to Open, the state added last. Its clip lasts 0.2 seconds and then
  // leads back to Idle, so the half second below covers both entry and exit.
  const auto animator = MakeAnimator(AnimatorGraph()
                                         .State("Idle")
                                         .To("Open", {When::Trigger("Go")})
                                         .State("Open", AnimationClip(0.2f))
                                         .Then("Idle")
                                         .With<StateMachineEventDispatcher>());
  const auto trampoline = animator->Object()->AddComponent<StateMachineEventHandlerTrampoline>();
  const auto note = [&](std::string mark) {
    return Guard([&log, mark](const StateMachineEventContext&) { log += mark; });
  };
  // Two entries share a state name on purpose. Both hear the entry in list order, then both hear
  // the exit, while the entry for Other stays silent.
  trampoline->eventHandlers = {
      {"Open", note("a<"), note("a>")}, {"Other", note("x"), note("x")}, {"Open", note("b<"), note("b>")}};
  animator->SetTrigger("Go");
  RunSeconds(0.5f);
  EXPECT_EQ(log, "a<b<a>b>");
}

TEST_F(AnimationHelpers, AGroupFollowsTheSharedCardTextCycle) {
  Instantiate(ui::View<ViewEntity>());
  const Ref<SceneObject> holder = SceneObject::Create("Groups");
  const auto group = holder->AddComponent<ImageGroupChangeAnim>();
  std::vector<Ref<SceneObject>> members;
  for (const char* name : {"a", "b", "c"}) {
    members.push_back(SceneObject::Create(name));
    group->SetData(members.back());
  }
  // Joins the names of the active members, so one string shows both which member is visible and
  // that the others are hidden.
  const auto shown = [&] {
    std::string names;
    for (const auto& member : members) names += member->IsActiveSelf() ? member->name : "";
    return names;
  };
  // The step is written directly into the shared view entity, which the group reads as frames run.
  // The letter is not simply the step used as an index: step 2 shows b here.
  ViewEntity::Instance()->enumCardFadeStep3 = 2;
  RunFrames();
  EXPECT_EQ(shown(), "b");
  ViewEntity::Instance()->enumCardFadeStep3 = 0;
  RunFrames();
  EXPECT_EQ(shown(), "a");
  ViewEntity::Instance()->enumCardFadeStep3 = 1;
  RunFrames(2);
  EXPECT_EQ(shown(), "b");

  // Clearing brings the first member back without a frame having to run.
  group->ClearDataList();
  EXPECT_EQ(shown(), "a");
  const auto crowd = SceneObject::Create("Crowd")->AddComponent<ImageGroupChangeAnim>();
  for (const auto& member : members) crowd->SetData(member);
  // This group has four members, one more than the lists above. It does not follow the step: after
  // three frames at step 2 the first member is still the one shown.
  crowd->SetData(SceneObject::Create("d"));
  ViewEntity::Instance()->enumCardFadeStep3 = 2;
  RunFrames(3);
  EXPECT_EQ(shown(), "a");
}

TEST_F(AnimationHelpers, GhostsTrailAMovingImageAndFadeAway) {
  const Ref<SceneObject> stage = Instantiate(ui::Stack({ui::Image().Named("Runner").Size(40, 40)}));
  const auto ghosts = stage->Child(0)->AddComponent<ImageGhostController>();
  const auto count = [&] {
    return seq::Count(stage->Children(), [](const auto& c) { return c->name == "ImageGhost"; });
  };
  ghosts->GhostOn();
  RunSeconds(0.45f);
  EXPECT_EQ(count(), 4);
  // Ghosts are inserted before the image among the children, so the image remains the last child
  // and is drawn over its trail.
  EXPECT_EQ(stage->Child(seq::Size(stage->Children()) - 1)->name, "Runner");
  ghosts->GhostOff();
  // Long enough for the last ghost to fade. A count of zero also shows that no new ghosts were
  // added after the trail was switched off.
  RunSeconds(0.6f);
  EXPECT_EQ(count(), 0);
}

TEST(Tooltips, APanelNearAnEdgeIsMovedJustInside) {
  // The visible area runs from -100 to 100 across and from -50 to 50 upwards. A panel from 90 to
  // 110 sticks out by 10 and is moved by -10. The last panel is wider than the area: its left side
  // asks for +30 and its right side for -10, and the result is their sum, 20.
  const Rect world{-100, -50, 200, 100};
  const struct {
    Rect subject;
    Vec2 shift;
  } cases[] = {{{-10, -10, 20, 20}, {0, 0}},
               {{90, -10, 20, 20}, {-10, 0}},
               {{-10, 40, 20, 20}, {0, -10}},
               {{-105, -55, 20, 20}, {5, 5}},
               {{-130, -10, 240, 20}, {20, 0}}};
  for (const auto& [subject, shift] : cases) {
    const Vec2 delta = TooltipManager::getInSightDelta(world, subject);
    EXPECT_EQ(delta.x, shift.x) << subject.x;
    EXPECT_EQ(delta.y, shift.y) << subject.y;
  }
}

}  // namespace
}  // namespace Lumo
