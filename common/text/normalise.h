#pragma once

#include <QString>
#include <QStringView>

// Normalising of texts that identify programs: version-resource values on one side, checklist
// cells on the other. Every function here is idempotent, so a text may pass through it twice (once
// by the scan, once more when a key is built) and still give the same key.

// The key under which a lookup map stores a text: the text lower-cased (every letter, not only
// ASCII). The maps of the data files and their lookups both use it, so a key that differs only in
// letter case is found.
QString ToLookupKey(QStringView text);

// The text without the characters that version resources carry but checklists do not spell:
// control characters (TAB, CR, LF, NUL and the rest of C0 and C1), invisible format characters
// (zero-width blanks and joiners, direction marks, the byte-order mark, the soft hyphen) and the
// signs (R), (C), TM and SM. Blanks of other kinds (no-break space, thin space, ideographic space,
// the line and paragraph separators) become an ordinary blank. Ordinary blanks, letters, digits
// and punctuation stay as they are.
QString RemoveSpecialChars(QStringView text);

// A text whose UTF-8 bytes were read one byte per character (as Latin-1 or Windows-1252, so that
// "가람" appears as "ê°€ëžŒ") is decoded again as UTF-8. The text is returned unchanged unless every
// character maps back to one byte, the bytes are valid UTF-8 and at least one character needs
// more than one byte: plain ASCII, correctly decoded Korean and genuine Latin-1 names stay as they are.
QString RedecodeUtf8(QStringView text);

// The text without the blanks at its end (of any kind), as the checklists spell their fields.
QString WithoutTrailingBlanks(QString text);
