#pragma once

#include <QtGlobal>

// The largest gap, in milliseconds, between the ticks of a 10 ms timer while the event loop runs for
// durationMs: how long the loop was kept from turning.
qint64 LargestTickGap(int durationMs);
