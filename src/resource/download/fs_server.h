// Drives the media layer's file requests once a frame, among them our own wrapper around its web installer.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "kits/media/file_system.h"
#include "kits/media/web_installer.h"

namespace Lumo {

// Its progress is -1 after a failure, and may exceed 1 when the server announces no size.
class MyMdwFsWebInstallRequest : public MdwFsInstallRequest {
 public:
  MyMdwFsWebInstallRequest(std::string url, std::string destination, DoneCallback onDone);

  MdwFsWebInstaller::StatusInfo downLoadStatus;
  std::unique_ptr<MdwFsWebInstaller> installer;  // none once it has been released

  void Update() override;
  void Stop() override;
  void Dispose() override;
};

class MyMdwFsServer : public Component {
 public:
  using DoneCallback = MdwFsRequest::DoneCallback;

  static Ref<MyMdwFsServer> instance();
  static void CreateInstance();
  static void DestroyInstance();

  void AddRequest(const Shared<MdwFsRequest>& request) { requestList.push_back(request); }
  Shared<MyMdwFsWebInstallRequest> WebInstall(const std::string& url, const std::string& destination,
                                              DoneCallback onDone = nullptr);
  Shared<MdwFsLoadFileRequest> LoadFile(const MdwFsBinder& binder, const std::string& path, DoneCallback onDone,
                                        int readUnitSize);
  Shared<MdwFsLoadAssetBundleRequest> LoadAssetBundle(const MdwFsBinder& binder, const std::string& path,
                                                      int readUnitSize);
  Shared<MdwFsInstallRequest> Install(const MdwFsBinder& binder, const std::string& source,
                                      const std::string& destination, DoneCallback onDone);
  Shared<MdwFsBindRequest> BindCpk(MdwFsBinder& target, const std::string& path);
  Shared<MdwFsBindRequest> BindDirectory(MdwFsBinder& target, const std::string& path);
  Shared<MdwFsBindRequest> BindFile(MdwFsBinder& target, const std::string& path);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnFrame() override;

  template <class T, class... Args>
  Shared<T> Add(Args&&... args) {
    const Shared<T> request = MakeShared<T>(std::forward<Args>(args)...);
    AddRequest(request);
    return request;
  }

  SharedList<MdwFsRequest> requestList;
  int installBufferSize = 0;
};

}  // namespace Lumo
