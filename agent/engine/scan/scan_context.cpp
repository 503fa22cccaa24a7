/*
 * Gathers the lists into one bundle of shared pointers, which the run then holds until its context
 * goes.
 */
#include "agent/engine/scan/scan_context.h"

#include "common/datafile/data_files.h"

ScanDataFiles LoadScanDataFiles()
{
    ScanDataFiles files;
    files.checklist = GetCheckListFile();
    files.fontChecklist = GetFontCheckListFile();
    files.userChecklist = GetUserCheckListFile();
    files.package = GetPackageFile();
    files.filter = GetFilterFile();
    return files;
}
