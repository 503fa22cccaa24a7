#include "console/shell/ui/tls/tls_doc.h"

#include "common/datafile/file_rst.h"
#include "common/datafile/file_tls.h"
#include "common/datafile/result_from_totals.h"
#include "common/prompt/user_prompt.h"
#include "console/shell/ui/tls/tls_view.h"

CTlsDoc::CTlsDoc(ResultHandler resultHandler, QObject *parent)
    : ConsoleDocument(parent), m_resultHandler(std::move(resultHandler)), m_file(std::make_unique<CFileTLS>())
{
}

CTlsDoc::~CTlsDoc() = default;

QString CTlsDoc::Path() const
{
    return m_file->GetPath();
}

QString CTlsDoc::Title() const
{
    return DocumentTitle(DocumentType::Tls, Path());
}

bool CTlsDoc::Open(const QString &path, UserPrompt &prompt)
{
    auto file = std::make_unique<CFileTLS>();
    if (!file->Open(path, true, CFileFramework::Access::ReadOnly)) {
        prompt.ShowMessage(kTlsOpenFailedMessage.arg(path));
        return false;
    }
    m_file = std::move(file);
    Q_EMIT TitleChanged();
    return true;
}

QWidget *CTlsDoc::CreateView(QWidget *parent)
{
    return new CTlsView(*this, parent);
}

void CTlsDoc::MakeResult()
{
    if (m_resultHandler)
        m_resultHandler(MakeResultFromTotals(*m_file));
}
