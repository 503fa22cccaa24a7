#pragma once

#include "common/datafile/merge_prompt.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class CFileIPT;
class CFilePackage;

// Fixtures of merges into totals and result files, in readable form.

// One finding of an inspection file: the cells a merge looks at. The other cells of the 22 follow
// from these: raw COMPANY is the display company followed by " Co., Ltd.", raw PRODUCT the display
// product, VERSION "1.0", ORIGINAL_FILE and EXE_FILE exe, PATH "C:\Program Files\<product>\<exe>",
// PRICE "10000", SW_TYPE "1", CREATE_DATE "2024-05-01", INSTALL_DATE "2024-05-02", the rest "-".
struct FixtureFinding
{
    QString gubun;
    QString dbId;
    QString company; // DISP_COMPANY
    QString product; // DISP_PRODUCT
    QString etc = QStringLiteral("-");
    QString exe = QStringLiteral("app.exe");
};

// The 22 cells of the "#SWLIST" row of finding, in column order.
QStringList FindingCells(const FixtureFinding &finding);

// One inspection file: the eight "#USERINFO" cells (GROUP_NAME PC_NAME USER_NAME CPU_KINDS OS_KINDS
// PC_KINDS PC_IP PC_CPU) and the findings.
struct InspectionFixture
{
    QString name;
    QStringList userInfo;
    std::vector<FixtureFinding> findings;
};

// The inspection file of fixture, in memory (header "2024A", "2024-06-03 10:00:00", "2024-06-01").
std::unique_ptr<CFileIPT> MakeInspection(const InspectionFixture &fixture);

// Writes the inspection file of fixture to path, scrambled with the key in force; false on failure.
bool WriteInspectionFile(const QString &path, const InspectionFixture &fixture);

// The three inspection files of the merge tests, in merge order:
//
//   "pc-a.ipt"  brand-name PC (PC_KINDS "0"): Northwind OS 11 (ETC "OS"), Maple Paint, Bluefin Writer
//   "pc-b.ipt"  brand-name PC (PC_KINDS "0"): Northwind OS 11 (ETC "OS"), MAPLE GRAPHICS / maple paint,
//               Label Printer of the user checklist (GUBUN "2")
//   "pc-c.ipt"  assembled PC (PC_KINDS "1"):  Northwind OS 11 (ETC "OS"), Maple Paint,
//               LOCAL TOOLS / LABEL PRINTER (GUBUN "2"), Bluefin Writer of the user checklist (GUBUN "2")
//
// Every program is GUBUN "1" unless said otherwise; display names of one program differ only in case.
std::vector<InspectionFixture> ThreeInspections();

// The text of a package list ("windowpcklist.dat") with the given "#PACKAGE" rows (DB_ID COMPANY
// PRODUCT PRICE SW_TYPE SUIT) and "#SUB" rows (PACKAGE_ID SUIT NAME PRICE), TAB-separated.
QString PackageListText(const QStringList &packages, const QStringList &editions);

// The package list of the folding tests: package 500 "Bluefin Systems" / "Bluefin Office" with the
// members 40 and 12 (SUIT "40;12;") and two editions, "12;" without a name and "12;40;" named "Pro".
QString OfficePackageListText();

// Loads a package list from text (written to a temporary file with the key in force); null on failure.
std::unique_ptr<CFilePackage> LoadPackageList(const QString &text);

// A prompt that answers the Yes/No questions from a script and records everything it was shown.
// Once the script is used up it answers No (go on).
class ScriptedMergePrompt : public MergePrompt
{
public:
    explicit ScriptedMergePrompt(std::vector<bool> answers = {});

    bool StopAfterAddFailure(const QString &name) override;
    bool StopAfterMergeFailure(const QString &path) override;
    void ShowTlsCreateFailure(const QString &reason) override;

    // The texts shown, in order, as the console would show them.
    const QStringList &Shown() const { return m_shown; }

private:
    bool nextAnswer();

    std::vector<bool> m_answers;
    size_t m_next = 0;
    QStringList m_shown;
};
