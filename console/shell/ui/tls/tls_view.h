#pragma once

#include <QWidget>

class CTlsDoc;

// The view of a TLS document, read-only: the programs of the totals above, its PCs below
// (kTlsProgramColumns, kTlsPcColumns), and the command kMakeResultCommand "결과작성", enabled when
// the document has a result handler. The action carries its number as objectName.
class CTlsView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kProgramListId = 26636;
    static constexpr int kPcListId = 26637;
    static constexpr int kMakeResultCommand = 26802;

    explicit CTlsView(CTlsDoc &document, QWidget *parent = nullptr);
};
