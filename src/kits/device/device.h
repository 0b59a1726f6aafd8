// The machine the game runs on: what it is, and the few things the game asks it to do.
// What a desktop cannot do, and whatever would leave the machine, is only written to the journal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Lumo::device {

// Without a person at the machine (the default), nothing outside the game is touched: the journal alone tells.
void SetAttended(bool attended);

// Random, made once per data folder. Empty while the id's file or its copy is there but this account may not read it:
// no other is made then, as another would count as another device.
std::string Id();
std::string Model();
std::string OperatingSystem();
std::string ProcessorType();
int ProcessorCount();
int64_t UsedMemoryMegabytes();
int64_t SystemMemoryMegabytes();
int64_t FreeStorageMegabytes();
int BatteryPercentage();  // 100 without a battery
int64_t SecondsSinceBoot();
std::string ProgramFileTime();  // when the executable was written

void SetClipboard(const std::string& text);
std::string Clipboard();
void Vibrate();
void KeepAwake(bool awake);
// Hands a web or mail address to the desktop's program for it. False when there is no desktop or no such program.
bool OpenUrl(const std::string& url);
// Whether the desktop has a program to open addresses with: xdg-open on the search path, and a display to show on.
bool HasUrlOpener();
// The share sheet: a text, a link and a picture file, each of which may be empty. Only the journal sees it.
void Share(const std::string& text, const std::string& link, const std::string& file);
// Returns when its one button has been pressed.
void ShowAlert(const std::string& title, const std::string& message, const std::string& button);

// What the person answered when the game asked for a permission, in its own popup
// (platform/native/permission_request.h): a question of the system's would stop the game's drawing while it waits, and
// read in the system's fonts.
enum class Permission { Location, Notifications };
enum class PermissionState { NotAsked, Granted, Denied };
PermissionState CheckPermission(Permission permission);
void RememberPermission(Permission permission, bool isGranted);

}  // namespace Lumo::device
