#pragma once

// The agent's two connection checks before it asks the update server. Each runs its probe on a
// worker thread and waits for it at most timeoutMs milliseconds; the answer is false when the time
// runs out (the worker then ends by itself, its state kept alive until it has). A timeoutMs of 0 or
// less answers false at once without starting a worker. Any thread may call them; the caller is
// blocked for at most timeoutMs.

// Whether the machine has a network connection (HasNetworkConnection). Traces
// "InternetGetConnectedStateEx = %d, name = %s \n".
bool IsInternetConnected(int timeoutMs);

// Whether a TCP connection to the update server (UpdateServerBaseUrl: its host and port) can be
// opened; false without a server. Traces "InternetCheckConnection = %d \n".
bool IsUpdateServerReachable(int timeoutMs);
