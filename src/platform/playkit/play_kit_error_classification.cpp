/*
 * Maps an error code of the payment library to what the game shows and does about it.
 * GetPaymentErrorModel searches the Rules table for the code and falls back to UnknownError when
 * it finds none. The rule supplies the category and the reason, the category selects the player's
 * instruction through InstructionFor, and Payment::getError adds the plugin's own account of the
 * error. The tables are constant, so the result depends on the code and on what the plugin answers
 * for it.
 */
#include "platform/playkit/play_kit_error_classification.h"

#include <algorithm>

#include "platform/playkit/payment.h"

namespace Lumo {
namespace {

using enum PlayKitErrorCategory;

// The reason belongs to a single code, while the instruction is not stored here because codes of
// one category share it.
struct Rule {
  int code;
  PlayKitErrorCategory category;
  const char* reason;
};

// Used for a code that the table does not hold. Its own 0 never reaches the caller: for 99999 the
// model has the ServerError category and this reason, but its paymentError is still looked up with
// 99999.
constexpr Rule UnknownError = {0, ServerError, "システムエラーが発生しました。"};

// The search takes the first match, so a code belongs here once; a second entry for it would have
// no effect. The rows are grouped by subject and not sorted (10002 follows 2), which rules out a
// binary search. The same cause can appear under two codes, as with 14 and 10007, and such pairs
// should keep the same category.
constexpr Rule Rules[] = {
    // Common to every service of the library.
    {1, ValidationError, "引数が、APIで受け付けない型または範囲外の値である。"},
    {2, ImplError, "必要な引数が欠損している。"},
    {10002, ImplError, "必要な引数が欠損している。"},
    {3, OldVersionAppError, "アプリのバージョンが古くバージョンアップが必要である。"},
    {4, ClientError, "signatureの値が不正である。"},
    {5, ClientError, "$_SERVERの値が不正である。"},
    {6, ClientError, "Authorizationヘッダが不正である。"},
    {7, ClientError, "jsonの書式が不正である。"},
    {8, ClientError, "APIで受け付けないHTTP methodである。"},
    {9, ClientError, "X-PLAYKIT-HEADERが不正である。"},
    {10, Retriable, "Application認証中にサーバエラーが発生した。"},
    {11, Retriable, "User認証にサーバエラーが発生した。"},
    {12, Retriable, "Server認証にサーバエラーが発生した。"},
    {13, Wait, "5分以内に同じリクエストを送信した。"},
    {14, InvalidUser, "ユーザが無効になっている。"},
    {10007, InvalidUser, "ユーザが無効になっている。"},
    {15, Reboot, "ユーザが存在しない。"},
    {16, ClientError, "body hashの値が不正である。"},
    {17, ServerError, "アプリケーションが無効になっている。"},
    {18, ServerError, "アプリケーションが存在しない。"},
    {19, Retriable, "内部設定が不正である。"},
    {20, ResetAuth, "引継ぎ済みの端末である。"},
    {1000, Retriable, "通信エラーが発生した"},
    {1001, ClientError, "不正OAuth署名を検知した"},
    {1002, ImplError, "OAuth認証用の秘密鍵がない（普段はiOS復元直後の状態）"},
    {2000, ClientError, "レスポンスのJSONパースに失敗した"},
    {10001, ValidationError, "引数が、APIで受け付けない型または範囲外の値である"},
    {10003, ClientError, "Payment API Tokenチェックでエラーと判定された。"},
    {10004, RegionOutOfService, "サービス提供地域外からのアクセスである。"},
    {10005, ClientError, "受け付けていないURIスキームである。"},
    {10006, Maintenance, "メンテナンス中。"},
    {17219, Reboot, "すでに処理中です。。"},
    {17220, ClientError, "端末内部設定が不正である。"},

    // Accounts and payments.
    {2001, ClientError, "ユーザー認証に失敗した"},
    {3000, ServerError, "(iOSのみ)x_uid, x_app_idの取得失敗がリトライ回数上限に達した"},
    {3001, ServerError, "x_uidの取得に失敗した"},
    {4001, Reinstall, "x_uidの登録に失敗した"},
    {4002, Reinstall, "uuidとx_uidが登録済みである"},
    {4003, Reinstall, "uuidが登録済みである"},
    {4004, Reinstall, "x_uidが別のuuidで登録済みである"},
    {5001, ServerError, "引継ぎコードの発行に失敗した"},
    {5002, ServerError, "引継ぎコードを再発行できない"},
    {6001, Retriable, "引継ぎパスワードの登録に失敗した"},
    {6002, ServerError, "引継ぎコードが発行されていない"},
    {7001, ServerError, "引継ぎコードとパスワードの検証に失敗した"},
    {7002, ClientError, "引継ぎコードが存在しない"},
    {7003, ValidationError, "パスワードが未設定"},
    {7004, ValidationError, "引継ぎコードとパスワードの検証に失敗した"},
    {7005, ExpireToken, "同一migration_codeに対するパスワード失敗が規定回数に達して、migration_codeがロックされた"},
    {7011, ServerError, "引継ぎアカウントの検証に失敗した"},
    {7012, ValidationError, "引継ぎアカウントのパスワードが違う"},
    {7013, ExpireToken, "引継ぎアカウントがロックされた"},
    {8001, ServerError, "引継ぎに失敗した"},
    {8002, ExpireToken, "引継ぎトークンが不正である"},
    {8003, ExpireToken, "引継ぎトークンの期限が切れた"},
    {8004, ExpireToken, "引継ぎ元のユーザーがロックされている"},
    {8011, ServerError, "ユーザートークンの更新に失敗した"},
    {8012, ServerError, "トークンを更新するユーザーが不正である"},
    {8013, ServerError, "鍵の生成に失敗した"},
    {8014, ServerError, "鍵の保存に失敗した"},
    {8015, Reinstall, "uuidが見つからない"},
    {8016, Reinstall, "端末の識別情報が見つからない"},
    {8021, ServerError, "引継ぎアカウントの登録に失敗した"},
    {8022, ServerError, "引継ぎアカウントが不正である"},
    {11001, ServerError, "残高の取得に失敗した"},
    {12001, ServerError, "残高一覧の取得に失敗した"},
    {13001, ServerError, "利用履歴の取得に失敗した"},
    {15001, ServerError, "商品一覧の取得に失敗した"},
    {16001, ImplError, "注文した商品が存在しない"},
    {16002, ImplError, "ユーザーの課金上限を超過する為、購入を行えない"},
    {16004, ServerError, "注文の発行に失敗した"},
    {16005, ImplError, "残高の上限を超過する"},
    {16006, ImplError, "アプリが販売を終了している"},
    {16007, RegionOutOfService, "販売対象外の国である"},
    {16008, ImplError, "チケットの販売期限が切れた"},
    {16009, ImplError, "チケットの有効日数が上限を超過する"},
    {17000, ImplError, "復旧が必要な決済注文が存在しない"},
    {17001, ImplError, "決済した商品が存在しない"},
    {17002, ServerError, "注文IDが重複している"},
    {17003, ClientError, "レシートが不正である"},
    {17004, ClientError, "レシートの検証に失敗した"},
    {17005, ServerError, "決済に失敗した"},
    {17006, Retriable, "不正な購入を破棄した"},
    {17007, Retriable, "家族の承認を待っている"},
    {17100, Retriable, "ユーザーが課金プロセスをキャンセルした"},
    {17200, Retriable, "ストアでの取引に失敗した"},
    {17202, ServerError, "ストアの商品一覧が空である"},
    {17210, ServerError, "注文の復旧に失敗した"},
    {17211, ServerError, "注文が不正である"},
    {17212, ImplError, "デバッグ環境での決済に失敗した"},
    {17213, ImplError, "商品IDが不正である"},
    {17214, Retriable, "端末で課金が許可されていない"},
    {17215, ClientError, "決済の引数が不正である"},
    {17217, ClientError, "端末の購入履歴が見つからない"},
    {20001, ValidationError, "年齢区分と生年月日が矛盾している"},
    {20002, ServerError, "年齢の確認に失敗した"},
    {21001, ValidationError, "登録する年齢区分と生年月日が矛盾している"},
    {21002, ServerError, "年齢の登録に失敗した"},
    {26001, ServerError, "国の取得に失敗した"},
    {26002, ServerError, "国が不明である"},
    {27001, ServerError, "標準商品一覧の取得に失敗した"},
    {28001, ServerError, "チケット状態の取得に失敗した"},
    {28002, ServerError, "チケット特典の取得に失敗した"},
    {30001, ImplError, "確認対象の商品が存在しない"},
    {30002, ServerError, "つかい過ぎ確認に失敗した"},
    {30003, ServerError, "アプリが販売を終了している"},
    {30004, RegionOutOfService, "販売対象外の国である"},
    {31001, ServerError, "つかい過ぎ確認の設定に失敗した"},
    {32001, ServerError, "つかい過ぎ確認の設定の取得に失敗した"},
};

// Several codes lead to one text: 17007 and 17100 are both Retriable and so both give RETRIABLE.
const char* InstructionFor(PlayKitErrorCategory category) {
  using Texts = PlayKitErrorClassification;
  switch (category) {
    case ImplError:
      return Texts::IMPL_ERROR;
    case ValidationError:
      return Texts::VALIDATION_ERROR;
    case OldVersionAppError:
      return Texts::OLD_VERSION_APP_ERROR;
    case Retriable:
      return Texts::RETRIABLE;
    case Wait:
      return Texts::WAIT;
    case InvalidUser:
      return Texts::INVALID_USER;
    case Reboot:
      return Texts::REBOOT;
    case ResetAuth:
      return Texts::RESET_AUTH;
    case Maintenance:
      return Texts::MAINTENANCE;
    case Reinstall:
      return Texts::REINSTALL;
    case ExpireToken:
      return Texts::EXPIRE_TOKEN;
    case RegionOutOfService:
      return Texts::INVALID_REGION;
    // Takes ClientError, ServerError and LoginError, for which the player gets the same general
    // text. A category added to the enum without a case also lands here, and because of the
    // default label compilers usually give no warning about it.
    default:
      return Texts::FATAL_ERROR;
  }
}

}  // namespace

PlayKitErrorModel PlayKitErrorClassification::GetPaymentErrorModel(int errorCode) {
  // The projection compares only the code of each rule. Rules is an array, so the result is a
  // plain pointer, equal to std::end(Rules) when nothing matches; it must be tested before it is
  // dereferenced.
  const Rule* found = std::ranges::find(Rules, errorCode, &Rule::code);
  // Both possible targets live as long as the program, so the reference needs no copy.
  const Rule& rule = found == std::end(Rules) ? UnknownError : *found;
  // The values follow the field order of PlayKitErrorModel. COMMON_NETWORK_ERROR is the one code
  // whose instruction does not come from its category: it gets NETWORK_ERROR, while its category
  // and reason are still those of its rule.
  return {PlayKitSystem::Payment, rule.category, Payment::getError(errorCode), rule.reason,
          errorCode == play_kit::COMMON_NETWORK_ERROR ? NETWORK_ERROR : InstructionFor(rule.category)};
}

}  // namespace Lumo
