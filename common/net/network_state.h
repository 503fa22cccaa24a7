#pragma once

#include <functional>

// Whether this machine has a network connection at all (the counterpart of the Windows connected-state
// query): true when an interface other than loopback is up and running and has an address.
// Thread-safe.
bool HasNetworkConnection();

// Replaces the answer of HasNetworkConnection by probe (an empty function restores the interface
// check). For tests that must not depend on the machine's interfaces; set it before any request runs.
void SetNetworkStateProbe(std::function<bool()> probe);
