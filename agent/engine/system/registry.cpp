/*
 * Converts registry values between their stored bytes and text or numbers, and builds a key's
 * simpler reads on its virtual ones. ReadString and ReadDword fetch through ReadValue and decode
 * with Text and Dword, while ReadSubkeyNames steps EnumSubkey from index 0. An absent value stays
 * nullopt all the way up.
 */
#include "agent/engine/system/registry.h"

#include "common/text/code_page.h"
#include "common/text/nul_text.h"

#include <QtEndian>

namespace {

QString hexBytes(const QByteArray &bytes)
{
    QStringList pairs;
    pairs.reserve(bytes.size());
    for (const char byte : bytes)
        pairs.append(QStringLiteral("%1").arg(static_cast<uchar>(byte), 2, 16, QLatin1Char('0')));
    return pairs.join(QLatin1Char(','));
}

} // namespace

RegistryValue RegistryValue::FromString(const QString &text, quint32 type)
{
    return {type, ToUtf16Le(text + QChar(0))};
}

RegistryValue RegistryValue::FromMultiString(const QStringList &strings)
{
    QString text;
    for (const QString &s : strings)
        text += s + QChar(0);
    // Each string brings its own zero and one more closes the list: "a", "b" become a 0 b 0 0.
    return {kRegMultiString, ToUtf16Le(text + QChar(0))};
}

RegistryValue RegistryValue::FromDword(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return {kRegDword, bytes};
}

QString RegistryValue::Text() const
{
    switch (type) {
    case kRegString:
    case kRegExpandString:
    case kRegLink:
        return UpToFirstNul(FromUtf16Le(data));
    case kRegMultiString:
        return SplitNulList(FromUtf16Le(data)).join(QLatin1Char('\n'));
    case kRegDword:
    case kRegDwordBigEndian:
        // Data too short for its number type leaves the switch and is shown as hex: a REG_DWORD
        // holding 01 00 gives "01,00".
        if (const auto number = Dword())
            return QString::number(*number);
        break;
    case kRegQword:
        if (data.size() >= 8)
            return QString::number(qFromLittleEndian<quint64>(data.constData()));
        break;
    default:
        break;
    }
    return hexBytes(data);
}

std::optional<quint32> RegistryValue::Dword() const
{
    // Checked before either read, which takes the first four bytes and ignores the rest; 01 00 00
    // 00 is 1 as kRegDword and 16777216 as kRegDwordBigEndian.
    if (data.size() < 4)
        return std::nullopt;
    if (type == kRegDword)
        return qFromLittleEndian<quint32>(data.constData());
    if (type == kRegDwordBigEndian)
        return qFromBigEndian<quint32>(data.constData());
    return std::nullopt;
}

std::optional<QString> RegistryKey::ReadString(const QString &name) const
{
    const std::optional<RegistryValue> value = ReadValue(name);
    if (!value)
        return std::nullopt;
    return value->Text();
}

std::optional<quint32> RegistryKey::ReadDword(const QString &name) const
{
    const std::optional<RegistryValue> value = ReadValue(name);
    if (!value)
        return std::nullopt;
    return value->Dword();
}

QStringList RegistryKey::ReadSubkeyNames() const
{
    QStringList names;
    QString name;
    for (int index = 0;; ++index) {
        const RegistryStatus status = EnumSubkey(index, &name);
        if (status == RegistryStatus::NoMoreItems)
            break;
        // The name buffer is reused between steps, so it counts only on Ok.
        if (status == RegistryStatus::Ok)
            names.append(name);
    }
    return names;
}

bool Registry::HasSeparate32BitView() const
{
    // Asks for the 64-bit view because the 32-bit view of Software is itself Wow6432Node.
    return OpenKey(RegistryRoot::LocalMachine, QStringLiteral("Software\\Wow6432Node"), RegistryView::Bits64)
           != nullptr;
}
