/*
 * Shows the featured characters one at a time and lets them speak. MakeUnit creates a unit for
 * each entry, and each unit draws a random detail row and starts loading its character at once.
 * ShowCharacter waits for that load, then fades the character in and plays its pose, speech and
 * voice. Gestures arrive at the unit: a tap draws another row there, while a swipe goes up to the
 * list, which slides the old unit out and the new one in.
 */
#include "outgame/home/home_chara_list_view.h"

#include "base/random.h"
#include "base/seq.h"
#include "core/debug.h"
#include "data/master/show_chara_repositories.h"
#include "engine/animation/tweener.h"
#include "engine/scene/host.h"
#include "engine/ui/node.h"
#include "outgame/home/home_controller.h"
#include "outgame/home/home_view.h"
#include "screen/character/outgame_rich_spine_view.h"

namespace Lumo {

Ref<HomeCharaListView> HomeViewCharaListPrefab::List() const {
  return Object()->GetComponentInParent<HomeCharaListView>();
}

void HomeViewCharaListPrefab::SetUI(const ClassUnitData& data) {
  unit = data;
  SetShowDetail();
  LoadCharacter();
}

void HomeViewCharaListPrefab::SetShowDetail() {
  const auto rows = ShowCharaDetailMstModelRepository::Instance()->GetListByShowCode(unit.HomeShowCode);
  // The earlier detail is kept when no row is found. If there was none, loading and showing log an
  // error and stop.
  if (rows.empty())
    return Debug::LogErrorFormat("CardSerialMstId={0} の ShowCode={1} に該当する ShowCharaDetail がありませんでした",
                                 unit.CardSerialMstId, unit.HomeShowCode);
  currentViewCharacterDetail = rows.at(Random::Host().Range(0, seq::Size(rows)));
}

void HomeViewCharaListPrefab::LoadCharacter() {
  if (!currentViewCharacterDetail)
    return Debug::LogError("currentViewCharacterDetail が nullのまま LoadCharacter が呼び出されました");
  // Remembers which character the view holds, so that ShowCharacter can tell whether a reload is
  // needed.
  currentViewCharacter = currentViewCharacterDetail->character;
  spineView->Initialize();
  loading.Stop();
  loading = StartRoutine(spineView->SetUpView({currentViewCharacter, true}));
}

void HomeViewCharaListPrefab::ShowCharacter() {
  if (!currentViewCharacterDetail)
    return Debug::LogError("currentViewCharacterDetail が nullのまま ShowCharacter が呼び出されました");
  // Rows of one show code may name different characters. Only a change of character costs a load;
  // a new line for the same one does not.
  if (currentViewCharacterDetail->character != currentViewCharacter) LoadCharacter();
  // A quick second tap replaces a reveal that is still waiting, so the two do not both speak.
  showing.Stop();
  showing = StartRoutine(ShowWhenLoaded());
}

Routine HomeViewCharaListPrefab::ShowWhenLoaded() {
  co_await While([this] { return loading.IsRunning(); });
  spineView->FadeIn();
  spineView->PlayPreset(currentViewCharacterDetail->presetName);
  List()->SetSpeechTalk(currentViewCharacterDetail->talk);
  // A row without a voice has an id of 0 and shows its text silently.
  if (currentViewCharacterDetail->voiceMstId > 0)
    HomeController::OnPlayCharacterVoice(currentViewCharacterDetail->voiceMstId);
}

void HomeViewCharaListPrefab::OnClickCharacter() {
  SetShowDetail();
  ShowCharacter();
}

void HomeViewCharaListPrefab::Slide(Vec2 from, Vec2 to, float alpha, float alphaDelay) {
  tweenPosition->from = from;
  tweenPosition->to = to;
  tweenPosition->Restart();
  // The fade starts from the present value, so reversing it midway causes no jump.
  tweenAlpha->from = tweenAlpha->Value();
  tweenAlpha->to = alpha;
  tweenAlpha->delay = alphaDelay;
  tweenAlpha->Restart();
  // Only a unit that is coming in takes touches; one on its way out must not catch the next
  // gesture.
  Object()->catchesPointer = alpha > 0;
}

// The fade starts 0.3 - 0.2 = 0.1 seconds late, so that a 0.2 second fade ends together with the
// slide. With direction 1 the unit moves from x = 160 to 0.
void HomeViewCharaListPrefab::ViewIn(int direction) {
  Slide({fTweenPositionSpan * static_cast<float>(direction), 0}, {}, 1, fTweenPositionDuration - fTweenAlphaDuration);
}

void HomeViewCharaListPrefab::ViewOut(int direction) {
  Slide(tweenPosition->Value(), {fTweenPositionSpan * static_cast<float>(direction), 0}, 0, 0);
}

void HomeViewCharaListPrefab::OnPointerDown(const PointerEvent& event) {
  fStartPos = Screen::ToUnits(event.position).x;
  isMoving = false;
}

// A travel of up to 80 units either way is no swipe. At -100, a swipe to the left, the next
// character comes; at 100, the previous one.
void HomeViewCharaListPrefab::OnPointerUp(const PointerEvent& event) {
  const float travel = Screen::ToUnits(event.position).x - fStartPos;
  if (!List()->GetActiveCharaView() || std::abs(travel) <= fPointerSpan) return;
  isMoving = true;
  List()->ChangeChra(travel < 0 ? 1 : -1);
}

// Relies on the release being handled before the click, as that is where isMoving is set.
void HomeViewCharaListPrefab::OnPointerClick(const PointerEvent&) {
  if (!isMoving) OnClickCharacter();
}

void HomeCharaListView::MakeUnit(const std::vector<HomeViewCharaListPrefab::ClassUnitData>& units) {
  transUnits->DestroyChildren();
  listUnit.clear();
  iViewingNo = 0;
  for (const auto& unit : units) {
    listUnit.push_back(Instantiate<HomeViewCharaListPrefab>(ui::View<HomeViewCharaListPrefab>(), transUnits));
    listUnit.back()->SetUI(unit);
    // Units start untouchable; ViewIn turns this on for the one in view.
    listUnit.back()->Object()->catchesPointer = false;
  }
  if (!listUnit.empty()) listUnit.front()->ViewIn(1);
  pageIcons->Show(iViewingNo, seq::Size(listUnit));
}

void HomeCharaListView::ShowCharacter() {
  if (!listUnit.empty()) listUnit.at(iViewingNo)->ShowCharacter();
}

void HomeCharaListView::ChangeChra(int direction) {
  const int count = seq::Size(listUnit);
  if (count < 2) return;
  // The old unit leaves on the side opposite to the new one's entry, so both move the same way.
  listUnit.at(iViewingNo)->ViewOut(-direction);
  // Adding count keeps the sum from going negative: with 3 units, going back from 0 gives (0 - 1 +
  // 3) % 3 = 2.
  iViewingNo = (iViewingNo + direction + count) % count;
  listUnit.at(iViewingNo)->ViewIn(direction);
  ShowCharacter();
  pageIcons->Show(iViewingNo, count);
  objCenterParticle->SetActive(true);
  CallAfter(0.4f, Guard([this] { objCenterParticle->SetActive(false); }));
}

void HomeCharaListView::SetSpeechTalk(const std::string& text) {
  Object()->GetComponentInParent<HomeView>()->SetSpeechTalk(text);
}

}  // namespace Lumo
