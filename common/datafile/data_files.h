#pragma once

#include "common/datafile/file_checklist.h"
#include "common/datafile/file_filter.h"
#include "common/datafile/file_package.h"
#include "common/datafile/file_user_checklist.h"

#include <memory>

// The process-wide data-file objects: each list is loaded read-only from the program folder on the
// first call of its getter, with the data-file key in force, and kept until it is released.
//
// A getter returns null when the file is missing or damaged or no key is in force; a failed load is
// not kept, so the next call tries again. The caller shares ownership of the object it gets: a
// release (after a download, or at exit) drops only the process's reference, and an object still
// held by a running worker lives until that worker lets it go. The objects are never changed after
// loading, so any thread may read them. All functions are thread-safe.
std::shared_ptr<const CFileCheckList> GetCheckListFile();
std::shared_ptr<const CFileCheckList> GetFontCheckListFile();
std::shared_ptr<const CFileFilter> GetFilterFile();
std::shared_ptr<const CFilePackage> GetPackageFile();
std::shared_ptr<const CFileUserCheckList> GetUserCheckListFile();

// Drops the process's user checklist (the agent does after every run); the next getter loads it again.
void ReleaseUserCheckListFile();
// Drops all five (after a download, and at exit); the next getters load the files again.
void ReleaseDataFiles();

// The lookups of the inspection in a loaded list (pass the object a getter returned and read the
// row from that same object: a reload makes a new object with rows of its own). Each gives the row
// of the list's table ("#CHECKLIST", or the filter's "#SWLIST") stored under the key, -1 when the
// key is absent, and changes nothing. The key goes through the function that built the map, so the
// letter case never matters.

// key: company, product, version and original file name joined by TAB (NormaliseChecklistKey).
int FindChecklistKey(const CFileCheckList &checklist, const QString &key);
// key: company, product, major version and original file name joined by TAB, as the version
// resource gives them.
int FindFilterKey(const CFileFilter &filter, const QString &key);
int FindUserCheckListExeFile(const CFileUserCheckList &userCheckList, const QString &fileName);
int FindUserCheckListSha1(const CFileUserCheckList &userCheckList, const QString &sha1);

// True when a "#PACKAGE" row of package names productName (without regard to case), else when
// productName holds "Office" (this case) after its first character. package may be null (no package
// list): then only the "Office" rule applies.
bool IsPackageProduct(const CFilePackage *package, const QString &productName);
