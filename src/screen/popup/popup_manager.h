// The popup stack. A popup is a content (an object with a PopupInner) in a frame; the back key closes the newest.
// Popups stay open across a screen change. The card detail, mission, menu-unlock and web popups are off the stack.
#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "screen/item/item_icon_data.h"
#include "screen/popup/popup_inner.h"
#include "screen/restriction/menu_unlock_view_data.h"

namespace Lumo {

class Camera;
class CardDetailParamEntity;
class MissionPopupView;
class PopupCardDetailView;
class PopupInnerOk;
class PopupInnerOkNo;
class WebViewPopupPrefab;
enum class CardDetailRoute;
namespace ui {
class Node;
}

class PopupManager : public SingletonSceneAgent<PopupManager> {
 public:
  using EnumPopupType = Lumo::EnumPopupType;
  using CardCallback = Callback<void(const Shared<CardDetailParamEntity>&)>;

  ui::Node Layout();

  // A content that is open already stays as it is. `actionOpen` runs when the frame has unfolded.
  void OpenPopup(EnumPopupType popupType, const Ref<SceneObject>& objPopup, const std::string& strTitle = "",
                 Callback<> actionClose = nullptr, Callback<> actionOpen = nullptr);
  void OpenPopupWithFullScreenClose(EnumPopupType popupType, const Ref<SceneObject>& objPopup,
                                    const std::string& strTitle = "", Callback<> actionClose = nullptr,
                                    Callback<> actionOpen = nullptr);
  void OpenPopup(EnumPopupType popupType, const Ref<SceneObject>& parent, const Ref<SceneObject>& objPopup,
                 const std::string& strTitle, Callback<> actionClose, Callback<> actionOpen,
                 bool activeFullScreenClose);

  // Each of these four has one content: a second request while it is open replaces the texts and the OK action only.
  void OpenPopupOk(EnumPopupType popupType, const std::string& strInnerText, const std::string& strTitle = "",
                   Callback<> actionClose = nullptr, Callback<> actionOpen = nullptr, const std::string& strOK = "OK");
  void OpenPopupOkBig(EnumPopupType popupType, const std::string& strInnerText, const std::string& strTitle = "",
                      Callback<> actionClose = nullptr, Callback<> actionOpen = nullptr,
                      const std::string& strOK = "OK");
  // `actionNo` runs for every way of closing but OK.
  void OpenPopupOkNo(EnumPopupType popupType, const std::string& strInnerText, const std::string& strTitle,
                     Callback<> actionOk, Callback<> actionNo = nullptr, Callback<> actionOpen = nullptr,
                     const std::string& strOK = "OK", const std::string& strNo = "キャンセル");
  void OpenPopupOkNoBig(EnumPopupType popupType, const std::string& strInnerText, const std::string& strTitle,
                        Callback<> actionOk, Callback<> actionNo = nullptr, Callback<> actionOpen = nullptr,
                        const std::string& strOK = "OK", const std::string& strNo = "キャンセル");

  // These two are drawn above the input filter.
  void OpenPopupTimedOut(const std::string& strButton, const std::string& strInnerText, const std::string& strTitle,
                         Callback<> actionClose = nullptr, Callback<> actionOpen = nullptr);
  void OpenPopupMaintenace();
  void OpenPopupAttribute();
  void OpenBanPopup(EnumPopupType popupType, Callback<> actionOpen = nullptr);
  void OpenUpdateAppPopup(EnumPopupType popupType, Callback<> actionOpen = nullptr);
  void OpenItemDetail(const Shared<ItemIconData>& data);
  void OpenDownloadSizeConfirmPopup(int64_t sizeByte, bool isBackground, Callback<> onCloseComplete);
  // Cut to two leading digits, in powers of 1000.
  static std::string getRoundedByteTextFromSize(int64_t sizeByte);

  void ShowPopUp(const Shared<CardDetailParamEntity>& cardDetailData, CardDetailRoute route,
                 CardCallback onPopupClose = nullptr);
  void ShowPopUpList(const SharedList<CardDetailParamEntity>& list, CardDetailRoute route,
                     CardCallback onPopupClose = nullptr);
  void OpenMission(const std::vector<std::string>& strComment, Callback<> actionClose = nullptr,
                   Callback<> actionOpen = nullptr);
  void OpenUnlockMenus(const std::vector<MenuUnlockViewData>& viewDatas, Callback<> onClosed);
  void OpenWebViewPopup(const std::string& path, Callback<> onOpen = nullptr, Callback<> onClose = nullptr);
  void MoveFrontWebView();

  // Each gives null when no such popup is open.
  Ref<SceneObject> GetPopupView() const;
  Ref<PopupCardDetailView> IsCardDetailView() const;
  Ref<MissionPopupView> IsMissionView() const;
  bool IsWebView() const;
  // Closes the one popup that the back key would, and tells whether there was one.
  bool CloseTopPopup();
  void CloseAllPopupViews();

  void SetActiveMiniLoading(bool isActive);
  bool IsActiveMiniLoading() const;

  // The hidden holder to which closed contents return; null chooses the manager's own.
  void SetObjInner(const Ref<SceneObject>& holder);
  Ref<SceneObject> MakePrefab(const ui::Node& prefab);
  void BackObjSubInner(const Ref<SceneObject>& object);
  void InnerBack(const Ref<SceneObject>& content);
  // Scrolls a text to its top, and lets it scroll only when it is as tall as its area.
  static Routine SetScroll(Ref<SceneObject> textComment, Ref<SceneObject> rectScroll);
  void SetCamera(const Ref<Camera>& camera);
  void SetTransOverFilterCanvasLayer(int layer) { transOverFilterCanvas->layer = layer; }
  Ref<SceneObject> GetCanvasRect() const { return Object(); }

 private:
  template <class View, class Field>
  Field& SharedContent(Ref<Field>& content);
  void OpenDisposable(EnumPopupType popupType, const Ref<SceneObject>& parent, const Ref<SceneObject>& content,
                      const std::string& strTitle, Callback<> actionClose, Callback<> actionOpen);
  void CloseWebViewPopup();
  void UpdateBackdrop();

  Ref<SceneObject> objBg;
  Ref<SceneObject> transSubInner;
  Ref<SceneObject> transCanvas;
  Ref<SceneObject> transOverFilterCanvas;
  Ref<SceneObject> transMissionCover;
  Ref<SceneObject> transInner;
  bool hasHolder = false;
  Ref<PopupInnerOk> objInnerOk, objInnerOkBig;
  Ref<PopupInnerOkNo> objInnerOkNo, objInnerOkNoBig;
  Ref<PopupCardDetailView> cardListPopupView;
  Ref<MissionPopupView> missionPopup;
  Ref<WebViewPopupPrefab> webViewPopup;
  std::vector<Ref<SceneObject>> listObjViewing;  // The open contents, oldest first.
};

}  // namespace Lumo
