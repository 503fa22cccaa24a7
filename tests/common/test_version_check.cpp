#include "common/net/server_settings.h"
#include "common/net/update_server.h"
#include "common/net/version_check.h"
#include "common/platform/profile_file.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/loopback_http_server.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(AutoUpdateOutcome)

namespace {

const QString kModuleTarget = QString::fromUtf16(kModuleVersionPath);
const QByteArray kModuleList =
    R"([{"MODULE":"qmk-lite","VERSION":"2024.9"},{"MODULE":"agent-lite","VERSION":"2024.1.2"}])";

// A stand-in updater that writes the arguments it was given, one a line, beside itself.
void WriteUpdater(const QString &folder, bool executable)
{
    QFile file(folder + QString::fromUtf16(kUpdaterFileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nd=$(dirname \"$0\")\nprintf '%s\\n' \"$@\" > \"$d/started.tmp\" && mv "
               "\"$d/started.tmp\" \"$d/started.txt\"\n");
    file.close();
    if (executable)
        QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
}

} // namespace

class TestVersionCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void comparesVersions_data();
    void comparesVersions();
    void findsTheModuleVersion_data();
    void findsTheModuleVersion();
    void isEnabledByTheSettingUnlessSkipped_data();
    void isEnabledByTheSettingUnlessSkipped();
    void startsTheUpdaterOnlyForANewerVersion_data();
    void startsTheUpdaterOnlyForANewerVersion();
};

void TestVersionCheck::comparesVersions_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order"); // -1, 0, 1; 2 for "not comparable"

    QTest::newRow("equal") << u"2024.1.0.3"_s << u"2024.1.0.3"_s << 0;
    QTest::newRow("missing numbers are 0") << u"2024.1"_s << u"2024.1.0.0"_s << 0;
    QTest::newRow("numbers, not text: 10 after 9") << u"2024.10"_s << u"2024.9"_s << 1;
    QTest::newRow("last number decides") << u"2024.1.0.2"_s << u"2024.1.0.3"_s << -1;
    QTest::newRow("leading zeros") << u"2024.01"_s << u"2024.1"_s << 0;
    QTest::newRow("blanks around") << u" 2024.2 "_s << u"2024.1"_s << 1;
    QTest::newRow("five numbers") << u"1.2.3.4.5"_s << u"1.2.3.4"_s << 2;
    QTest::newRow("letters") << u"2024.1a"_s << u"2024.1"_s << 2;
    QTest::newRow("empty number") << u"2024..1"_s << u"2024.1"_s << 2;
    QTest::newRow("sign") << u"-1"_s << u"1"_s << 2;
    QTest::newRow("empty") << QString() << u"1"_s << 2;
    QTest::newRow("number too long") << u"9999999999"_s << u"1"_s << 2;
}

void TestVersionCheck::comparesVersions()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    const auto result = CompareVersions(a, b);
    QCOMPARE(result.has_value(), order != 2);
    if (result)
        QCOMPARE(*result, order);
}

void TestVersionCheck::findsTheModuleVersion_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("version"); // "none" when no version is found

    QTest::newRow("listed") << kModuleList << u"2024.1.2"_s;
    QTest::newRow("not listed") << QByteArray(R"([{"MODULE":"qmk-lite","VERSION":"2"}])") << u"none"_s;
    QTest::newRow("version a number")
        << QByteArray(R"([{"MODULE":"agent-lite","VERSION":2025}])") << u"none"_s;
    QTest::newRow("other entries skipped")
        << QByteArray(R"([7,"x",{"MODULE":"agent-lite","VERSION":"3"}])") << u"3"_s;
    QTest::newRow("an object, not a list")
        << QByteArray(R"({"MODULE":"agent-lite","VERSION":"3"})") << u"none"_s;
    QTest::newRow("not JSON") << QByteArray("<html/>") << u"none"_s;
}

void TestVersionCheck::findsTheModuleVersion()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, version);
    QCOMPARE(ModuleVersionOfReply(reply, QString::fromUtf16(kAgentModuleType)).value_or(u"none"_s), version);
}

void TestVersionCheck::isEnabledByTheSettingUnlessSkipped_data()
{
    QTest::addColumn<QString>("setting"); // "missing" leaves the key out
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("Y") << u"Y"_s << QStringList{u"Qmk2024A"_s} << true;
    QTest::newRow("Y, skipped") << u"Y"_s << QStringList{u"Qmk2024A"_s, u"skip-auto-update"_s} << false;
    QTest::newRow("Y, skipped in other case")
        << u"Y"_s << QStringList{u"Qmk2024A"_s, u"/SKIP-AUTO-UPDATE"_s} << false;
    QTest::newRow("N") << u"N"_s << QStringList{u"Qmk2024A"_s} << false;
    QTest::newRow("lower-case y") << u"y"_s << QStringList{u"Qmk2024A"_s} << false;
    QTest::newRow("missing") << u"missing"_s << QStringList{u"Qmk2024A"_s} << false;
}

void TestVersionCheck::isEnabledByTheSettingUnlessSkipped()
{
    QFETCH(QString, setting);
    QFETCH(QStringList, arguments);
    ScopedProgramFolder folder;
    if (setting != u"missing")
        QVERIFY(QmkSettingFile().Write(kSettingSection, kAutoUpdateSetting, setting));
    QTEST(IsAutoUpdateEnabled(arguments), "enabled");
}

void TestVersionCheck::startsTheUpdaterOnlyForANewerVersion_data()
{
    QTest::addColumn<QByteArray>("reply"); // empty: no server set
    QTest::addColumn<QString>("ownVersion");
    QTest::addColumn<QString>("updater"); // "none", "plain file" or "executable"
    QTest::addColumn<AutoUpdateOutcome>("outcome");

    QTest::newRow("newer: updater started")
        << kModuleList << u"2024.1.1"_s << u"executable"_s << AutoUpdateOutcome::UpdaterStarted;
    QTest::newRow("same version") << kModuleList << u"2024.1.2.0"_s << u"executable"_s
                                  << AutoUpdateOutcome::UpToDate;
    QTest::newRow("program newer than the server")
        << kModuleList << u"2024.2"_s << u"executable"_s << AutoUpdateOutcome::UpToDate;
    QTest::newRow("newer, no updater: go on")
        << kModuleList << u"2024.1"_s << u"none"_s << AutoUpdateOutcome::NoUpdater;
    QTest::newRow("newer, updater not executable")
        << kModuleList << u"2024.1"_s << u"plain file"_s << AutoUpdateOutcome::NoUpdater;
    QTest::newRow("module not listed") << QByteArray(R"([{"MODULE":"qmk-lite","VERSION":"9"}])") << u"1"_s
                                       << u"executable"_s << AutoUpdateOutcome::CheckFailed;
    QTest::newRow("own version unreadable")
        << kModuleList << u"dev"_s << u"executable"_s << AutoUpdateOutcome::CheckFailed;
    QTest::newRow("no server") << QByteArray() << u"1"_s << u"executable"_s << AutoUpdateOutcome::CheckFailed;
}

void TestVersionCheck::startsTheUpdaterOnlyForANewerVersion()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, ownVersion);
    QFETCH(QString, updater);
    QFETCH(AutoUpdateOutcome, outcome);
    ScopedProgramFolder folder;
    LoopbackHttpServer server;
    server.SetReply(kModuleTarget, LoopbackHttpServer::Body(reply));
    if (!reply.isEmpty())
        QVERIFY(QmkSettingFile().Write(kSettingSection, kUpdateServerSetting, server.BaseUrl()));
    if (updater != u"none")
        WriteUpdater(folder.path(), updater == u"executable");

    QCOMPARE(RunAutoUpdate(QString::fromUtf16(kAgentModuleType), u"Qmk 2024A"_s, ownVersion), outcome);

    QFile started(folder.path() + u"started.txt"_s);
    if (outcome == AutoUpdateOutcome::UpdaterStarted) {
        QTRY_VERIFY(started.exists());
        QVERIFY(started.open(QIODevice::ReadOnly));
        QCOMPARE(started.readAll(), QByteArray("agent-lite\nQmk 2024A\n"));
    } else {
        QTest::qWait(100);
        QVERIFY(!started.exists());
    }
    QCOMPARE(server.Requests().size(), reply.isEmpty() ? 0 : 1);
}

QTEST_GUILESS_MAIN(TestVersionCheck)
#include "test_version_check.moc"
