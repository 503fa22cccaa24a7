#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <optional>

// The scrambling of data files: every byte XORed with the key byte at its position modulo the key's
// length, then the whole array reversed. key must not be empty.
void ScrambleBytes(QByteArray &bytes, QByteArrayView key);

// The first step of ScrambleBytes on part of a larger array, where it starts at position: XORs it with
// the key bytes of those positions. Reversing the whole array once all its parts are XORed finishes
// the scrambling.
void XorWithKeyAt(QByteArray &part, qint64 position, QByteArrayView key);

// Undoes ScrambleBytes and splits the text (code page 949, up to the first zero byte) into lines at
// CR LF with SplitString: an empty line becomes "-", nothing follows the final CR LF.
QStringList ReadScrambledBytes(QByteArray bytes, QByteArrayView key);

// As ReadScrambledBytes on a whole file's content; nullopt when the content is empty.
std::optional<QStringList> ReadScrambledFile(const QByteArray &content, QByteArrayView key);
