#pragma once

class QWidget;

// The measured event of the start-up benchmark, shared by the program's probe and the floors:
// the first frame of the main window handed to the platform.
//
// Each of them calls markStartupAtFirstFrame() right after showing its main window. When the
// window's first paint has run, the next queued call, which comes after the window's backing
// store has been flushed to the platform, writes one line to standard output:
//
//   startup-mark <monotonic clock, ns> <CPU time of the process, ns> <peak resident set, KiB>
//
// After that the application quits as usual, so that the driver also sees the peak memory of the
// whole run. With STARTUP_MARK_ENDS_PROCESS set in the environment the process ends on the spot
// instead, so that nothing after the event counts in callgrind's instruction count.
void markStartupAtFirstFrame(QWidget *window);
