// The only code that touches the window: start-up of the library and keyboard, the
// 640x480 window and its back buffer, showing a finished frame at a steady 60 frames a
// second, the one-line report when any of that cannot be set up, and how a program ends
// when asked to from outside (a signal, the close button) or when the display goes away.
#pragma once

#include <allegro.h>

namespace platform {

// Library, random seed (from the clock) and keyboard, in that order. Also makes sure the
// standard streams are open and that a trace reader going away cannot kill the program.
// From here on the window's close button and an interrupt, termination, hang-up or quit
// signal (unless hang-ups were ignored when the program started, as under nohup) ask the
// loop to stop (asked_to_stop); a signal ends the program by itself a second later if the
// loop has not come round by then (it may wait on a display that stopped answering or on a
// trace reader that stopped reading), or at once on a second stop signal. A display that
// goes away ends the program at once with status 1 and "<program>: lost the display <name>".
// Exits with status 1 and one line on standard error if the library or keyboard fail.
void start(const char* program);

// Makes sure the standard streams are open (a closed one is parked on /dev/null) and that
// a trace reader going away cannot kill the program: writes then fail quietly. start()
// does this first; headless runners call it themselves.
void guard_streams();

// 32-bit colour, a windowed w x h graphics mode and a w x h back buffer. Exits with
// status 1 and one line on standard error if the mode or the buffer cannot be made.
BITMAP* open_window(int w, int h);

// Copies the finished back buffer to the screen, releases it, waits for the vertical
// retrace and then for whatever is left of a 1/60 s frame period.
void present(BITMAP* b);

// Prints "<program>: cannot <what>: <library error>" to standard error and exits 1; after
// a stop signal, ends by that signal instead, as finish() does.
[[noreturn]] void fail(const char* what);

// True once a stop signal has come or the close button was pressed. The runners test it
// after their own loop test.
bool asked_to_stop();

// The runners' exit status once their loop has ended: 0, as for Escape and the close
// button. After a stop signal it does not return: the trace is flushed, the library shut
// down and the process ended by that same signal (status 128 + the signal's number).
int finish();

// Sleeps until one frame period after the previous call (a fixed schedule, so frames
// average exactly 60 a second); resets the schedule after a stall longer than a period.
void pace();

}  // namespace platform
