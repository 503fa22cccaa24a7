#include "common/platform/profile_file.h"
#include "common/transfer/file_transfer_header.h"
#include "common/transfer/transfer_token.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(TransferHeaderError)

namespace {

QByteArray utf16le(const QString &text)
{
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

// A header of filler with type 2, the size field's and the name field's bytes written as given.
QByteArray rawHeader(const QByteArray &sizeField, const QByteArray &nameField)
{
    QByteArray bytes(kFileTransferHeaderSize, ' ');
    bytes[0] = 2;
    bytes[1] = 0;
    bytes.replace(2, 8, utf16le(u"1234"_s));
    bytes.replace(10, sizeField.size(), sizeField);
    bytes.replace(30, nameField.size(), nameField);
    return bytes.left(kFileTransferHeaderSize);
}

const QByteArray kNul("\0\0", 2);

} // namespace

class TestTransferHeader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void goldenBytes();
    void encodeRefuses_data();
    void encodeRefuses();
    void roundTrip_data();
    void roundTrip();
    void decode_data();
    void decode();
    void shortenedName_data();
    void shortenedName();
    void tokenSetting_data();
    void tokenSetting();
};

void TestTransferHeader::goldenBytes()
{
    const std::optional<QByteArray> bytes = EncodeFileTransferHeader({u"1234"_s, 5, u"a.ipt"_s});
    QVERIFY(bytes);
    const QByteArray expected = QByteArray::fromHex("0200"
                                                    "3100320033003400"
                                                    "35000000")
                                + QByteArray(16, ' ')
                                + QByteArray::fromHex("61002e00690070007400"
                                                      "0000")
                                + QByteArray(88, ' ');
    QCOMPARE(expected.size(), kFileTransferHeaderSize);
    QCOMPARE(*bytes, expected);
}

void TestTransferHeader::encodeRefuses_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("name");
    QTest::newRow("token of three digits") << u"123"_s << qint64(5) << u"a.ipt"_s;
    QTest::newRow("token of five digits") << u"12345"_s << qint64(5) << u"a.ipt"_s;
    QTest::newRow("token with a letter") << u"12a4"_s << qint64(5) << u"a.ipt"_s;
    QTest::newRow("no token") << QString() << qint64(5) << u"a.ipt"_s;
    QTest::newRow("negative size") << u"1234"_s << qint64(-1) << u"a.ipt"_s;
    QTest::newRow("ten-digit size") << u"1234"_s << qint64(1'000'000'000) << u"a.ipt"_s;
    QTest::newRow("empty name") << u"1234"_s << qint64(5) << QString();
    QTest::newRow("name with a folder") << u"1234"_s << qint64(5) << u"IPT/a.ipt"_s;
    QTest::newRow("name with a backslash") << u"1234"_s << qint64(5) << u"..\\a.ipt"_s;
    QTest::newRow("parent folder") << u"1234"_s << qint64(5) << u".."_s;
    QTest::newRow("drive colon") << u"1234"_s << qint64(5) << u"C:a.ipt"_s;
    QTest::newRow("name of 50 characters") << u"1234"_s << qint64(5) << QString(46, u'x') + u".ipt"_s;
    QTest::newRow("lone surrogate") << u"1234"_s << qint64(5) << QString(QChar(0xD800)) + u".ipt"_s;
}

void TestTransferHeader::encodeRefuses()
{
    QFETCH(QString, token);
    QFETCH(qint64, size);
    QFETCH(QString, name);
    QVERIFY(!EncodeFileTransferHeader({token, size, name}));
}

void TestTransferHeader::roundTrip_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("name");
    QTest::newRow("empty file") << qint64(0) << u"a.ipt"_s;
    QTest::newRow("nine-digit size") << kMaxTransferFileSize << u"b.ipt"_s;
    QTest::newRow("name of 49 characters") << qint64(4097) << QString(45, u'n') + u".ipt"_s;
    QTest::newRow("Korean name") << qint64(77) << u"영업부_홍길동_20240101.ipt"_s;
}

void TestTransferHeader::roundTrip()
{
    QFETCH(qint64, size);
    QFETCH(QString, name);
    const std::optional<QByteArray> bytes = EncodeFileTransferHeader({u"0042"_s, size, name});
    QVERIFY(bytes);
    const DecodedTransferHeader decoded = DecodeFileTransferHeader(*bytes + "trailing body bytes");
    QCOMPARE(decoded.error, TransferHeaderError::None);
    QCOMPARE(decoded.header.token, u"0042"_s);
    QCOMPARE(decoded.header.fileSize, size);
    QCOMPARE(decoded.header.fileName, name);
}

void TestTransferHeader::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TransferHeaderError>("error");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("name");
    const QByteArray name = utf16le(u"a.ipt"_s) + kNul;
    const auto none = TransferHeaderError::None;
    QTest::newRow("123 and filler") << rawHeader(utf16le(u"123"_s), name) << none << qint64(123)
                                    << u"a.ipt"_s;
    QTest::newRow("123 and NUL") << rawHeader(utf16le(u"123"_s) + kNul + utf16le(u"9"_s), name) << none
                                 << qint64(123) << u"a.ipt"_s;
    QTest::newRow("no digits give 0") << rawHeader({}, name) << none << qint64(0) << u"a.ipt"_s;
    QTest::newRow("blanks and a plus")
        << rawHeader(utf16le(u"  +42"_s), name) << none << qint64(42) << u"a.ipt"_s;
    QTest::newRow("largest 32-bit size")
        << rawHeader(utf16le(u"2147483647"_s), name) << none << qint64(2147483647) << u"a.ipt"_s;
    QTest::newRow("name of 50 without NUL")
        << rawHeader(utf16le(u"1"_s), utf16le(QString(50, u'z'))) << none << qint64(1) << QString(50, u'z');
    QByteArray otherSecondByte = rawHeader(utf16le(u"1"_s), name);
    otherSecondByte[1] = 'x';
    QTest::newRow("only byte 0 is the type") << otherSecondByte << none << qint64(1) << u"a.ipt"_s;

    QTest::newRow("129 bytes") << rawHeader(utf16le(u"1"_s), name).left(129)
                               << TransferHeaderError::Incomplete << qint64(0) << QString();
    QByteArray wrongType = rawHeader(utf16le(u"1"_s), name);
    wrongType[0] = 3;
    QTest::newRow("type 3") << wrongType << TransferHeaderError::WrongType << qint64(0) << QString();
    QTest::newRow("negative size") << rawHeader(utf16le(u"-5"_s), name) << TransferHeaderError::BadSize
                                   << qint64(0) << QString();
    QTest::newRow("size beyond 32 bits") << rawHeader(utf16le(u"2147483648"_s), name)
                                         << TransferHeaderError::BadSize << qint64(0) << QString();
    QTest::newRow("empty name") << rawHeader(utf16le(u"1"_s), kNul) << TransferHeaderError::BadName
                                << qint64(0) << QString();
    QTest::newRow("name with a folder") << rawHeader(utf16le(u"1"_s), utf16le(u"..\\x.ipt"_s) + kNul)
                                        << TransferHeaderError::BadName << qint64(0) << QString();
    QTest::newRow("name with a control character")
        << rawHeader(utf16le(u"1"_s), utf16le(u"a\tb.ipt"_s) + kNul) << TransferHeaderError::BadName
        << qint64(0) << QString();
    QTest::newRow("name with a lone surrogate")
        << rawHeader(utf16le(u"1"_s), QByteArray::fromHex("00d8") + kNul) << TransferHeaderError::BadName
        << qint64(0) << QString();
}

void TestTransferHeader::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TransferHeaderError, error);
    QFETCH(qint64, size);
    QFETCH(QString, name);
    const DecodedTransferHeader decoded = DecodeFileTransferHeader(bytes);
    QCOMPARE(decoded.error, error);
    QCOMPARE(decoded.header.fileSize, size);
    QCOMPARE(decoded.header.fileName, name);
}

void TestTransferHeader::shortenedName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shortened");
    QTest::newRow("49 characters stay") << QString(45, u'a') + u".ipt"_s << QString(45, u'a') + u".ipt"_s;
    QTest::newRow("long name keeps .ipt") << QString(70, u'a') + u".ipt"_s << QString(45, u'a') + u".ipt"_s;
    QTest::newRow("extension's own case") << QString(70, u'a') + u".IPT"_s << QString(45, u'a') + u".IPT"_s;
    QTest::newRow("other extension is cut") << QString(70, u'a') + u".txt"_s << QString(49, u'a');
    const QString pair = u"\U0001F600"_s;
    QTest::newRow("surrogate pair not split")
        << QString(44, u'a') + pair + u"b.ipt"_s << QString(44, u'a') + u".ipt"_s;
}

void TestTransferHeader::shortenedName()
{
    QFETCH(QString, name);
    QFETCH(QString, shortened);
    QCOMPARE(ShortenTransferName(name), shortened);
    QVERIFY(EncodeFileTransferHeader({u"1234"_s, 1, ShortenTransferName(name)}));
}

void TestTransferHeader::tokenSetting_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("token");
    QTest::newRow("four digits") << QByteArray("[FileTransfer]\r\nIP=127.0.0.1\r\nToken=0042\r\n")
                                 << u"0042"_s;
    QTest::newRow("key in any case") << QByteArray("[filetransfer]\r\ntoken = 9876\r\n") << u"9876"_s;
    QTest::newRow("missing") << QByteArray("[FileTransfer]\r\nIP=127.0.0.1\r\n") << QString();
    QTest::newRow("empty") << QByteArray("[FileTransfer]\r\nToken=\r\n") << QString();
    QTest::newRow("letters") << QByteArray("[FileTransfer]\r\nToken=12a4\r\n") << QString();
    QTest::newRow("five digits") << QByteArray("[FileTransfer]\r\nToken=12345\r\n") << QString();
}

void TestTransferHeader::tokenSetting()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, token);
    QTemporaryDir folder;
    QFile settings(folder.filePath(u"QmkSetting.ini"_s));
    QVERIFY(settings.open(QIODevice::WriteOnly) && settings.write(file) == file.size());
    settings.close();
    QCOMPARE(ReadTransferToken(ProfileFile(settings.fileName())).value_or(QString()), token);
}

QTEST_GUILESS_MAIN(TestTransferHeader)
#include "test_transfer_header.moc"
