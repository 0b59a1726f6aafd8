// Tween components, free tweens and the animator.
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/animation/tweener.h"
#include "engine/ui/node.h"
#include "tests/support/frames.h"

namespace Lumo {
namespace {

// The fixture is itself the lifetime that guards its callbacks. TearDown shuts the host down
// before the members go, so nothing still running can write to a log that no longer exists.
class Animation : public testing::Test, public Lifetime {
 protected:
  void TearDown() override { Host::Shutdown(); }
  // Each call adds its mark at the end, so the log shows both the order of the calls and how many
  // there were.
  Callback<> Note(std::string mark) {
    return Guard([this, mark] { log += mark; });
  }

  std::string log;
};

TEST_F(Animation, ATweenComponentWaitsPlaysAndCanRestartItself) {
  const auto tween =
      Instantiate<TweenPosition>(ui::Stack().Do(Moving({}, {90, 0}, 0.3f, {.curve = Ease::Linear, .delay = 0.1f})));
  // Plays back only after the first end, when the log holds a single mark. The end of the way back
  // makes it two, and the tween then rests at its start instead of going to and fro for good.
  tween->onFinished.Add(Guard([&] {
    log += "end;";
    if (log == "end;") tween->PlayReverse();
  }));
  // The delay takes 0.1 of the 0.2 seconds, which leaves a third of the 0.3 second move: 30 of 90.
  RunSeconds(0.2f);
  EXPECT_NEAR(tween->Object()->AnchoredPosition().x, 30, 0.1);
  RunSeconds(1);
  EXPECT_EQ(log, "end;end;");
  EXPECT_EQ(tween->Object()->AnchoredPosition().x, 0);
}

TEST_F(Animation, ASequenceRunsItsStepsInOrderAndCanBeCompletedEarly) {
  const Ref<SceneObject> object = SceneObject::Create("mover");
  const Tween sequence = Tweens::Sequence(object)
                             .AppendCallback(Note("a"))
                             .Append(Tweens::LocalMove(object, {10, 0, 0}, 0.5f))
                             .Join(Tweens::Shake(object, 0.2f, {5, 5}))
                             .AppendCallback(Note("b"))
                             .Append(Tweens::LocalMove(object, {10, 20, 0}, 1).SetEase(Ease::Linear))
                             .OnComplete(Note("c"));
  // The first move takes half a second with the shake inside it, so the second, linear and a
  // second long, is half done: 10 of 20.
  RunSeconds(1);
  EXPECT_EQ(log, "ab");
  EXPECT_NEAR(object->LocalPosition().y, 10, 0.1);
  // Passing true completes the sequence: the object jumps to the end of its move and the last
  // callback runs. The two frames after it would show that callback running twice.
  sequence.Kill(true);
  RunFrames(2);
  EXPECT_EQ(log, "abc");
  EXPECT_EQ(object->LocalPosition().y, 20);
}

TEST_F(Animation, FreeTweensEndWithTheirTargetAndMayIgnoreAPause) {
  const Ref<SceneObject> object = SceneObject::Create("doomed");
  // The first step destroys the sequence's own target, so neither the fade nor the completion may
  // follow.
  Tweens::Sequence(object)
      .AppendCallback(Method(object, &SceneObject::DestroyNow))
      .Append(Tweens::Fade(object, 0, 0.1f))
      .OnComplete(Note("never"));
  Tweens::DelayedCall(0.2f, Note("scaled"));
  // The last argument makes the call count real time, so it comes although the scale is 0, while
  // the one before it waits.
  Tweens::DelayedCall(0.2f, Note("real"), true);
  Time::SetScale(0);
  RunSeconds(1);
  Time::SetScale(1);
  EXPECT_EQ(log, "real");
}

// Marks entering and leaving the state it is attached to. It writes through a plain pointer, so
// the log has to outlive the animator.
struct Recorder : StateMachineBehaviour {
  explicit Recorder(std::string* log) : log(log) {}
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { *log += "<"; }
  void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { *log += ">"; }

  std::string* log;
};

TEST_F(Animation, TheAnimatorKeepsTriggersRaisesEventsAndStartsOverWhenHidden) {
  const AnimatorGraph graph =
      AnimatorGraph()
          .State("Wait", AnimationClip(0.5f))
          .Then("Open.In", {When::Trigger("Go")})
          .State("Open.In", AnimationClip().X("Door", {{0, 0}, {1, 100}}).Event(0, "Mark", "s").Event(1, "Mark", "e"))
          .Then("Loop")
          .With<Recorder>(&log)
          .State("Open.Loop", AnimationClip(0.5f).Event(0.25f, "Mark", "l").Looping());
  const Ref<Animator> animator = Instantiate<Animator>(
      ui::Stack({ui::Stack().Named("Door")}).Do(Animating(graph, {{"Mark", Guard([this](const AnimationEvent& event) {
                                                                     log += event.stringParameter;
                                                                   })}})));
  EXPECT_EQ(animator->AllEvents().size(), 3u);
  // Set at once, but the wait plays out its half second first. After one second the door is
  // therefore halfway through its own second, at 50, and the trigger has been used up.
  animator->SetTrigger("Go");
  RunSeconds(1);
  EXPECT_TRUE(animator->CurrentState().IsName("Base Layer.Open.In"));
  EXPECT_FALSE(animator->GetBool("Go"));
  EXPECT_NEAR(animator->Object()->Child(0)->AnchoredPosition().x, 50, 0.1);
  animator->speed = 2;
  // At double speed this is 1.6 seconds of clip. The opening takes its last 0.5, and the remaining
  // 1.1 pass the loop's mark at 0.25 and 0.75, which gives two marks.
  RunSeconds(0.8f);
  EXPECT_EQ(log, "<se>ll");

  animator->SetActive(false);
  animator->SetActive(true);
  EXPECT_TRUE(animator->CurrentState().IsName("Wait"));
}

TEST_F(Animation, ACrossFadeBlendsAndAHandlerCanHoldTheClip) {
  const AnimatorGraph graph =
      AnimatorGraph()
          .State("Left", AnimationClip().X("", AnimationCurve::Constant(-100)))
          .State("Right",
                 AnimationClip(2).X("", AnimationCurve::Constant(100)).Event(1.01f, "Hold").Event(1.02f, "Later"));
  const Ref<Animator> animator = Instantiate<Animator>(ui::Stack().Do(Animating(graph)));
  animator->On("Hold", Guard([&] { animator->speed = 0; }));
  animator->On("Later", Guard([&] { log += "later"; }));
  animator->CrossFade("Right", 1);
  // Halfway through a fade of one second both states weigh the same, and -100 and 100 cancel out.
  RunSeconds(0.5f);
  EXPECT_NEAR(animator->Object()->AnchoredPosition().x, 0, 0.1);
  RunSeconds(2);
  EXPECT_EQ(log, "");
  animator->speed = 1;
  RunFrames();
  EXPECT_EQ(log, "later");
}

}  // namespace

}  // namespace Lumo
