#pragma once

#include "console/documents/ui/print/printer_factory.h"

#include <QList>
#include <QPrinter>
#include <QStringList>

// Printers that print to the PDF files print-1.pdf, print-2.pdf, ... of a folder, one file a
// printer, A4. With failing set the file lies in a folder that does not exist, so that the print
// cannot start; with hasPrinter cleared there is no printer at all.
class PdfPrinterFactory final : public PrinterFactory
{
public:
    explicit PdfPrinterFactory(QString folder) : m_folder(std::move(folder)) {}

    std::unique_ptr<QPrinter> CreatePrinter(PrinterUse use) override
    {
        uses << use;
        if (!hasPrinter)
            return nullptr;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(QPageSize(QPageSize::A4));
        const QString folder = failing ? m_folder + QStringLiteral("/missing") : m_folder;
        files << QStringLiteral("%1/print-%2.pdf").arg(folder).arg(files.size() + 1);
        printer->setOutputFileName(files.last());
        return printer;
    }

    bool hasPrinter = true;
    bool failing = false;
    // The output file of every printer made, and what each was made for.
    QStringList files;
    QList<PrinterUse> uses;

private:
    QString m_folder;
};
