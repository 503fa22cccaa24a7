#include "console/documents/ui/print/printer_factory.h"

#include <QPrinter>
#include <QPrinterInfo>

std::unique_ptr<QPrinter> SystemPrinterFactory::CreatePrinter(PrinterUse use)
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (!defaultPrinter.isNull())
        return std::make_unique<QPrinter>(defaultPrinter, QPrinter::HighResolution);
    if (use == PrinterUse::Unattended)
        return nullptr;
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}
