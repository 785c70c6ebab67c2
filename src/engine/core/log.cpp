/*
 * Passes messages to the sink, or without one prints all but Info, one at a time under a lock.
 */
#include "engine/core/log.h"

#include <mutex>

namespace bv {
namespace {

std::mutex gMutex;
Log::Sink gSink;

}  // namespace

void Log::SetSink(Sink sink) {
    const std::lock_guard lock(gMutex);
    gSink = std::move(sink);
}

void Log::Write(Level level, std::string_view message) {
    const std::lock_guard lock(gMutex);
    // The sink runs with the lock held, so it must not log.
    if (gSink) {
        gSink(level, message);
    } else if (level != Level::Info) {
        fmt::print(stderr, "{}\n", message);
    }
}

}  // namespace bv
