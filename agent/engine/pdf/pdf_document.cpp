#include "agent/engine/pdf/pdf_document.h"

#include "agent/engine/pdf/pdf_font_collector.h"
#include "common/platform/regular_file.h"

#include <QFile>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFLogger.hh>

#include <cstdio>
#include <set>

namespace {

FILE *openRegularFile(const QString &hostPath)
{
    RegularFile regular(hostPath);
    if (!regular.IsOpen() || regular.Size() > PdfDocument::kMaxFileSize)
        return nullptr;
    FILE *file = ::fdopen(regular.Descriptor(), "rb");
    if (file)
        regular.Release();
    return file;
}

std::unique_ptr<QPDF> newQuietPdf()
{
    auto pdf = std::make_unique<QPDF>();
    const std::shared_ptr<QPDFLogger> logger = QPDFLogger::create();
    logger->setInfo(logger->discard());
    logger->setWarn(logger->discard());
    logger->setError(logger->discard());
    pdf->setLogger(logger);
    pdf->setSuppressWarnings(true);
    return pdf;
}

template <typename Process> std::unique_ptr<QPDF> processed(Process process)
{
    try {
        std::unique_ptr<QPDF> pdf = newQuietPdf();
        process(*pdf);
        pdf->getRoot();
        return pdf;
    } catch (...) {
        return nullptr;
    }
}

} // namespace

PdfDocument::PdfDocument() = default;

PdfDocument::~PdfDocument() = default;

bool PdfDocument::Open(const QString &hostPath)
{
    m_pdf.reset();
    m_contents.clear();
    FILE *file = openRegularFile(hostPath);
    if (!file)
        return false;
    const QByteArray description = QFile::encodeName(hostPath);
    m_pdf = processed([&](QPDF &pdf) { pdf.processFile(description.constData(), file, true); });
    return IsOpen();
}

bool PdfDocument::Parse(const QByteArray &contents)
{
    m_pdf.reset();
    m_contents = contents;
    m_pdf = processed([this](QPDF &pdf) {
        pdf.processMemoryFile("memory", m_contents.constData(), static_cast<size_t>(m_contents.size()));
    });
    if (!m_pdf)
        m_contents.clear();
    return IsOpen();
}

bool PdfDocument::IsOpen() const
{
    return m_pdf != nullptr;
}

QStringList PdfDocument::CollectFonts()
{
    std::set<QString> names;
    if (m_pdf) {
        try {
            CollectPdfFontNames(*m_pdf, names);
        } catch (...) {
        }
    }
    return QStringList(names.begin(), names.end());
}
