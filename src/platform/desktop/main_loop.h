#pragma once

namespace bv {

class Window;

/// Runs the present engine in the window, with sound and input, until the window is closed or the process is asked
/// to end.
void RunMainLoop(Window& window);

}  // namespace bv
