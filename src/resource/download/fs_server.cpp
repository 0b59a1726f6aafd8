/*
 * Runs file requests from one scene component, which is created on first use and registers itself
 * in theServer. The loading, installing and binding calls hand back a shared request, and OnFrame
 * updates the listed ones until they are done or disposed. A web install polls its installer on
 * each update and copies the status out, so callers can still read the result once the installer
 * is gone.
 */
#include "resource/download/fs_server.h"

#include <filesystem>

#include "kits/media/media_initializer.h"

namespace Lumo {

namespace {

using Status = MdwFsWebInstaller::Status;

Ref<MyMdwFsServer> theServer;

}  // namespace

MyMdwFsWebInstallRequest::MyMdwFsWebInstallRequest(std::string url, std::string destination, DoneCallback onDone)
    : MdwFsInstallRequest(std::move(url), std::move(destination), onDone),
      installer(std::make_unique<MdwFsWebInstaller>()) {
  // The old file goes before the transfer starts, so a failed one leaves no earlier copy to fall
  // back on. The error code keeps a file that was not there from throwing.
  std::error_code absent;
  std::filesystem::remove(destinationPath, absent);
  installer->Copy(sourcePath, destinationPath);
}

void MyMdwFsWebInstallRequest::Update() {
  // No installer means finished or disposed, so done is not called a second time.
  if (!installer) return;
  downLoadStatus = installer->GetStatusInfo();
  // The divisor is at least 1, as the content size may still be 0. 512 of 2048 bytes gives 0.25,
  // but 300 bytes with a size of 0 gives 300, which FileInstall::Progress caps at 1.
  progress = static_cast<float>(downLoadStatus.receivedSize) / std::max<int64_t>(downLoadStatus.contentsSize, 1);
  if (downLoadStatus.status == Status::Busy) return;
  // A stopped transfer also gets past the busy check but leaves error empty, which is why
  // FileInstall::Evaluate looks for Complete as well.
  if (downLoadStatus.status == Status::Error) {
    progress = -1;
    error = "Error occurred.";
  }
  installer.reset();
  done();
}

void MyMdwFsWebInstallRequest::Stop() {
  if (installer) installer->Stop();
}

void MyMdwFsWebInstallRequest::Dispose() {
  installer.reset();
  MdwFsRequest::Dispose();
}

Ref<MyMdwFsServer> MyMdwFsServer::instance() {
  CreateInstance();
  return theServer;
}

void MyMdwFsServer::CreateInstance() {
  // Relies on AddComponent running OnCreate, which sets theServer before instance returns it. The
  // buffer size is copied here once, so a later change to MdwFs::installBufferSize does not reach
  // this server.
  if (!theServer)
    MdwInitializer::ManagerObject()->AddComponent<MyMdwFsServer>()->installBufferSize = MdwFs::installBufferSize;
}

void MyMdwFsServer::DestroyInstance() {
  if (theServer) theServer->DestroyComponent();
}

Shared<MyMdwFsWebInstallRequest> MyMdwFsServer::WebInstall(const std::string& url, const std::string& destination,
                                                           DoneCallback onDone) {
  return Add<MyMdwFsWebInstallRequest>(url, destination, onDone);
}

Shared<MdwFsLoadFileRequest> MyMdwFsServer::LoadFile(const MdwFsBinder& binder, const std::string& path,
                                                     DoneCallback onDone, int readUnitSize) {
  return Add<MdwFsLoadFileRequest>(binder, path, onDone, readUnitSize);
}

Shared<MdwFsLoadAssetBundleRequest> MyMdwFsServer::LoadAssetBundle(const MdwFsBinder& binder, const std::string& path,
                                                                   int readUnitSize) {
  return Add<MdwFsLoadAssetBundleRequest>(binder, path, readUnitSize);
}

Shared<MdwFsInstallRequest> MyMdwFsServer::Install(const MdwFsBinder& binder, const std::string& source,
                                                   const std::string& destination, DoneCallback onDone) {
  return Add<MdwFsInstallRequest>(binder, source, destination, onDone, installBufferSize);
}

Shared<MdwFsBindRequest> MyMdwFsServer::BindCpk(MdwFsBinder& target, const std::string& path) {
  return Add<MdwFsBindRequest>(MdwFsBinder::BindType::Cpk, target, path);
}

Shared<MdwFsBindRequest> MyMdwFsServer::BindDirectory(MdwFsBinder& target, const std::string& path) {
  return Add<MdwFsBindRequest>(MdwFsBinder::BindType::Directory, target, path);
}

Shared<MdwFsBindRequest> MyMdwFsServer::BindFile(MdwFsBinder& target, const std::string& path) {
  return Add<MdwFsBindRequest>(MdwFsBinder::BindType::File, target, path);
}

void MyMdwFsServer::OnCreate() {
  // A second server removes itself, and the first stays registered.
  if (theServer) return DestroyComponent();
  theServer = this;
}

void MyMdwFsServer::OnFrame() {
  // A done callback may add requests.
  for (const auto& request : SharedList<MdwFsRequest>(requestList)) request->Update();
  // Drops just the list's share; a caller that holds the request can go on reading it.
  std::erase_if(requestList, [](const auto& request) { return request->IsDone() || request->IsDisposed(); });
}

void MyMdwFsServer::OnDestroy() {
  for (const auto& request : requestList) request->Dispose();
}

}  // namespace Lumo
