/*
 * Loads the library's word list and checks texts against it, with answers coming back through
 * SPKKReceiver. Load moves the shared status to loading and then to loaded or error, and
 * KeywordFilter::Filter uses that status to send a text, hold it or answer ERROR. FinishLoading
 * replays the held text when the load ends.
 */
#include "platform/playkit/keyword_filter.h"

#include "base/crypto.h"
#include "core/debug.h"
#include "kits/play_kit/plugin.h"
#include "platform/playkit/spk_receiver.h"

namespace Lumo {
namespace {

using play_kit::Plugin;

enum class updateStatus { none, loading, loaded, error };

updateStatus status = updateStatus::none;
std::string pendingTargetString;
// Doubles as the mark that a request is held, since the text itself may be empty.
KeywordFilter::OnResult pendingCallback;

// After a failed load this answers ERROR.
void FinishLoading(updateStatus outcome) {
  // The status must change before the replay. While it still said loading, Filter would store the
  // request again, as the exchange has already emptied the callback.
  status = outcome;
  if (pendingCallback)
    KeywordFilter::Filter(std::exchange(pendingTargetString, {}), std::exchange(pendingCallback, {}));
}

}  // namespace

void KeywordFilter::Service::Filter(const std::string& targetString, OnResult onCompleted) {
  Debug::Log(">>> Filter : " + targetString);
  // Registered before the call, so an answer that comes back at once finds its receiver.
  SPKKReceiver::Instance()->SetCallback(
      "keywordfilter_filter", Unowned([onCompleted](const std::string& json) {
        const auto result = static_cast<Result>(PluginObjectBase(json).readAsInt("filter_status"));
        // The numbers follow the order of Result: 0 is BLACK, 1 is GRAY and 2 is OK. Values
        // outside that range, such as -1 or 7, become ERROR.
        onCompleted(result >= Result::BLACK && result <= Result::OK ? result : Result::ERROR);
      }));
  Plugin::KeywordFilter().Call("filterWithBase64EncodedString", {ToBase64(targetString)});
}

void KeywordFilter::Service::UpdateKeywordList(Payment::OnDone onSuccess, Payment::OnFailure onFailed) {
  SPKKReceiver::Instance()->SetCallback(
      "keywordfilter_updateKeywordList", Unowned([onSuccess] { onSuccess(); }),
      Unowned([onFailed](const std::string& json) { onFailed(getErrorCode(json), getErrorDescription(json)); }));
  Plugin::KeywordFilter().Call("queryKeywordList");
}

void KeywordFilter::Service::SetCacheEnabled(bool enabled) { Plugin::setCacheEnabled(enabled); }

bool KeywordFilter::Service::isRestricted(const std::string& restrictionName) {
  return Plugin::isRestricted(restrictionName);
}

int KeywordFilter::Service::getErrorCode(const std::string& json) { return PluginObjectBase(json).readAsInt("code"); }

std::string KeywordFilter::Service::getErrorDescription(const std::string& json) {
  return PluginObjectBase(json).readAsText("description");
}

void KeywordFilter::Load(Callback<> onSuccess, Callback<> onFailure) {
  // A call during a load is dropped, and neither of its callbacks runs.
  if (status == updateStatus::loading) return;
  status = updateStatus::loading;
  const auto onLoaded = [onSuccess] {
    // Switched on before FinishLoading, which may send the held text right away.
    Service::SetCacheEnabled(true);
    FinishLoading(updateStatus::loaded);
    onSuccess();
  };
  const auto onFailed = [onFailure](int code, const std::string& description) {
    // The error fields are filled in before FinishLoading, so a held request that is answered with
    // ERROR can already read them.
    ErrorCode = code;
    ErrorDescription = description;
    FinishLoading(updateStatus::error);
    onFailure();
  };
  Service::UpdateKeywordList(Unowned(onLoaded), Unowned(onFailed));
}

void KeywordFilter::Unload() {
  if (status == updateStatus::loaded) Service::SetCacheEnabled(false);
}

bool KeywordFilter::Filter(const std::string& targetString, OnResult onComplete) {
  if (IsRestricted()) return false;
  if (status == updateStatus::loaded) {
    Service::Filter(targetString, onComplete);
  } else if (status == updateStatus::loading && !pendingCallback) {
    // There is room for one request. A second one during the same load falls through to the last
    // branch.
    pendingTargetString = targetString;
    pendingCallback = onComplete;
  } else {
    // Reached before a load, after a failed one, or when the waiting place is taken. The callback
    // then runs before Filter returns true.
    onComplete(Result::ERROR);
  }
  return true;
}

}  // namespace Lumo
