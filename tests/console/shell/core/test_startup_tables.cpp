#include "common/platform/profile_file.h"
#include "common/text/code_page.h"
#include "console/shell/core/first_run_defaults.h"
#include "console/shell/core/page_setup.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/fixture_tree.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The ten options in the order the first run writes them.
const QStringList kDefaultKeys = {u"IsDetail"_s,    u"IsClose"_s,  u"IsExist"_s,   u"IsFont"_s,
                                  u"IsFontOnly"_s,  u"Straight"_s, u"Packaging"_s, u"MonitoringLog"_s,
                                  u"HashCompare"_s, u"AlertMsg"_s};
const QStringList kDefaultValues = {u"0"_s, u"0"_s, u"1"_s, u"0"_s, u"0"_s,
                                    u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"Y"_s};

// A settings file with a comment, options the user changed and another section; isCloseLine is
// the IsClose line, or nothing.
QByteArray settingsBytes(const QByteArray &isCloseLine)
{
    return "; console settings\r\n[Setting]\r\nIsDetail=1\r\nAutoUpdate=N\r\n" + isCloseLine
           + "IsFont = 1\r\n\r\n[FileTransfer]\r\nPORT=9000\r\n";
}

// The lines of bytes that hold none of the ten options.
QList<QByteArray> otherLines(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeIf([](const QByteArray &line) {
        const QString key = QString::fromLatin1(line.left(line.indexOf('='))).trimmed();
        return line.contains('=') && kDefaultKeys.contains(key, Qt::CaseInsensitive);
    });
    return lines;
}

} // namespace

class TestStartupTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_program.emplace(); }
    void cleanup() { m_program.reset(); }

    void withoutSettingsFileAllTenDefaultsAreWrittenInOrder()
    {
        ProfileFile settings = QmkSettingFile();
        QCOMPARE(WriteFirstRunDefaults(settings), FirstRunDefaults::Written);
        QCOMPARE(settings.Keys(kSettingSection), kDefaultKeys);
        for (qsizetype i = 0; i < kDefaultKeys.size(); ++i)
            QCOMPARE(settings.Read(kSettingSection, kDefaultKeys[i]), kDefaultValues[i]);
    }

    void firstRunMark_data()
    {
        QTest::addColumn<QByteArray>("isCloseLine");
        QTest::addColumn<bool>("written");

        QTest::newRow("no IsClose: first run") << QByteArray() << true;
        QTest::newRow("IsClose F: first run") << QByteArray("IsClose=F\r\n") << true;
        QTest::newRow("IsClose f: kept, the mark is compared exactly")
            << QByteArray("IsClose=f\r\n") << false;
        QTest::newRow("IsClose empty: kept") << QByteArray("IsClose=\r\n") << false;
        QTest::newRow("IsClose 0: kept (written by an earlier run)") << QByteArray("IsClose=0\r\n") << false;
        QTest::newRow("IsClose 1: kept") << QByteArray("IsClose=1\r\n") << false;
    }
    void firstRunMark()
    {
        QFETCH(QByteArray, isCloseLine);
        QFETCH(bool, written);
        const QByteArray before = settingsBytes(isCloseLine);
        WriteFixtureFile(m_program->path() + u"QmkSetting.ini"_s, before);

        ProfileFile settings = QmkSettingFile();
        QCOMPARE(WriteFirstRunDefaults(settings),
                 written ? FirstRunDefaults::Written : FirstRunDefaults::Kept);

        const QByteArray after = ReadFileBytes(settings.Path());
        if (!written) {
            QCOMPARE(after, before);
            return;
        }
        for (qsizetype i = 0; i < kDefaultKeys.size(); ++i)
            QCOMPARE(settings.Read(kSettingSection, kDefaultKeys[i]), kDefaultValues[i]);
        QCOMPARE(otherLines(after), otherLines(before));
        // The second start finds IsClose "0" and writes nothing more.
        QCOMPARE(WriteFirstRunDefaults(settings), FirstRunDefaults::Kept);
        QCOMPARE(ReadFileBytes(settings.Path()), after);
    }

    void unwritableSettingsFileIsReported()
    {
        // A folder in the settings file's place can be neither read nor replaced, also by root.
        QVERIFY(QDir(m_program->path()).mkdir(u"QmkSetting.ini"_s));
        ProfileFile settings = QmkSettingFile();
        QCOMPARE(WriteFirstRunDefaults(settings), FirstRunDefaults::WriteFailed);
    }

    void marginInInches_data()
    {
        QTest::addColumn<int>("millimetres");
        QTest::addColumn<QString>("inches");

        QTest::newRow("19 mm, the default") << 19 << u"0.74803"_s;
        QTest::newRow("25 mm") << 25 << u"0.98425"_s;
        QTest::newRow("0 mm") << 0 << u"0.00000"_s;
        QTest::newRow("254 mm: ten inches") << 254 << u"10.00000"_s;
    }
    void marginInInches()
    {
        QFETCH(int, millimetres);
        QFETCH(QString, inches);
        QCOMPARE(MillimetresToInchesText(millimetres), inches);
    }

    void pageSetupFromPropertyFile()
    {
        WriteFixtureFile(m_program->path() + u"property.ini"_s,
                         ToCp949(u"[Print]\r\nmargin_top=25\r\nmargin_left=\r\nfooter=&b&p / &P\r\n"
                                 u"header=점검 보고서\r\n"));
        const std::optional<PageSetup> setup = ReadPageSetup(PropertyFile());
        QVERIFY(setup);
        QCOMPARE(setup->marginTop, u"0.98425"_s);
        QCOMPARE(setup->marginBottom, u"0.74803"_s); // missing: 19 mm
        QCOMPARE(setup->marginLeft, u"0.00000"_s);   // empty: 0 mm, as the profile reads it
        QCOMPARE(setup->marginRight, u"0.74803"_s);
        QCOMPARE(setup->footer, u"&b&p / &P"_s);
        QCOMPARE(setup->header, u"점검 보고서"_s);
    }

    void pageTextsAreCutTo399Characters()
    {
        const QByteArray footer(500, 'x');
        WriteFixtureFile(m_program->path() + u"property.ini"_s, "[Print]\r\nfooter=" + footer + "\r\n");
        const std::optional<PageSetup> setup = ReadPageSetup(PropertyFile());
        QVERIFY(setup);
        QCOMPARE(setup->footer, QString(399, u'x'));
        QCOMPARE(setup->header, QString());
    }

    void withoutPropertyFileThePageSetupStays() { QVERIFY(!ReadPageSetup(PropertyFile())); }

private:
    std::optional<ScopedProgramFolder> m_program;
};

QTEST_GUILESS_MAIN(TestStartupTables)
#include "test_startup_tables.moc"
