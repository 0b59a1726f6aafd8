// The game's window: it feeds the mouse, the keyboard and its own size to the engine.
#pragma once

#include <string>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace Lumo {

class Window {
 public:
  // Throws when there is no display.
  explicit Window(const std::string& title);
  Window(const Window&) = delete;
  ~Window();

  void PumpEvents();
  // Asks for a window of that size in pixels, centred on the screen as it opened. The game draws at it once the window
  // has taken it, at a later pump of the events; a window manager may give another.
  void Resize(int width, int height);
  // Runs frames at the game's rate until the window is closed or the game quits.
  void Run();

 private:
  void Handle(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void ReadSize();

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  float pixelsPerPoint = 1;
  bool minimized = false;
};

}  // namespace Lumo
