#pragma once

#include <QString>

class QPrinter;
class QTextDocument;
struct PageSetup;

// What became of a print.
struct PrintResult
{
    bool printed = false;
    QString failure; // why nothing, or not every page, was printed; empty when printed
};

// The page loop of the report printing, for the print prompt, the preview and the batch. Prints
// document on printer as a print job named after the document's title: the document is laid out on
// the page less the margins of setup and less the bands of the header and the footer (a band only
// when its text is not empty); its page breaks (page-break-before) start new pages. Every page gets
// setup's header at the top and footer at the bottom with their codes expanded (ExpandPageText:
// &w the document's title, &u its DocumentUrl, the date and time of the call, the page of the
// document's pages). The printer's page range is kept. GUI thread only.
PrintResult PrintReport(const QTextDocument &document, QPrinter &printer, const PageSetup &setup);
