/*
 * A tap skips the count-up while enumAnimType is Anim and otherwise stops its sound and runs
 * onFinished; this class never moves the state to End, so a deriving view has to.
 */
#include "outgame/arena/arena_result_count_view.h"

#include "base/format.h"
#include "resource/sound/mdw_sound_mng.h"

namespace Lumo {

void ArenaResultCountView::OnClickScreen() {
  MdwSoundMng::Instance()->PlaySe("common", "se_confirm");
  if (enumAnimType == EnumAnimType::Anim) return SkipAnim();
  StopCountUpSE();
  if (onFinished) onFinished();
}

void ArenaResultCountView::playCountUpSE() { MdwSoundMng::Instance()->PlaySe("common", "se_countup"); }
void ArenaResultCountView::StopCountUpSE() { MdwSoundMng::Instance()->StopSe(0); }

// The sign of the points is not looked at: with the flag, 12 becomes +12 and 0 becomes +0, so the
// caller decides when a plus fits.
std::string ArenaResultCountView::GainText(int points, bool withPlus) { return (withPlus ? "+" : "") + ToText(points); }

}  // namespace Lumo
