#pragma once

#include <QString>
#include <QTemporaryFile>

// Collects what DebugLog writes to stderr while it lives, with the debug log switched on.
class CapturedTraces
{
public:
    CapturedTraces();
    ~CapturedTraces();
    CapturedTraces(const CapturedTraces &) = delete;
    CapturedTraces &operator=(const CapturedTraces &) = delete;

    // Everything traced so far; the capture ends here.
    QString Text();

private:
    void restore();

    QTemporaryFile m_file;
    int m_saved = -1;
    bool m_wasEnabled = false;
};
