#ifndef TESTS_SUPPORT_LASTACTIONS_H
#define TESTS_SUPPORT_LASTACTIONS_H

// What a long run was doing, for the line it leaves when it dies on a fatal
// signal: its minute and frame, the island and the screen open, and the last
// actions and keys, oldest first. A run that dies of a damaged heap cannot
// allocate, so everything sits in fixed arrays and the handler only formats
// into a buffer on its stack and writes it to standard error.
//
//     LastActions::install();
//     LastActions::setMinute(3); LastActions::setFrame(1234);
//     LastActions::setPlace(5, "shop");
//     LastActions::note("key d down");
//
// On SIGSEGV, SIGBUS, SIGFPE, SIGILL or SIGABRT it prints
//     FATAL: signal 6 in minute 3, frame 1234, on island 5, shop open; last actions: ..., key d down
// and dies of the same signal, so the exit status and any core file stay.

#include <signal.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>

class LastActions {
public:
    static const int KEPT = 16;
    static const size_t ACTION_LENGTH = 40;

    static void install() {
        // Made now, not first in the handler.
        state();
        struct sigaction action;
        std::memset(&action, 0, sizeof action);
        action.sa_handler = onFatalSignal;
        sigemptyset(&action.sa_mask);
        // Put back to the default before the handler runs: raised again, the
        // signal ends the process as it would have.
        action.sa_flags = SA_RESETHAND | SA_NODEFER;
        for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
            sigaction(signal, &action, nullptr);
        }
    }

    static void setMinute(int minute) { state().minute = minute; }
    static void setFrame(long frame) { state().frame = frame; }
    // `screen` must be a string that lives for the whole run (a literal).
    static void setPlace(int island, const char* screen) {
        state().island = island;
        state().screen = screen;
    }
    // Longer texts are cut to ACTION_LENGTH - 1 characters.
    static void note(const char* action) {
        State& s = state();
        char* slot = s.actions[s.next % KEPT];
        std::strncpy(slot, action, ACTION_LENGTH - 1);
        slot[ACTION_LENGTH - 1] = '\0';
        s.next++;
    }

    // The report for `signal`, as the handler writes it; at most size - 1
    // characters and a newline are written, ended by a 0.
    static void format(int signal, char* out, size_t size) {
        Writer w{out, size, 0};
        const State& s = state();
        // On a line of its own: the allocator's last words may lack an end.
        w.text("\nFATAL: signal ");
        w.number(signal);
        w.text(" in minute ");
        w.number(s.minute);
        w.text(", frame ");
        w.number(s.frame);
        w.text(", on island ");
        w.number(s.island);
        w.text(", ");
        w.text(s.screen);
        w.text(" open; last actions:");
        const unsigned long first = s.next > (unsigned long)KEPT ? s.next - KEPT : 0;
        for (unsigned long k = first; k < s.next; k++) {
            w.text(k == first ? " " : ", ");
            w.text(s.actions[k % KEPT]);
        }
        if (first == s.next) w.text(" none");
        w.end();
    }

private:
    struct State {
        int minute = 0;
        long frame = 0;
        int island = -1;
        const char* screen = "no screen";
        char actions[KEPT][ACTION_LENGTH] = {};
        unsigned long next = 0;
    };
    static State& state() {
        static State s;
        return s;
    }

    struct Writer {
        char* out;
        size_t size;
        size_t used;
        void put(char c) {
            if (used + 2 < size) out[used++] = c;
        }
        void text(const char* t) {
            while (t && *t) put(*t++);
        }
        void number(long n) {
            char digits[24];
            int count = 0;
            unsigned long u = n < 0 ? 0UL - (unsigned long)n : (unsigned long)n;
            do {
                digits[count++] = (char)('0' + u % 10);
                u /= 10;
            } while (u != 0);
            if (n < 0) put('-');
            while (count > 0) put(digits[--count]);
        }
        void end() {
            if (size == 0) return;
            if (size > 1) out[used++] = '\n';
            out[used] = '\0';
        }
    };

    static void onFatalSignal(int signal) {
        char line[KEPT * ACTION_LENGTH + 256];
        format(signal, line, sizeof line);
        ssize_t written = write(STDERR_FILENO, line, std::strlen(line));
        (void)written;
        raise(signal);
    }
};

#endif
