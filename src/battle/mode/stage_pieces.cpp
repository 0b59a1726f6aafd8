/*
 * Builds the scene pieces that the battle modes share: cut-ins, result banners, the loading cover,
 * the treasure box and small HUD plates. Each function returns a node for a mode's layout to
 * place, and some bind references in the caller or the battle as they go. The animated pieces pair
 * clips with child nodes by name, so a clip's "Strip" or "Words" must match a Named call in the
 * same tree. Cut-ins and result banners start hidden and wait for the mode to activate them, while
 * the treasure box starts visible.
 */
#include "battle/mode/stage_pieces.h"

#include "base/format.h"
#include "battle/ai/skill_graphs.h"
#include "battle/core/battle_manager.h"
#include "battle/core/wave_number.h"
#include "battle/presentation/effect_pieces.h"
#include "engine/animation/animator.h"
#include "screen/loading/loading_tips_prefab.h"
#include "screen/loading/touch_loading_event.h"
#include "screen/widgets.h"

namespace Lumo::ui {
namespace {

// A dark strip across the screen, between two lines of light.
Node Strip(Node content, Color accent, float height) {
  // The node names "Strip" and "Words" are targets of the clips in WaveCutin and ResultBanner;
  // renaming them here would leave those tracks without a node.
  const Color dark = {0.04f, 0.03f, 0.12f, 0.85f};
  return Stack({Solid(dark), Image(Art::Glow()).Fitted(Fit::Stretch).Tint(accent).Opacity(0.45f).Width(1200),
                Solid(accent).Height(3).Dock(Edge::Top), Solid(accent).Height(3).Dock(Edge::Bottom),
                Centered(std::move(content)).Named("Words")})
      .Named("Strip")
      .Height(height);
}

Shared<Sprite> ChestSprite(QuestDropRewardData::BoxType type) {
  using Box = QuestDropRewardData::BoxType;
  // Chooses the gradient stops for the metal. A type other than Rainbow or Gold falls through to
  // the pale blue-grey one.
  const char* stops = type == Box::Rainbow ? R"(<stop stop-color="#ff8aa8"/><stop offset=".3" stop-color="#ffe27a"/>
                                                <stop offset=".6" stop-color="#7ae8c8"/><stop offset="1" stop-color="#9a8aff"/>)"
                      : type == Box::Gold  ? R"(<stop stop-color="#fff0a0"/><stop offset="1" stop-color="#d8901c"/>)"
                                           : R"(<stop stop-color="#f4f8ff"/><stop offset="1" stop-color="#8494b4"/>)";
  // The stops replace {0} in the gradient, and both the chest's body and its lid are filled from
  // that gradient by its id, so one drawing serves each type.
  return Art::Draw(128, 112,
                   Format(R"svg(<linearGradient id="metal" x2="1" y2="1">{0}</linearGradient>
    <g stroke="#2c1c34" stroke-width="5" stroke-linejoin="round">
      <rect x="12" y="52" width="104" height="54" rx="5" fill="url(#metal)"/>
      <path d="M8 56V40Q8 8 40 8H88Q120 8 120 40V56Z" fill="url(#metal)"/>
      <path d="M30 10V106M98 10V106" stroke-width="9" stroke-opacity=".55"/>
      <rect x="52" y="42" width="24" height="32" rx="6" fill="#ffe9a8"/></g>
    <path d="M64 54V64" stroke="#2c1c34" stroke-width="6" stroke-linecap="round"/>
    <path d="M42 20H86" stroke="#fff" stroke-opacity=".7" stroke-width="5" stroke-linecap="round"/>)svg",
                          stops));
}

}  // namespace

Node LoadingCover(BattleManager& battle) {
  return Stack({View<LoadingTipsPrefab>().As(battle.LoadingTips)})
      .Named("LoadingScreen")
      .OnScreen(StageOrder::kLoading)
      .As(battle.LoadingScreen);
}

Node WithSkillGraphs(Node scene, BattleManager& battle) {
  // The lambda keeps a reference to the battle, which must therefore still exist when the graph is
  // built. HoldsBackAttack inspects the graph, so the conditions have to be built into it first.
  return scene.With<StateGraph>(&SkillGraphs::BuildAutoSkill).With<StateGraph>([&battle](StateGraph& graph) {
    SkillGraphs::BuildConditionalSkill(graph);
    battle.cycle.holdsBackAttack = SkillGraphs::HoldsBackAttack(graph);
  });
}

Node Lettering(std::string text, Color color) {
  return Title(std::move(text)).FontSize(96).TextColor(color).Outline(Palette::Outline, 5);
}

Node WaveCutins(Ref<Animator>& normal, Ref<Animator>& final, Ref<WaveNumber>& current, Ref<WaveNumber>& max,
                const std::string& finalTitle) {
  // The two number nodes are bound to the caller's references, through which the mode can set the
  // wave and the total later without rebuilding the cut-in.
  const Node numbers = Row({Lettering("WAVE ", Palette::Text), View<WaveNumber>().As(current),
                            Lettering("/", Palette::Caption), View<WaveNumber>().As(max)})
                           .Align(Anchor::Center);
  return Stack({WaveCutin("normal", numbers, Palette::Blue).As(normal),
                WaveCutin("final", Lettering(finalTitle, Palette::Gold), Palette::Red).As(final)})
      .OnScreen(StageOrder::kWaveCutin);
}

Node WaveCutin(const std::string& name, Node title, Color accent) {
  // The cover fades in by 0.3 s, the strip opens from 0.15 to 0.4 s, and the words wait off to the
  // right until 0.25 s, then slide to the centre by 0.65 s.
  const auto in = AnimationClip(0.7f)
                      .Alpha("Cover", {{0, 0}, {0.3f, 1}})
                      .ScaleY("Strip", {{0, 0}, {0.15f, 0}, {0.4f, 1, Ease::OutCubic}})
                      .X("Words", {{0, 1200}, {0.25f, 1200}, {0.65f, 0, Ease::OutCubic}});
  // Starts from the values at which the in-clip ends (cover 1, strip 1, words 0), so nothing jumps
  // between the two. The words leave by 0.3 s, before the strip has closed at 0.4 s and the cover
  // has faded at 0.5 s.
  const auto out = AnimationClip(0.5f)
                       .Alpha("Cover", {{0, 1}, {0.15f, 1}, {0.5f, 0}})
                       .ScaleY("Strip", {{0, 1}, {0.15f, 1}, {0.4f, 0}})
                       .X("Words", {{0, 0}, {0.3f, -1200, Ease::InQuad}});
  // The cover starts at opacity 0, in line with the first key of the in-clip.
  return Stack({Stack({Solid(Palette::White).GradientDown(Color::Hex(0x2A2560), Palette::Night), Sparkles()})
                    .Opacity(0)
                    .Named("Cover"),
                Strip(std::move(title), accent, 200)})
      .Named("WaveCutin")
      .Do(Animating(AnimatorGraph().State(name + "_in", in).State(name + "_out", out)))
      .Hidden();
}

Node ResultBanner(bool isVictory, Callback<> onTap) {
  const Color accent = isVictory ? Palette::Gold : Palette::Violet;
  // The title stays at scale 0 until 0.15 s, jumps to 2.6 for a victory or 1.3 for a defeat within
  // 0.01 s, and settles at 1 by 0.55 s. A defeat also darkens the field more, with a veil of 0.55
  // against 0.1. Both events fire at 1.2 s, shortly before the prompt starts to appear at 1.25 s.
  const auto clip =
      AnimationClip(1.6f)
          .Alpha("Veil", {{0, 0}, {0.5f, isVictory ? 0.1f : 0.55f}})
          .ScaleY("Strip", {{0, 0}, {0.25f, 1, Ease::OutCubic}})
          .Scale("Title", {{0, 0}, {0.15f, 0}, {0.16f, isVictory ? 2.6f : 1.3f}, {0.55f, 1, Ease::OutCubic}})
          .Alpha("Prompt", {{0, 0}, {1.25f, 0}, {1.6f, 1}})
          .Event(1.2f, "SetLoading")
          .Event(1.2f, "DeleteLoadingCondition");
  const Node title =
      Title(isVictory ? "VICTORY" : "DEFEAT").FontSize(104).TextColor(accent).Outline(Palette::Outline, 6);
  // Across the middle of the field, clear of the buttons down the right-hand side.
  return Stack({Solid(Palette::Night).Named("Veil"),
                Stack({Strip(Node(title).Named("Title"), accent, 150), isVictory ? Sparkles() : Node()})
                    .Span({0, 0.42f}, {1, 0.64f}),
                Label("タップして進む").Named("Prompt").At(Anchor::Center, 0, -110),
                Tappable().Named("TapArea").OnTap(std::move(onTap)),
                Stack({View<LoadingTipsPrefab>()}).Named("Waiting").Hidden()})
      .Named(isVictory ? "ResultWin" : "ResultLose")
      .OnScreen(StageOrder::kBanner)
      .Do(Animating(AnimatorGraph().State("Play", clip)))
      .With<TouchLoadingEvent>([](TouchLoadingEvent& hold) {
        // The screen is found first because the tips are searched for inside it. It starts hidden,
        // hence the argument that lets the search include inactive objects.
        hold.LoadingScreen = hold.Object()->Find("Waiting");
        hold.LoadingTips = hold.LoadingScreen->GetComponentInChildren<LoadingTipsPrefab>(true);
      })
      .Hidden();
}

Node TreasureBox(QuestDropRewardData::BoxType type) {
  // The box drops from 420 to the ground in 0.3 s, bounces to 40 and rests from 0.6 to 1.25 s,
  // then flies up and to the left. It shrinks to 0.4 on the way and to 0 in the last 0.01 s, so it
  // is gone when the clip ends. The light peaks at 0.5 s and is out at 1.3 s, just after the box
  // takes off.
  const auto clip = AnimationClip(1.7f)
                        .Y("Box", {{0, 420},
                                   {0.3f, 0, Ease::InQuad},
                                   {0.45f, 40, Ease::OutQuad},
                                   {0.6f, 0, Ease::InQuad},
                                   {1.25f, 0},
                                   {1.7f, 560, Ease::InQuad}})
                        .X("Box", {{0, 0}, {1.25f, 0}, {1.7f, -880, Ease::InQuad}})
                        .Scale("Box", {{0, 1}, {1.25f, 1}, {1.69f, 0.4f}, {1.7f, 0}})
                        .Alpha("Light", {{0, 0}, {0.3f, 0}, {0.5f, 0.9f}, {1.3f, 0}})
                        .Rotation("Light", {{0, 0}, {1.7f, 90}});
  return Stack({Picture(Art::Rays(), 320, 320).Tint(Palette::Gold).Additive().Named("Light").Position({}),
                Picture(ChestSprite(type), 144, 126).Named("Box").Position({})})
      .Named("TreasureBox")
      .Position({})
      .Order(BattleOrder::Effects)
      .Do(Animating(AnimatorGraph().State("Drop", clip)));
}

Node CounterPlate(std::string name, Node value) {
  // The caption takes the spare width and so pushes the value to the right end of the plate.
  return Row({Caption(std::move(name)).Grow(), value.FontSize(TypeSize::Large)})
      .Background(Art::Pill(), Palette::Veil)
      .Padding(20, 0)
      .Size(140, 52);
}

}  // namespace Lumo::ui
