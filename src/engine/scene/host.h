// The frame loop as the rest of the program sees it: clocks, the screen, the back key, and places in the frame where
// engine services do their work. The window (render/window.h) or lumo-drive calls RunFrame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/engine_log.h"
#include "base/event.h"
#include "base/math.h"

namespace Lumo {

// All clocks stand still during a frame. Wall time is DateTime::Now.
namespace Time {

float Delta();  // Scaled.
float UnscaledDelta();
float Now();   // Scaled seconds since the start.
float Real();  // Seconds since the start, whatever the scale.
int64_t FrameCount();
float Scale();
void SetScale(float scale);

}  // namespace Time

namespace Screen {

// Menus are laid out for this size. A screen of another shape is wider or taller than it, never smaller.
inline constexpr Vec2 kReferenceSize = {1334, 750};

// In pixels. Screen points count pixels from the bottom left corner.
int Width();
int Height();
// The size the game draws at; the game can choose one below the native size.
void SetSize(int width, int height);
// All of the window, or of lumo-drive's screen. It changes when the window does, and so does the size drawn at.
int NativeWidth();
int NativeHeight();
void SetNativeSize(int width, int height);
int RefreshRate();
void SetRefreshRate(int hertz);

// The space that all screen canvases share: reference units, with the origin in the middle of the screen.
float PixelsPerUnit();
Vec2 SizeInUnits();
Vec2 ToUnits(Vec2 screenPoint);
Vec2 FromUnits(Vec2 units);

}  // namespace Screen

namespace Host {

inline constexpr float kFrameSeconds = 1.f / 30;

// Start-up events, raised once: before the first scene is built, and after its creation hooks.
Event<>& BeforeFirstScene();
Event<>& AfterFirstScene();
// Moves transfers along. Raised at the start of each frame, and again and again while lumo-drive waits for Busy work.
// Listeners must not call into the game.
Event<>& Polling();
// In each frame: before scene loads finish; after the routines (tweens and animators); after everything else.
Event<>& FrameStarting();
Event<>& Animating();
Event<>& FrameEnded();
// Every entry of the engine log, on the main thread, at the end of the frame.
Event<const LogEntry&>& Logged();
// Raised after the components' OnPause hooks, and after all scenes have been destroyed.
Event<bool>& PauseChanged();
Event<>& Quitting();

void Start(const std::string& firstScene);
void RunFrame(float seconds = kFrameSeconds);
void SetPaused(bool paused);
// Destroys every scene and waits for the workers.
void Shutdown();

// The game asks to quit; whoever runs the frames stops.
void Quit();
bool IsQuitRequested();
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
// False under lumo-drive without --window and in tests: no sound device is opened then.
bool HasWindow();
void SetHasWindow(bool hasWindow);
bool IsMainThread();
// Larger blocks are mapped on their own, and their pages go back to the system as soon as they are freed.
constexpr int kLargestHeapBlock = 256 << 10;
// Such a block, let go of by the main thread, is freed on a worker after the frame: unmapping it is a slow call.
void FreeOnWorker(std::shared_ptr<const void> block);

// The back key counts as released during the one frame after PressBackKey.
void PressBackKey();
bool IsBackKeyReleased();

// Held while a transfer or a worker job is in flight; any thread may hold one. lumo-drive does not step while one
// exists, which is what makes a run repeatable.
class Busy {
 public:
  Busy();
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;
  ~Busy();
};
bool HasBusyWork();
// Polls until no Busy is left or `seconds` of machine time have passed, and tells which.
bool WaitUntilIdle(double seconds);

}  // namespace Host

}  // namespace Lumo
