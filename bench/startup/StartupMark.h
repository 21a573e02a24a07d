#pragma once

// The measured event of the start-up benchmark, shared by the program's probe and both floors.
//
// Each of them calls markStartupEventWhenIdle() right after showing its main window. The mark
// then runs in the next queued call, after the window's own queued first file write (the
// program's first settings refresh, the floors' one file), and writes one line to standard
// output:
//
//   startup-mark <monotonic clock, ns> <CPU time of the process, ns> <peak resident set, KiB>
//
// After that the application quits as usual, so that the driver also sees the peak memory of the
// whole run. With STARTUP_MARK_ENDS_PROCESS set in the environment the process ends on the spot
// instead, so that nothing after the event counts in callgrind's instruction count.
void markStartupEventWhenIdle();
