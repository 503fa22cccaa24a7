#pragma once

#include <QString>

#include <chrono>

// Settings of the update and data server, in section "Setting" of QmkSetting.ini
// (docs/settings-files.md).

// The server's base address, e.g. "https://update.example.com" (a path prefix is allowed).
inline constexpr char16_t kUpdateServerSetting[] = u"UpdateServerUrl";
// The total time one server request may take, in milliseconds.
inline constexpr char16_t kHttpTimeoutSetting[] = u"HttpTimeout";
inline constexpr int kDefaultHttpTimeoutMs = 15000;

// The base address of the update and data server without a trailing "/", read anew from the
// settings on every call; "" (no server: nothing is asked) when the key is missing or empty or its
// value is not an http or https address with a host. Thread-safe.
QString UpdateServerBaseUrl();

// kHttpTimeoutSetting; kDefaultHttpTimeoutMs when missing or not a positive number. Thread-safe.
std::chrono::milliseconds HttpTimeout();
