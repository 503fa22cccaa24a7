#pragma once

#include <memory>

class QPrinter;

// What a printer is made for.
enum class PrinterUse {
    Interactive, // the print prompt and the preview: the user may still choose where to print
    Unattended,  // the batch: printed at once to the default printer, without a prompt
};

// Makes the printers of the report printing; tests replace it with one that prints to PDF files.
// GUI thread only.
class PrinterFactory
{
public:
    virtual ~PrinterFactory() = default;

    // A new printer for use, owned by the caller; null when there is nothing to print to.
    virtual std::unique_ptr<QPrinter> CreatePrinter(PrinterUse use) = 0;
};

// The system's printers. Interactive gives the default printer, or without one a printer that the
// print prompt points at a printer or a file; Unattended gives the default printer, or null.
class SystemPrinterFactory final : public PrinterFactory
{
public:
    std::unique_ptr<QPrinter> CreatePrinter(PrinterUse use) override;
};
