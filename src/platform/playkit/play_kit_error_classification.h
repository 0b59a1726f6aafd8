// Turns an error code of the game library into a category, a reason for developers and an instruction for the player.
#pragma once

#include <string>

#include "platform/playkit/payment_records.h"

namespace Lumo {

// GetPaymentErrorModel sets Payment in each model it makes.
enum class PlayKitSystem { Payment, Moderation };

// The Rules table assigns one to each known code. A new category also needs a case in
// InstructionFor, or the player gets the FATAL_ERROR text.
enum class PlayKitErrorCategory {
  ImplError,
  ValidationError,
  OldVersionAppError,
  ClientError,
  ServerError,
  Retriable,
  Wait,
  InvalidUser,
  Reboot,
  ResetAuth,
  Maintenance,
  Reinstall,
  ExpireToken,
  RegionOutOfService,
  LoginError
};

// Filled by position in GetPaymentErrorModel, so reordering the fields means changing that return
// too. The reason and instruction are copies and do not depend on the tables.
struct PlayKitErrorModel {
  PlayKitSystem system;
  PlayKitErrorCategory category;
  PaymentError paymentError;
  std::string reason;
  std::string instruction;
};

// The texts are the instructions for the player. InstructionFor picks one by category, except
// NETWORK_ERROR, which GetPaymentErrorModel picks by code.
struct PlayKitErrorClassification {
  static constexpr const char* IMPL_ERROR = "実装エラー";
  static constexpr const char* VALIDATION_ERROR = "入力値エラー";
  static constexpr const char* OLD_VERSION_APP_ERROR = "アプリのバージョンアップが必要です。";
  static constexpr const char* FATAL_ERROR = "システムに内部エラーが発生しました。";
  static constexpr const char* RETRIABLE = "アプリサーバで処理が完了しませんでした。再試行";
  static constexpr const char* WAIT = "5分以内に同じリクエストを送信した";
  static constexpr const char* INVALID_USER = "お客様のアプリは問題があるため、課金機能が使用できません。";
  static constexpr const char* REBOOT = "初期化に失敗しました。再起動";
  static constexpr const char* RESET_AUTH =
      "このユーザーは別の端末に引継ぎ済みです。新しいユーザーでゲームを開始しますか？";
  static constexpr const char* MAINTENANCE = "メンテナンス中です。";
  static constexpr const char* REINSTALL = "再インストールが必要です。";
  static constexpr const char* EXPIRE_TOKEN = "有効期限が切れました。";
  static constexpr const char* INVALID_REGION = "サービス対象外の地域です。";
  static constexpr const char* NETWORK_ERROR = "通信エラー";

  static PlayKitErrorModel GetPaymentErrorModel(int errorCode);
};

}  // namespace Lumo
