#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QPDF;

// A PDF document opened for the names of the fonts it uses. Reading is left to qpdf, which
// repairs what it can of a damaged file; nothing is written to stdout or stderr and no exception
// leaves the class. Distinct objects may be used on distinct threads at once.
class PdfDocument
{
public:
    static constexpr qint64 kMaxFileSize = qint64(256) << 20;

    PdfDocument();
    ~PdfDocument();
    PdfDocument(const PdfDocument &) = delete;
    PdfDocument &operator=(const PdfDocument &) = delete;

    // Opens the file at hostPath. False, and the object closed, when it is no regular file, is
    // larger than kMaxFileSize, cannot be opened, is no PDF or is damaged beyond repair, or is
    // encrypted with a user password (only documents that open without one are read).
    bool Open(const QString &hostPath);
    // The same for a document held in memory; the object keeps a copy of the bytes it reads.
    bool Parse(const QByteArray &contents);
    bool IsOpen() const;

    // The names of the fonts the document uses (PdfFontName, CollectPdfFontNames), each once, in
    // ascending order. When an object is damaged beyond repair, the names found before it; empty
    // when the object is not open.
    QStringList CollectFonts();

private:
    QByteArray m_contents;
    std::unique_ptr<QPDF> m_pdf;
};
