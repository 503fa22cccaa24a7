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

// The same for the file at hostPath itself: a link there is not followed.
std::optional<quint32> ReadDosAttributesNoFollow(const QString &hostPath);
