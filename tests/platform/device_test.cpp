/*
 * Checks the device's language and shake, and the calendar's dates. The language comes from the
 * environment unless a name is given, so the first test sets the locale variables for its own
 * duration. The calendar either runs on a virtual date that moves with the ticks or, without one,
 * uses the time zone of the process, which the last test changes twice.
 */
#include "platform/device/device.h"

#include <gmock/gmock.h>

#include "platform/device/calendar.h"
#include "support/scoped_variable.h"
#include "support/test_game.h"

namespace bv {
namespace {

using namespace std::chrono_literals;

TEST(Device, TakesItsLanguageFromTheLocaleUnlessOneIsGiven) {
    // LANGUAGE and LC_ALL are emptied so that they cannot outrank LC_MESSAGES. LANG is what
    // remains when that is empty too, hence French in the last case.
    const ScopedVariable noWishes("LANGUAGE", ""), noOverride("LC_ALL", ""), general("LANG", "fr_FR");
    struct Case {
        const char *locale, *language;
    };
    // "kok_IN" begins like Korean but is another language code, so a comparison of two letters
    // would fail here.
    for (auto [locale, language] : {Case{"de_AT.UTF-8", "German"},
                                    {"zh_TW", "ChineseTraditional"},
                                    {"zh_CN.GBK", "ChineseSimplified"},
                                    {"C", "English"},
                                    {"C.UTF-8", "English"},
                                    {"es@euro", "Spanish"},
                                    {"kok_IN", "Unknown"},
                                    {"", "French"}}) {
        const ScopedVariable messages("LC_MESSAGES", locale);
        EXPECT_EQ(Device("", true).Language(), language) << locale;
    }
    EXPECT_EQ(Device("Thai", true).Language(), "Thai");
    // An unknown name that is given outright is an error, while an unknown locale above merely
    // reads as "Unknown".
    EXPECT_THROW(Device("Klingon", true), std::runtime_error);
}

TEST(Device, AShakeIsFeltAndPasses) {
    TestPlatform platform;
    Device& device = Use<Device>();
    const Vec3 rest = device.Acceleration();
    device.Shake();
    platform.Tick();
    EXPECT_GT(Distance(device.Acceleration(), rest), 2.5f);
    platform.Wait(0.5f);
    EXPECT_EQ(device.Acceleration(), rest);
}

TEST(Calendar, AVirtualOneFollowsTheTicksAndTheUsersChanges) {
    TestPlatform platform({.virtualDate = "2024-02-28T23:59:58"});
    platform.Wait(3);
    EXPECT_EQ(Use<Calendar>().Now().IsoText(), "2024-02-29T00:00:01");
    // The argument is in hours: 24.5 after 00:00:01 on 29 February is 00:30:01 on 1 March.
    Use<Calendar>().Advance(24.5);
    const DateTime now = Use<Calendar>().Now();
    EXPECT_EQ(now.DateText(), "03/01/2024");
    // Rounded down to seconds, since the ticks may leave a fraction.
    EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(now.TimeOfDay()), 30min + 1s);
    // Nothing, a date without a time, a day that does not exist and a zone suffix are all refused.
    for (const char* bad : {"", "2026-03-01", "2026-02-30T09:00:00", "2026-03-01T09:00:00Z"}) {
        EXPECT_THROW(DateTime::Parse(bad), std::runtime_error) << bad;
    }
}

TEST(Calendar, TheBinaryFormIsUniversalTimeReadBackInThePresentZone) {
    const Calendar calendar(std::nullopt);
    std::int64_t binary = 0;
    {
        // The sign in TZ is reversed: "EAST-2" is two hours ahead of universal time, so 02:00
        // there is midnight. Read back under "WEST+5" it becomes 19:00 of the day before.
        const ScopedVariable zone("TZ", "EAST-2");
        tzset();
        binary = calendar.ToBinary(DateTime::Parse("2000-01-01T02:00:00"));
        EXPECT_EQ(binary, 630822816000000000 | INT64_MIN);
    }
    {
        const ScopedVariable zone("TZ", "WEST+5");
        tzset();
        EXPECT_EQ(calendar.FromBinary(binary).IsoText(), "1999-12-31T19:00:00");
    }
    // The variable is restored by now, but the C library keeps the last zone until it is told to
    // read it again.
    tzset();
}

}  // namespace
}  // namespace bv
