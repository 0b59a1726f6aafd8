// The template "TettsuiGacha": the corridor, the three doors with their damage, the chests, the cut-ins, the two
// cameras, its settings, and the state machine that the controller drives. Every state and event that the controller
// names is here and calls its handler, so that no run can wait for a state that never comes.
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "kits/media/asset_bundle.h"
#include "presentation/creative/staging.h"
#include "presentation/draw/draw_look.h"
#include "presentation/draw/state_hooks.h"
#include "presentation/treasure_box/tettsui_gacha_controller.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

using Initial = TettsuiMovieInitialParameters;
using FinalParams = TettsuiMovieFinalParameters;

// Indexed by the value of DoorStyleType, so the order must stay bronze 0, silver 1, gold 2. The
// name also becomes part of a picture path: style 1 at step 60 loads TreasureBox/door_silver_60.
constexpr const char* kDoorStyles[] = {"bronze", "silver", "gold"};
constexpr int kDamageSteps[] = {30, 60, 100};  // ascending: the first that the remaining share fits is shown
// The corridor rests a little below the middle and the door grows only so far, so that the overlay's title plate at
// the top never covers the door's arch; from the entrance it stands higher and smaller.
constexpr float kCorridorY = -40;
// Comes to 20, so the walk lowers the corridor by 60 while it grows from 0.7 to full scale.
constexpr float kEntranceY = kCorridorY + 60;
// StepIn ends on this scale, Facing holds it, Attack starts and ends on it and StepOut leaves from
// it, so the clips meet without a jump.
constexpr float kFacingScale = 1.1f;

Shared<Sprite> Resource(const std::string& path) { return PackagedResources::LoadSprite(path); }

// Fills the setting lists that the controller searches in list order. The door list is appended to
// while the other lists are assigned, so a second call on the same controller would leave each
// door style in it twice.
void Configure(TettsuiGachaController& controller) {
  for (int style = 0; style < 3; ++style) {
    DoorParameter door{static_cast<Initial::DoorStyleType>(style), {}};
    // The steps go in ascending, as the search needs: with 45 percent of the HP left, 30 is too
    // small and the picture of step 60 is the first that fits. In descending order the step of 100
    // would always win.
    for (const int percent : kDamageSteps)
      door.doorDamagedImageList.push_back(
          {percent, Resource("TreasureBox/door_" + std::string(kDoorStyles[style]) + "_" + std::to_string(percent))});
    controller.doorParameters.DoorParameterList.push_back(door);
  }
  // The most items first: the first range that the attack reaches decides.
  controller.aggregatedImpactSettings.AnimationBranching = {{50, Initial::AggregatedImpactType::Level_3},
                                                            {10, Initial::AggregatedImpactType::Level_2},
                                                            {1, Initial::AggregatedImpactType::Level_1}};
  // The two ranges meet at 30 without overlapping, because the lower bound is inclusive and the
  // upper one exclusive: 29 percent falls to the first entry, 30 to the second, and from 70
  // upwards there is no cheering. The last number of an entry is its appearRate.
  controller.cheeringSettings.CheeringSettingList = {
      {0, 30, Resource("Title/lumi"), "あと少しで開くよ！", "", "", 0.8f},
      {30, 70, Resource("Title/luka"), "その調子！もう一息だ！", "", "", 0.5f}};
  // ChancePatternType::None has no entry here, so a run without a pattern matches nothing in this
  // list.
  controller.chanceVoiceSettings.ChancePatternVoiceList = {{Initial::ChancePatternType::Sign, "", ""},
                                                           {Initial::ChancePatternType::Chance, "", ""}};
  controller.finishCutInVoiceSettings.FinishCutInVoiceSetting = {{FinalParams::FinishCutInType::Iron, "", ""},
                                                                 {FinalParams::FinishCutInType::Gold, "", ""},
                                                                 {FinalParams::FinishCutInType::Rainbow, "", ""}};
  // Pairs each chest style with the background picture that belongs to it.
  controller.treasureBoxSettings.TreasureBoxSettings = {
      {FinalParams::TreasureBoxStyleType::Silver, Resource("Background/ruins")},
      {FinalParams::TreasureBoxStyleType::Gold, Resource("Background/tower")},
      {FinalParams::TreasureBoxStyleType::Rainbow, Resource("Background/festival")}};
}

// Starts from the pose that RemainsAppears holds, scale 0.7 at kEntranceY, and ends at the scale
// of AtDoor. A change to either end has to be made in the neighbouring state too, or the corridor
// jumps. The sign sound comes first and the voice 0.4 seconds later, both well before the walk
// ends.
AnimationClip Walk() {
  return AnimationClip(1.6f)
      .Scale("Corridor", {{0, 0.7f}, {1.6f, 1, Ease::InOutSine}})
      .Y("Corridor", {{0, kEntranceY}, {1.6f, kCorridorY, Ease::InOutSine}})
      .Event(0.2f, "PlaySignSound")
      .Event(0.6f, "PlayChanceVoice");
}

AnimationClip StepIn() { return AnimationClip(0.5f).Scale("Corridor", {{0, 1}, {0.5f, kFacingScale, Ease::OutCubic}}); }
AnimationClip StepOut() {
  return AnimationClip(0.5f).Scale("Corridor", {{0, kFacingScale}, {0.5f, 1, Ease::OutCubic}});
}
// A run that starts again on the same stage, after a door was broken, finds the door and nothing of the last box.
AnimationClip Fresh(AnimationClip clip) {
  // Each key undoes something that the end of a run leaves behind: BreakedDoor fades the doors and
  // the later states hide them, CardAppears brings the glow to 1 and the chests to 1.2, and
  // CardTap may still be shown. A clip that leaves another node changed needs its reset here.
  return clip.Shown("Doors")
      .Alpha("Doors", {{0, 1}})
      .Alpha("Glow", {{0, 0}})
      .Scale("Chests", {{0, 0}})
      .Hidden("CardTap");
}
// Goes through Fresh like RemainsAppears, so that both resting states ahead of the step-in restore
// the stage.
AnimationClip AtDoor() { return Fresh(AnimationClip(1).Scale("Corridor", {{0, 1}})); }
AnimationClip Facing() { return AnimationClip(1).Looping().Scale("Corridor", {{0, kFacingScale}}); }

// The blow: the damage shows in three steps, with a chance of cheering between.
AnimationClip Attack(float strength) {
  // The strength is the level of the attack, 1 to 3. It sets how far the corridor lunges, to 1.15
  // at level 1 and 1.25 at level 3, and the base value of the cheering draw, 0.1 to 0.3. The last
  // argument of the damage events is the share of the blow shown so far; the final one must be 1
  // for the full damage to be on the door before the state ends.
  return AnimationClip(1.2f)
      .Scale("Corridor", {{0, kFacingScale}, {0.15f, kFacingScale + 0.05f * strength}, {0.4f, kFacingScale}})
      .Alpha("Impact", {{0, 0}, {0.1f, 0.8f}, {0.5f, 0}})
      .Event(0.15f, "UpdateDoorBrokeLevel", "", 0, 0.3f)
      .Event(0.45f, "UpdateDoorBrokeLevel", "", 0, 0.7f)
      .Event(0.8f, "UpdateDoorBrokeLevel", "", 0, 1)
      .Event(0.9f, "LotCheeringCharacter", "", 0, 0.1f * strength);
}

// The title picks one ribbon below FinishCutin and must match its node name in Layout. Only that
// ribbon is shown, while the movement is on the parent: in from the right within 0.3 seconds, at
// rest until 1.1, then out to the left.
AnimationClip Cutin(const char* title) {
  return AnimationClip(1.4f)
      .Shown("FinishCutin." + std::string(title), 0, 1.4f)
      .X("FinishCutin", {{0, 1400}, {0.3f, 0, Ease::OutCubic}, {1.1f, 0}, {1.4f, -1400, Ease::InCubic}})
      .Event(0.2f, "PlayFinishCutInVoice");
}

// Builds the run as states. Taps lead from the entrance over the walk to the door and up to it;
// each attack returns through AttackEnd to FacingDoorLoop for the next blow. No transition here
// leads into DoorBreaking, so it has to be entered by name from code. From there the run goes on
// to the chest, the card and HasBeenFinished, which has no way out in this graph.
AnimatorGraph Graph(TettsuiGachaController& self) {
  // Turns a handler without arguments into a guarded callback, so that a state's enter and exit
  // hooks can be given as plain member pointers.
  const auto hook = [&self](void (TettsuiGachaController::*method)()) -> Callback<> {
    return self.Guard([&self, method] { (self.*method)(); });
  };
  using C = TettsuiGachaController;
  AnimatorGraph graph;
  // The integers follow the enums. AggregatedFireLevel counts from 0, so 2 means Attack.Level_3
  // and 1 means Attack.Level_2, while FinishCutin 3, 2 and 1 mean Rainbow, Gold and Iron. The
  // transitions with a level come before the one without, which takes the rest: level 0 gives
  // Attack.Level_1, and a FinishCutin of 0 goes straight to BreakedDoor.
  graph.Parameter("AggregatedFireLevel", AnimatorParameterType::Int)
      .Parameter("FinishCutin", AnimatorParameterType::Int)
      .Parameter("ChanceHasCome", AnimatorParameterType::Bool)
      .Parameter("AggregatedFire", AnimatorParameterType::Bool)
      .Parameter("IsCardGet", AnimatorParameterType::Bool)
      .State("Idle")
      .State("RemainsAppears",
             Fresh(AnimationClip(1).Looping().Scale("Corridor", {{0, 0.7f}}).Y("Corridor", {{0, kEntranceY}})))
      .To("Walk", {When::Trigger("Tapped")})
      .To("Attack.Level_1", {When::Trigger("IsSkipped")})
      .State("Walk", Walk())
      .Then("RemainsStart")
      .State("RemainsStart", AnimationClip(0.2f))
      .With<StateHooks>(hook(&C::OnEnterRemainsStart), hook(&C::OnExitRemainsStart))
      .Then("ArriveDoorLoop")
      .State("ArriveDoorLoop", AtDoor().Looping())
      .To("StepInDoor", {When::Trigger("Tapped")})
      .To("Attack.Level_1", {When::Trigger("IsSkipped")})
      .State("StepInDoor", StepIn())
      .With<StateHooks>(Callback<>(), hook(&C::OnExitStepInDoor))
      .Then("FacingDoorLoop")
      .State("FacingDoorLoop", Facing())
      .With<StateHooks>(hook(&C::OnEnterFacingDoorLoop), hook(&C::OnExitFacingDoorLoop))
      .To("StepOutDoor", {When::Trigger("Backed")})
      .To("Attack.Level_3",
          {When::Trigger("Attacked"), When::Bool("EnoughToFire"), When::Int("AggregatedFireLevel", 2)})
      .To("Attack.Level_2",
          {When::Trigger("Attacked"), When::Bool("EnoughToFire"), When::Int("AggregatedFireLevel", 1)})
      .To("Attack.Level_1", {When::Trigger("Attacked"), When::Bool("EnoughToFire")})
      .To("FacingDoorLoop", {When::Trigger("Attacked"), When::Bool("EnoughToFire", false)})
      .State("StepOutDoor", StepOut())
      .With<StateHooks>(hook(&C::OnEnterStepOutDoor), hook(&C::OnExitStepOutDoor))
      .Then("ArriveDoorLoop");
  // Makes the states Attack.Level_1 to Attack.Level_3, whose names must match the targets of the
  // transitions above. All of them meet in AttackEnd.
  for (int level = 1; level <= 3; ++level)
    graph.State("Attack.Level_" + std::to_string(level), Attack(static_cast<float>(level))).Then("AttackEnd");
  // AttackEnd raises its event at time 0, which gives the controller the chance to leave for the
  // breaking door before the state falls back to FacingDoorLoop. DoorBreakingLoop repeats until
  // NetworkCompleted, so the wait for an answer may take any time. The cheering has a layer of its
  // own and can therefore slide in while the blows go on; its Idle is separate from the Idle of
  // the first layer.
  return graph.State("AttackEnd", AnimationClip(0.1f).Event(0, "GoToDoorBreakingDoorIsBroken"))
      .Then("FacingDoorLoop")
      .State("DoorBreaking", AnimationClip(0.8f).Alpha("Impact", {{0, 1}, {0.8f, 0.3f}}))
      .Then("DoorBreakingLoop")
      .State("DoorBreakingLoop", AnimationClip(0.6f).Looping().Alpha("Impact", {{0, 0.3f}, {0.3f, 0.6f}, {0.6f, 0.3f}}))
      .With<StateHooks>(hook(&C::OnEnterDoorBreakingLoop))
      .To("Cutin.Rainbow", {When::Trigger("NetworkCompleted"), When::Int("FinishCutin", 3)})
      .To("Cutin.Gold", {When::Trigger("NetworkCompleted"), When::Int("FinishCutin", 2)})
      .To("Cutin.Iron", {When::Trigger("NetworkCompleted"), When::Int("FinishCutin", 1)})
      .To("BreakedDoor", {When::Trigger("NetworkCompleted")})
      .State("Cutin.Iron", Cutin("Iron"))
      .Then("BreakedDoor")
      .State("Cutin.Gold", Cutin("Gold"))
      .Then("BreakedDoor")
      .State("Cutin.Rainbow", Cutin("Rainbow"))
      .Then("BreakedDoor")
      .State("BreakedDoor", AnimationClip(0.8f).Alpha("Doors", {{0, 1}, {0.8f, 0}}).Event(0, "OnBreakedDoorNext"))
      .Then("TreasureBoxAppears")
      .State("TreasureBoxAppears", AnimationClip(1)
                                       .Hidden("Doors")
                                       .Scale("Chests", {{0, 0}, {0.6f, 1, Ease::OutBack}})
                                       .Shown("CardTap")
                                       .Event(0.1f, "PlayTreasureBoxSound"))
      .To("CardAppears", {When::Trigger("Tapped")})
      .State("CardAppears", AnimationClip(1.5f)
                                .Hidden("Doors")
                                .Shown("CardTap")
                                .Scale("Chests", {{0, 1}, {0.9f, 1.2f}})
                                .Alpha("Glow", {{0, 0}, {0.9f, 1}}))
      .Then("CardAppearsLoop")
      .State("CardAppearsLoop", AnimationClip(1).Looping().Hidden("Doors").Shown("CardTap").Alpha("Glow", {{0, 1}}))
      .To("HasBeenFinished", {When::Trigger("Tapped")})
      .State("HasBeenFinished", AnimationClip().Hidden("Doors").Hidden("CardTap"))
      .With<StateHooks>(hook(&C::OnEnterHasBeenFinished))
      .Layer("Cutin Layer")
      .State("Idle")
      .To("CutinAppears", {When::Trigger("CutinAppears")})
      .State("CutinAppears", AnimationClip(1.6f)
                                 .Shown("Cheer", 0, 1.6f)
                                 .X("Cheer", {{0, -900}, {0.3f, 0, Ease::OutCubic}, {1.3f, 0}, {1.6f, -900}}))
      .Then("Idle");
}

// Lays an empty image over the undamaged door to take the damage picture. The container is
// separate for each style, so one door can be shown alone, but all doors add their overlay to the
// same damage list.
Node DoorOf(int style, std::vector<Ref<SceneObject>>& container, std::vector<Ref<UiImage>>& damage) {
  return Stack({Picture(Resource("TreasureBox/door_" + std::string(kDoorStyles[style]) + "_100"), 420, 520),
                Image().Size(420, 520).As(damage)})
      .Size(420, 520)
      .As(container);
}

// The chests share one place and start hidden, each in its own container, so that the one for the
// outcome can be shown by itself.
Node ChestOf(const char* color, std::vector<Ref<SceneObject>>& container) {
  return Picture(Resource(std::string("TreasureBox/chest_") + color), 360, 300).As(container).Hidden();
}

}  // namespace

// Fills the settings, then builds the stage and ties it to the graph. The names given with Named
// are what the clips address, so renaming a node cuts it off from its animation. The keys of the
// event table at the end must likewise equal the names that the clips raise; the two events with a
// value pass on their float parameter.
Node TettsuiGachaController::Layout() {
  using Self = TettsuiGachaController;
  Configure(*this);
  // One name over all three doors lets a single key fade or hide them, whichever style is in use.
  const Node doors =
      Stack({DoorOf(0, bronzeDoorContainers, doorBrokeLevels), DoorOf(1, silverDoorContainers, doorBrokeLevels),
             DoorOf(2, goldDoorContainers, doorBrokeLevels)})
          .Size(420, 520)
          .Named("Doors");
  // Both arrows stand in the same spot, with one container for each ArrowColorType.
  const Node arrows = Stack({Icon(Glyph::Down, 64, Palette::Blue).As(blueArrowContainers),
                             Icon(Glyph::Down, 64, Palette::Gold).As(goldArrowContainers)})
                          .At(Anchor::Center, 0, 300);
  const Node frames = Stack({Solid(Palette::Blue.WithAlpha(0.25f)).Inset().As(signFrameContainers).Hidden(),
                             Solid(Palette::Gold.WithAlpha(0.3f)).Inset().As(chanceFrameContainers).Hidden()});
  // The ribbons are hidden one by one and their parent is not, since Cutin shows a child by its
  // path, such as FinishCutin.Gold, and moves the parent.
  const Node cutins = Stack({Ribbon("鉄の一撃").Width(640).Named("Iron").Hidden(),
                             Ribbon("黄金の一撃").Width(640).Named("Gold").Hidden(),
                             Ribbon("虹の一撃").Width(640).Named("Rainbow").Hidden()})
                          .Named("FinishCutin");
  // Glow and Impact start at opacity 0 because the clips raise them only when needed. CardTap
  // fills the stage and takes taps, so it stays hidden until TreasureBoxAppears shows it.
  return Stack({
                   Image(Resource("Background/ruins")).Fitted(Fit::Cover).As(backgroundImages),
                   frames,
                   Stack({doors, arrows,
                          Stack({ChestOf("silver", silverTreasureBoxContainers),
                                 ChestOf("gold", goldTreasureBoxContainers),
                                 ChestOf("rainbow", rainbowTreasureBoxContainers)})
                              .Named("Chests")})
                       .Size(600, 640)
                       .At(Anchor::Center, 0, kCorridorY)
                       .Named("Corridor"),
                   Picture(Art::Glow(), 900, 900).Additive().Opacity(0).Named("Glow"),
                   Solid(Palette::White).Opacity(0).Named("Impact"),
                   cutins,
                   Stack({Image().Size(300, 400).As(cheeringCharacters),
                          Panel(Label().As(cheeringCharactersTexts)).Size(420, 80).At(Anchor::Bottom, 0, -10)})
                       .Size(440, 420)
                       .At(Anchor::BottomLeft, 20, 120)
                       .Named("Cheer")
                       .Hidden(),
                   Stack({DrawLook::TouchPrompt("タップして宝箱を開けよう")})
                       .Inset()
                       .OnTap(this, &Self::OnTapCardConfirmed)
                       .Named("CardTap")
                       .Hidden(),
                   // Above the screen's own button at the lower right.
                   IconButton("Home", Glyph::Home, Hue::Blue)
                       .At(Anchor::BottomRight, -40, 170)
                       .OnTap(this, &Self::OnTapHome)
                       .As(interactableButtons),
                   Stack()
                       .Named("MovieStageCamera")
                       .With<Camera>([](Camera& camera) {
                         // The shift turns the layer's index into a bit of the mask, so this
                         // camera draws the Default layer alone and the other one the UI layer
                         // alone.
                         camera.layerMask = 1u << RenderLayer::Default;
                         // Both cameras start switched off; whoever plays a run enables them, as
                         // the preview does after Play.
                         camera.SetEnabled(false);
                       })
                       .As(movieStageCamera),
                   Stack()
                       .Named("UiStageCamera")
                       .With<Camera>([](Camera& camera) {
                         camera.layerMask = 1u << RenderLayer::UI;
                         camera.SetEnabled(false);
                       })
                       .As(uiStageCamera),
               })
      .Do(Animating(
          Graph(*this),
          {{"PlaySignSound", Guard([this](const AnimationEvent&) { PlaySignSound(); })},
           {"PlayChanceVoice", Guard([this](const AnimationEvent&) { PlayChanceVoice(); })},
           {"PlayFinishCutInVoice", Guard([this](const AnimationEvent&) { PlayFinishCutInVoice(); })},
           {"PlayTreasureBoxSound", Guard([this](const AnimationEvent&) { PlayTreasureBoxSound(); })},
           {"OnBreakedDoorNext", Guard([this](const AnimationEvent&) { OnBreakedDoorNext(); })},
           {"GoToDoorBreakingDoorIsBroken", Guard([this](const AnimationEvent&) { GoToDoorBreakingDoorIsBroken(); })},
           {"UpdateDoorBrokeLevel",
            Guard([this](const AnimationEvent& event) { UpdateDoorBrokeLevel(event.floatParameter); })},
           {"LotCheeringCharacter",
            Guard([this](const AnimationEvent& event) { LotCheeringCharacter(event.floatParameter); })}}))
      .As(stateMachine)
      .OnScreen(DrawLook::kOrder - 100);
}

}  // namespace Lumo
