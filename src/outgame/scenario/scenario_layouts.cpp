// The scenario scene: its stage, the reader's controls and the decorations' templates.
#include "engine/render/particles.h"
#include "engine/ui/ui_text_field.h"
#include "kits/media/asset_bundle.h"
#include "outgame/scenario/adv_characters.h"
#include "outgame/scenario/adv_engine_starter.h"
#include "outgame/scenario/commands/decorations.h"
#include "outgame/scenario/commands/sample_custom_command.h"
#include "outgame/scenario/lumo_vizu_letter_box_camera.h"
#include "outgame/scenario/scenario_views.h"
#include "outgame/scenario/tessel_test_scenes.h"
#include "outgame/scenario/tessel_vizu_load_wait.h"
#include "outgame/scenario/tessel_vizu_main_game.h"
#include "presentation/creative/material_based_fader.h"
#include "screen/overlay/popup_mini_loading.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// Shared by decorations, effects and drifting particles, so that they lie in one layer. Emotes use
// an order of their own.
constexpr int kDecorationOrder = 300;

// LumoSepiaCameraCommand finds this camera by its name, so the two must change together.
Node StageCamera() {
  return View<Camera>()
      .Named("SpriteCameraCore")
      .Position({0, 0, -10})
      .Set<Camera>([](Camera& camera) {
        camera.depth = -20;  // Behind a movie.
        camera.background = Palette::Black;
        // A mask with a single bit set: the camera draws the stage's display layer and nothing
        // else.
        camera.layerMask = 1u << ScenarioStage::kDisplayLayer;
      })
      .With<LumoVizuLetterBoxCamera>([](LumoVizuLetterBoxCamera& box) {
        // Replaces the letter box's default of 800 by 600 with the stage's size, so that the whole
        // stage stays in view.
        box.Width = ToInt(ScenarioStage::kSize.x);
        box.Height = ToInt(ScenarioStage::kSize.y);
      });
}

// It stands out of the shared camera's sight.
Node Engine() {
  return Stack({StageCamera(), View<ScenarioStage>().Position({})})
      .Named("Engine")
      .Position({0, -2000, 0})
      .With<ScenarioFileManager>()
      .With<ScenarioEngine>([](ScenarioEngine& engine) {
        // ScenarioFileManager is declared before the engine because this setup looks it up on the
        // same object. The stage is found among the children.
        engine.files = engine.GetComponent<ScenarioFileManager>();
        engine.stage = engine.Object()->GetComponentInChildren<ScenarioStage>(true);
        engine.stage->characterTemplate = View<AdvGraphicObjectSpine>();
        // Both names lead to the stage object, not to the camera, so a command aimed at either one
        // acts on the whole stage.
        engine.targets["SpriteCamera"] = engine.targets["Camera"] = engine.stage->Object();
      })
      .With<AdvEngineStarter>()
      .With<SampleCustomCommand>()
      .With<AdvPageSound>()
      .With<AdvCharacterLayerAspectFitter>()
      .With<AdvCharacterOrderController>()
      .With<AdvCharacterScaleController>([](AdvCharacterScaleController& emphasis) { emphasis.targetScale = 1.06f; })
      .With<TesselEffectsPool>([](TesselEffectsPool& pool) {
        // The names are the paths by which TesselEffectsPool::Create finds these templates.
        pool.TesselEffectPrefabList = {{"note", DecorationLayout::Decoration()}, {"motes", DecorationLayout::Motes()}};
      });
}

// Makes what is declared for the menus' screen fit the stage's.
Node MenuSized(Node content) { return Stack({std::move(content)}).OnScreen(DrawOrder::kScreen); }

Node MenuLabel(Glyph glyph, std::string text) { return Row({Icon(glyph, 22), Small(std::move(text))}).Gap(6); }

// Named "Text" because the decorate and effect commands expect a child of that name. It starts
// hidden, so a template used without a text shows none.
Node StageText(float size) {
  return Label()
      .Named("Text")
      .FontSize(size)
      .Bold()
      .Outline(Palette::Outline, 5)
      .Align(Anchor::Center)
      .Position({})
      .Hidden();
}

Node Drifting(ParticleStyle style) {
  // Set here whatever the caller's style says, since a loop decoration has to go on until it is
  // cleared.
  style.loop = true;
  return Stack()
      .Position({})
      .Size(ScenarioStage::kSize.x, ScenarioStage::kSize.y)
      .Order(kDecorationOrder)
      .Do(Unowned([style](SceneObject& object) { object.AddComponent<Particles>(style); }))
      .With<LoopDecorateObj>()
      .With<MaterialBasedFader>();
}

// Needs both "bundle" and "picture" in the arguments, as at() throws for a missing key. The bundle
// has to be loaded before the template is built, because it is looked up here and not fetched.
Shared<Sprite> PictureOf(const std::map<std::string, std::string>& args) {
  return AssetBundle::Find(args.at("bundle"))->LoadSprite(args.at("picture"));
}

}  // namespace

// Builds the scene that plays a scenario. TesselVizuBoot receives the loading view and the main
// view, which both start hidden, and so has what it needs to switch between them.
Node TesselController::Layout() {
  isContainHeader = false;
  bgLoadType = BgLoadType::Clear;
  Node views = Stack({View<TesselVizuMainGame>().Named("MainGame").Hidden(), View<TesselVizuLoadWait>().Hidden()})
                   .Named("Canvas-AdvUI")
                   .OnScreen(DrawOrder::kScreen + 1)
                   .With<TesselVizuBoot>([](TesselVizuBoot& boot) {
                     boot.loadWait = boot.Object()->GetComponentInChildren<TesselVizuLoadWait>(true);
                     boot.mainGame = boot.Object()->GetComponentInChildren<TesselVizuMainGame>(true);
                     // Has to come last, as it hands on the reference found in the line above.
                     boot.loadWait->mainGame = boot.mainGame;
                   });
  // The drawing orders stack up: the title card at kScreen, the controls at kScreen + 1 and the
  // staff roll at kScreen + 2, so the roll covers the controls. The roll is laid out in the
  // stage's size because its start and end heights are given by the scenario.
  return Stack({Engine().As(engine), MenuSized(View<AdvViewTitle>()), std::move(views),
                Stack({View<StaffRollView>()}).OnScreen(DrawOrder::kScreen + 2, ScenarioStage::kSize)});
}

Node TesselVizuMainGame::Layout() {
  const auto hideWindow = Guard([this] { engine->ui.status = ScenarioUi::Status::HideMessageWindow; });
  // The backlog is searched for at the tap, not here: it is declared last in this layout and does
  // not exist yet when the callback is made.
  const auto openBacklog = Guard([this] { Object()->GetComponentInChildren<AdvBacklogView>()->Open(); });
  // The auto chip lays two labels over each other and hides one, and its fixed width keeps the row
  // still when they change places. Exit starts hidden. The references taken with As let the class
  // change these controls later.
  Node buttons = Row({
      Button(Icon(Glyph::Eye, 26), Hue::Dark).Named("Hide").Width(64).OnTap(hideWindow).As(objSnsButton),
      Button(MenuLabel(Glyph::Book, "ログ"), Hue::Dark).OnTap(openBacklog),
      Chip(Stack({MenuLabel(Glyph::Play, "オート").As(objAutoOn),
                  MenuLabel(Glyph::Pause, "オート").As(objAutoOff).Hidden()}))
          .Width(124)
          .OnToggle(this, &TesselVizuMainGame::OnTapAuto)
          .As(checkAuto),
      Chip(MenuLabel(Glyph::Fast, "早送り")).Width(124).OnToggle(this, &TesselVizuMainGame::OnTapSkip).As(checkSkip),
      Button(MenuLabel(Glyph::Arrow, "スキップ")).OnTap(this, &TesselVizuMainGame::OnTapEndScenario),
      Button(MenuLabel(Glyph::Close, "終了"), Hue::Red)
          .Named("Exit")
          .OnTap(this, &TesselVizuMainGame::OnTapExit)
          .Hidden(),
  });
  // The full-screen tap area comes first, so the controls declared after it lie on top and get
  // their own taps, and a tap elsewhere advances the scenario. In the music box, 380 less the
  // insets of 52 and 16 leaves 312 for the name; a longer one is clipped at the mask instead of
  // running over the icon or the frame.
  return Stack({
      Tappable().Named("Advance").OnTap(Guard([this] { engine->OnInput(); })),
      View<AdvMessageWindow>(),
      buttons.Named("Buttons").Gap(8).At(Anchor::TopRight, -16, -14).Opacity(1).With<AdvButtonAreaView>(),
      Stack({Icon(Glyph::Note, 26, Palette::Gold).At(Anchor::Left, 16),
             Stack({Label().Named("Label").At(Anchor::Left)}).Named("Mask").Inset(52, 0, 16, 0).Clip()})
          .Background(Art::Cell())
          .Size(380, 52)
          .At(Anchor::TopLeft, 16, 100)
          .As(bgmView)
          .Hidden(),
      View<AdvBacklogView>(),
  });
}

// Later children lie on top, so the dialog about the cache covers everything else here. Tips,
// download buttons and dialog start hidden and are shown through the references taken with As.
Node TesselVizuLoadWait::Layout() {
  // The buttons stay within reach over the spinner, which holds every other tap, and beside the bar.
  return Stack({Stack().As(transLoadingCover), View<AdvLoadingTipsPrefab>().As(LoadingTipsGo).Hidden(),
                View<PopupMiniLoading>().As(miniLoading),
                Column({SmallButton("再ダウンロード").OnTap(this, &TesselVizuLoadWait::OnTapReDownload),
                        SmallButton("スキップ").OnTap(this, &TesselVizuLoadWait::OnTapSkip)})
                    .Gap(12)
                    .At(Anchor::BottomLeft, 16, 40)
                    .As(objDownloadButtons)
                    .Hidden(),
                View<AdvCacheDialog>().As(cacheDialog).Hidden()});
}

Node AdvCacheDialog::Layout() {
  // Closing wraps both buttons, so either answer also shuts the dialog. onRetry and onUseCache are
  // read through this at the tap, which lets them be set after the layout is built.
  return PopupBody(720, 320, Message("サーバーに接続できませんでした。\n端末に保存されたシナリオで再生しますか？"),
                   {Closing(CancelButton("リトライ")).OnTap(Guard([this] { onRetry(); })),
                    Closing(PrimaryButton("はい")).OnTap(Guard([this] { onUseCache(); }))});
}

Node AdvLoadingTipsPrefab::Layout() {
  return Stack(
      {Panel(Column({Title().TextColor(Palette::Gold).As(textTitle), Message().As(textComment).Grow()})).Size(940, 280),
       View<PopupMiniLoading>().As(loading)});
}

// The normal scene with a start menu added on top, so a scenario chosen from the menu plays with
// the same engine and controls. advStarter refers to the root of that scene.
Node TesselLocalController::Layout() {
  return TesselController::Layout().As(advStarter).Add(View<TesselLocalStartMenu>());
}

// Drawn at kScreen + 3, above the staff roll's kScreen + 2. The column inside the scroll area
// starts empty, and the search button calls SetupScenarioList with whatever stands in the field.
Node TesselLocalStartMenu::Layout() {
  return Stack({Panel(Column({Row({TextField("シナリオ名").As(searchField).Grow(),
                                   Button("検索").OnTap(this, &TesselLocalStartMenu::SetupScenarioList)})
                                  .Gap(12),
                              Hint("シナリオがありません").As(noAssetLabel),
                              Scroll(Column().Gap(8).As(scenarioButtons)).Grow()})
                          .Gap(12))
                    .Size(800, 660)
                    .As(menu)
                    .Hidden()})
      .OnScreen(DrawOrder::kScreen + 3);
}

Node TesselLocalStartMenu::ScenarioButton(const std::string& name) { return Button(name); }

// Picture and text both start hidden, so a decoration can use either one alone. The picture comes
// first and lies behind the text. Its 900 by 506 is 16:9, as 900 * 9 / 16 = 506.25.
Node DecorationLayout::Decoration() {
  return Stack({Image().Named("Image").Size(900, 506).Hidden(), StageText(64)})
      .Position({})
      .Order(kDecorationOrder)
      .With<DecorateObj>();
}

// Has no "Image" child, unlike Decoration; EffectObj works on the text or on the object as a
// whole.
Node DecorationLayout::Effect() {
  return Stack({StageText(64)}).Position({}).Order(kDecorationOrder).With<EffectObj>();
}

// A rate of 14 and a life of 3 on average keep about 14 * 3 = 42 motes in the air once it has
// filled.
Node DecorationLayout::Motes() {
  return Drifting({.rate = 14,
                   .life = {2, 4},
                   .speed = {20, 60},
                   .direction = {60, 120},
                   .size = {20, 60},
                   .startColor = Palette::Gold});
}

// Carries neither DecorateObj nor EffectObj, so nothing in the template ends it by itself. The
// picture grows from nothing to full size in 0.3 seconds, and OutBack takes it slightly past full
// size before it settles. The text is set in 48, not 64, to suit the smaller picture.
Node DecorationLayout::Emote(const std::map<std::string, std::string>& args) {
  return Stack({Image(PictureOf(args)).Named("Image").Size(150, 150).Do(Scaling(0, 1, 0.3f, {.curve = Ease::OutBack})),
                StageText(48)})
      .Position({})
      .Order(1);
}

// Like Motes, but with a picture from the arguments. Normal blending keeps the picture's own
// colours, an end scale of 1 keeps its size, and the spin range around zero lets pieces turn
// either way. About 12 * 3 = 36 are present at a time.
Node DecorationLayout::Weather(const std::map<std::string, std::string>& args) {
  return Drifting({.sprite = PictureOf(args),
                   .rate = 12,
                   .life = {2, 4},
                   .speed = {70, 150},
                   .direction = {225, 260},
                   .size = {24, 48},
                   .spin = {-90, 90},
                   .endScale = 1,
                   .blend = Blend::Normal});
}

}  // namespace Lumo
