/*
 * Checks when the device reports a program that can open links. The test builds folders with a
 * runnable opener, with one that may not be run and with none, then points the environment at them
 * and asks again for each case. The environment belongs to the whole process, so a scoped guard
 * puts back what it found.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "kits/device/device.h"
#include "tests/support/temporary_folder.h"

namespace Lumo::device {
namespace {

// An environment variable set, or unset with null, for as long as it lives.
class Variable {
 public:
  // The old value is copied into a string, since the pointer from getenv may no longer hold once
  // the variable is set.
  Variable(const char* name, const char* value) : name(name) {
    if (const char* old = std::getenv(name)) kept = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // A copy would restore the variable a second time, when its own life ended.
  Variable(const Variable&) = delete;
  ~Variable() { kept ? setenv(name, kept->c_str(), 1) : unsetenv(name); }

 private:
  // Not copied, so the text must outlive the guard; the callers pass literals.
  const char* name;
  std::optional<std::string> kept;
};

// A new file gets no execute permission by itself, so the plain opener differs from the real one
// in that bit alone.
void MakeOpener(const std::filesystem::path& folder, bool executable) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "xdg-open") << "#!/bin/sh\n";
  if (executable)
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
}

TEST(DeviceLinks, AnOpenerIsAProgramOnTheSearchPathWithADisplayToShowOn) {
  const TemporaryFolder folder;
  const std::string with = folder.path / "with", plain = folder.path / "plain", none = folder.path / "none";
  MakeOpener(with, true);
  MakeOpener(plain, false);
  std::filesystem::create_directories(none);
  struct Case {
    std::string path;
    const char* display;
    const char* wayland;
    bool found;
  };
  // The first case puts a folder without an opener in front, so the search has to go on to the
  // next folder. Either kind of display is enough, but one is needed.
  const Case cases[] = {
      {none + ":" + with, ":0", nullptr, true},
      {with, nullptr, "wayland-0", true},
      {none, ":0", nullptr, false},
      {plain, ":0", nullptr, false},
      {with, nullptr, nullptr, false},
      {"", ":0", nullptr, false},
  };
  for (const Case& each : cases) {
    const Variable path("PATH", each.path.c_str()), display("DISPLAY", each.display),
        wayland("WAYLAND_DISPLAY", each.wayland);
    EXPECT_EQ(HasUrlOpener(), each.found) << each.path << " " << (each.display ? each.display : "-");
  }
}

}  // namespace
}  // namespace Lumo::device
