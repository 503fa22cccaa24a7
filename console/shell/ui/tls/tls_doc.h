#pragma once

#include "console/shell/ui/documents/console_document.h"

#include <functional>
#include <memory>

class CFileRST;
class CFileTLS;

// Told when a totals file cannot be read; %1 is its path.
inline const QString kTlsOpenFailedMessage = QStringLiteral("TLS 파일을 읽을 수 없습니다.\n%1");

// The TLS document (template kTlsTemplateId): one totals file (CFileTLS), opened read-only and
// never changed, so it never asks before closing. Its one command writes a result from it. GUI thread.
class CTlsDoc : public ConsoleDocument
{
    Q_OBJECT

public:
    // Takes a new result made from the totals (the frame shows it as a new, modified result).
    using ResultHandler = std::function<void(std::unique_ptr<CFileRST> result)>;

    // resultHandler: where "결과작성" hands its result; without one the command is disabled.
    explicit CTlsDoc(ResultHandler resultHandler = {}, QObject *parent = nullptr);
    ~CTlsDoc() override;

    DocumentType Type() const override { return DocumentType::Tls; }
    QString Path() const override;
    QString Title() const override;
    bool IsModified() const override { return false; }
    bool Open(const QString &path, UserPrompt &prompt) override;
    QWidget *CreateView(QWidget *parent) override;
    bool CanClose(UserPrompt &) override { return true; }

    const CFileTLS &File() const { return *m_file; }

    bool CanMakeResult() const { return bool(m_resultHandler); }
    // "결과작성": hands MakeResultFromTotals of the totals to the result handler; nothing without one.
    void MakeResult();

private:
    ResultHandler m_resultHandler;
    std::unique_ptr<CFileTLS> m_file;
};
