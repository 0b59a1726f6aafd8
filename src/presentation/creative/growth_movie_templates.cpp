/*
 * Builds the node trees of the growth stages and the clips that move them. Clips and nodes meet
 * only through names: a track for "Flash" or "Star4" moves the node given that name, so both must
 * be renamed together. Each Layout wraps its content in Stage, stores the built objects in the
 * controller's fields through As, and attaches an animator. The moment the card changes is
 * repeated in several tracks, and the flash, sparks, words and swing are timed from it.
 */
#include "presentation/creative/growth_movie_templates.h"

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/particles.h"
#include "engine/ui/ui_image.h"
#include "presentation/creative/card_rare_break_controller.h"
#include "presentation/creative/growth_movie_controllers.h"
#include "presentation/creative/pendulum_unit_controller.h"
#include "presentation/draw/draw_look.h"
#include "screen/widgets.h"

namespace Lumo {
namespace {

using namespace ui;
using GrowthMovieTemplates::kCardSize;

// Over the header and under the popups and toasts.
constexpr int kOrder = DrawOrder::kHeader + 100;
// The highest branch lands the sixth star, so Star7 stays hidden in each of the star clips.
constexpr int kStars = 7;

// StarRow and StarsClip both take their names from here, with numbers from 1, which keeps tracks
// and pictures matched.
std::string StarName(int number) { return "Star" + std::to_string(number); }

Node CardPicture(const char* name, Ref<UiImage>& renderer) {
  // A card starts hidden and waits for a clip to show it. The renderer is handed out so that the
  // picture can be set from outside the layout.
  return Image().Named(name).Size(kCardSize.x, kCardSize.y).Hidden().As(renderer);
}

Node Stage(std::vector<Node> content) {
  std::vector<Node> layers{Solid(Palette::Night).Named("Backdrop"),
                           Image(Art::Glow()).Tint(Palette::Violet.WithAlpha(0.35f)).Size(1300, 1300)};
  for (Node& node : content) layers.push_back(std::move(node));
  // The flash goes in last, over the content, and starts fully transparent, since the Change track
  // raises it only for a moment.
  layers.push_back(Solid(Palette::White).Named("Flash").Opacity(0));
  return Stack(std::move(layers)).OnScreen(kOrder);
}

Node Words(const char* text, Color color) {
  return Title(text)
      .Named("Words")
      .FontSize(72)
      .TextColor(color)
      .Outline(Palette::Outline, 6)
      .Size(760, 96)
      .At(Anchor::Bottom, 0, 52)
      .Opacity(0);  // the clips fade it in
}

Node Sparks(Color color) {
  const ParticleStyle style{
      .sprite = Art::Icon(Glyph::Sparkle), .burst = 60, .speed = {160, 560}, .size = {18, 46}, .startColor = color};
  return Stack().Named("Sparks").Size(0, 0).Hidden().With<Particles>(
      [style](Particles& particles) { particles.style = style; });
}

// The white flash at `at` seconds, the moment a card changes, and the sparks that fly from it.
AnimationClip& Change(AnimationClip& clip, float at) {
  // With `at` = 1.4 the flash starts to rise at 1.25, is full at 1.4, which hides the swap of the
  // cards, and has gone by 1.9. A clip should therefore last at least half a second beyond `at`.
  return clip.Alpha("Flash", {{0, 0}, {at - 0.15f, 0}, {at, 1}, {at + 0.5f, 0}}).Shown("Sparks", at);
}

AnimationClip& WordsIn(AnimationClip& clip, float at) {
  // The explicit 0 at `at` holds the words invisible until then; without it they would fade in
  // slowly from the start of the clip.
  return clip.Alpha("Words", {{0, 0}, {at, 0}, {at + 0.3f, 1}})
      .Scale("Words", {{at, 0.6f}, {at + 0.3f, 1, Ease::OutBack}});
}

// --- the rarity break ---

class CardRareBreakEnter : public StateMachineBehaviour {
 public:
  void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
    // The behaviour belongs to the graph and holds no controller, so it looks for one beside the
    // animator. On an object without that controller it does nothing.
    if (const Ref<CardRareBreakController> controller = animator.GetComponent<CardRareBreakController>())
      controller->OnEnterCardRareBreak();
  }
};

// The stars of the rarity before, and one more that lands.
AnimationClip StarsClip(int before) {
  // For `before` = 4, stars 1 to 4 show from the start, star 5 appears at 0.25 and shrinks from
  // 2.4 times its size to rest at 0.6, and stars 6 and 7 stay hidden.
  AnimationClip clip(1.2f);
  for (int star = 1; star <= kStars; ++star) {
    if (star <= before) {
      clip.Shown(StarName(star));
    } else if (star == before + 1) {
      clip.Shown(StarName(star), 0.25f).Scale(StarName(star), {{0.25f, 2.4f}, {0.6f, 1, Ease::OutBack}});
    } else {
      clip.Hidden(StarName(star));
    }
  }
  // The card is shown again here so that it stays up after the break's clip has handed over. The
  // words are complete at 0.8, within the clip's 1.2 seconds.
  return WordsIn(clip.Shown("RareBrokenCard"), 0.5f);
}

AnimatorGraph RareBreakGraph() {
  AnimatorGraph graph;
  // -1 matches none of the branches 0 to 2. Break therefore cannot move on before its enter
  // behaviour has set the number, and a value must be set for the stars to play.
  graph.Parameter("StarBranch", AnimatorParameterType::Int, -1);
  graph
      .State("Intro", AnimationClip(1.4f)
                          .Shown("BaseCard")
                          .Hidden("RareBrokenCard")
                          .Scale("BaseCard", {{0, 0.6f}, {0.5f, 1, Ease::OutCubic}})
                          .Alpha("Rays", {{0, 0}, {0.8f, 0.8f}}))
      .Then("Break");
  AnimationClip breaking(0.9f);
  // Both cards switch at 0.35, the peak of the flash: the old one has swollen to 1.15 by then, and
  // the new one settles from 1.3.
  Change(breaking, 0.35f)
      .Shown("BaseCard", 0, 0.35f)
      .Shown("RareBrokenCard", 0.35f)
      .Scale("BaseCard", {{0, 1}, {0.35f, 1.15f}})
      .Scale("RareBrokenCard", {{0.35f, 1.3f}, {0.8f, 1, Ease::OutBack}});
  graph.State("Break", breaking).With<CardRareBreakEnter>();
  const char* branches[] = {"Stars3to4", "Stars4to5", "Stars5to6"};
  // These transitions leave Break, the state added last, so they must be added before the star
  // states below. The index is the number of the enum value, which fixes the order of the names.
  for (int branch = 0; branch < 3; ++branch) graph.Then(branches[branch], {When::Int("StarBranch", branch)});
  // Each branch ends on its last pose.
  for (int branch = 0; branch < 3; ++branch) graph.State(branches[branch], StarsClip(3 + branch));
  return graph;
}

Node StarRow() {
  std::vector<Node> stars;
  // Stars 6 and 7 take the other star picture. All start hidden, so the row is empty during the
  // intro and the break.
  for (int star = 1; star <= kStars; ++star)
    stars.push_back(Picture(Art::RarityStar(star >= 6), 56, 56).Named(StarName(star)).Hidden());
  return Row(std::move(stars)).Gap(6).At(Anchor::Top, 0, -40);
}

// --- the awakening and the limit breaks ---

// The flash, sparks and words of a stage whose cards change at `at` seconds.
AnimationClip StageClip(float at) {
  // The extra second leaves room for what follows the change: for `at` = 1.6 the flash ends at 2.1
  // and the words at 2.3, in a clip of 2.6.
  AnimationClip clip(at + 1);
  Change(clip, at);
  return WordsIn(clip, at + 0.4f);
}

AnimationClip EvolutionClip(bool threeMaterials) {
  AnimationClip clip(2.6f);
  // The swap at 1.6 and the length of 2.6 match StageClip(1.6), which runs in the stage's own
  // animator. Change the two together, or the flash will miss the swap.
  clip.Shown("BaseCard", 0, 1.6f)
      .Shown("EvolvedCard", 1.6f)
      .Scale("BaseCard", {{0, 0.7f}, {0.5f, 1, Ease::OutCubic}})
      .Scale("EvolvedCard", {{1.6f, 1.3f}, {2.0f, 1, Ease::OutBack}})
      .Rotation("Circle", {{0, 0}, {2.6f, 240}})
      .Alpha("Circle", {{0, 0}, {0.6f, 1}, {1.6f, 1}, {2.2f, 0.4f}});
  std::vector<const char*> materials{"MaterialImageA", "MaterialImageB"};
  if (threeMaterials) materials.push_back("MaterialImageC");
  for (const char* material : materials) {
    // Each material pops up at 0.4, shrinks to a fifth as if drawn into the circle, and is gone at
    // 1.5, just before the swap.
    clip.Shown(material, 0.4f, 1.5f).Scale(material, {{0.4f, 0}, {0.7f, 1, Ease::OutBack}, {1.5f, 0.2f}});
  }
  return clip;  // the stage's own clip flashes and writes the words
}

Node EvolutionRoot(const char* name, bool threeMaterials, Ref<SceneObject>& root, Ref<UiImage>& base,
                   Ref<UiImage>& evolved, Ref<UiImage>& a, Ref<UiImage>& b, Ref<UiImage>* c) {
  const auto material = [](const char* materialName, Ref<UiImage>& image, float x, float y) {
    return Image().Named(materialName).Size(120, 120).At(Anchor::Center, x, y).Hidden().As(image);
  };
  std::vector<Node> materials{material("MaterialImageA", a, -330, 60), material("MaterialImageB", b, 330, 60)};
  // `c` must be given exactly when `threeMaterials` is true, because the clip names MaterialImageC
  // only in that case.
  if (c) materials.push_back(material("MaterialImageC", *c, 0, 300));
  std::vector<Node> layers{Image(Art::Ring()).Named("Circle").Tint(Palette::Gold.WithAlpha(0.8f)).Size(700, 700),
                           CardPicture("BaseCard", base), CardPicture("EvolvedCard", evolved)};
  for (Node& node : materials) layers.push_back(std::move(node));
  // Both roots contain a BaseCard and an EvolvedCard, so each gets its own animator. The stage's
  // clip keeps to the flash, sparks and words, whose names are not doubled.
  AnimatorGraph graph;
  graph.State("Evolve", EvolutionClip(threeMaterials));
  return Stack(std::move(layers))
      .Named(name)
      .Size(900, 700)
      .At(Anchor::Center, 0, 50)
      .Hidden()
      .Do(Animating(std::move(graph)))
      .As(root);
}

AnimationClip LimitBreakClip() {
  AnimationClip clip(2.4f);
  // The cards slide in from 900 to 260 on either side, wait until 1.1 and meet in the middle at
  // 1.4. At that same moment they give way to the new card, and the Swing event fires.
  clip.Shown("BaseCard", 0, 1.4f)
      .Shown("MaterialCard", 0, 1.4f)
      .Shown("LimitBrokenCard", 1.4f)
      .X("BaseCard", {{0, -900}, {0.5f, -260, Ease::OutCubic}, {1.1f, -260}, {1.4f, 0, Ease::InCubic}})
      .X("MaterialCard", {{0, 900}, {0.5f, 260, Ease::OutCubic}, {1.1f, 260}, {1.4f, 0, Ease::InCubic}})
      .Scale("LimitBrokenCard", {{1.4f, 1.35f}, {1.8f, 1, Ease::OutBack}})
      .Alpha("Rays", {{0, 0}, {1.4f, 0}, {1.8f, 0.8f}})
      .Event(1.4f, "Swing");
  Change(clip, 1.4f);
  return WordsIn(clip, 1.8f);
}

AnimatorGraph LimitBreakGraph() {
  AnimatorGraph graph;
  graph.State("LimitBreak", LimitBreakClip());  // it ends on its last pose
  return graph;
}

Node LimitBreakCards(Ref<UiImage>& base, Ref<UiImage>& material, Ref<UiImage>& broken) {
  // The two incoming cards are drawn at 0.8 so that they fit side by side; the result has no such
  // scale and ends at full size.
  return Stack({CardPicture("BaseCard", base).Scale(0.8f), CardPicture("MaterialCard", material).Scale(0.8f),
                CardPicture("LimitBrokenCard", broken)})
      .At(Anchor::Center, 0, 50);
}

}  // namespace

Node CardRareBreakController::Layout() {
  return Stage(
             {Stack({DrawLook::TurningRays(Palette::Gold.WithAlpha(0.6f), 1100)}).Named("Rays"),
              Stack({CardPicture("BaseCard", baseCardRenderer), CardPicture("RareBrokenCard", rareBrokenCardRenderer)})
                  .At(Anchor::Center, 0, 30),
              StarRow(), Sparks(Palette::Gold), Words("レアリティアップ！", Palette::Gold)})
      .Do(Animating(RareBreakGraph()))
      .As(stateMachine);
}

Node CardEvolutionController::Layout() {
  auto& two = CardEvolutionBy2Materials;
  auto& three = CardEvolutionBy3Materials;
  // Both variants are built hidden, and whoever starts the presentation activates the MovieRoot
  // that fits the number of materials.
  return Stage({EvolutionRoot("By2Materials", false, two.MovieRoot, two.BaseCard, two.EvolvedCard, two.MaterialImageA,
                              two.MaterialImageB, nullptr),
                EvolutionRoot("By3Materials", true, three.MovieRoot, three.BaseCard, three.EvolvedCard,
                              three.MaterialImageA, three.MaterialImageB, &three.MaterialImageC),
                Sparks(Palette::Pink), Words("覚醒！", Palette::Pink)})
      .Do(Animating(AnimatorGraph().State("Words", StageClip(1.6f))));
}

Node GearCardLimitBreakController::Layout() {
  // No handler is given for Swing here, since this stage has no pendulum to push.
  return Stage({Stack({DrawLook::TurningRays(Palette::Blue.WithAlpha(0.6f), 1100)}).Named("Rays"),
                LimitBreakCards(BaseCard, MaterialCard, LimitBrokenCard), Sparks(Palette::Blue),
                Words("リミットブレイク！", Palette::Blue)})
      .Do(Animating(LimitBreakGraph()));
}

Node SupportCardLimitBreakController::Layout() {
  const Node link =
      Image(Art::Disc()).Size(14, 14).Tint(Palette::Gold).Position({}).With<Rigidbody2D>().With<HingeJoint2D>();
  const Node charm =
      Stack({Image(Art::Glow()).Size(120, 120).Tint(Palette::Violet), Icon(Glyph::Sparkle, 64, Palette::Gold)})
          .Size(64, 64)
          .Position({})
          .With<Rigidbody2D>([](Rigidbody2D& body) { body.mass = 4; })
          .With<FixedJoint2D>();
  // The node is only the empty root of the pendulum. The link and the charm are copied into the
  // setup as templates, and the parts appear when BuildPendulum runs.
  Node chain = Stack()
                   .Named("Pendulum")
                   .Size(0, 0)
                   .At(Anchor::Top, 360, -30)
                   .With<PendulumUnitController>([link, charm](PendulumUnitController& unit) {
                     unit.ropeObject = link;
                     unit.pendulumObject = charm;
                     unit.pendulumRoot = unit.Object();
                   });
  // The push comes once, as the cards meet, and goes to the left because x is negative. Without a
  // pendulum it is skipped.
  const auto swing = Guard([this](const AnimationEvent&) {
    if (pendulum) pendulum->AddForce({-900, 0}, ForceMode2D::Impulse);
  });
  // The ring sits in a stack named Rays so that the shared limit-break clip fades it in, just as
  // it does the turning rays of the other stage.
  return Stage({Stack({Image(Art::Ring()).Named("Circle").Tint(Palette::Violet.WithAlpha(0.8f)).Size(820, 820)})
                    .Named("Rays"),
                LimitBreakCards(BaseCard, MaterialCard, LimitBrokenCard), chain.As(pendulum), Sparks(Palette::Violet),
                Words("リミットブレイク！", Palette::Violet)})
      .Do(Animating(LimitBreakGraph(), {{"Swing", swing}}));
}

Node CardRareBreakEffectController::Layout() {
  UseBackground("bg_room");
  headeName = "レアリティアップ演出";
  const auto sample = [](int rarity) {
    return Stack({Picture(Art::RarityGround(rarity), kCardSize.x, kCardSize.y),
                  Picture(Art::RarityFrame(rarity), kCardSize.x, kCardSize.y),
                  Icon(Glyph::Sparkle, 160, Palette::Gold)})
        .Size(kCardSize.x, kCardSize.y);
  };
  // The samples of rarity 5 and 6 fit the starter's default branch, From5to6, which is not set
  // here. Other rarities would need a branch to match.
  return Page(Row({sample(5).As(baseCard), sample(6).As(rareBrokenCard)}).Gap(40).Align(Anchor::Center))
      .Add(View<CardRareBreakController>().As(movie))
      .With<CardRareBreakMovieStarter>([this](CardRareBreakMovieStarter& starter) {
        // These fields are read through `this` when the starter is set up, since As fills them
        // only as the objects are built.
        starter.controller = movie;
        starter.baseCard = baseCard;
        starter.rareBrokenCard = rareBrokenCard;
      });
}

namespace GrowthMovieTemplates {

Node CardRareBreak() { return View<CardRareBreakController>(); }
Node CardEvolution() { return View<CardEvolutionController>(); }
Node GearCardLimitBreak() { return View<GearCardLimitBreakController>(); }
Node SupportCardLimitBreak() { return View<SupportCardLimitBreakController>(); }

Node CloseButton() {
  // At an opacity of 0.01 the pane can hardly be seen, yet it covers the whole stage to take the
  // tap. Its order is ten above the stage's.
  return Stack({BlinkingHint("タップで閉じる").At(Anchor::Bottom, 0, 12),
                Pressable(Solid(Palette::Black).Opacity(0.01f)).Named("MovieClose").Inset()})
      .OnScreen(kOrder + 10);
}

}  // namespace GrowthMovieTemplates
}  // namespace Lumo
