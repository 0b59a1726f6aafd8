/*
 * Builds the scene's node tree and, while doing so, binds its parts to the controller's
 * references. The covers of all places go into the one list objExCardCoverList, while the effect
 * label and the skill view each get a field of their own. The controller's other methods therefore
 * need this layout to have run before they can fill anything.
 */
#include "data/entity/card/skill_information.h"
#include "outgame/arena/pvp_party_ex_card_controller.h"
#include "outgame/party/ex_card/ex_card_select_controller.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node PvpPartyExCardController::Layout() {
  headeName = "支援メンバー";
  explainText = "支援メンバーをタップすると変更できます。長押しで詳細を確認できます。";
  UseBackground("bg_ruins");
  const Node places = Row(Repeat(kPlaces, [this](int) {
                        return Stack({Icon(Glyph::Plus, 48, Palette::Muted),
                                      View<ExCardCoverPrefab>().Named("ExCard").As(objExCardCoverList)})
                            .Background(Art::Well())
                            .Size(160, 160);
                      })).Gap(16);
  // The heading and the skill view sit together in objSkillSection, so switching that one object
  // covers both.
  return Page(FromRight(
      Panel(Column({
                       Heading("支援メンバー"),
                       Node(places).Align(Anchor::Center),
                       Label().Align(Anchor::Center).As(textPartyEffect),
                       Column({Heading("援技"), View<SkillInformation>().As(exSkillInformation)})
                           .Gap(16)
                           .As(objSkillSection),
                       Spacer(),
                       PrimaryButton("OK").Named("Ok").Width(300).OnTap(this, &PvpPartyExCardController::OnClickOk),
                   })
                .Gap(16)
                .Padding(30, 24))
          .Width(1160)));
}

}  // namespace Lumo
