/*
 * Logs an error and then crashes the engine. Crash ends in a throw, so it never returns, even if
 * ForceCrash does.
 */
#include "services/diagnostics/utils.h"

#include "engine/core/log.h"
#include "engine/engine.h"

namespace bv {

void Utils::LogAndCrash(std::string_view message) {
    Log::Write(Log::Level::Error, message.empty() ? "Unknown error" : message);
    Crash();
}

void Utils::LogAndCrash(const std::exception& exception) {
    LogAndCrash(exception.what());
}

void Utils::Crash() {
    Engine::Current().ForceCrash();
    throw std::exception();
}

}  // namespace bv
