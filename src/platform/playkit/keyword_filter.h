// The game library's check of a text against its list of unwanted words.
#pragma once

#include <string>

#include "platform/playkit/payment.h"

namespace Lumo {

// Holds one request back while the list loads.
class KeywordFilter {
 public:
  enum class Result { BLACK, GRAY, OK, ERROR };
  using OnResult = Callback<void(Result)>;

  // The library's own calls.
  struct Service {
    static constexpr const char* VERSION = "1.2.8";
    static constexpr const char* RestrictionNameChat = "chat";

    static void Filter(const std::string& targetString, OnResult onCompleted);
    static void UpdateKeywordList(Payment::OnDone onSuccess, Payment::OnFailure onFailed);
    static void SetCacheEnabled(bool enabled);
    static bool isRestricted(const std::string& restrictionName = RestrictionNameChat);
    static int getErrorCode(const std::string& json);
    static std::string getErrorDescription(const std::string& json);
  };

  static void Load(Callback<> onSuccess, Callback<> onFailure);
  static void Unload();
  static bool IsRestricted() { return Service::isRestricted(); }
  // False, and no answer, for a restricted player.
  static bool Filter(const std::string& targetString, OnResult onComplete);

  // Of the last load that failed.
  static inline int ErrorCode = 0;
  static inline std::string ErrorDescription;
};

}  // namespace Lumo
