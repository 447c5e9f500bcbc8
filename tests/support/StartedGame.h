#ifndef TESTS_SUPPORT_STARTEDGAME_H
#define TESTS_SUPPORT_STARTEDGAME_H

#include <gtest/gtest.h>

#include "Controller/Controller.h"
#include "support/GameFolder.h"

// A controller built in the current folder (a GameFolder) with its
// start-up messages kept off the test's output, past the menu as in a
// started game, kept for the process.
inline Controller* newStartedGame() {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Controller* c = keepForTheProcess(new Controller());
    testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    c->inMainMenu = false;
    c->gameStarted = true;
    return c;
}

// The drawing state the game sets at start, in a window of a test.
inline void setGameDrawingState(Controller* c) { c->setDrawingState(); }

#endif
