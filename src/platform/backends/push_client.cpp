/*
 * Polls a directory for message files and raises an event for each one that it can read. Connect
 * starts the chain once, through the push link, and each Poll schedules the next. The token goes
 * out on the first poll that gets past the link check, ahead of any message.
 */
#include "platform/backends/push_client.h"

#include <random>
#include <set>

#include "engine/core/log.h"
#include "platform/backends/network.h"
#include "platform/storage/data_directory.h"

namespace bv {
namespace {

namespace fs = std::filesystem;

constexpr float kPollSeconds = 5;

std::string NewToken() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

/// In the order of their names.
std::set<fs::path> Inbox() {
    std::set<fs::path> files;
    std::error_code noInbox;
    // The error code covers only the opening, where a missing inbox gives an empty set. A failure
    // while stepping on still throws, and Poll catches it.
    for (const auto& entry : fs::directory_iterator(Use<DataDirectory>().Path() / "push", noInbox)) {
        if (!entry.path().extension().string().starts_with(".damaged")) files.insert(entry.path());
    }
    return files;
}

std::optional<PushMessage> Take(const fs::path& file) {
    try {
        TextRecord record = ReadTextRecord(file).value_or(TextRecord());
        // Taking the sender out leaves only the message's own fields in the data.
        const auto sender = record.extract("from");
        if (!sender) Throw("{} names no sender", file.string());
        // Removed before delivery, so no message arrives twice. A failed removal throws a
        // filesystem_error, which is a runtime_error, and so refuses the message below.
        fs::remove(file);
        return PushMessage{sender.mapped(), std::move(record)};
    } catch (const std::runtime_error& error) {
        Log::Warning("A push message was refused: {}", error.what());
        SetAside(file);
        return std::nullopt;
    }
}

class LocalPush final : public PushClient {
public:
    void Connect() override {
        if (!std::exchange(_connected, true)) Use<Network>().Answer(Use<Network>().push, [this] { Poll(); });
    }

private:
    void Poll() {
        // Comes first, so that the early return below does not end the polling.
        Use<Network>().After(kPollSeconds, [this] { Poll(); });
        if (!Network::Works(Use<Network>().push) || DataDirectory::IsReadOnlyCopy()) return;
        if (!std::exchange(_tokenIssued, true)) tokenReceived(NewToken());
        try {
            for (const fs::path& file : Inbox()) {
                if (const auto message = Take(file)) messageReceived(*message);
            }
        } catch (const fs::filesystem_error& error) {
            Log::Warning("The push inbox cannot be emptied: {}", error.what());
        }
    }

    bool _connected = false, _tokenIssued = false;
};

}  // namespace

void ProvideLocalPush() {
    Provide<PushClient, LocalPush>();
}

}  // namespace bv
