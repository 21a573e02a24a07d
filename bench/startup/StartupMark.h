#pragma once

#include <functional>

class QWidget;

// The measured events of the start-up benchmark, shared by the program's probe and the floors.
//
// The start: the first frame of the main window handed to the platform. Each program calls
// markStartupAtFirstFrame() right after showing its main window. When the window's first paint
// has run, the next queued call, which comes after the window's backing store has been flushed to
// the platform, writes one line to standard output:
//
//   startup-mark <monotonic clock, ns> <CPU time of the process, ns> <peak resident set, KiB>
//
// After that the application quits as usual, so that the driver also sees the peak memory of the
// whole run. With STARTUP_MARK_ENDS_PROCESS set in the environment the process ends on the spot
// instead, so that nothing after the event counts in callgrind's instruction count.
void markStartupAtFirstFrame(QWidget *window);

// A window opened after the start: with an opening set, the start's mark is followed by a call of
// `open` (what the key that opens the window does), and the first frame of the next window shown
// writes a second line of the same figures:
//
//   opening-mark <monotonic clock, ns> <CPU time of the process, ns> <peak resident set, KiB>
//
// Under callgrind (started with --collect-atstart=no) only the instructions from the call of
// `open` to that line are collected. Then the process quits or ends as after the start's mark.
void measureOpening(std::function<void()> open);
