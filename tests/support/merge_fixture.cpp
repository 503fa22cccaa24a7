/*
 * Builds the input of merge tests from short descriptions. A FixtureFinding is widened to a full
 * row by FindingCells, MakeInspection collects such rows in a CFileIPT, and WriteInspectionFile
 * serializes, scrambles and writes it. Package lists take the opposite way: text is assembled
 * first, then written scrambled to a temporary file and loaded back. ScriptedMergePrompt stands in
 * for the user, recording each text and taking its answers from a list.
 */
#include "tests/support/merge_fixture.h"

#include "common/datafile/data_file_key.h"
#include "common/datafile/file_ipt.h"
#include "common/datafile/file_package.h"
#include "common/datafile/scramble.h"
#include "common/platform/atomic_write.h"
#include "tests/support/data_file_fixture.h"

#include <QTemporaryDir>

namespace {

const QString kTab = QStringLiteral("\t");
const QString kNone = QStringLiteral("-");

// The operating system finding shared by the three inspections. Its values follow the field order
// of FixtureFinding, so ETC is "OS" and the program file "kernel.exe".
FixtureFinding os()
{
    return {QStringLiteral("1"),         QStringLiteral("1"),
            QStringLiteral("Northwind"), QStringLiteral("Northwind OS 11"),
            QStringLiteral("OS"),        QStringLiteral("kernel.exe")};
}

// The last character of pcName ends the PC_IP cell: "PC-A" gives "10.0.0.A", a text that tells the
// PCs apart rather than a numeric address.
QStringList userInfo(const QString &pcName, const QString &user, const QString &pcKind)
{
    return {QStringLiteral("총무팀"),
            pcName,
            user,
            QStringLiteral("Intel"),
            QStringLiteral("Northwind OS 11"),
            pcKind,
            QStringLiteral("10.0.0.") + pcName.right(1),
            QStringLiteral("Core i5")};
}

} // namespace

QStringList FindingCells(const FixtureFinding &finding)
{
    const QString path =
        QStringLiteral("C:\\Program Files\\") + finding.product + QLatin1Char('\\') + finding.exe;
    // Cells are matched to columns by position alone, so a cell added or moved here shifts all
    // that follow it. ETC is the 18th cell, after the four cells from SW_TYPE on.
    return {finding.gubun,
            finding.dbId,
            finding.company + QStringLiteral(" Co., Ltd."),
            finding.product,
            QStringLiteral("1.0"),
            finding.exe,
            finding.exe,
            finding.company,
            finding.product,
            QStringLiteral("10000"),
            path,
            QStringLiteral("2024-05-01"),
            kNone,
            QStringLiteral("1"),
            kNone,
            kNone,
            kNone,
            finding.etc,
            QStringLiteral("2024-05-02"),
            kNone,
            kNone,
            kNone};
}

std::unique_ptr<CFileIPT> MakeInspection(const InspectionFixture &fixture)
{
    auto ipt = std::make_unique<CFileIPT>();
    ipt->Header()->AddRow(
        {QStringLiteral("2024A"), QStringLiteral("2024-06-03 10:00:00"), QStringLiteral("2024-06-01")});
    // Without userInfo no row is added at all, which differs from a row of empty cells.
    if (!fixture.userInfo.isEmpty())
        ipt->UserInfo()->AddRow(fixture.userInfo);
    for (const FixtureFinding &finding : fixture.findings)
        ipt->SwList()->AddRow(FindingCells(finding));
    return ipt;
}

bool WriteInspectionFile(const QString &path, const InspectionFixture &fixture)
{
    // The key is fetched before anything is built, so without one the target file is left
    // untouched.
    const std::optional<QByteArray> key = CurrentDataFileKey();
    if (!key)
        return false;
    QByteArray bytes = MakeInspection(fixture)->Serialize();
    // Scrambling changes bytes in place, so it has to come after Serialize and before the write.
    ScrambleBytes(bytes, *key);
    return WriteFileAtomically(path, bytes);
}

// A finding that names its exe must also spell out etc, which comes before it in the struct; the
// shorter ones take "-" and "app.exe". Maple Paint keeps DB_ID "7" in all three files while its
// case varies. Bluefin Writer has DB_ID "12" under GUBUN "1" in pc-a, but none under GUBUN "2" in
// pc-c.
std::vector<InspectionFixture> ThreeInspections()
{
    const QString maple = QStringLiteral("Maple Graphics");
    const QString paint = QStringLiteral("Maple Paint");
    const QString bluefin = QStringLiteral("Bluefin Systems");
    const QString writer = QStringLiteral("Bluefin Writer");
    const QString one = QStringLiteral("1");
    const QString two = QStringLiteral("2");
    return {
        {QStringLiteral("pc-a.ipt"),
         userInfo(QStringLiteral("PC-A"), QStringLiteral("김철수"), QStringLiteral("0")),
         {os(), {one, QStringLiteral("7"), maple, paint}, {one, QStringLiteral("12"), bluefin, writer}}},
        {QStringLiteral("pc-b.ipt"),
         userInfo(QStringLiteral("PC-B"), QStringLiteral("이영희"), QStringLiteral("0")),
         {os(),
          {one, QStringLiteral("7"), maple.toUpper(), paint.toLower()},
          {two, kNone, QStringLiteral("Local Tools"), QStringLiteral("Label Printer"), kNone,
           QStringLiteral("label.exe")}}},
        {QStringLiteral("pc-c.ipt"),
         userInfo(QStringLiteral("PC-C"), QStringLiteral("박민수"), QStringLiteral("1")),
         {os(),
          {one, QStringLiteral("7"), maple, paint},
          {two, kNone, QStringLiteral("LOCAL TOOLS"), QStringLiteral("LABEL PRINTER"), kNone,
           QStringLiteral("label.exe")},
          {two, kNone, bluefin, writer, kNone, QStringLiteral("writer.exe")}}},
    };
}

QString PackageListText(const QStringList &packages, const QStringList &editions)
{
    // The rows must come with their TABs already in place; just the line end is added here. An
    // empty list leaves the start and end markers next to each other.
    QString text = QStringLiteral("#HEADER_START\n2024-06-01\n#HEADER_END\n#PACKAGE_START\n");
    for (const QString &row : packages)
        text += row + QLatin1Char('\n');
    text += QStringLiteral("#PACKAGE_END\n#SUB_START\n");
    for (const QString &row : editions)
        text += row + QLatin1Char('\n');
    return text + QStringLiteral("#SUB_END\n");
}

QString OfficePackageListText()
{
    // The second edition names the members as "12;40;", the reverse of the package's own "40;12;",
    // so comparing the two as plain text would not match them.
    return PackageListText(
        {QStringLiteral("500\tBluefin Systems\tBluefin Office\t300000\t1\t40;12;")},
        {QStringLiteral("500\t12;\t-\t100000"), QStringLiteral("500\t12;40;\tPro\t300000")});
}

std::unique_ptr<CFilePackage> LoadPackageList(const QString &text)
{
    const std::optional<QByteArray> key = CurrentDataFileKey();
    // The folder and its file are removed when the function returns, so the loaded object cannot
    // go back to the file later.
    QTemporaryDir dir;
    if (!key || !dir.isValid())
        return nullptr;
    const QString path = dir.filePath(CFilePackage::kFileName);
    auto packages = std::make_unique<CFilePackage>();
    if (!WriteScrambledFixture(path, text, *key) || !packages->Load(path))
        return nullptr;
    return packages;
}

ScriptedMergePrompt::ScriptedMergePrompt(std::vector<bool> answers) : m_answers(std::move(answers)) {}

bool ScriptedMergePrompt::StopAfterAddFailure(const QString &name)
{
    // The question is recorded before the answer is taken, so it shows up in Shown() even when the
    // script has run out.
    m_shown.append(AddFailureQuestion(name));
    return nextAnswer();
}

bool ScriptedMergePrompt::StopAfterMergeFailure(const QString &path)
{
    m_shown.append(MergeFailureQuestion(path));
    return nextAnswer();
}

void ScriptedMergePrompt::ShowTlsCreateFailure(const QString &reason)
{
    // This is a message and not a question, so it uses up no answer.
    m_shown.append(TlsCreateFailureMessage(reason));
}

bool ScriptedMergePrompt::nextAnswer()
{
    // m_next advances only while answers are left. With the script {true}, the first question gets
    // true and each later one false.
    return m_next < m_answers.size() ? m_answers[m_next++] : false;
}
