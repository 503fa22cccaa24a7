#include "common/datafile/data_files.h"

#include "common/platform/module_folder.h"

#include <mutex>

namespace {

// One process-wide list: loaded on demand, replaced only by a release and a new load.
template <typename File> class DataFileSlot
{
public:
    explicit DataFileSlot(QString fileName) : m_fileName(std::move(fileName)) {}

    std::shared_ptr<const File> Get()
    {
        std::lock_guard lock(m_mutex);
        if (!m_file) {
            auto file = std::make_shared<File>();
            if (file->Load(GetModuleFolder() + m_fileName))
                m_file = std::move(file);
        }
        return m_file;
    }

    void Release()
    {
        std::shared_ptr<const File> dropped;
        std::lock_guard lock(m_mutex);
        dropped.swap(m_file);
    }

private:
    const QString m_fileName;
    std::mutex m_mutex;
    std::shared_ptr<const File> m_file;
};

DataFileSlot<CFileCheckList> &checkListSlot()
{
    static DataFileSlot<CFileCheckList> slot(CFileCheckList::kFileName);
    return slot;
}

DataFileSlot<CFileCheckList> &fontCheckListSlot()
{
    static DataFileSlot<CFileCheckList> slot(CFileCheckList::kFontFileName);
    return slot;
}

DataFileSlot<CFileFilter> &filterSlot()
{
    static DataFileSlot<CFileFilter> slot(CFileFilter::kFileName);
    return slot;
}

DataFileSlot<CFilePackage> &packageSlot()
{
    static DataFileSlot<CFilePackage> slot(CFilePackage::kFileName);
    return slot;
}

DataFileSlot<CFileUserCheckList> &userCheckListSlot()
{
    static DataFileSlot<CFileUserCheckList> slot(CFileUserCheckList::kFileName);
    return slot;
}

} // namespace

std::shared_ptr<const CFileCheckList> GetCheckListFile()
{
    return checkListSlot().Get();
}

std::shared_ptr<const CFileCheckList> GetFontCheckListFile()
{
    return fontCheckListSlot().Get();
}

std::shared_ptr<const CFileFilter> GetFilterFile()
{
    return filterSlot().Get();
}

std::shared_ptr<const CFilePackage> GetPackageFile()
{
    return packageSlot().Get();
}

std::shared_ptr<const CFileUserCheckList> GetUserCheckListFile()
{
    return userCheckListSlot().Get();
}

void ReleaseUserCheckListFile()
{
    userCheckListSlot().Release();
}

void ReleaseDataFiles()
{
    checkListSlot().Release();
    fontCheckListSlot().Release();
    filterSlot().Release();
    packageSlot().Release();
    userCheckListSlot().Release();
}

int FindChecklistKey(const CFileCheckList &checklist, const QString &key)
{
    return checklist.FindProgramKey(key);
}

int FindFilterKey(const CFileFilter &filter, const QString &key)
{
    return filter.FindKey(key);
}

int FindUserCheckListExeFile(const CFileUserCheckList &userCheckList, const QString &fileName)
{
    return userCheckList.FindExeFile(fileName);
}

int FindUserCheckListSha1(const CFileUserCheckList &userCheckList, const QString &sha1)
{
    return userCheckList.FindSha1(sha1);
}

bool IsPackageProduct(const CFilePackage *package, const QString &productName)
{
    if (package && package->HasProduct(productName))
        return true;
    return productName.indexOf(QStringLiteral("Office")) > 0;
}
