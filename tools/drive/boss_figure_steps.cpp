// Steps that set the figures popping up over a battle's boss beside what its large panel says of its HP: every point
// that the panel's number loses should have shown as a figure.
#include <memory>

#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "battle/hud/boss_status_panel_controller.h"
#include "battle/hud/popup_point_controller.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/host.h"
#include "engine/ui/ui_text.h"
#include "tools/drive/battle_units.h"
#include "tools/drive/client.h"

namespace Lumo::Drive {
namespace {

// The enemy that carries the boss's large panel.
UnitRef Boss() {
  for (const UnitRef& unit : RunningBattle().EnemyUnitManager->GetUnitList(true)) {
    if (unit->statusPanel.As<AdventBossStatusPanelController>()) return unit;
  }
  throw Failure("No boss stands on the field");
}

// The number that the boss's panel shows.
int64_t PanelHp(const GeneralUnitController& boss) {
  const auto text = boss.statusPanel->Object()->FindDescendant("Hp")->GetComponent<UiText>();
  const std::optional<int> hp = str::TryParseInt(str::Replace(text->Text(), ",", ""));
  if (!hp) throw Failure(Format("The boss's panel reads \"{0}\"", text->Text()));
  return *hp;
}

// One number of the popup: it counts once each time it springs up, which is when it is shown again or starts over.
class PoppingNumber {
 public:
  PoppingNumber(const PopupPointController& popup, const char* name)
      : text(popup.Object()->FindDescendant(name)->GetComponent<UiText>()) {}

  // The figure that sprang up since the last frame, if one did.
  std::optional<int> Sprung() {
    const bool isShown = text->Object()->IsActiveInHierarchy();
    const float time = text->GetComponent<Animator>()->CurrentState().normalizedTime;
    const bool isNew = isShown && (!wasShown || time < lastTime || text->Text() != lastText);
    wasShown = isShown;
    lastTime = time;
    lastText = text->Text();
    if (!isNew) return std::nullopt;
    return str::TryParseInt(str::Replace(text->Text(), ",", "")).value_or(0);
  }

 private:
  Ref<UiText> text;
  bool wasShown = false;
  float lastTime = 0;
  std::string lastText;
};

// Frame by frame, the figures shown over the boss and what its panel's number lost. A figure may follow its hit by a
// beat, when it waits for another's.
struct FigureWatch {
  Lifetime here;
  UnitRef boss;
  PoppingNumber point, attached, healed;
  int64_t startHp = 0, lastHp = 0, damageShown = 0, healShown = 0;
  int figures = 0;
  int64_t owed = 0;       // HP lost that no figure has shown yet, less figures that no loss explains
  std::string owedSince;  // the frame that began it

  explicit FigureWatch(const UnitRef& unit)
      : boss(unit),
        point(*unit->popupPointController, "Point"),
        attached(*unit->popupPointController, "AttachPoint"),
        healed(*unit->popupPointController, "Recovery"),
        startHp(PanelHp(*unit)),
        lastHp(startHp) {}

  void Look() {
    if (!boss || !boss->popupPointController) return;
    int64_t shown = 0;
    for (PoppingNumber* number : {&point, &attached}) {
      if (const auto figure = number->Sprung()) {
        shown += *figure;
        ++figures;
      }
    }
    const int64_t healing = healed.Sprung().value_or(0);
    damageShown += shown;
    healShown += healing;
    const int64_t hp = PanelHp(*boss);
    const int64_t fell = lastHp - hp;
    if (owed == 0 && fell != shown - healing)
      owedSince = Format("from frame {0}, where the HP fell by {1} and the figures showed {2}", Time::FrameCount(),
                         fell, shown - healing);
    owed += fell - (shown - healing);
    lastHp = hp;
  }
};

std::unique_ptr<FigureWatch> watch;

void RecordBossFigures(Client&, Arguments&) {
  watch = std::make_unique<FigureWatch>(Boss());
  Host::FrameEnded().Add(watch->here.Guard([] { watch->Look(); }));
}

// "[MINIMUM]": the boss's panel has lost just what the damage figures shown over it since the recording began add up
// to, less the healing shown, within a second for the figures still to come; with MINIMUM, at least that many damage
// figures were shown.
void ExpectBossFigures(Client& client, Arguments& arguments) {
  if (!watch) throw Failure("No figures are being recorded");
  for (int frame = 0; watch->owed != 0 && frame < 30; ++frame) client.Frame();
  const std::unique_ptr<FigureWatch> seen = std::move(watch);
  std::puts(Format("boss figures: {0} shown, {1} damage, {2} healing; the panel fell by {3}", seen->figures,
                   seen->damageShown, seen->healShown, seen->startHp - seen->lastHp)
                .c_str());
  if (seen->lastHp == 0) throw Failure("The boss fell, and its last blow may show more than it had left");
  if (seen->owed != 0)
    throw Failure(Format("The HP lost and the figures shown differ by {0}, {1}", seen->owed, seen->owedSince));
  if (!arguments.AtEnd() && seen->figures < arguments.Integer())
    throw Failure(Format("Only {0} figures were shown", seen->figures));
}

const Step<Client> kSteps[] = {
    {"record boss figures", "from now, notes each damage and healing figure over the boss of the large panel",
     RecordBossFigures},
    {"expect boss figures",
     "[N]: the boss's panel lost what the figures recorded add up to, the boss stands, and at least N damage figures "
     "showed",
     ExpectBossFigures},
};

}  // namespace
}  // namespace Lumo::Drive
