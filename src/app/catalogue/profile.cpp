#include "engine/scene/catalogue.h"
#include "outgame/profile/user_info_controller.h"

namespace Lumo {
namespace {

const CatalogueSection kProfile([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::UserInfo, {ui::View<UserInfoController>()});
});

}  // namespace
}  // namespace Lumo
