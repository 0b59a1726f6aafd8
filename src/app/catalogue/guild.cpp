// The guild hub and the screens that only it leads to.
#include "engine/scene/catalogue.h"
#include "outgame/guild/guild_select_controller.h"
#include "outgame/quest/chapter/quest_chapter_list_controller.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {
namespace {

using ui::View;

const CatalogueSection kGuild([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::GuildTop, {View<GuildSelectController>()});
  catalogue.AddScene(SceneName::QuestBoard, {View<QuestChapterListController>()}, Needs<QuestChapterTransitionData>());
});

}  // namespace
}  // namespace Lumo
