#include "engine/render/window.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "base/math.h"
#include "engine/audio/audio_output.h"
#include "engine/render/device.h"
#include "engine/scene/host.h"
#include "engine/ui/ui_text_field.h"

namespace Lumo {
namespace {

// The smallest window in which every screen still fits.
constexpr int kMinimumWidth = 640, kMinimumHeight = 360;

// After a hitch the game slows down instead of jumping.
constexpr float kLongestFrame = 0.1f;

// The free memory that may stay at the top of the heap. A driver that draws in software allocates and frees many
// megabytes of buffers in every frame; were they handed back at once, the system would clear fresh pages for them in
// the next, which doubled the cost of a frame full of pictures. What stays free goes back with the host's regular
// trim, within two seconds.
constexpr int kHeapTopKept = 64 << 20;

void Paste(UiTextField& field) {
  char* text = SDL_GetClipboardText();
  const std::string pasted = text;
  SDL_free(text);
  field.Type(pasted);
}

// The game's size, unless the screen's room for windows is smaller: then nine tenths of that room, at the game's
// shape, so that the whole window and its frame are seen.
SDL_Point FirstSize() {
  const int width = Screen::Width(), height = Screen::Height();
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(0, &room) != 0 || room.w <= 0 || room.h <= 0) return {width, height};
  if (width <= room.w && height <= room.h) return {width, height};
  constexpr float kShare = 0.9f;
  const float scale = kShare * std::min(static_cast<float>(room.w) / static_cast<float>(width),
                                        static_cast<float>(room.h) / static_cast<float>(height));
  return {std::max(kMinimumWidth, static_cast<int>(static_cast<float>(width) * scale)),
          std::max(kMinimumHeight, static_cast<int>(static_cast<float>(height) * scale))};
}

}  // namespace

Window::Window(const std::string& title) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    const SDL_Point size = FirstSize();
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  }
  if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window, kMinimumWidth, kMinimumHeight);
  if (SDL_DisplayMode mode; SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) {
    Screen::SetRefreshRate(mode.refresh_rate);
  }
  ReadSize();
  mallopt(M_TRIM_THRESHOLD, kHeapTopKept);
  Device::Get().Use(renderer);
  Host::SetHasWindow(true);
  AudioOutput::Open();
}

Window::~Window() {
  AudioOutput::Close();
  Host::SetHasWindow(false);
  Device::Get().Use(nullptr);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Run() {
  constexpr double kLeastTransferSeconds = 0.004;
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  for (PumpEvents(); !Host::IsQuitRequested(); PumpEvents()) {
    const Clock::time_point now = Clock::now();
    const float elapsed = std::chrono::duration<float>(now - std::exchange(last, now)).count();
    if (!minimized) Host::RunFrame(std::min(elapsed, kLongestFrame));
    const Clock::time_point next = now + std::chrono::microseconds(1'000'000 / Host::TargetFrameRate());
    // Transfers get the rest of the frame, and a little even of a late one: else each of their steps would take a
    // frame.
    Host::WaitUntilIdle(std::max(kLeastTransferSeconds, std::chrono::duration<double>(next - Clock::now()).count()));
    std::this_thread::sleep_until(next);
  }
}

void Window::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) RunLogged([&] { Handle(event); });
  // An input method should open only while a field has the keyboard.
  const bool typing = UiTextField::Focused() != nullptr;
  if (typing != static_cast<bool>(SDL_IsTextInputActive())) typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::Resize(int width, int height) {
  SDL_SetWindowSize(window, RoundToInt(static_cast<float>(width) / pixelsPerPoint),
                    RoundToInt(static_cast<float>(height) / pixelsPerPoint));
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void Window::ReadSize() {
  // Not every window manager keeps to the minimum that the window asks for.
  int pointsWide = 0, pointsHigh = 0;
  SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
  if (pointsWide < kMinimumWidth || pointsHigh < kMinimumHeight)
    SDL_SetWindowSize(window, std::max(pointsWide, kMinimumWidth), std::max(pointsHigh, kMinimumHeight));
  int width = 1, height = 1, points = 1;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  SDL_GetWindowSize(window, &points, nullptr);
  Screen::SetNativeSize(width, height);
  pixelsPerPoint = static_cast<float>(width) / std::max(1, points);
}

void Window::Handle(const SDL_Event& event) {
  const auto at = [this](int x, int y) { return Vec2{x * pixelsPerPoint, Screen::Height() - y * pixelsPerPoint}; };
  switch (event.type) {
    case SDL_QUIT:
      return Host::Quit();
    case SDL_MOUSEMOTION:
      return Pointer::Move(at(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL: {
      // Where the mouse is now: a movement in the same batch of events has not reached the pointer yet, and a wheel at
      // the pointer's old place would scroll what was there, or nothing.
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      return Pointer::Wheel(at(x, y), event.wheel.preciseY);
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return (event.type == SDL_MOUSEBUTTONDOWN ? Pointer::Press
                                                : Pointer::Release)(at(event.button.x, event.button.y));
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ReadSize();
      minimized = (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
      AudioOutput::SetSuspended(minimized);
      return Host::SetPaused(minimized);
    default:
      return HandleKey(event);
  }
}

void Window::HandleKey(const SDL_Event& event) {
  const Ref<UiTextField> field = UiTextField::Focused();
  if (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_ESCAPE)
    return field ? field->EndEdit() : Host::PressBackKey();
  if (!field) return;
  if (event.type == SDL_TEXTINPUT) return field->Type(event.text.text);
  if (event.type == SDL_TEXTEDITING) return field->Compose(event.edit.text);
  if (event.type != SDL_KEYDOWN) return;
  const SDL_Keysym& key = event.key.keysym;
  if (key.sym == SDLK_BACKSPACE) field->Backspace();
  if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) field->EndEdit();
  if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) Paste(*field);
}

}  // namespace Lumo
