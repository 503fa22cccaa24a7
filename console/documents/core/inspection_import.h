#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The file step of "점검결과추가" in the result view: the chosen inspection files (.ipt) move into
// the console's inspection folder (CheckOut/IPT), from where CFileRST::AddIPTs adds them by name.

// A chosen file that was not moved, and why; it stays where it was.
struct InspectionImportFailure
{
    QString source;
    QString reason;
};

struct InspectionImport
{
    // The files now in the inspection folder, in the order chosen.
    QStringList paths;
    // Chosen files whose name the inspection folder holds already (the file itself, when it was
    // chosen there): left where they are, without a message.
    QStringList skipped;
    // Chosen files that were copied into the folder (so are in paths) but could not be removed
    // from where they were.
    QStringList sourcesLeft;
    std::vector<InspectionImportFailure> failures;

    // The file names of paths, as CFileRST::AddIPTs takes them.
    QStringList Names() const;
};

// Moves each chosen file (a full path) into iptFolder under its own name, creating the folder when
// missing: the bytes go to a temporary file in iptFolder, which takes the name only while no file
// holds it, and only then is the chosen file removed. A failed copy leaves no file behind in the
// folder and the chosen file in place; no file is ever replaced.
InspectionImport ImportInspectionFiles(const QStringList &chosenPaths, const QString &iptFolder);
