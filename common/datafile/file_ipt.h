#pragma once

#include "common/datafile/file_framework.h"

#include <memory>

// The inspection file (.ipt): the result of one inspection of one PC. Sections "#HEADER" and
// "#USERINFO" (one row each) and "#SWLIST" (one FindingRow per finding). Its default folder is
// CheckOut/IPT under the program folder; SaveAs checks its own output and writes to the history log.
class CFileIPT : public CFileFramework
{
public:
    static inline const QString kHeader = QStringLiteral("#HEADER");
    static inline const QString kUserInfo = QStringLiteral("#USERINFO");
    static inline const QString kSwList = QStringLiteral("#SWLIST");

    CFileIPT();

    CTableSingle *Header() const { return m_header.get(); }
    CTableSingle *UserInfo() const { return m_userInfo.get(); }
    CTableMulti *SwList() const { return m_swList.get(); }
    bool IsLoaded() const { return m_loaded; }

protected:
    std::vector<CTable *> Sections() const override;
    QString KindWord() const override;
    QString DefaultFolder() const override;
    bool ChecksBeforeCreate() const override { return true; }
    bool CheckBeforeCreate(const QByteArray &scrambled) override;
    void OnLoaded() override;

private:
    std::unique_ptr<CTableSingle> m_header;
    std::unique_ptr<CTableSingle> m_userInfo;
    std::unique_ptr<CTableMulti> m_swList;
    bool m_loaded = false;
};
