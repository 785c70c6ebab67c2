#pragma once

#include <string>

namespace bv {

class Session;

// Each is one line of JSON.
std::string StateReport();
std::string FinalReport(const Session& session);

}  // namespace bv
