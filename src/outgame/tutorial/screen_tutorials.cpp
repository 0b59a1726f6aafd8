/*
 * Gives each screen its short introduction, shown until the player's save data marks it as seen.
 * Each constructor hands SimpleContentTutorial a pointer to one flag of TutorialStateOption and
 * the commands to play; the base class does the rest. Initialize makes those commands current, and
 * saving sets the flag and writes the entry back. The flags live together in one entry, so a save
 * writes them together. Only the shop list adds a condition of its own.
 */
#include "outgame/tutorial/screen_tutorials.h"

#include "core/save/player_mng.h"
#include "outgame/shop/shop_list_controller.h"

namespace Lumo {

namespace {

using Flags = TutorialStateOption;
using Command = TutorialCommand;

}  // namespace

// The commands given at construction become current after the base has been set up. The copy
// shares its command objects with contentTutorial, so a change to one would show in both.
void SimpleContentTutorial::Initialize() {
  TutorialController::Initialize();
  CurrentTutorial = contentTutorial;
}

// The member pointer picks the flag: for TutorialCardMenu this reads ViewedCardMenu, for
// TutorialRaid ViewedRaidTop. The entry is read afresh at each call, so a flag set a moment ago
// counts at once.
bool SimpleContentTutorial::ViewedTutorial() const {
  return (*PlayerMng::Instance()->TutorialStateOptionLsd.Value).*viewed;
}

// It can be const because the flag lives in the entry held by PlayerMng, not in this object.
void SimpleContentTutorial::SaveViewedTutorial() const {
  auto& entry = PlayerMng::Instance()->TutorialStateOptionLsd;
  (*entry.Value).*viewed = true;
  // The assignment changes only the value in memory; without this call the tutorial would come
  // back after a restart.
  entry.Save();
}

// The first line asks for the "smile" preset; the second leaves it out and gets Say's default,
// "normal".
TutorialCardMenu::TutorialCardMenu()
    : SimpleContentTutorial(
          &Flags::ViewedCardMenu,
          {Command::Say("ここは冒険の準備をする場所だよ！", "smile"),
           Command::Say(
               "パーティを組んだり、仲間や魔道具を強くしたりできるんだ。\n勝てない敵がいたら、ここに戻ってきてね。")}) {
}

TutorialEnhanceCharacter::TutorialEnhanceCharacter()
    : SimpleContentTutorial(&Flags::ViewedEnhanceCharacter,
                            {Command::Say("素材を使うと、キャラクターのレベルが上がるよ。"),
                             Command::Say("同じ属性の星くずなら、もらえる経験値が増えてお得！", "smile")}) {}

TutorialEvolutionCharacter::TutorialEvolutionCharacter()
    : SimpleContentTutorial(&Flags::ViewedEvolutionCharacter,
                            {Command::Say("かけらや結晶を集めると、キャラクターを覚醒できるよ。"),
                             Command::Say("足りない素材は、クエストで探してみよう！", "smile")}) {}

TutorialLimitBreakCharacter::TutorialLimitBreakCharacter()
    : SimpleContentTutorial(&Flags::ViewedLimitBreakCharacter,
                            {Command::Say("同じキャラクターを重ねると、リミットブレイクできるよ。"),
                             Command::Say("限界を超えて、もっともっと強くなれるんだ！", "smile")}) {}

TutorialLimitBreakMagicItem::TutorialLimitBreakMagicItem()
    : SimpleContentTutorial(
          &Flags::ViewedLimitBreakMagicItem,
          {Command::Say(
              "魔道具も、同じものを重ねるとリミットブレイクできるよ。\n余った魔道具は、売る前に試してみてね。",
              "smile")}) {}

TutorialRarityBreakCharacter::TutorialRarityBreakCharacter()
    : SimpleContentTutorial(&Flags::ViewedRarityBreakCharacter,
                            {Command::Say("育てきったキャラクターは、レアリティを上げられるよ。"),
                             Command::Say("お気に入りの仲間と、ずっと一緒に旅ができるね！", "smile")}) {}

TutorialCardSell::TutorialCardSell()
    : SimpleContentTutorial(
          &Flags::ViewedCardSell,
          {Command::Say("使わないカードは、ここで魔力に換えられるよ。"),
           Command::Say("売ったカードは戻ってこないから、\n大切なカードはロックしておいてね！", "surprised")}) {}

TutorialCharacterRoom::TutorialCharacterRoom()
    : SimpleContentTutorial(&Flags::ViewedCharacterRoom,
                            {Command::Say("旅団のみんなの部屋へようこそ！", "smile"),
                             Command::Say("旅の途中で聞いた声や、集めた衣装をここで楽しめるよ。")}) {}

TutorialGuildSelect::TutorialGuildSelect()
    : SimpleContentTutorial(
          &Flags::ViewedGuild,
          {Command::Say("ここは冒険者ギルド。腕自慢が集まる場所だよ！", "smile"),
           Command::Say("依頼に大物退治、迷宮探索に闘技場。\n旅を進めると、挑めるものが増えていくんだ。")}) {}

TutorialMission::TutorialMission()
    : SimpleContentTutorial(&Flags::ViewedMission,
                            {Command::Say("ミッションを達成すると、ごほうびがもらえるよ。"),
                             Command::Say("毎日変わるものもあるから、受け取り忘れに気をつけてね！", "smile")}) {}

TutorialPresentBox::TutorialPresentBox()
    : SimpleContentTutorial(&Flags::ViewedPresentBox, {Command::Say("届いた贈り物は、ここで受け取れるよ。", "smile"),
                                                       Command::Say("期限のあるものは、早めに受け取ってね。")}) {}

TutorialRaid::TutorialRaid()
    : SimpleContentTutorial(
          &Flags::ViewedRaidTop,
          {Command::Say("たいへん、大きなカゲリが現れたみたい！", "surprised"),
           Command::Say("与えたダメージは残るから、何度でも挑もう。\nひとりで無理なら、救援を呼んでみてね。")}) {}

TutorialWorldBoss::TutorialWorldBoss()
    : SimpleContentTutorial(
          &Flags::ViewedWorldBossTop,
          {Command::Say("迷宮の奥には、とっても強い主がいるんだって。", "surprised"),
           Command::Say("挑める回数は毎日決まっているよ。\nたくさんダメージを与えて、ランキング上位をねらおう！",
                        "smile")}) {}

TutorialShop::TutorialShop()
    : SimpleContentTutorial(&Flags::ViewedShop,
                            {Command::Say("ここはココのお店。旅に役立つものがそろっているよ！", "smile"),
                             Command::Say("集めたメダルも、ここでアイテムと交換できるんだ。")}) {}

TutorialStory::TutorialStory()
    : SimpleContentTutorial(&Flags::ViewedStory,
                            {Command::Say("ここでは、旅団の物語を読めるよ。"),
                             Command::Say("バトルを進めると続きが開くから、楽しみにしていてね！", "smile")}) {}

TutorialQuestBoard::TutorialQuestBoard()
    : SimpleContentTutorial(&Flags::ViewedQuestBoard,
                            {Command::Say("掲示板の依頼では、育成の素材が手に入るよ。"),
                             Command::Say("貼り出される依頼は日によって違うから、のぞいてみてね！", "smile")}) {}

// Uses ViewedHelpBox, not the ViewedShop of TutorialShop, so seeing one of the two does not hide
// the other.
TutorialShopList::TutorialShopList()
    : SimpleContentTutorial(
          &Flags::ViewedHelpBox,
          {Command::Say("おたすけパスを持っていると、\n毎日のログインで贈り物が届くんだ！", "smile")}) {}

bool TutorialShopList::IsTutorial() {
  // The store is used unchecked, so this must sit below a ShopListController.
  const auto store = Object()->GetComponentInParent<ShopListController>();
  // In any other store the tutorial is not due and its flag stays unset, so it can still play when
  // the special store opens. The qualified call reaches the base's test of the flag instead of
  // calling this override again.
  return store->ShopType == ShopTransitionData::Type::TYPE_SPECIAL && SimpleContentTutorial::IsTutorial();
}

}  // namespace Lumo
