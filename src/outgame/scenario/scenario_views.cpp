/*
 * Drives the on-screen pieces of a playing scenario from the engine found under the scene root.
 * The message window and the button area poll the engine's page and UI state every late frame,
 * while the backlog and the staff roll write ui.status, so opening either one also hides the
 * message window and the menu buttons. The title card and the staff roll each expose a public flag
 * that is raised when they start and lowered by their end methods.
 */
#include "outgame/scenario/scenario_views.h"

#include "base/strings.h"
#include "core/localize/localize_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/ui/ui_scroll.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

void AdvMessageWindow::OnLateFrame() {
  const ScenarioEngine& engine = *EngineOf(*this);
  const ScenarioPage& page = engine.page;
  window->SetActive(page.HasText() && engine.ui.status == ScenarioUi::Status::Default);
  namePlate->SetActive(!page.Current().name.empty());
  nameText->SetText(page.Current().name);
  text->SetText(page.Current().text);
  // While typing, only the letters reached so far are visible; -1 lifts the limit so the finished
  // text shows whole.
  text->visibleCharacters = page.IsTyping() ? page.ShownLetters() : -1;
  nextMark->SetActive(page.IsWaitingInput());
}

void AdvBacklogView::Open() {
  const Ref<ScenarioEngine> engine = EngineOf(*this);
  engine->ui.status = ScenarioUi::Status::Backlog;
  entries->DestroyChildren();
  for (const ScenarioPage::Line& line : engine->page.backlog) Instantiate(Entry(line), entries);
  window->SetActive(true);
  // A normalized position is relative to the content's size, which the new entries have just
  // changed, so the layout must run before the scroll is set.
  window->LayOutNow();
  scroll->SetNormalizedPosition({0, 0});
}

void AdvBacklogView::Back() {
  // The back key calls this without checking that the log is open. Without this test it would
  // reset the status to Default and undo, for example, the hidden message window of a staff roll.
  if (!window->IsActiveSelf()) return;
  window->SetActive(false);
  EngineOf(*this)->ui.status = ScenarioUi::Status::Default;
}

void AdvButtonAreaView::SetShowingMenu(bool isShowing) {
  const Ref<UiGroup> group = GetComponent<UiGroup>();
  // Hidden through alpha and not by deactivating the object, so OnLateFrame goes on running and
  // can show the area again.
  group->alpha = isShowing ? 1 : 0;
  group->catchesPointer = isShowing;
}

void AdvButtonAreaView::OnLateFrame() {
  SetShowingMenu(IsShowingMenuButton());
  SetInteractable(IsInteractableMenuButton());
}

void AdvPageSound::OnCreate() {
  const Ref<ScenarioEngine> engine = GetComponent<ScenarioEngine>();
  engine->page.onEndPage.Add(Guard([this, engine] {
    if (engine->page.HasText()) MdwSoundMng::Instance()->PlaySe(cueSheetName, cueName);
  }));
}

std::string AdvViewTitle::ParseLineBreak(const std::string& text) {
  // Handles real Windows line ends and also a backslash followed by the letter n typed into the
  // data: the four characters A\nB become A and B on two lines.
  return str::Replace(str::Replace(text, "\r\n", "\n"), "\\n", "\n");
}

void AdvViewTitle::SetUI(const std::string& title, const Shared<Sprite>& spriteBg, Vec2 scaleBg) {
  WaitTitleAnimation = true;
  textTitle->SetText(ParseLineBreak(title));
  imageBg->SetSprite(spriteBg);
  imageBg->Object()->SetLocalScale(Vec3::From(scaleBg, 1));
  SetActive(true);
}

void AdvViewTitle::SetActive(bool isActive) {
  objBlockStart->SetActive(isActive);
  objBlockContinue->SetActive(isActive);
}

void AdvViewTitle::Play(const char* trigger) {
  // Raised again for each card, because the end of the previous one left it false.
  WaitTitleAnimation = true;
  SetActive(true);
  animator->SetTrigger(trigger);
}

void StaffRollView::SetActive(bool isActive, float playTime, float tweenFrom, float tweenTo) {
  staffRollGo->SetActive(isActive);
  staffRollClickPanelGo->SetActive(isActive);
  EngineOf(*this)->ui.status = isActive ? ScenarioUi::Status::HideMessageWindow : ScenarioUi::Status::Default;
  // Closing does not lower staffRollPlaying; only AnimationEnd does.
  if (!isActive) return;
  staffRollPlaying = true;
  tweenStaffRoll->duration = playTime;
  tweenStaffRoll->from.y = tweenFrom;
  tweenStaffRoll->to.y = tweenTo;
  tweenStaffRoll->Restart();
}

void StaffRollView::OnclickStaffRoll() {
  // Confirming only lowers staffRollPlaying. The roll stays on screen until SetActive(false) is
  // called.
  PopupManager::Instance()->OpenPopupOkNo(EnumPopupType::Normal, Localize("スタッフロールをスキップしますか？"),
                                          Localize("スタッフロールスキップ"),
                                          Method(this, &StaffRollView::AnimationEnd));
}

}  // namespace Lumo
