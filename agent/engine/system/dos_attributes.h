#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <optional>

// Decodes the extended attribute "user.DOSATTRIB" in which Wine and Samba keep DOS attributes.
// Read are: the text "0x<hex>" (Wine, older Samba; a closing zero allowed), and Samba's binary
// form: that text (possibly empty) with its zero, then a versioned record whose attribute word
// (versions 1 and 2, and 3 to 5 when marked valid) wins over the text. nullopt when neither form
// is found.
std::optional<quint32> ParseDosAttributes(QByteArrayView value);

// The DOS attributes of the file at hostPath (links followed); nullopt when it has none.
std::optional<quint32> ReadDosAttributes(const QString &hostPath);

// The DOS attributes of the entry name (as stored) of the open folder folderFd, a link not
// followed; nullopt when it has none. *unsupported (when given) is set when the file system of the
// entry keeps no user extended attributes at all.
std::optional<quint32> ReadDosAttributesAt(int folderFd, const char *name, bool *unsupported = nullptr);
