// The tips of the loading screen: each title is followed by its comments. What they say of attributes and tribes
// holds for the game's own: six attributes, the first four in a ring and light and dark against each other.
#pragma once

namespace Lumo {

// Texts that are compiled in as literals, so they can be used without an instance and stay valid
// for the whole run. A title and its comments belong together by name and position alone; the
// struct holds no list that pairs them. "\n" marks the line break within a tip.
struct LoadingTipsMessage {
  static constexpr const char* LOADING_TIPS_ATTRIBUTE_TITLE = "属性";
  // The ring is told from both sides: fire beats wind here, so the wind line has to name fire as
  // its weakness. A change to one line needs its counterpart changed too.
  static constexpr const char* LOADING_TIPS_FIRE_ATTRIBUTE_COMMENT = "火属性は風属性に有利、水属性に不利。";
  static constexpr const char* LOADING_TIPS_WATER_ATTRIBUTE_COMMENT = "水属性は火属性に有利、土属性に不利。";
  static constexpr const char* LOADING_TIPS_SOIL_ATTRIBUTE_COMMENT = "土属性は水属性に有利、風属性に不利。";
  static constexpr const char* LOADING_TIPS_WIND_ATTRIBUTE_COMMENT = "風属性は土属性に有利、火属性に不利。";
  // MAGIC stands for darkness in the text and HOLY for light. Both lines say strong and weak at
  // once, because the two beat each other.
  static constexpr const char* LOADING_TIPS_MAGIC_ATTRIBUTE_COMMENT = "闇属性は光属性に有利、同時に不利。";
  static constexpr const char* LOADING_TIPS_HOLY_ATTRIBUTE_COMMENT = "光属性は闇属性に有利、同時に不利。";
  // The factor of 2 is typed into the text, not filled in, so a different factor in battle would
  // need this line edited; the same goes for the half below.
  static constexpr const char* LOADING_TIPS_STYLE_A_ATTRIBUTE_COMMENT =
      "相性が有利な相手には2倍のダメージを与え、\nクリティカルも出やすくなります。";
  static constexpr const char* LOADING_TIPS_STYLE_B_ATTRIBUTE_COMMENT =
      "相性が不利な相手へのダメージは半分になり、\nクリティカルも出にくくなります。";
  static constexpr const char* LOADING_TIPS_STYLE_C_ATTRIBUTE_COMMENT =
      "キャラクターも敵も、相性が有利な相手をねらいやすくなります。";
  // Sums up the four ring lines in one tip: fire over wind, wind over soil, soil over water, water
  // over fire. The five texts must agree.
  static constexpr const char* LOADING_TIPS_FREE_STYLE_ATTRIBUTE_COMMENT =
      "火は風に、風は土に、土は水に、水は火に有利。\n4つの属性の相性はひとめぐりしています。";
  static constexpr const char* LOADING_TIPS_SPECIAL_MOVE_TITLE = "必殺技";
  // C++ joins neighbouring literals, so the lone full stop ends the second sentence without a
  // break.
  static constexpr const char* LOADING_TIPS_RESERVE_SPECIAL_MOVE_COMMENT =
      "バトル中にボタンをタップすると必殺技を発動・予約できます。\n必殺技には攻撃、回復、能力アップなどの種類があります"
      "。";
  // Recast time is the wait before the next special move of whatever kind; the cool time below is
  // the wait before the same one can be used again.
  static constexpr const char* LOADING_TIPS_RECAST_SPECIAL_MOVE_COMMENT =
      "必殺技を使うと、次の必殺技までリキャストタイムが発生します。\n残り時間はパネルの周りのゲージで確認できます。";
  static constexpr const char* LOADING_TIPS_COOL_TIME_SPECIAL_MOVE_COMMENT =
      "同じ必殺技をもう一度使うにはクールタイムが必要です。\n残り秒数はボタンの上に表示されます。";
  static constexpr const char* LOADING_TIPS_MEMORY_TITLE = "記憶";
  // Two effects are told apart: one works while the memory is equipped, the other when it is
  // released in battle.
  static constexpr const char* LOADING_TIPS_EFFECT_MEMORY_COMMENT =
      "記憶には、装備している間の「所持効果」と\nバトルで解放したときの「発動効果」があります。";
  static constexpr const char* LOADING_TIPS_GET_MEMORY_COMMENT =
      "記憶はストーリーやイベントで手に入ります。\n魔力を注いで強化しましょう。";
  static constexpr const char* LOADING_TIPS_ACTIVATE_MEMORY_TITLE = "記憶の発動";
  static constexpr const char* LOADING_TIPS_ACTIVATE_MEMORY_COMMENT =
      "解放ボタンを押してキャラクターを選ぶと記憶が発動し、\nそのキャラクターの与えるダメージが上がります。";
  static constexpr const char* LOADING_TIPS_TRIBE_TITLE = "種族";
  static constexpr const char* LOADING_TIPS_TRIBE_COMMENT = "キャラクターと敵は、8つの種族のいずれかに属しています。";
  static constexpr const char* LOADING_TIPS_NORMAL_ATTACK_TITLE = "通常攻撃";
  static constexpr const char* LOADING_TIPS_NORMAL_ATTACK_COMMENT =
      "キャラクターは時間の経過で通常攻撃を行います。\n素早さが高いほど早く行動できます。";
  static constexpr const char* LOADING_TIPS_TURN_TITLE = "ターン";
  // A turn is counted per character, one for each of its attacks, so an effect that lasts some
  // turns runs by attacks and not by seconds.
  static constexpr const char* LOADING_TIPS_TURN_COMMENT =
      "キャラクターが1回攻撃すると、そのキャラクターの1ターンになります。\nターン数の決まった効果はこれをもとに数えます"
      "。";
  static constexpr const char* LOADING_TIPS_DAMAGE_KIND_TITLE = "物理と魔法";
  static constexpr const char* LOADING_TIPS_DAMAGE_KIND_COMMENT =
      "攻撃には物理ダメージと魔法ダメージの2種類があります。\n必殺技がどちらなのかは、それぞれの説明で確認できます。";
  static constexpr const char* LOADING_TIPS_FRIEND_SELECT_TITLE = "フレンド選択";
  static constexpr const char* LOADING_TIPS_FRIEND_SELECT_COMMENT =
      "バトルの前に選んだフレンドは、いっしょに戦ってくれます。";
  static constexpr const char* LOADING_TIPS_SPEED_CONTROLL_TITLE = "スピード調節機能";
  static constexpr const char* LOADING_TIPS_SPEED_CONTROLL_COMMENT =
      "メニューのスピードボタンでバトルの速さを変更できます。";
  static constexpr const char* LOADING_TIPS_AUTO_TITLE = "オート機能";
  // Auto covers special moves but not memories, which the player still has to release.
  static constexpr const char* LOADING_TIPS_AUTO_COMMENT =
      "メニューのAUTOボタンを押すと必殺技を自動で使います。\n記憶の解放は自動では行われません。";
  static constexpr const char* LOADING_TIPS_AWAKENING_TITLE = "覚醒";
  // The limit of four awakenings is part of the text and does not follow a setting.
  static constexpr const char* LOADING_TIPS_AWAKENING_COMMENT =
      "専用の素材を使うと、キャラクターは4回まで覚醒できます。\n覚醒するとパラメータとパッシブスキルが強化されます。";
  static constexpr const char* LOADING_TIPS_LIMIT_BREAK_TITLE = "リミットブレイク";
  static constexpr const char* LOADING_TIPS_LIMIT_BREAK_COMMENT =
      "リミットブレイクすると最大レベルが上がり、\nパラメータとスキルも強化されます。";
  static constexpr const char* LOADING_TIPS_RARITY_UP_TITLE = "レアリティアップ";
  static constexpr const char* LOADING_TIPS_RARITY_UP_COMMENT =
      "最大まで強化とリミットブレイクをしたキャラクターは、\n特別なアイテムでレアリティを上げられます。";
  static constexpr const char* LOADING_TIPS_ORIGINAL_STORY_TITLE = "オリジナルストーリー";
  static constexpr const char* LOADING_TIPS_ORIGINAL_STORY_COMMENT =
      "ここでしか読めないオリジナルの物語です。\nメインストーリーのボスを倒すとオリジナルバトルが開放されます。";
  static constexpr const char* LOADING_TIPS_TRAINING_BATTLE_TITLE = "トレーニングバトル";
  // The promise that no adventure points are spent is also made in
  // TransitionQuestPopupMessage::TRAINING_CONTENT; the two have to stay in step.
  static constexpr const char* LOADING_TIPS_TRAINING_BATTLE_COMMENT =
      "トレーニングバトルは固定のパーティで挑むバトルです。\n冒険ポイントは消費しません。";
  static constexpr const char* LOADING_TIPS_BATTLE_SKILL_SKIP_TITLE = "奥義演出スキップ";
  static constexpr const char* LOADING_TIPS_BATTLE_SKILL_SKIP_COMMENT =
      "奥義演出のスキップは、オプションや\nバトル中のポーズメニューから設定できます。";
};

}  // namespace Lumo
