/*
 * Adds the splash screen and the long-lived objects of the program, such as the app, the resource
 * manager and the sound manager, to the catalogue.
 */
#include "core/app.h"
#include "core/common_system_init.h"
#include "core/splash_screen_controller.h"
#include "core/util/time_util.h"
#include "engine/scene/catalogue.h"
#include "resource/mdw_mng.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/task/thread_mng.h"
#include "screen/character/character_layout.h"

namespace Lumo {
namespace {

using ui::View;

const CatalogueSection kStartUp([](Catalogue& catalogue) {
  // The scene holds two views side by side, the initialiser listed ahead of the splash controller.
  catalogue.AddScene(SceneName::SplashScreen, {View<AppInit>(), View<SplashScreenController>()},
                     SceneReach::ScreensOnly);
  catalogue.AddTemplate("Prefabs/CommonSystemInit", View<CommonSystemInit>().Add(CharacterLayout::Stage()));
  // The thread, utility and pause managers are added to the app's own view, so one request for
  // this path makes all four.
  catalogue.AddTemplate("AppFw/App/AppPF", View<App>().Add({View<ThreadMng>(), View<UtilMng>(), View<PauseManager>()}));
  catalogue.AddTemplate("AppFw/Resource/MdwMngPF", View<MdwMng>());
  catalogue.AddTemplate("AppFw/Sound/MdwSoundMngPF", View<MdwSoundMng>());
});

}  // namespace
}  // namespace Lumo
