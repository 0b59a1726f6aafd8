// Steps for the home screen and the tutorials.
#include "core/constants/common_const.h"
#include "core/save/player_mng.h"
#include "data/master/home_repositories.h"
#include "engine/render/draw_list.h"
#include "engine/render/geometry.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/pointer.h"
#include "outgame/home/banner_link_logic.h"
#include "outgame/home/home_controller.h"
#include "outgame/login_bonus/still_login_bonus_popups.h"
#include "outgame/tutorial/tutorial_manager.h"
#include "outgame/tutorial/tutorial_popup_logic.h"
#include "outgame/tutorial/tutorial_view_manager.h"
#include "screen/header/header_footer_controller.h"
#include "tools/drive/client.h"

namespace Lumo::Drive {

namespace {

// Marks every first-visit tutorial and help as seen.
const Step<Client> kSkipTutorials("skip tutorials", "marks every first-visit tutorial and help as seen",
                                  [](Client&, Arguments&) {
                                    // This is a reference, so SkipAll changes the stored state
                                    // itself and Save writes out that same object. A copy here
                                    // would leave the player's own state untouched.
                                    auto& seen = PlayerMng::Instance()->TutorialStateOptionLsd;
                                    seen.Value->SkipAll();
                                    seen.Save();
                                    // The result is dropped: the call is made for its effect on
                                    // each scene's help, so that a later first visit does not
                                    // count as the first.
                                    for (const std::string& name : TutorialPopupLogic::getBuiltInSceneNameList())
                                      TutorialPopupLogic::isFirstOpenHelp(name);
                                    // Comes last so that what the lines above have marked is
                                    // included when the preferences are written.
                                    Preferences::Save();
                                  });

// Turns the KIND word into a hidden view of the matching popup type. The match is exact and
// case-sensitive, so "normal" throws just as an unknown word does.
ui::Node StillLook(const std::string& kind) {
  if (kind == "Normal") return ui::View<NormalLoginBonusPopup>().Hidden();
  if (kind == "Beginner") return ui::View<BeginnerLoginBonusPopup>().Hidden();
  if (kind == "Special") return ui::View<SpecialLoginBonusPopup>().Hidden();
  throw Failure("No login bonus looks like " + kind);
}

// Opens one of the looks that the home screen does not choose, on the second day of that bonus.
const Step<Client> kShowBonus(
    "show login bonus",
    "KIND ID: opens that kind of login bonus look, the one that home does not choose, on the second day of bonus ID",
    [](Client&, Arguments& arguments) {
      const Ref<SceneObject> home = Scenes::FindObject("/Home");
      const std::string kind = arguments.Word();
      // A popup already under the home object is reused, so running the step twice does not build
      // a second one. StillLook, and with it the check of the kind, is reached only when none is
      // found.
      Ref<SceneObject> object = home->Find(kind + "LoginBonusPopup");
      if (!object) object = home->GetComponent<HomeController>()->BuildLoginBonusLook(StillLook(kind));
      const auto bonus = LoginBonusMstModelRepository::Instance()->GetByMstId(arguments.Integer());
      const auto rewards =
          LoginBonusRewardMstModelRepository::Instance()->GetListByLoginBonusMstId(bonus->loginBonusMstId);
      // Only the special look has these fields, so for the other kinds the lookup gives nothing
      // and the block is passed over. They are filled in before the popup is activated and SetUI
      // runs.
      if (const auto special = object->GetComponent<SpecialLoginBonusPopup>()) {
        special->dtStartTime = bonus->startTime;
        special->dtCloseTime = bonus->closeTime;
        special->specialRewardMst = rewards.back();
        // The days from the second day, matching iLoginCount below, to the last reward in the
        // list. With a last reward on day 7 this gives 5. The list must not be empty, and its last
        // entry is taken as the final day.
        special->iSpecialPostDay = rewards.back()->dayCount - 2;
        special->strAppealImg = CommonConst::GetLoginBonusAppealPath("appeal_event");
      }
      HeaderFooterController::Instance()->HeaderHooterActive(false);
      // The look was built hidden, so it has to be switched on here.
      object->SetActive(true);
      object->GetComponent<StillLoginBonusPopup>()->SetUI(
          {.strTitleIconImg = CommonConst::GetLoginBonusTitlePath(bonus->titleImg),
           .strBackgroundImg = CommonConst::GetLoginBonusBgPath(bonus->backgroundImg),
           .strCharacterImg = CommonConst::GetGuideCharacterImagePath("lumi"),
           .iLoginCount = 2,
           .listRewardMst = rewards,
           .strHelpBoxLabel = "おたすけパス",
           .iHelpBoxAmount = 50,
           .iBonusType = static_cast<EnumLoginBonusType>(arguments.Integer())});
    });

// Stores that tutorial step on the server, once the title has logged in.
const Step<Client> kTutorialStep("tutorial step",
                                 "N: stores that step of the opening tutorial, once the title has logged in",
                                 [](Client&, Arguments& arguments) {
                                   TutorialManager::RecordStep(arguments.Integer());
                                 });

// As a tapped banner does.
const Step<Client> kFollowLink("follow link", "LINK: acts as a tapped banner with that link",
                               [](Client&, Arguments& arguments) { BannerLinkLogic::GetBannerPath(arguments.Rest()); });

// Climbs the parents until it meets the ancestor or runs out. An object counts as within itself,
// and a null object is within nothing.
bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
  while (object && object != &ancestor) object = object->Parent().Get();
  return object != nullptr;
}

// The part of an item that can be seen: its pixel bounds cut by its clip, then by the pixels of
// its projection. A control scrolled out of its clip therefore has no area left to be covered.
Rect Shown(const DrawItem& item) {
  return Overlap(Overlap(item.PixelBounds(item.rect), item.clip), item.projection.pixels);
}

// The path of a control on screen that the tutorial's arrow covers, other than the one it points at; empty for none.
std::string ControlUnderGuideArrow() {
  const Ref<SceneObject> arrow = Scenes::FindObject("GuideArrow"), glow = Scenes::FindObject("FocusGlow");
  if (!arrow || !glow) throw Failure("The guide points at nothing");
  const SceneObject& overlay = *TutorialViewManager::Instance()->Object();
  const std::vector<DrawItem> items = CollectDrawList();
  Rect pointer, framed;
  // A pass of its own, because both rectangles must be known before any control is compared,
  // wherever the arrow and glow come in the draw list. If several graphics match, the last one
  // counts.
  for (const DrawItem& item : items) {
    if (item.graphic && IsWithin(item.object, *arrow)) pointer = Shown(item);
    if (item.graphic && item.object == glow.Get()) framed = Shown(item);
  }
  for (const DrawItem& item : items) {
    const SceneObject& object = *item.object;
    // The guide's own overlay is left out, since it may catch the pointer itself without being a
    // control beneath the arrow.
    if (!item.catchesPointer || IsWithin(&object, overlay)) continue;
    if (!object.FindInterface<ClickHandler>() && !object.FindInterface<PressHandler>()) continue;
    const Rect control = Shown(item);
    // A control counts as the framed one when its visible part lies wholly inside the glow. If the
    // glow spans x 100 to 300, a control from 120 to 280 at the same height is exempt, while one
    // from 120 to 320 is reported once the arrow overlaps it.
    if (HasArea(Overlap(control, pointer)) && !Encloses(framed, control)) return object.Path();
  }
  return "";
}

// watch guide arrow SECONDS: for that long, as it bobs, the tutorial's arrow covers no control but the framed one.
const Step<Client> kWatchGuideArrow("watch guide arrow",
                                    "SECONDS: for that long, the tutorial's arrow covers no control but the framed one",
                                    [](Client& client, Arguments& arguments) {
                                      const int frames = RoundToInt(arguments.Number() / Host::kFrameSeconds);
                                      // Frame 0 checks the screen as it stands, before any time
                                      // passes, so N frames give N + 1 checks and a SECONDS of 0
                                      // still gives one.
                                      for (int frame = 0; frame <= frames; ++frame) {
                                        if (frame > 0) client.Frame();
                                        // The rectangles are gathered afresh each time because the
                                        // arrow moves. The first covered control ends the step
                                        // with its path.
                                        if (const std::string covered = ControlUnderGuideArrow(); !covered.empty())
                                          throw Failure("The guide's arrow covers " + covered);
                                      }
                                    });

}  // namespace

}  // namespace Lumo::Drive
