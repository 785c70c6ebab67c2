/*
 * Builds the fixtures that tests run on: a throwaway folder, a platform that writes into it, and a
 * game whose service objects are running. The steps of start-up depend on their order: preferences
 * and remote values are stored before the service objects are added, and the analytics sent
 * meanwhile are drained last, so that a test sees just what it causes. Forced crashes and log
 * messages come back to the fixture through callbacks.
 */
#include "support/test_game.h"

#include <cstdlib>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/scenes/services.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "platform/backends/house_ads.h"
#include "platform/backends/remote_config_service.h"
#include "platform/storage/files.h"
#include "platform/storage/log_file.h"

namespace bv {

void TempDirectory::WriteFile(std::string_view name, std::string_view text) const {
    WriteFileAtomically(File(name), text);
}

std::string TempDirectory::FileText(std::string_view name) const {
    return ReadFile(File(name)).value_or("");
}

PlatformOptions TestOptions() {
    return {.language = "English", .virtualDate = "2026-03-01T09:00:00"};
}

TestPlatform::TestPlatform(PlatformOptions options) {
    Engine::Current().crashHandler = [this] { ++_crashes; };
    // A directory given by the caller is kept, but File() and TakeAnalytics() go on looking in
    // this object's own folder.
    if (options.dataDirectory.empty()) options.dataDirectory = File();
    StartPlatform(options);
    Use<LogFile>().observer = [this](Log::Level level, std::string_view message) { Record(level, message); };
}

void TestPlatform::StartServices() {
    AddServices(Use<Scenes>().Active());
    FindByName("InitObject")->FindChild("AdsManager")->SetActive(true);
    Tick(3);
}

std::vector<std::string> TempDirectory::TakeAnalytics(std::string_view backend) {
    std::vector<std::string> calls;
    for (const std::string& line : Split(FileText("analytics.jsonl"), '\n')) {
        if (line.empty()) continue;
        const auto json = nlohmann::ordered_json::parse(line);
        const auto text = [&](const char* member) { return json.value(member, ""); };
        if (!backend.empty() && text("backend") != backend) continue;
        std::string call = json.contains("event") ? text("event") : text("property") + '=' + text("value");
        if (json.contains("event") && !json.at("params").empty()) call += ' ' + json.at("params").dump();
        calls.push_back(backend.empty() ? text("backend") + ": " + call : call);
    }
    // The whole file goes, so calls to other backends that the filter skipped are gone for the
    // next call too.
    std::filesystem::remove(File("analytics.jsonl"));
    return calls;
}

void TestPlatform::WatchAd() {
    Tick();
    // A mismatch returns from this function only; the calling test runs on with the failure
    // recorded.
    ASSERT_EQ(HouseAds::Current().OpenCard(), AdKind::Rewarded);
    Wait(HouseAds::kVideoSeconds);
    HouseAds::Current().CloseCard();
}

TestGame::TestGame(const Preferences::Values& preferences, const TextRecord& remote, PlatformOptions options)
    : TestPlatform(std::move(options)) {
    for (const auto& [key, value] : preferences) Prefs().Set(key, value);
    if (!remote.empty()) WriteTextRecord(RemoteConfigPath(), remote);
    StartServices();
    TakeAnalytics();
}

}  // namespace bv
