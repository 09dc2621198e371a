#include "driver/driver.h"
#include "engine/render/frame_renderer.h"

namespace ironwake {

namespace {

// No time passes, so a run plays the same with or without its pictures.
void TakeShot(Driver&, const ScriptArguments& arguments) {
    const std::string& file = arguments.Text(0);
    Global<FrameRenderer>().Capture().SavePng(file);
}

const bool kIsRegistered = Driver::Register({"shot FILE", "writes the screen as a PNG", TakeShot});

}  // namespace

}  // namespace ironwake
