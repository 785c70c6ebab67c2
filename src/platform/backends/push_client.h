#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/locator.h"
#include "platform/backends/text_record.h"

namespace bv {

struct PushMessage {
    std::string from;
    TextRecord data;
};

class PushClient {
public:
    Event<const std::string&> tokenReceived;  // a secret: whoever has it can message this device
    Event<const PushMessage&> messageReceived;

    virtual ~PushClient() = default;
    /// Messages wait until this is called.
    virtual void Connect() = 0;
};

/// Its inbox is push/ in the data directory: a file for each message, one flat JSON object with the sender as
/// "from". A delivered file is removed, and a bad one set aside.
void ProvideLocalPush();

}  // namespace bv
