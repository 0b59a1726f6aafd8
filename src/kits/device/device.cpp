/*
 * Answers questions about the device on a Linux desktop through SDL, system calls and the file
 * system, and only records requests such as vibrating or sharing in the journal. SetAttended has
 * to come before calls meant to reach the user: until it is true, message boxes, the system
 * clipboard, the screen saver and links are left alone. The device id and the permission answers
 * are stored and read back.
 */
#include "kits/device/device.h"

#include <SDL.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "base/crypto.h"
#include "base/date_time.h"
#include "base/engine_log.h"
#include "base/files.h"
#include "base/strings.h"
#include "engine/storage/file_notices.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"
#include "kits/device/journal.h"

namespace Lumo::device {
namespace {

bool isAttended = false;
// Holds what SetClipboard last got; text copied in other programs does not show up here.
std::string clipboard;

utsname SystemName() {
  utsname name{};
  uname(&name);
  return name;
}

// The index of the button pressed; the first when nobody is there to press one.
int Ask(const std::string& title, const std::string& message, const std::vector<std::string>& labels) {
  std::vector<SDL_MessageBoxButtonData> buttons;
  // The box borrows these label pointers, so the labels must outlive it. Each button's id is its
  // index, which makes the answer an index too.
  for (const std::string& label : labels) buttons.push_back({0, static_cast<int>(buttons.size()), label.c_str()});
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,       nullptr,        title.c_str(), message.c_str(),
                               static_cast<int>(buttons.size()), buttons.data(), nullptr};
  int pressed = 0;
  if (isAttended) SDL_ShowMessageBox(&box, &pressed);
  return pressed;
}

const char* PermissionKey(Permission permission) {
  return permission == Permission::Location ? "permission.location" : "permission.notifications";
}

}  // namespace

void SetAttended(bool attended) { isAttended = attended; }

// The id is made once, and kept with a copy: the identity names it, and another would count as another device.
std::string Id() {
  const std::filesystem::path file = Folders::Root() / "device_id";
  // An id made below has 32 hex digits and passes; empty text, a space or a line break fails.
  const auto isWhole = [](std::string_view text) {
    return !text.empty() && text.size() <= 64 && std::ranges::all_of(text, [](char letter) {
      return std::isalnum(static_cast<unsigned char>(letter)) || letter == '-' || letter == '_';
    });
  };
  const KeptRead kept = ReadKeptFile(file, isWhole);
  if (kept.isBlocked) FileNotices::Add(file);
  for (const std::filesystem::path& named : {file, KeptCopyOf(file)}) {
    if (kept.isUnreadable && !MayRead(named)) FileNotices::AddUnreadable(named);
  }
  if (kept.content) return *kept.content;
  // A file that cannot be read may still hold the id, so none is made in its place.
  if (kept.isUnreadable) return {};
  const std::string id = ToHex(RandomBytes(16));
  try {
    WriteKeptFile(file, id);
  } catch (const std::exception& error) {
    EngineLog::Warning(std::string("The device id cannot be kept: ") + error.what());
  }
  return id;
}

std::string Model() { return "PC"; }

std::string OperatingSystem() { return SystemName().sysname; }

std::string ProcessorType() { return SystemName().machine; }

int ProcessorCount() { return SDL_GetCPUCount(); }

int64_t UsedMemoryMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // ru_maxrss is the peak since the start, not the present use, and Linux counts it in kilobytes:
  // 204800 gives 200.
  return usage.ru_maxrss / 1024;
}

int64_t SystemMemoryMegabytes() { return SDL_GetSystemRAM(); }

// Shifting by 20 turns bytes into megabytes: 5368709120 gives 5120. Throws when the folder cannot
// be queried.
int64_t FreeStorageMegabytes() { return static_cast<int64_t>(std::filesystem::space(Folders::Root()).available >> 20); }

int BatteryPercentage() {
  int percentage = -1;
  SDL_GetPowerInfo(nullptr, &percentage);
  // SDL gives -1 where there is no battery or no reading, which counts as full.
  return percentage < 0 ? 100 : percentage;
}

int64_t SecondsSinceBoot() {
  struct sysinfo info{};
  sysinfo(&info);
  return info.uptime;
}

std::string ProgramFileTime() {
  struct stat status{};
  // The link leads to the running program's own file, so this is that file's modification time.
  stat("/proc/self/exe", &status);
  return DateTime::FromUnixSeconds(status.st_mtime).ToString();
}

void SetClipboard(const std::string& text) {
  clipboard = text;  // it may be a migration code, so the journal does not get it
  if (isAttended) SDL_SetClipboardText(text.c_str());
}

std::string Clipboard() { return clipboard; }

void Vibrate() { Journal::Record("vibrate"); }

void KeepAwake(bool awake) {
  if (isAttended) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool HasUrlOpener() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
  const char* path = std::getenv("PATH");
  for (const std::string& folder : str::Split(path ? path : "", ":")) {
    if (!folder.empty() && access((std::filesystem::path(folder) / "xdg-open").c_str(), X_OK) == 0) return true;
  }
  return false;
}

bool OpenUrl(const std::string& url) {
  Journal::Record("open " + url);
  // Other schemes, such as file:, are recorded but not opened. The match is by exact case.
  const bool isKnown = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
  // SDL hands the address to xdg-open and says it could even where there is no xdg-open, so that is looked for first.
  return isAttended && isKnown && HasUrlOpener() && SDL_OpenURL(url.c_str()) == 0;
}

void Share(const std::string& text, const std::string& link, const std::string& file) {
  Journal::Record("share text=" + text + " link=" + link + " file=" + file);
}

void ShowAlert(const std::string& title, const std::string& message, const std::string& button) {
  Journal::Record("alert " + title + ": " + message);
  // Waits for the user when attended, and returns at once otherwise.
  Ask(title, message, {button});
}

// A stored value that is no answer (a damaged preference) asks again.
PermissionState CheckPermission(Permission permission) {
  const int stored = Preferences::GetInt(PermissionKey(permission));
  const bool isAnswer =
      stored == static_cast<int>(PermissionState::Granted) || stored == static_cast<int>(PermissionState::Denied);
  return isAnswer ? static_cast<PermissionState>(stored) : PermissionState::NotAsked;
}

void RememberPermission(Permission permission, bool isGranted) {
  // The enum's numbers are what is stored, so renumbering PermissionState would change the meaning
  // of old answers.
  Preferences::SetInt(PermissionKey(permission),
                      static_cast<int>(isGranted ? PermissionState::Granted : PermissionState::Denied));
}

}  // namespace Lumo::device
