#include "agent/engine/programs/office_suites.h"
#include "agent/engine/programs/program_array.h"
#include "agent/engine/system/wine_prefix_system.h"
#include "tests/support/memory_registry.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kUninstall = u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"_s;
const QString kUninstall32 = u"Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall"_s;

CProgramInfo program(const QString &name, const QString &version, const QString &location,
                     const QString &publisher, const QString &installDate = QString(),
                     const QString &productId = QString())
{
    return {name, version, location, productId, publisher, installDate};
}

QStringList displayNames(const QList<CProgramInfo> &programs)
{
    QStringList names;
    for (const CProgramInfo &info : programs)
        names.append(info.DisplayName);
    return names;
}

// Sets the values of one uninstall entry; a null text leaves the value out.
void addEntry(MemoryRegistry &registry, const QString &key, const QList<std::pair<QString, QString>> &values)
{
    registry.AddKey(RegistryRoot::LocalMachine, key);
    for (const auto &[name, text] : values) {
        if (!text.isNull())
            registry.SetString(RegistryRoot::LocalMachine, key, name, text);
    }
}

} // namespace

class TestProgramArray : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsBothViewsOfTheSample();
    void mergesEqualDisplayNames_data();
    void mergesEqualDisplayNames();
    void singleViewGivesTheSameListTwice();
    void registryFailuresAreSilent();
    void officeSuitesOfBothViews();
};

void TestProgramArray::loadsBothViewsOfTheSample()
{
    const std::unique_ptr<WinePrefixSystem> system =
        WinePrefixSystem::Open(QStringLiteral(QMK_SOURCE_DIR "/sample/pc"));
    QVERIFY(system);
    const CProgramArray programs(system->GetRegistry());

    // GaramWord and its duplicate {6F1E...} are one entry at the first one's place, with the
    // later one's values and the first one's Publisher and InstallDate; the update record
    // KB2468871 has no DisplayName.
    const QList<CProgramInfo> expected32{
        program(u"가람 워드 3.2"_s, u"3.2.1.0"_s, u"C:\\Program Files (x86)\\Garam Soft\\Garam Word\\"_s,
                u"가람소프트"_s, u"20240301"_s),
        program(u"Orchid Office Suite 5"_s, u"5.0.0.1"_s,
                u"C:\\Program Files (x86)\\Orchid\\Orchid Office Suite"_s, u"Orchid Labs"_s),
        program(u"Pebble Zip 1.5"_s, u"1.5"_s, u"C:\\Program Files (x86)\\Pebble"_s, u"Pebble Tools"_s),
    };
    const QList<CProgramInfo> expected64{
        program(u"Bluefin CAD 2024"_s, u"2024"_s, u"C:\\Program Files\\Bluefin\\CAD\\"_s,
                u"Bluefin Systems"_s, u"20240115"_s),
        program(u"Northwind Paint 7"_s, u"7.0.0.12"_s, u"C:\\Program Files\\Northwind\\Paint"_s,
                u"Northwind Graphics"_s),
        program(u"Microsoft Office Professional Plus 2016"_s, u"16.0.4266.1001"_s,
                u"C:\\Program Files\\Microsoft Office"_s, u"Microsoft Corporation"_s),
    };
    QCOMPARE(programs.Programs32(), expected32);
    QCOMPARE(programs.Programs64(), expected64);
}

void TestProgramArray::mergesEqualDisplayNames_data()
{
    QTest::addColumn<QString>("firstPublisher");  // null: absent
    QTest::addColumn<QString>("secondPublisher"); // null: absent
    QTest::addColumn<QString>("mergedPublisher");

    QTest::newRow("second lacks it: the first's") << u"Vendor"_s << QString() << u"Vendor"_s;
    QTest::newRow("second has it: the second's") << u"Vendor"_s << u"Vendor Inc."_s << u"Vendor Inc."_s;
    QTest::newRow("second has it empty: stays empty") << u"Vendor"_s << u""_s << u""_s;
    QTest::newRow("first has it empty: nothing to take") << u""_s << QString() << u""_s;
    QTest::newRow("neither has it") << QString() << QString() << QString();
}

void TestProgramArray::mergesEqualDisplayNames()
{
    QFETCH(QString, firstPublisher);
    QFETCH(QString, secondPublisher);
    QFETCH(QString, mergedPublisher);

    MemoryRegistry registry;
    addEntry(registry, kUninstall + u"\\A First"_s,
             {{u"DisplayName"_s, u"Tool"_s},
              {u"DisplayVersion"_s, u"1.0"_s},
              {u"InstallDate"_s, u"20240101"_s},
              {u"Publisher"_s, firstPublisher}});
    addEntry(registry, kUninstall + u"\\B Other"_s, {{u"DisplayName"_s, u"Other"_s}});
    addEntry(registry, kUninstall + u"\\C Second"_s,
             {{u"DisplayName"_s, u"Tool"_s},
              {u"DisplayVersion"_s, u"1.1"_s},
              {u"ProductID"_s, u"P-1"_s},
              {u"Publisher"_s, secondPublisher}});
    addEntry(registry, kUninstall + u"\\D Case"_s, {{u"DisplayName"_s, u"TOOL"_s}});

    QList<CProgramInfo> programs;
    CProgramArray::LoadUninstall(registry, RegistryView::Bits64, programs);
    QCOMPARE(displayNames(programs), (QStringList{u"Tool"_s, u"Other"_s, u"TOOL"_s}));
    QCOMPARE(programs[0], program(u"Tool"_s, u"1.1"_s, QString(), mergedPublisher, u"20240101"_s, u"P-1"_s));
}

void TestProgramArray::singleViewGivesTheSameListTwice()
{
    MemoryRegistry registry;
    addEntry(registry, kUninstall + u"\\One"_s, {{u"DisplayName"_s, u"One"_s}});
    addEntry(registry, kUninstall + u"\\Two"_s, {{u"DisplayName"_s, u"Two"_s}});
    const CProgramArray programs(registry);
    QCOMPARE(displayNames(programs.Programs32()), (QStringList{u"One"_s, u"Two"_s}));
    QCOMPARE(programs.Programs64(), programs.Programs32());
}

void TestProgramArray::registryFailuresAreSilent()
{
    QCOMPARE(CProgramArray(MemoryRegistry()).Programs32().size(), 0);

    MemoryRegistry registry;
    for (const QString &name : {u"A"_s, u"B"_s, u"C"_s})
        addEntry(registry, kUninstall32 + u'\\' + name, {{u"DisplayName"_s, name}});
    addEntry(registry, kUninstall + u"\\X"_s, {{u"DisplayName"_s, u"X"_s}});
    registry.FailSubkeyEnumeration(RegistryRoot::LocalMachine, kUninstall32, u"B"_s);
    QList<CProgramInfo> programs{program(u"left over"_s, {}, {}, {})};
    CProgramArray::LoadUninstall(registry, RegistryView::Bits32, programs);
    QCOMPARE(displayNames(programs), (QStringList{u"A"_s, u"C"_s}));
}

void TestProgramArray::officeSuitesOfBothViews()
{
    const std::unique_ptr<WinePrefixSystem> system =
        WinePrefixSystem::Open(QStringLiteral(QMK_SOURCE_DIR "/sample/pc"));
    QVERIFY(system);
    QCOMPARE(displayNames(ConsolidateOfficeSuites(CProgramArray(system->GetRegistry()))),
             (QStringList{u"Orchid Office Suite 5"_s, u"Microsoft Office Professional Plus 2016"_s}));

    // One view read twice: each suite once.
    MemoryRegistry registry;
    addEntry(registry, kUninstall + u"\\Suite"_s, {{u"DisplayName"_s, u"LibreOffice 7.6"_s}});
    addEntry(registry, kUninstall + u"\\Viewer"_s, {{u"DisplayName"_s, u"Image Viewer"_s}});
    QCOMPARE(displayNames(ConsolidateOfficeSuites(CProgramArray(registry))),
             QStringList{u"LibreOffice 7.6"_s});
}

QTEST_GUILESS_MAIN(TestProgramArray)
#include "test_program_array.moc"
