#pragma once

#include <QString>

#include <string_view>

// The text of a font name as qpdf gives a PDF name: with its leading "/", "#xx" escapes decoded
// and a "#" that starts no escape held as a NUL byte. That "#" is restored, a subset tag (six
// letters A-Z and "+" before the name) is removed, and the bytes are read as UTF-8, or as code
// page 949 when they are not valid UTF-8. Empty when no name is left.
QString PdfFontName(std::string_view qpdfName);
