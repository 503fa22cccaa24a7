/*
 * Builds fixed checklist and package texts in memory and writes them scrambled under the file
 * names given here, in the module folder. The rows and the package text are function-local
 * statics, built on first use and then shared by reference.
 */
#include "tests/support/checklist_fixture.h"

#include "common/platform/module_folder.h"
#include "tests/support/data_file_fixture.h"

using namespace Qt::StringLiterals;

QStringList ChecklistFixtureRow(const QString &dbId, const QString &company, const QString &product,
                                const QString &swType)
{
    return {dbId, u"raw"_s, u"raw"_s, u"1.0"_s, u"a.exe"_s, u"a.exe"_s, company, product, u"1000"_s, swType};
}

const QList<QStringList> &ChecklistFixtureRows()
{
    // The package text refers to ids 106 and 103 in its last field, so those two rows must keep
    // their ids.
    static const QList<QStringList> rows = {
        ChecklistFixtureRow(u"101"_s, u"가람소프트"_s, u"가람 워드"_s, u"1"_s),
        ChecklistFixtureRow(u"102"_s, u"Microsoft"_s, u"Windows 11 Pro"_s, u"0"_s),
        ChecklistFixtureRow(u"103"_s, u"Northwind"_s, u"Northwind Office"_s, u"1"_s),
        ChecklistFixtureRow(u"104"_s, u"Orchid Labs"_s, u"Orchid Office Suite"_s, u"4"_s),
        ChecklistFixtureRow(u"105"_s, u"Microsoft"_s, u"Windows Server 2022"_s, u"0"_s),
        ChecklistFixtureRow(u"106"_s, u"Bluefin"_s, u"Bluefin CAD"_s, u"2"_s),
    };
    return rows;
}

const QString &PackageFixtureText()
{
    static const QString text = u"#HEADER_START\n2024-06-01\n#HEADER_END\n#PACKAGE_START\n"
                                u"9001\tBluefin\tBluefin Studio\t2500000\t1\t106;\n"
                                u"9002\tNorthwind\tNorthwind Creative Pack\t600000\t1\t103;\n"
                                u"#PACKAGE_END\n#SUB_START\n#SUB_END\n"_s;
    return text;
}

bool WriteChecklistFixture(const QList<QStringList> &rows)
{
    // The file name is appended with no separator, so the folder text has to end with one. An
    // existing checklist there is at stake, so tests share this one path.
    return WriteScrambledFixture(GetModuleFolder() + u"windowchecklist.dat"_s,
                                 ListFileText(u"#CHECKLIST"_s, kChecklistFixtureColumns, rows));
}

bool WritePackageFixture()
{
    return WriteScrambledFixture(GetModuleFolder() + u"windowpcklist.dat"_s, PackageFixtureText());
}
