/*
 * Runs the login bonus popups that show a still character picture, from loading to the return to
 * the home controller. SetUI groups the rewards by day, lets the variant add its titles and
 * pictures in Dress, builds the day cells and then waits for the pictures. After that the
 * background fades in, the blocks move in and, after a pause, today's cell plays. Leaving plays
 * the same tweens backward, and their end handlers read isOpen to tell the two directions apart.
 * The variants differ in titles, grid, day labels and extra popups.
 */
#include "outgame/login_bonus/still_login_bonus_popups.h"

#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_utility.h"
#include "data/master/card_repositories.h"
#include "data/master/character_repositories.h"
#include "data/master/item_repositories.h"
#include "data/master/music_repositories.h"
#include "data/master/voice_repositories.h"
#include "engine/animation/tweener.h"
#include "outgame/home/home_controller.h"
#include "outgame/login_bonus/help_box_popup.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/item/item_common_element_view.h"
#include "screen/item/item_icon_generator.h"
#include "screen/popup/popup_manager.h"
#include "screen/show_picture.h"
#include "screen/ui_sound.h"

namespace Lumo {

namespace {

void Hold(std::initializer_list<Ref<Tweener>> tweens, float factor) {
  for (const Ref<Tweener>& tween : tweens) {
    // The tween is disabled before it is placed, so a running one does not move on from the factor
    // set here: 0 is its start and 1 its end.
    tween->SetEnabled(false);
    tween->SetTweenFactor(factor);
  }
}

Ref<SceneObject> MakeIcon(const Ref<SceneObject>& parent, const LoginBonusRewardMstRecord& reward) {
  const Shared<ItemIconData> data = ItemIconData::Of(reward.presentType, reward.objectId, reward.num);
  data->isLongTap = false;
  return ItemIconGenerator::GenerateGeneralIcon(parent, data);
}

template <class Row>
std::string NameIn(const Shared<Row>& row, std::string Row::* name) {
  // A null row gives an empty name, so the callers can pass a lookup's result on unchecked.
  return row ? (*row).*name : "";
}

std::string NameOf(const LoginBonusRewardMstRecord& reward) {
  const auto is = [&](const char* type) { return str::EqualsIgnoreCase(reward.presentType, type); };
  const int id = reward.objectId;
  if (is("freeCoin")) return Localize("zar");
  if (is("virtualMoney")) return Localize("魔力");
  if (is("friendPoint")) return Localize("フレンドP");
  if (is("item")) return NameIn(ItemMstModelRepository::Instance()->GetByItemMstId(id), &ItemMstRecord::name);
  if (is("music")) return NameIn(MusicMstModelRepository::Instance()->GetByMstId(id), &MusicMstRecord::musicName);
  if (is("voice")) return NameIn(VoiceMstModelRepository::Instance()->GetMstById(id), &VoiceMstRecord::voiceTitle);
  if (is("dress"))
    return NameIn(CharacterDressMstModelRepository::Instance()->GetMstById(id), &CharacterDressMstRecord::dressName);
  if (is("symbol")) return NameIn(SymbolMstModelRepository::Instance()->GetBySymbolMstId(id), &SymbolMstRecord::name);
  // The lookup runs just for its own kind. Otherwise the pointer is null and the next test
  // follows, down to the empty name for a kind that none of them knows.
  if (const auto card = is("card") ? CardMstModelRepository::Instance()->GetByCardId(id) : nullptr)
    return CardUtility::GetCardFullName(card);
  if (const auto icon = is("icon") ? UserIconMstModelRepository::Instance()->GetMstById(id) : nullptr)
    return Format("No.{0}", icon->iconNo);
  return "";
}

}  // namespace

void LogInItemListPrefab::SetUI(const SharedList<LoginBonusRewardMstRecord>& rewards, const std::string& daysText,
                                bool isPast, float iconScale) {
  textDays->SetText(daysText);
  for (const auto& reward : rewards) {
    const Ref<SceneObject> icon = MakeIcon(Instantiate(IconHolder(iconScale), objItem)->Child(0), *reward);
    if (!icon || !isPast) continue;
    // The generated icon may carry an item view or a card view, so both are tried and whichever is
    // there gets its cover.
    if (const auto item = icon->GetComponent<ItemCommonElementView>()) item->SetActiveMask(true);
    if (const auto card = icon->GetComponent<CardIconBaseView>()) card->SetActiveCover(true);
  }
  // A past day shows its mark finished from the start, while today and later days begin without
  // it.
  Hold({tweenGetScale, tweenGetAlpha}, isPast ? 1 : 0);
}

void LogInItemListPrefab::PlayAnim() {
  // A tap can skip the animation while DelayItemAnim is still waiting. Its late call then stops
  // here and does not start the finished cell again.
  if (isSkipped) return;
  MdwSoundMng::Instance()->PlaySe("menu_common", "se_menu_loginbonus");
  tweenScale->Restart();
}

void LogInItemListPrefab::PlayAnimGetIcon() {
  tweenGetScale->PlayForward();
  tweenGetAlpha->PlayForward();
}

void LogInItemListPrefab::SkipAnim() {
  Hold({tweenScale, tweenGetScale, tweenGetAlpha}, 1);
  isSkipped = true;
}

std::string StillLoginBonusPopup::DaysText(int day) {
  return day == 1 ? "1st" : day == 2 ? "2nd" : day == 3 ? "3rd" : Format("{0}th", day);
}

void StillLoginBonusPopup::SetUI(const LoginBonusInfo& data) {
  // Stored first, because Dress and MakeItem read it.
  infoData = data;
  days.clear();
  // Rewards with the same dayCount form one Day, ordered by bonusNo, so a day with three rewards
  // becomes one cell with three icons.
  for (const auto& [day, rewards] :
       seq::GroupBy(data.listRewardMst, [](const auto& reward) { return reward->dayCount; })) {
    days.push_back(seq::SortedBy(rewards, [](const auto& reward) { return reward->bonusNo; }));
  }
  enumViewType = EnumViewType::Anim;
  // Held at their start, so the popup stays out of sight while its pictures load.
  Hold({tweenAlphaBg, tweenPositionBlock, tweenPosition}, 0);
  objDirectPresent->SetActive(data.IsTodayDirectPresent());
  Load(imgCharacter, data.strCharacterImg);
  // Runs after the direct present note is set, as a variant may decide that note anew, and before
  // SetViewImg, so that its pictures are counted when the wait begins.
  Dress();
  MakeItem();
  StartRoutine(SetViewImg());
}

void StillLoginBonusPopup::Load(const Ref<UiImage>& image, const std::string& path) {
  if (path.empty()) return;
  // Counted before the load starts, so a callback that comes at once cannot take the count below
  // zero. The same callback is handed over for both outcomes, so a picture that fails does not
  // hold the popup back.
  ++awaitedPictures;
  const auto done = Guard([this] { --awaitedPictures; });
  ShowPicture(image, path, done, done);
}

void StillLoginBonusPopup::MakeItem() {
  const Grid grid = GridFor(seq::Size(days));
  ArrangeGrid(grid.cell);
  today = nullptr;
  for (const Day& rewards : days) {
    const int day = rewards.front()->dayCount;
    const auto row = Instantiate<LogInItemListPrefab>(ui::View<LogInItemListPrefab>(), transGrid->Child(0));
    // With a login count of 3, days 1 and 2 are past, day 3 is today and day 4 onwards is still to
    // come.
    row->SetUI(rewards, DaysLabel(day), day < infoData.iLoginCount, grid.iconScale);
    if (day == infoData.iLoginCount) today = row;
  }
  // Today stays null when the count matches no day in the list. No cell then reports an end, and
  // the first tap moves the popup on through SkipAnim.
  if (today) today->OnEndedAnimation.Add(Method(this, &StillLoginBonusPopup::EndIconAnim));
}

Routine StillLoginBonusPopup::SetViewImg() {
  PopupManager::Instance()->SetActiveMiniLoading(true);
  co_await Until([this] { return awaitedPictures == 0; });
  PopupManager::Instance()->SetActiveMiniLoading(false);
  // Set before the tweens play, since their end handlers take a closed popup as one that is
  // leaving.
  isOpen = true;
  tweenAlphaBg->PlayForward();
  // Without entersWithFade the blocks wait for the fade's end, and EndAnimAlpha starts them.
  if (entersWithFade) PlayMoves(true);
}

void StillLoginBonusPopup::PlayMoves(bool isForward) {
  tweenPositionBlock->Play(isForward);
  tweenPosition->Play(isForward);
}

void StillLoginBonusPopup::EndAnimAlpha() {
  // The background's fade ends here both ways. With isOpen false it was the fade out, the last
  // step of leaving.
  if (!isOpen) return EndAnimOut();
  if (!entersWithFade) PlayMoves(true);
}

void StillLoginBonusPopup::EndAnimPosition() {
  if (isOpen) StartRoutine(DelayItemAnim());
  // On the way out the fade follows the move, unless leavesWithFade had PlayAnimOut start both at
  // once.
  if (!isOpen && !leavesWithFade) tweenAlphaBg->PlayReverse();
}

Routine StillLoginBonusPopup::DelayItemAnim() {
  co_await Seconds(fDelayItemAnim);
  if (today) today->PlayAnim();
}

void StillLoginBonusPopup::OnClickClose() {
  UiSound::PlayConfirm();
  // The first tap completes the animation and the next one closes. Once the popup is leaving,
  // neither state matches, so a further tap just makes its sound.
  if (enumViewType == EnumViewType::Anim) return SkipAnim();
  if (enumViewType == EnumViewType::End) PlayAnimOut();
}

void StillLoginBonusPopup::SkipAnim() {
  Hold({tweenAlphaBg, tweenPositionBlock, tweenPosition}, 1);
  // Also marks the cell as skipped, so a stamp still waiting for its delay does not play
  // afterwards.
  if (today) today->SkipAnim();
  EndIconAnim();
}

void StillLoginBonusPopup::PlayAnimOut() {
  // The state and isOpen change before the tweens play: the first shuts out a second close, and
  // the second makes the end handlers take the way out.
  enumViewType = EnumViewType::EndAnimOut;
  isOpen = false;
  PlayMoves(false);
  if (leavesWithFade) tweenAlphaBg->PlayReverse();
}

void StillLoginBonusPopup::EndAnimOut() {
  SetActive(false);
  Object()->GetComponentInParent<HomeController>()->ViewLoginBonusPopup();
}

void NormalLoginBonusPopup::Dress() {
  const int type = static_cast<int>(infoData.iBonusType);
  // Types 2 and 4 have no name in the enum, hence the comparison by number. They bring their own
  // title picture and background, and the other types get the fixed background.
  const bool isEvent = type == 2 || type == 4;
  imgEventTitle->SetActive(isEvent);
  objNormalTitle->SetActive(infoData.iBonusType == EnumLoginBonusType::Normal);
  objBeginnerTitle->SetActive(infoData.iBonusType == EnumLoginBonusType::Beginner);
  if (isEvent) Load(imgEventTitle, infoData.strTitleIconImg);
  Load(imgBg, isEvent ? infoData.strBackgroundImg : "Asset/Image/BackGround/Bg11.png");
}

void NormalLoginBonusPopup::EndIconAnim() {
  // The base goes first and sets the End state, so a tap after the help box closes the popup and
  // does not skip again.
  StillLoginBonusPopup::EndIconAnim();
  if (infoData.IsHelpBoxReward()) objHelpBoxPopup->Open(infoData);
}

void BeginnerLoginBonusPopup::Dress() {
  objComeBackTitle->SetActive(infoData.iBonusType == EnumLoginBonusType::ComeBack);
  objStartUpTitle->SetActive(infoData.iBonusType == EnumLoginBonusType::StartUp);
  // Replaces the choice made in SetUI, which looked at today's reward alone: here a freeCoin on
  // any day of the list shows the note.
  objDirectPresent->SetActive(
      seq::Any(infoData.listRewardMst, [](const auto& reward) { return reward->presentType == "freeCoin"; }));
  Load(imgBg, "Asset/Image/BackGround/Bg20.png");
}

std::string BeginnerLoginBonusPopup::ListText(const Day& rewards) {
  const auto lines =
      seq::Select(rewards, [](const auto& reward) { return Format("{0}×{1:N0}", NameOf(*reward), reward->num); });
  // A third day with 1200 of one thing gives 【3rd】 and, on the next line, its name followed by
  // ×1,200. Each further reward of the day adds a line.
  return Format("【{0}】\n{1}", DaysText(rewards.front()->dayCount), str::Join(lines, "\n"));
}

void BeginnerLoginBonusPopup::OnClickListButton() {
  textList->SetText(str::Join(seq::Select(days, &ListText), "\n\n"));
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, objListPopup, "ログインボーナス詳細");
}

void SpecialLoginBonusPopup::Dress() {
  Load(imgTitle, infoData.strTitleIconImg);
  Load(imgBg, infoData.strBackgroundImg);
  textDate->SetText(Format("{0:yyyy/MM/dd HH:mm} 〜 {1:yyyy/MM/dd HH:mm}", dtStartTime, dtCloseTime));
  objSpecialBanner->SetActive(specialRewardMst != nullptr);
  // The lines below read the special reward, so without one they are left out and the banner stays
  // off. As SetUI calls Dress, the reward, the dates and the remaining days must be set before
  // SetUI.
  if (!specialRewardMst) return;
  Load(imgAppeal, strAppealImg);
  // The numbers in the text follow the arguments and not the reading order: {0} is the reward's
  // day, {2} the text size and {1} the days left.
  textSpecialPostDay->SetText(Localize("{0}日目の目玉報酬 <SIZE={2}>あと<COLOR=YELLOW>{1}</COLOR></SIZE>日",
                                       specialRewardMst->dayCount, iSpecialPostDay, sizeSpecialPostDay));
  transSpecialBonus->DestroyChildren();
  MakeIcon(transSpecialBonus, *specialRewardMst);
}

StillLoginBonusPopup::Grid SpecialLoginBonusPopup::GridFor(int dayCount) const {
  // Cells shrink as days are added: 10 days still get 150 by 160, 11 to 30 days get 96 by 104, and
  // from 31 days on they are 60 by 66, with the icons scaled to suit.
  if (dayCount <= 10) return {{150, 160}, 0.9f};
  return dayCount <= 30 ? Grid{{96, 104}, 0.6f} : Grid{{60, 66}, 0.4f};
}

std::string SpecialLoginBonusPopup::DaysLabel(int day) const {
  // 11 to 13 take "th" in spite of their last digit, so they are mapped to 0. Day 21 gives 1 and
  // "21st", day 12 gives 0 and "12th", and day 112 gives "112th" through the remainder by 100.
  const int last = day % 100 >= 11 && day % 100 <= 13 ? 0 : day % 10;
  return Format("{0}{1}", day, last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th");
}

}  // namespace Lumo
