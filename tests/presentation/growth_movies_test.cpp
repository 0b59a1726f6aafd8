/*
 * Tests two parts of the growth movies: the rarity break, which turns card views into sprites and
 * branches its animation by the rarity step, and the pendulum, which builds a jointed chain from
 * node templates. For the movie, Prepare supplies the pictures and parameters that Play and the
 * state callbacks then use. For the pendulum, BuildPendulum must come before any force, and
 * ClearPendulum takes the parts away again. Time moves only through Host::RunFrame, so the tests
 * decide how far animation and physics get.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/host.h"
#include "engine/ui/node.h"
#include "engine/ui/ui_image.h"
#include "presentation/creative/card_rare_break_controller.h"
#include "presentation/creative/growth_movie_templates.h"
#include "presentation/creative/pendulum_unit_controller.h"

namespace Lumo {
namespace {

using namespace ui;

class GrowthMoviesTest : public testing::Test {
 protected:
  void TearDown() override { Host::Shutdown(); }

  static Ref<SceneObject> CardView() { return Instantiate(Solid(Color::Red()).Size(345, 460)); }
  static void RunSeconds(float seconds) {
    // Thirty frames make a second, and the cast drops any fraction: 3 gives 90 frames and 0.3f
    // gives 9.
    for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) Host::RunFrame();
  }
};

TEST_F(GrowthMoviesTest, TheRarityBreakRasterisesTheViewsItIsGivenAndForgetsThemWithNoInput) {
  const auto movie = Instantiate<CardRareBreakController>(GrowthMovieTemplates::CardRareBreak());
  const Ref<SceneObject> after = CardView();
  // BaseCard is left out on purpose, so its renderer must stay without a sprite while the other
  // one is filled.
  movie->Prepare(CardRareBreakParameters{.RareBrokenCard = after, .Branch = RarityStarsBranch::From4to5});
  EXPECT_FALSE(movie->baseCardRenderer->GetSprite());
  ASSERT_TRUE(movie->rareBrokenCardRenderer->GetSprite());
  EXPECT_EQ(movie->rareBrokenCardRenderer->GetSprite()->Size(), (Vec2{345, 460}));
  Host::RunFrame();
  EXPECT_FALSE(after) << "rasterising uses the view up";

  movie->StateMachine()->SetInteger("StarBranch", 2);
  movie->Prepare(std::nullopt);
  EXPECT_FALSE(movie->rareBrokenCardRenderer->GetSprite());
  EXPECT_FALSE(movie->parameters);
  // With no parameters held, entering the state must leave StarBranch at the 2 set above.
  movie->OnEnterCardRareBreak();
  EXPECT_EQ(movie->StateMachine()->GetInteger("StarBranch"), 2);
}

TEST_F(GrowthMoviesTest, TheBreakStateLandsOnTheBranchOfTheRarityStep) {
  for (const auto branch : {RarityStarsBranch::From3to4, RarityStarsBranch::From4to5, RarityStarsBranch::From5to6}) {
    const auto movie = Instantiate<CardRareBreakController>(GrowthMovieTemplates::CardRareBreak());
    // The movie is prepared while inactive, so Play has to get it running by itself.
    movie->Object()->SetActive(false);
    movie->Prepare(CardRareBreakParameters{.BaseCard = CardView(), .RareBrokenCard = CardView(), .Branch = branch});
    movie->Play();
    RunSeconds(3);
    // Indexed by the enum's value, so the names must keep the order of its enumerators.
    const char* wanted[] = {"Stars3to4", "Stars4to5", "Stars5to6"};
    EXPECT_TRUE(movie->StateMachine()->CurrentState().IsName(wanted[static_cast<int>(branch)]));
    movie->Object()->SetActive(false);
    EXPECT_FALSE(movie->rareBrokenCardRenderer->GetSprite()) << "hiding releases the pictures";
    movie->Object()->DestroyNow();
  }
}

Node Link(bool withJoint) {
  Node link = Stack().Size(4, 4).With<Rigidbody2D>();
  return withJoint ? link.With<HingeJoint2D>() : link;
}

Ref<PendulumUnitController> Pendulum(const Node& rope, int count, float offset) {
  return Instantiate<PendulumUnitController>(
      Stack().Size(0, 0).With<PendulumUnitController>([rope, count, offset](PendulumUnitController& unit) {
        unit.ropeObject = rope;
        unit.pendulumObject = Stack().Named("Weight").Size(8, 8).With<Rigidbody2D>().With<FixedJoint2D>();
        // The unit's own object is the root, so its children are exactly the parts that were
        // built.
        unit.pendulumRoot = unit.Object();
        unit.ropeCount = count;
        unit.ropeOffset = offset;
        unit.pendulumOffset = -2;
      }));
}

TEST_F(GrowthMoviesTest, APendulumHangsItsSegmentsOneOffsetApartAndStopsAtAPartWithoutItsJoint) {
  const auto pendulum = Pendulum(Link(true).Named("Rope"), 3, -0.5f);
  pendulum->BuildPendulum();
  std::vector<float> heights;
  for (const Ref<SceneObject>& part : pendulum->pendulumRoot->Children()) heights.push_back(part->LocalPosition().y);
  // Three links hang at 0, -0.5 and -1. The weight goes one step further plus its own offset: 3 *
  // -0.5 - 2 = -3.5.
  EXPECT_THAT(heights, testing::ElementsAre(0, -0.5f, -1, -3.5f));
  EXPECT_EQ(pendulum->pendulumRoot->Children().front()->name, "Rope");
  ASSERT_TRUE(pendulum->pendulumRigidbody);

  // A link without its hinge stops the build, and no half-made chain or rigidbody may be left
  // behind.
  const auto broken = Pendulum(Link(false), 3, -0.5f);
  broken->BuildPendulum();
  EXPECT_TRUE(broken->pendulumRoot->Children().empty());
  EXPECT_FALSE(broken->pendulumRigidbody);
  pendulum->ClearPendulum();
  // The cleared parts are looked for only after a frame, when their removal has finished.
  Host::RunFrame();
  EXPECT_TRUE(pendulum->pendulumRoot->Children().empty());
}

TEST_F(GrowthMoviesTest, APushedPendulumSwingsOnARopeThatKeepsItsLength) {
  const auto pendulum = Pendulum(Link(true), 4, -20);
  pendulum->BuildPendulum();
  pendulum->AddForce({800, 0}, ForceMode2D::Impulse);
  RunSeconds(0.3f);
  const auto parts = pendulum->pendulumRoot->Children();
  EXPECT_EQ(parts.front()->LocalPosition().XY(), (Vec2{0, 0})) << "the top is pinned";
  EXPECT_GT(parts.back()->LocalPosition().x, 5);
  // Stops before the weight, which hangs 20 + 2 = 22 below the last link. With four links and the
  // weight, i runs from 1 to 3, and each gap must stay within 1 of 20.
  for (size_t i = 1; i + 1 < parts.size(); ++i)
    EXPECT_NEAR((parts[i]->LocalPosition().XY() - parts[i - 1]->LocalPosition().XY()).Length(), 20, 1);
}

}  // namespace
}  // namespace Lumo
