#pragma once

#include <QString>
#include <QStringList>

// What the user data dialogs return for one inspection: who and which PC is inspected, the part of
// the inspection file's name the user types, and (software inspection only) the chosen drives.
struct UserData
{
    QString groupName;
    QString pcName;
    QString userName;
    QString fileNamePart;
    int pcKind = 0; // PcKind
    QString internalIp;
    QString cpu;
    QStringList drives; // one text per drive, its first character the drive letter ("C:\")
};

// PC_KINDS of an inspection file.
enum PcKind { kPcKindBrand = 0, kPcKindAssembled = 1 };

// The longest text a user field takes.
inline constexpr int kMaxUserFieldLength = 50;

// Why the typed fields cannot be used ("" when they can): group, PC, user and file-name part are
// required (blanks alone do not count), each at most kMaxUserFieldLength characters, the PC kind
// is one of PcKind.
QString CheckUserFields(const UserData &data);

// CheckUserFields, and at least one drive chosen, each a drive letter followed by ":".
QString CheckUserDrives(const UserData &data);

// The data as it enters the cells of the inspection file: every text flattened (TAB, CR and LF
// become blanks, an empty text "-"). Drives are left as they are.
UserData FlattenedForCells(const UserData &data);

// The inspection file's plain name "<group>_<user>_<file-name part>.ipt", each part sanitised.
QString IptFileName(const UserData &data);

// The inspection file's path in iptFolder (a host folder, CheckOut/IPT): IptFileName there; "" when
// that path would not lie inside the folder.
QString IptPathIn(const QString &iptFolder, const UserData &data);
