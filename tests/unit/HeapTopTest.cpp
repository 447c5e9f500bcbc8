#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Controller/HeapTop.h"

// A refused line is a slower game, not a failed start: one line says so.
TEST(HeapTop, ARefusedLineIsSaidOnceAndReportedFalse) {
    const size_t tooLargeForTheSystemLine = (size_t)1 << 40;
    testing::internal::CaptureStderr();
    bool held = HeapTop::hold(HeapTop::TRIM_LINE, tooLargeForTheSystemLine);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(held);
    EXPECT_EQ(1, std::count(said.begin(), said.end(), '\n')) << said;
    EXPECT_NE(std::string::npos, said.find("refused")) << said;
}

TEST(HeapTop, TheGamesOwnLinesAreTakenSilently) {
    testing::internal::CaptureStderr();
    bool held = HeapTop::hold();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(held);
    EXPECT_EQ("", said);
}
