#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <cstdlib>
#include <string>

#include "support/LastActions.h"

namespace {

std::string formatted(int signal, size_t size = 4096) {
    std::string out(size, 'x');
    LastActions::format(signal, &out[0], size);
    return out.c_str();
}

}  // namespace

// The line names where the run was and its last actions, oldest first, and
// the process still dies of the signal that ended it (its status and core
// file stay).
TEST(LastActionsDeath, AFatalSignalPrintsWhereTheRunWasAndStillKills) {
    struct Case {
        int signal;
        void (*die)();
    };
    const Case cases[] = {
        {SIGABRT, [] { std::abort(); }},
        {SIGSEGV, [] { std::raise(SIGSEGV); }},
        {SIGFPE, [] { std::raise(SIGFPE); }},
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                LastActions::install();
                LastActions::setMinute(18);
                LastActions::setFrame(26097);
                LastActions::setPlace(0, "shop");
                LastActions::note("shop");
                LastActions::note("key Return down");
                LastActions::note("key d down");
                c.die();
            },
            ::testing::KilledBySignal(c.signal),
            "FATAL: signal " + std::to_string(c.signal) +
                " in minute 18, frame 26097, on island 0, shop open; last actions: shop, key Return down, key d down\n")
            << "signal " << c.signal;
    }
}

// Only the last KEPT actions are kept, oldest first; a long one is cut.
TEST(LastActions, KeepsTheLastActionsInOrderAndCutsLongOnes) {
    for (int i = 0; i < LastActions::KEPT + 3; i++) LastActions::note(("a" + std::to_string(i)).c_str());
    std::string line = formatted(SIGSEGV);
    EXPECT_EQ(std::string::npos, line.find(" a2,")) << line;
    EXPECT_NE(std::string::npos, line.find("last actions: a3, a4, ")) << line;
    EXPECT_NE(std::string::npos, line.find(", a18\n")) << line;

    LastActions::note(std::string(100, 'k').c_str());
    line = formatted(SIGSEGV);
    EXPECT_NE(std::string::npos, line.find(", " + std::string(LastActions::ACTION_LENGTH - 1, 'k') + "\n")) << line;
}

// A small buffer gets what fits, a newline and the end: never more.
TEST(LastActions, NeverWritesPastTheBuffer) {
    LastActions::setMinute(-2);
    char buffer[40];
    std::memset(buffer, '#', sizeof buffer);
    LastActions::format(SIGBUS, buffer, 21);
    EXPECT_STREQ("\nFATAL: signal 7 in\n", buffer);
    EXPECT_EQ('#', buffer[21]);
    EXPECT_NE(std::string::npos, formatted(SIGBUS).find("in minute -2,"));
}
