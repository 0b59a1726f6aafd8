// Fixed texts of the screens, one table each. A screen passes them through LocalizeManager, which fills the
// placeholders.
#pragma once

#include <string>

#include "core/constants/common_const.h"

namespace Lumo {

// Two kinds of constant stand side by side: plain literals, and std::string objects where a name
// from CommonConst is built into the text.
struct ArenaUIMessage {
  // Joined at run time, hence a std::string and not a constexpr literal. It has to begin as a
  // std::string because two bare literals can't be added with +. "inline" lets the header be
  // included in many sources with one shared object.
  static inline const std::string ARENA_PVP_EVENT_TOP_TICKER =
      std::string("対戦には") + CommonConst::FP_NAME + "が必要です。ランキング上位を目指しましょう。";
  static constexpr const char* ARENA_PVP_PARTY_FORMATION_TICKER = "闘技場用のパーティを編成してください。";
  static constexpr const char* ARENA_PVP_PARTY_CHALLENGE_TICKER = "パーティが決まったら「挑戦」をタップしてください";
  static inline const std::string ARENA_EX_CARD_SELECT_TICKER =
      std::string(CommonConst::EX_MEMBER_NAME) + "を編成してください。サポートメンバーを編成することで" +
      CommonConst::EX_ATTACK_NAME + "キャラクターの奥義を強化することができます。";
  static constexpr const char* ARENA_EX_CARD_BONUS_CORRECTION_TOTAL_EXPERT_LEVEL = "合計絆レベル{0}";
  // The wave after {0} marks an open range: 10 and 1.5 give "10〜：合計値に×1.5". The LAST form below
  // leaves the wave out, for the step that closes the list.
  static constexpr const char* ARENA_EX_CARD_BONUS_CORRECTION_ELEMENT_SUMMARY_NORMAL = "{0}〜：合計値に×{1}";
  static constexpr const char* ARENA_EX_CARD_BONUS_CORRECTION_ELEMENT_SUMMARY_LAST = "{0}：合計値に×{1}";
  // {0} is the number of the cup and {1} the rank: 3 and 12 give "第3回闘技場報酬" with "12位" on the next
  // line.
  static constexpr const char* CHALLENGE_CUP_RANKING_REWARD_POPUP_CONTENTS = "第{0}回闘技場報酬\n{1}位";
};

// Holds the limits of automatic laps next to their messages. The numbers aren't built into the
// texts, so they can change without a text being edited.
struct AutoLapUI {
  static constexpr const char* AUTO_LAP_CONDITIONS_ALERT_MESSAGE = "オート周回に必要な条件を満たしていません。";
  static constexpr const char* AUTO_LAP_LAPS_NUM_ZERO_ALERT_MESSAGE = "周回数が0になっているので挑戦できません。";
  // {0} takes the seconds left: 3 gives "あと3秒で再挑戦".
  static constexpr const char* AUTO_LAP_REMAIN_SECONDS_MESSAGE = "あと{0}秒で再挑戦";
  static constexpr int AUTO_LAP_REMAIN_WAIT_TIME_SECONDS = 3;
  // The upper end of the lap count; at the lower end, a count of 0 has its own alert above.
  static constexpr int AUTO_LAP_MAX_LAPS_NUM = 99;
  static constexpr int AUTO_LAP_MAX_USE_AP_ITEM = 10;
};

// Words for telling apart what a banner's address leads to. "https" begins with "http", so a test
// by prefix has to try the longer word first, while a comparison of whole words can use either
// order.
struct BannerUrlSpiltName {
  static constexpr const char* BANNER_URL_TRANSITION = "transition";
  static constexpr const char* BANNER_URL_HTTP = "http";
  static constexpr const char* BANNER_URL_HTTPS = "https";
};

struct BattleUIMessage {
  // The name goes to {0}, in coloured brackets, and the text to {1}, in the normal colour below.
  // The colour tag has to stay closed before the line break, or it would run on into the text.
  static constexpr const char* BATTLE_SKILL_INFOMATION_POPUP = "<color=#61ffd5>【{0}】</color>\n{1}";
};

struct CardEnhanceUIMessage {
  // {0} takes the name of the ability that would reach its limit; "攻撃力" gives
  // "能力アップ(攻撃力)が最大になるので選択できません。".
  static constexpr const char* UPPER_LIMIT_STATUS_CANT_SELECT_ALERT_MESSAGE =
      "能力アップ({0})が最大になるので選択できません。";
};

// The labels of the card sort orders. The last six read the same as those in CharacterStatus but
// are separate constants, so renaming an ability means editing both.
struct CardSortType {
  static constexpr const char* CARD_SORT_TYPE_GET = "入手順";
  static constexpr const char* CARD_SORT_TYPE_CHARACTER = "キャラ";
  static constexpr const char* CARD_SORT_TYPE_LEVEL = "Lv.";
  static constexpr const char* CARD_SORT_TYPE_ATTRIBUTE = "属性";
  static constexpr const char* CARD_SORT_TYPE_RARITY = "レアリティ";
  static constexpr const char* CARD_SORT_TYPE_COST = "コスト";
  static constexpr const char* CARD_SORT_TYPE_AWAKENING = "覚醒";
  static constexpr const char* CARD_SORT_TYPE_LIMIT_BREAK = "リミットブレイク";
  static constexpr const char* CARD_SORT_TYPE_HP = "体力";
  static constexpr const char* CARD_SORT_TYPE_ATK = "攻撃力";
  static constexpr const char* CARD_SORT_TYPE_DEF = "防御力";
  static constexpr const char* CARD_SORT_TYPE_SPD = "素早さ";
  static constexpr const char* CARD_SORT_TYPE_CTR = "会心発生率";
  static constexpr const char* CARD_SORT_TYPE_CTD = "会心倍率";
};

struct CharacterStatus {
  static constexpr const char* CHARACTER_STATUS_HP = "体力";
  static constexpr const char* CHARACTER_STATUS_ATK = "攻撃力";
  static constexpr const char* CHARACTER_STATUS_DEF = "防御力";
  static constexpr const char* CHARACTER_STATUS_SPD = "素早さ";
  static constexpr const char* CHARACTER_STATUS_CTR = "会心発生率";
  static constexpr const char* CHARACTER_STATUS_CTD = "会心倍率";
};

struct EmergencyQuestUIMessage {
  static constexpr const char* CAPACITY_OVER_POPUP_TITLE = "定員オーバー";
};

struct FriendSortType {
  static constexpr const char* FRIEND_SORT_TYPE_PLAYTIME = "プレイ時間";
  static constexpr const char* FRIEND_SORT_TYPE_BONUS = "ボーナス";
};

struct GachaUIMassage {
  static constexpr const char* GACHA_INFO_POPUP_TITLE = "ガチャ詳細";
  // The count of 11 is fixed in the text, so it fits a draw of that size alone.
  static constexpr const char* GACHA_SELECT_CONFIRM_POPUP_CONTENTS = "セレクト11回ガチャの選択確定枠を設定できます。";
  static constexpr const char* GACHA_TICKET_TRANSITION_NONE_ALERT_MESSAGE = "対象のガチャが未開催です。";
};

struct LoginBonusUIMessage {
  // {0} takes the name of the bonus; the break after it leaves room for a long one.
  static constexpr const char* LOGIN_BONUS_POPUP_CONTENTS = "{0}の本日分のボーナスが\n付与されました。";
};

// What the options screen reports after a change. ON and OFF tell the state of the setting and not
// of the thing it governs: OPTION_BGM_MUTE_ON means that the music has gone silent.
struct OptionViewMessage {
  static constexpr const char* OPTION_TICKER = "ゲーム内の各種設定ができます。";
  static constexpr const char* OPTION_BGM_MUTE_ON = "BGMをミュートに設定しました。";
  static constexpr const char* OPTION_BGM_MUTE_OFF = "BGMのミュートを解除しました。";
  static constexpr const char* OPTION_SE_MUTE_ON = "SEをミュートに設定しました。";
  static constexpr const char* OPTION_SE_MUTE_OFF = "SEのミュートを解除しました。";
  static constexpr const char* OPTION_VOICE_MUTE_ON = "ボイスをミュートに設定しました。";
  static constexpr const char* OPTION_VOICE_MUTE_OFF = "ボイスのミュートを解除しました。";
  static constexpr const char* OPTION_SOUND_RESET = "サウンドをリセットしました。";
  // This text and its counterpart both say that the change works after a restart, so the player
  // shouldn't expect to hear a difference at once.
  static constexpr const char* OPTION_OTHER_AUDIO_ON =
      "外部音楽プレイヤーサウンド設定を有効にしました。アプリを再起動後反映されます。";
  static constexpr const char* OPTION_OTHER_AUDIO_OFF =
      "外部音楽プレイヤーサウンド設定を解除しました。アプリを再起動後反映されます。";
  static constexpr const char* OPTION_ADV_MUTE_ON = "会話パートのボイスをミュートに設定しました。";
  static constexpr const char* OPTION_ADV_MUTE_OFF = "会話パートのボイスのミュートを解除しました。";
  // {0} takes the name of the points, so one text can serve more than one kind.
  static constexpr const char* OPTION_NOTIFY_RECOVER_POINT_ON = "{0}全回復通知を設定しました。";
  static constexpr const char* OPTION_NOTIFY_RECOVER_POINT_OFF = "{0}全回復通知を設定解除しました。";
  static constexpr const char* OPTION_NOTIFY_INFOMATION_ON = "イベント情報通知を設定しました。";
  static constexpr const char* OPTION_NOTIFY_INFOMATION_OFF = "イベント情報通知を設定解除しました。";
  static constexpr const char* OPTION_BATTLE_IS_OVER_ON = "バトル終了通知を設定しました。";
  static constexpr const char* OPTION_BATTLE_IS_OVER_OFF = "バトル終了通知を設定解除しました。";
  // ON means that the scene plays once a day; the ON of the next pair means that it is skipped
  // altogether.
  static constexpr const char* OPTION_SHOWED_SKILL_SKIP_ON = "1日1回だけ再生設定にしました。";
  static constexpr const char* OPTION_SHOWED_SKILL_SKIP_OFF = "1日1回だけ再生設定を解除しました。";
  static constexpr const char* OPTION_ALL_SKILL_SKIP_ON = "全ての奥義演出スキップに設定しました。";
  static constexpr const char* OPTION_ALL_SKILL_SKIP_OFF = "全ての奥義演出スキップを解除しました。";
  static constexpr const char* OPTION_ARENA_SKILL_SKIP_ON = "闘技場奥義演出スキップに設定しました。";
  static constexpr const char* OPTION_ARENA_SKILL_SKIP_OFF = "闘技場奥義演出スキップを解除しました。";
  static constexpr const char* OPTION_ADVENT_BATTLE_SKILL_SKIP_ON = "迷宮探索奥義演出スキップに設定しました。";
  static constexpr const char* OPTION_ADVENT_BATTLE_SKILL_SKIP_OFF = "迷宮探索奥義演出スキップを解除しました。";
  static constexpr const char* OPTION_CACHE_CLEAR_TITLE = "キャッシュ削除";
  // Tells the player beforehand that the account is kept and that the app restarts. The literal is
  // split in the middle of a word, and since neighbouring literals are joined, the split doesn't
  // show.
  static constexpr const char* OPTION_CACHE_CLEAR_CONTENTS =
      "アプリ内のキャッシュを削除します。\nアカウントのデータは消えません。\n\nアプリが再起動しますがキャッシュを\n削除"
      "してよろしいですか？\n";
  static constexpr const char* OPTION_CACHE_CLEAR_COMPLETE_TITLE = "キャッシュ削除完了";
  static constexpr const char* OPTION_CACHE_CLEAR_COMPLETE_CONTENTS =
      "キャッシュの削除が完了しました。\n「OK」をタップするとアプリが再起動します。";
  static constexpr const char* OPTION_SAVE_MONEY_ON = "つかい過ぎ確認を設定しました。";
  static constexpr const char* OPTION_SAVE_MONEY_OFF = "つかい過ぎ確認を設定解除しました。";
  // {0} and {1} stand next to each other without a space, so "★5" and "キャラクター" run together as
  // "★5キャラクター". The names and stars below are the parts to fill in.
  static constexpr const char* OPTION_FAVORITE_AUTO_PROTECTION_ON = "{0}{1}の「お気に入り自動設定」を設定しました。";
  static constexpr const char* OPTION_FAVORITE_AUTO_PROTECTION_OFF = "{0}{1}の「お気に入り自動設定」を解除しました。";
  static constexpr const char* OPTION_FAVORITE_CHARACTER_NAME = "キャラクター";
  static constexpr const char* OPTION_FAVORITE_MAGIC_ITEM_NAME = "魔道具";
  static constexpr const char* OPTION_FAVORITE_THREE_STAR = "★3";
  static constexpr const char* OPTION_FAVORITE_FOUR_STAR = "★4";
  static constexpr const char* OPTION_FAVORITE_FIVE_STAR = "★5";
  static constexpr const char* OPTION_FAVORITE_SIX_STAR = "★6";
  // Reports whether materials are included in the automatic favourites, a setting apart from the
  // one for rarity and kind above.
  static constexpr const char* OPTION_FAVORITE_AUTO_MATRIAL_ON =
      "「お気に入り自動設定」の「素材をふくむ」を設定しました。";
  static constexpr const char* OPTION_FAVORITE_AUTO_MATRIAL_OFF =
      "「お気に入り自動設定」の「素材をふくむ」の設定を解除しました。";
  static constexpr const char* OPTION_RESOLUTION_LOW = "画質を低画質に設定しました。";
  // High quality has a text for failure as well as success; low quality has just the one.
  static constexpr const char* OPTION_RESOLUTION_HIGH_SUCCESS = "画質を高画質に設定しました。";
  static constexpr const char* OPTION_RESOLUTION_HIGH_FAILURE = "高画質設定に失敗しました。";
};

struct PartyFormationUIMessage {
  static constexpr const char* PARTY_CONFIRM_TICKER =
      "バトルに挑戦する前のパーティ確認をしてください。左右フリックでパーティを変更できます。準備ができたら「挑戦」をタ"
      "ップしてください。";
};

// Tab labels, tickers and alerts of the quest screens. Some are whole sentences and others are
// words made to be put into the {0} of a neighbour, so changing a word means reading the sentence
// around it.
struct QuestUIMessage {
  static constexpr const char* QUEST_BOARD_SPECIAL_OPEN_TAB = "挑戦可能";
  static constexpr const char* QUEST_BOARD_SPECIAL_CLOSE_TAB = "挑戦済み";
  static constexpr const char* QUEST_BOARD_EVENT_OPEN_TAB = "イベント\nクエスト";
  static constexpr const char* QUEST_BOARD_EVENT_CLOSE_TAB = "未開放\nストーリー";
  // {0} is today's count, in red, and {1} the limit: 2 and 3 give "[2/3]". The colour tag encloses
  // the count alone.
  static constexpr const char* QUEST_UPPER_LIMIT_CHALLENGE = "本日の挑戦回数\n[<color=red>{0}</color>/{1}]";
  static constexpr const char* QUEST_UPPER_LIMIT_CHALLENGE_NUM =
      "<color=#fafaeb>クリア回数 : </color><color=#deff24>{0}/{1}</color>";
  // {0} names the quest and {1} is the number of tries a day.
  static constexpr const char* QUEST_UPPER_LIMIT_CANT_CHALLENGE_ALERT_MESSAGE =
      "これ以上挑戦できません。{0}への挑戦は1日{1}回までです。";
  // {0} takes a word that can stand before "できる", such as the two below: "回想" gives
  // "回想できるバトルがありません。".
  static constexpr const char* REINFORCE_QUEST_CHALLENGE_TAB_NONE_MESSAGE = "{0}できるバトルがありません。";
  static constexpr const char* REINFORCE_QUEST_CHALLENGE_TAB_NONE_REMAIN = "回想";
  static constexpr const char* REINFORCE_QUEST_CHALLENGE_TAB_NONE_PLAY = "プレイ";
  // Here {0} needs a noun: "クエスト" gives "挑戦済みのクエストがありません".
  static constexpr const char* REINFORCE_QUEST_CHALLENGED_TAB_NONE_MESSAGE = "挑戦済みの{0}がありません";
  static constexpr const char* REINFORCE_QUEST_CHALLENGED_TAB_NONE_EVENT = "イベントバトル";
  static constexpr const char* REINFORCE_QUEST_CHALLENGED_TAB_NONE_QUEST = "クエスト";
  // Says that progress in the battles opens the stories, as the character, original and main
  // tickers do for their own. These four match the pairs in QuestCommonConst::QuestTypePair.
  static constexpr const char* EVENT_BATTLE_TICKER =
      "イベントバトルをプレイすることができます。イベントバトルを進めることでイベントストーリーが開放されます。";
  static constexpr const char* CHARACTER_BATTLE_TICKER =
      "キャラクターバトルをプレイすることができます。キャラクターバトルを進めることでキャラクターストーリーが開放されま"
      "す。";
  static constexpr const char* ORIGINAL_BATTLE_TICKER =
      "オリジナルバトルをプレイすることができます。オリジナルバトルを進めることでオリジナルストーリーが開放されます。";
  // Promises no story, in keeping with TRAINING_BATTLE having no partner among the quest pairs.
  static constexpr const char* TRAINING_BATTLE_TICKER = "トレーニングバトルをプレイすることができます。";
  static constexpr const char* MAIN_BATTLE_TICKER =
      "アルドリク視点のバトルをプレイすることができます。メインバトルを進めることでメインストーリーが開放されます。";
  static constexpr const char* QUEST_API_GO_BATTLE_ERROR_POPUP_TITLE = "エラー";
  // {0} takes the reason for the failure. OK leads to another screen here, while in the next text
  // it fetches the data again, so the two can't be swapped.
  static constexpr const char* QUEST_API_GO_BATTLE_FAILURE_POPUP_CONTENTS = "{0}\n[OK]タップで画面を移動します。";
  static constexpr const char* QUEST_API_GO_BATTLE_ON_ERROR_POPUP_CONTENTS =
      "{0}\n[OK]タップで正常なデータを再取得します。";
};

struct ReleaseAllFormationMessage {
  static constexpr const char* RELEASE_ALL_FORMATION_POPUP_TITLE = "編成一括解除";
  // {0} names what is removed from the formations.
  static constexpr const char* RELEASE_ALL_FORMATION_POPUP_CONTENTS = "すべての編成から対象の{0}をはずします。";
  // Begins with a line break because it is meant to follow the text above. It adds the exception
  // for characters: the leaders of parties 01 to 10 stay in place.
  static constexpr const char* RELEASE_ALL_FORMATION_POPUP_CHARACTER_CONTENTS =
      "\n<color=#c83c0a>※パーティ01～10のリーダーキャラのみ対象外となります。</color>";
  static constexpr const char* RELEASE_ALL_FORMATION_ALERT_MESSAGE = "編成一括解除を実行しました";
};

// Bare picture names without folder or extension, the form that
// CommonConst::GetThumbnailSpecialImagePath expects: "Rare_Stone" becomes
// "Asset/Image/Item/Icon/Rare_Stone.png".
struct ShopCommonConst {
  static constexpr const char* THUMBNAIL_HELP_BOX = "Help_Box";
  static constexpr const char* THUMBNAIL_STOCK_EXT_MAX = "Stock_370";
  static constexpr const char* THUMBNAIL_STONE = "Rare_Stone";
};

// Most entries are a header's title with the line of information that goes under it; the last
// three are messages for an empty shelf and for reached limits.
struct ShopUIMessage {
  static constexpr const char* EXCHANGE_ADVENTURER_MEDAL_HEADER_TITLE = "冒険者メダルで交換";
  static constexpr const char* EXCHANGE_ADVENTURER_MEDAL_HEADER_INFO =
      "冒険者メダルでアイテムを交換することができます。";
  static constexpr const char* EXCHANGE_ARENA_MEDAL_HEADER_TITLE = "闘技場メダルで交換";
  static constexpr const char* EXCHANGE_ARENA_MEDAL_HEADER_INFO = "闘技場メダルでアイテムを交換することができます。";
  static constexpr const char* EXCHANGE_EVENT_ITEM_HEADER_TITLE = "イベントアイテムで交換";
  static constexpr const char* EXCHANGE_EVENT_ITEM_HEADER_INFO =
      "各イベントごとに入手できる報酬でイベントアイテムを交換することができます。";
  static constexpr const char* PURCHASE_OTHER_HEADER_TITLE = "その他を購入";
  // {0} and {1} take the names of the two things that can be restored.
  static constexpr const char* PURCHASE_OTHER_HEADER_INFO = "{0}、{1}の回復ができます。";
  static constexpr const char* PURCHASE_STONE_HEADER_TITLE = "zarを購入";
  // The request for a guardian's consent is repeated word for word in the texts for the premium
  // pass and the item packs, so a new wording has to go into the three of them.
  static constexpr const char* PURCHASE_STONE_HEADER_INFO =
      "{0}でzarを購入することができます。未成年の方は必ず親権者の同意をもらってから購入してください。";
  static constexpr const char* PURCHASE_PREMIUM_PASS_HEADER_TITLE = "プレミアムパスを購入";
  static constexpr const char* PURCHASE_PREMIUM_PASS_HEADER_INFO =
      "{0}でプレミアムパスを購入することができます。未成年の方は必ず親権者の同意をもらってから購入してください。";
  static constexpr const char* PURCHASE_ITEM_PACK_HEADER_TITLE = "アイテムパックを購入";
  static constexpr const char* PURCHASE_ITEM_PACK_HEADER_INFO =
      "{0}でアイテムパックを購入することができます。未成年の方は必ず親権者の同意をもらってから購入してください。";
  static constexpr const char* PURCHASE_ITEM_PACK_EMPTY_MESSAGE = "現在販売している商品はありません。";
  // {0} takes the action that is refused, a word that fits before "することはできません".
  static constexpr const char* EXCHANGE_LIMIT_BY_PURCHASE_NUM = "これ以上{0}することはできません。";
  // Puts the reason in front of the message above, whose {0} is carried along, so this one needs
  // the same argument. The message has to be declared first for its name to be known here.
  static inline const std::string EXCHANGE_LIMIT_BY_POSSESSION =
      std::string("所持数オーバーしてしまうため、") + EXCHANGE_LIMIT_BY_PURCHASE_NUM;
};

struct TransitionQuestPopupMessage {
  static constexpr const char* EVENT_TITLE = "イベントバトル";
  // {0} is what is spent and {1} how much: "AP" and 10 give "APを10消費してバトルを開始します。". The literal is
  // split between the placeholders, without a gap in the text.
  static constexpr const char* EVENT_CONTENT =
      "このイベントバトルは、よりシナリオを楽しんでもらうため、\n特別な編成で挑むバトルになります。\n{0}を{1}"
      "消費してバトルを開始します。";
  static constexpr const char* TRAINING_TITLE = "トレーニングバトル";
  // Has no placeholders, unlike the event text, because this battle costs no adventure points.
  static constexpr const char* TRAINING_CONTENT =
      "トレーニングバトルは、よりバトルを楽しんでもらうため\n固定の特別なパーティで挑むバトルです。\n冒険ポイントを消費"
      "せず挑戦でき、\n初回クリアには豪華報酬も用意されているので、\nどんどんチャレンジしましょう。";
};

}  // namespace Lumo
