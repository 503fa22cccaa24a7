#pragma once

#include <chrono>
#include <functional>

class QObject;

// The poll interval of WhenWorkerEnds.
inline constexpr std::chrono::milliseconds kWorkerPollInterval{10};

// Calls done(true) once isActive answers false, or done(false) once bound has passed with the
// worker still active. Without waiting: isActive is asked every kWorkerPollInterval from the event
// loop of the calling thread, which goes on meanwhile; done runs at once, before this returns,
// when the worker is not active. done is never called when owner is destroyed first.
void WhenWorkerEnds(QObject *owner, std::function<bool()> isActive, std::chrono::milliseconds bound,
                    std::function<void(bool ended)> done);
