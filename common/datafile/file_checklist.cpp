#include "common/datafile/file_checklist.h"

#include "common/datafile/lookup_map.h"
#include "common/text/normalise.h"

#include <QStringList>

namespace {

QString keyField(QStringView field)
{
    return WithoutTrailingBlanks(RemoveSpecialChars(field));
}

QString keyVersion(QStringView version)
{
    return RemoveSpecialChars(version).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'));
}

} // namespace

QString MakeChecklistKey(QStringView company, QStringView product, QStringView version,
                         QStringView originalFile)
{
    const QLatin1Char tab('\t');
    QString key = keyField(company);
    key.append(tab).append(keyField(product)).append(tab).append(keyVersion(version)).append(tab);
    key.append(keyField(originalFile));
    return std::move(key).toLower(); // ToLookupKey without a copy
}

CFileCheckList::CFileCheckList()
    : CFileLookupList(QStringLiteral("CHECKLIST")),
      m_checkList(std::make_unique<CTableMulti>(
          kCheckList,
          QStringLiteral("DB_ID\tCOMPANY\tPRODUCT\tVERSION\tORIGINAL_FILE\tEXE_FILE\tDISP_COMPANY\t"
                         "DISP_PRODUCT\tPRICE\tSW_TYPE\tGRP_ID\tGRP_NAME\tGRP_SEQ\tREG_PATH\tREG\tWEB\tLIC")))
{
}

QString NormaliseChecklistKey(const QString &key)
{
    const QList<QStringView> fields = QStringView(key).split(QLatin1Char('\t'));
    if (fields.size() != 4)
        return ToLookupKey(key);
    return MakeChecklistKey(fields.at(0), fields.at(1), fields.at(2), fields.at(3));
}

int CFileCheckList::FindProgramKey(const QString &key) const
{
    return m_rowByProgramKey.value(NormaliseChecklistKey(key), -1);
}

int CFileCheckList::FindExeFile(const QString &fileName) const
{
    return m_rowByExeFile.value(ToLookupKey(fileName), -1);
}

int CFileCheckList::FindRowByDbId(const QString &dbId) const
{
    return m_rowByDbId.value(dbId, -1);
}

std::vector<CTable *> CFileCheckList::Sections() const
{
    return {Header(), m_checkList.get()};
}

void CFileCheckList::OnRowInserted(CTable &table, int row)
{
    if (&table != m_checkList.get())
        return;
    const auto cell = [&](const char16_t *column) { return table.GetValue(row, QString::fromUtf16(column)); };
    KeepFirstRow(
        m_rowByProgramKey,
        MakeChecklistKey(cell(u"COMPANY"), cell(u"PRODUCT"), cell(u"VERSION"), cell(u"ORIGINAL_FILE")), row);
    KeepFirstRow(m_rowByExeFile, ToLookupKey(cell(u"EXE_FILE")), row);
    KeepFirstRow(m_rowByDbId, cell(u"DB_ID"), row);
}
