#include "platform/platform.h"
#include "platform/random.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace platform {
namespace {

const char* name = "program";

// A closed standard stream would hand its descriptor to the next file the library opens
// (the X connection, say), and a trace written there would corrupt it: park it on
// /dev/null instead.
void keep_standard_streams_open() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) == -1) {
      int spare = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
      if (spare >= 0 && spare != fd) {
        dup2(spare, fd);
        close(spare);
      }
    }
  }
}

// The signals that ask a program to stop (Ctrl-C, kill, a closed terminal, Ctrl-\), the
// ones this program takes (all but a hang-up ignored from the start, as under nohup), and
// the first one that came, 0 until then.
const int stop_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
sigset_t taken;
std::atomic<int> stop_signal{0};

// How long a stop signal waits for the loop to end the program the orderly way before it
// ends the program anyway: the loop may be stuck on a display that stopped answering or
// on a trace reader that stopped reading.
constexpr timespec grace = {1, 0};

// Set by the library's input thread when the window's close button is pressed.
std::atomic<bool> close_pressed{false};

void note_close_button() { close_pressed = true; }

// The stop signals this program takes. A hang-up ignored from the start stays ignored, as
// it always was, and out of this set: Linux would hold a blocked one for sigwait even so.
// The library has always taken the others, ignored or not.
sigset_t stop_signal_set() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : stop_signals) {
    struct sigaction was;
    if (sig == SIGHUP && sigaction(sig, nullptr, &was) == 0 && was.sa_handler == SIG_IGN) continue;
    sigaddset(&set, sig);
  }
  return set;
}

// Ends the process by the signal's default action, from the calling thread.
[[noreturn]] void die_by(int sig) {
  std::signal(sig, SIG_DFL);
  sigset_t one;
  sigemptyset(&one);
  sigaddset(&one, sig);
  pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
  raise(sig);
  _exit(128 + sig);
}

// The stop signals stay blocked in every thread and come here. The first asks the loop to
// stop (asked_to_stop); if the program has not ended by the grace, it ends by that signal
// anyway. A second one ends it at once, by the second.
void receive_stop_signals() {
  int sig = 0;
  while (sigwait(&taken, &sig) != 0) {
  }
  stop_signal = sig;
  const int second = sigtimedwait(&taken, nullptr, &grace);
  die_by(second > 0 ? second : sig);
}

// The X library calls this when the connection to the display breaks, from whichever
// thread noticed. Its default handler would call exit(), whose handlers shut the library
// down while its input thread holds the display: a hang or a crash. Say so and end here;
// the trace written so far goes out unless the loop is writing it this very moment.
int lost_display(Display* display) {
  char line[256];
  const int length =
      std::snprintf(line, sizeof line, "%s: lost the display %s\n", name, DisplayString(display));
  if (length > 0) (void)!write(2, line, std::min<size_t>(length, sizeof line - 1));
  if (ftrylockfile(stdout) == 0) {
    std::fflush(stdout);
    funlockfile(stdout);
  }
  _exit(1);
}

// Why the library could not start when it does not say: no display named, or the one
// named cannot be reached.
const char* why_no_library() {
  static char why[200];
  const char* display = XDisplayName(nullptr);
  if (!display || !display[0]) return "no display (DISPLAY is not set)";
  if (Display* d = XOpenDisplay(nullptr)) {
    XCloseDisplay(d);
    return "the library gave no reason";
  }
  std::snprintf(why, sizeof why, "cannot connect to display %s", display);
  return why;
}

// Ends the process by the signal that stopped it, once the window is closed and the
// library shut down the ordinary way; the trace written so far goes out first.
[[noreturn]] void end_by_signal(int sig) {
  std::fflush(nullptr);
  allegro_exit();
  die_by(sig);
}

}  // namespace

void fail(const char* what) {
  // A stop signal that came during set-up decides how the program ends.
  if (stop_signal) end_by_signal(stop_signal);
  const char* why = allegro_error[0] ? allegro_error : why_no_library();
  std::fprintf(stderr, "%s: cannot %s: %s\n", name, what, why);
  std::exit(1);
}

void guard_streams() {
  keep_standard_streams_open();
  // A trace whose reader has gone must fail quietly, not end the game.
  std::signal(SIGPIPE, SIG_IGN);
}

void start(const char* program) {
  // Blocked here before any other thread exists, the stop signals are blocked in every
  // thread (the library's block all signals anyway) and go to the one thread that waits
  // for them, which works even while set-up or a frame waits on the display. The handlers
  // the library puts on them (it would shut itself down inside one) never run.
  taken = stop_signal_set();
  pthread_sigmask(SIG_BLOCK, &taken, nullptr);
  std::thread(receive_stop_signals).detach();
  name = program;
  guard_streams();
  XInitThreads();  // Xlib wants it before any other of its calls; the library calls it too
  XSetIOErrorHandler(lost_display);
  if (allegro_init() != 0) fail("initialise the Allegro library");
  set_close_button_callback(note_close_button);
  rng::seed(static_cast<unsigned>(std::time(nullptr)));
  if (install_keyboard() != 0) fail("install the keyboard");
}

BITMAP* open_window(int w, int h) {
  set_color_depth(32);
  if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, w, h, 0, 0) != 0) {
    char what[80];
    std::snprintf(what, sizeof what, "open a %dx%d window at 32-bit colour (is there a display?)", w, h);
    fail(what);
  }
  BITMAP* b = create_bitmap(w, h);
  if (!b) fail("create the back buffer");
  return b;
}

bool asked_to_stop() { return stop_signal != 0 || close_pressed; }

int finish() {
  if (stop_signal) end_by_signal(stop_signal);
  return 0;
}

void pace() {
  using clock = std::chrono::steady_clock;
  constexpr auto period = std::chrono::nanoseconds(1000000000 / 60);
  static clock::time_point next = clock::now();
  next += period;
  const auto now = clock::now();
  if (next > now)
    std::this_thread::sleep_until(next);
  else if (now - next > period)
    next = now;
}

void present(BITMAP* b) {
  blit(b, screen, 0, 0, 0, 0, b->w, b->h);
  release_bitmap(b);
  vsync();
  pace();
}

}  // namespace platform
