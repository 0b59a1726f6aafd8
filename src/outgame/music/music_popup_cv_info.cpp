/*
 * Lays out one paragraph bound to textCvList, which must exist before SetUI writes into it.
 */
#include "outgame/music/music_popup_cv_info.h"

#include "engine/ui/ui_text.h"
#include "screen/widgets.h"

namespace Lumo {

ui::Node MusicPopupCvInfo::Layout() { return ui::PopupBody(600, 300, ui::Paragraph().As(textCvList)); }

void MusicPopupCvInfo::SetUI(const ClassData& data) { textCvList->SetText(data.cvList); }

}  // namespace Lumo
