#pragma once

#include <QList>
#include <QString>

class CFileRST;

// Told when copy finds no program of the PC selected.
inline const QString kRstNothingToCopyMessage = QStringLiteral("복사 할 프로그램을 선택해 주십시요.");
// Told when a pasted installation cannot be added; the paste ends.
inline const QString kRstPasteFailedMessage =
    QStringLiteral("SW를 추가하지 못하였습니다. 다시 시도해 주십시요.");

// One copied installation: the program it belongs to and the "#PCHISTORY" cells a paste repeats.
struct RstCopiedInstallation
{
    QString swId;
    QString company;
    QString product;
    QString exeFile;
    QString path;
    QString createDate;
    QString serialNo;
    QString installDate;
};

// The installations at the "#PCHISTORY" rows given (the data of the lower list's rows in PC view),
// in that order; rows out of range are left out.
QList<RstCopiedInstallation> CopyInstallations(const CFileRST &result, const QList<int> &historyRows);

// What pasting one copied installation did.
enum class RstPasteResult {
    Added,
    NoProgram, // neither its ID nor its COMPANY and PRODUCT (any case) name a program: skipped
    Failed,    // the history row was refused: stop
};

// Appends copied as an installation of the PC at userRow, on the program with its ID while one
// exists, else the first with its COMPANY and PRODUCT; that program's INSTALL_CNT grows by one,
// RIGHT_CNT stays. Never adds a program.
RstPasteResult PasteInstallation(CFileRST &result, int userRow, const RstCopiedInstallation &copied);
