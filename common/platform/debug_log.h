#pragma once

#include <QString>

// Diagnostic traces for developers, written to stderr. Silent unless switched on, either with
// SetDebugLogEnabled or by the environment variable QMK_DEBUG_LOG=1. Thread-safe; never shown to
// the user and never given a secret.
void DebugLog(const QString &text);
void SetDebugLogEnabled(bool enabled);
bool IsDebugLogEnabled();
