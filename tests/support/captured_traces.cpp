/*
 * Points the stderr descriptor at a temporary file and keeps a duplicate of the old one, which
 * restore() puts back once, from Text() or the destructor.
 */
#include "tests/support/captured_traces.h"

#include "common/platform/debug_log.h"

#include <cstdio>

#include <unistd.h>

CapturedTraces::CapturedTraces()
{
    if (!m_file.open())
        qFatal("cannot open a file for the traces");
    std::fflush(stderr);
    m_saved = dup(STDERR_FILENO);
    dup2(m_file.handle(), STDERR_FILENO);
    m_wasEnabled = IsDebugLogEnabled();
    SetDebugLogEnabled(true);
}

CapturedTraces::~CapturedTraces()
{
    restore();
}

QString CapturedTraces::Text()
{
    restore();
    m_file.seek(0);
    return QString::fromUtf8(m_file.readAll());
}

void CapturedTraces::restore()
{
    if (m_saved < 0)
        return;
    // Flushed before the switch back, so buffered text still reaches the file.
    std::fflush(stderr);
    dup2(m_saved, STDERR_FILENO);
    close(m_saved);
    m_saved = -1;
    SetDebugLogEnabled(m_wasEnabled);
}
