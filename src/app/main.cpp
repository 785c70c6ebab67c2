/*
 * Runs the desktop game. The body starts only once the command line has filled the options, and it
 * builds the application before it warms up the text, opens the window and enters the loop.
 */
#include <random>

#include "app/application.h"
#include "engine/render/text_layout.h"
#include "platform/desktop/main_loop.h"
#include "platform/desktop/window.h"

int main(int argc, char** argv) {
    using namespace bv;
    GameOptions options;
    return RunProgram("bladevault", "Hold to grow a blade; let go to ride it down.", OptionsFor(options), argc,
                      argv, [&] {
                          const Application application(options, std::random_device()());
                          WarmUpText();
                          Window window(Window::Kind::OnDesktop, options.size);
                          RunMainLoop(window);
                          return 0;
                      });
}
