// The log's queue. Lines at level I and below are copied into memory and written by the
// process's writer thread within a few milliseconds; E and W lines are written before their call
// returns. What is queued also leaves at exit, at a fatal signal and before a child is spawned.
#pragma once

#include <cstdint>

// Writes every queued line now (tests, and whoever hands the file to another process).
void xlogFlush();
// Lines dropped since the start because the queue stayed full (each drop is also reported in the
// file once the writer catches up).
uint64_t xlogDroppedLines();
// While held, the writer thread writes nothing (E and W lines, xlogFlush and exit still do).
void xlogHoldWriter(bool held);
