#pragma once

namespace lw {

class Application;
class Window;

/// Plays the game in the window at 60 frames a second, sleeping while it has no focus, and closes it at the end.
void RunInWindow(Application& game, Window& window);

}  // namespace lw
