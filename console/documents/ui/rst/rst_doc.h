#pragma once

#include "console/shell/core/page_setup.h"
#include "console/shell/ui/checklist/checklist_target.h"
#include "console/shell/ui/documents/console_document.h"

#include <QDateTime>
#include <QPointer>

#include <functional>
#include <memory>

class CFileRST;
class DocumentRegistry;
class PrinterFactory;
class QAction;
class QDialog;

// Told when a result file cannot be read.
inline const QString kRstOpenFailedMessage = QStringLiteral("RST 파일을 읽을 수 없습니다.");
// Told when the result cannot be written; the document stays modified and keeps its path.
inline const QString kRstSaveFailedMessage = QStringLiteral("저장실패. 다시 시도해 주십시요.");
// Told when a save finds no view to validate the company data.
inline const QString kRstNoViewMessage = QStringLiteral("ERROR. 새로운 문서를 만들어 다시 시도하십시요.");
// Asked before every save; anything but Yes writes nothing.
inline const QString kRstLicenceQuestion =
    QStringLiteral("정품라이선스 수량을 확인 하셨습니까?\r\n('예' 를 선택하시면 저장됩니다.)");
// Asked before a modified result closes; %1 is its path (empty for a new one).
inline const QString kRstCloseQuestion = QStringLiteral("%1\n변경된 내용이 있습니다. 저장하시겠습니까?");

// A result file (.rst) open in the console: owns its CFileRST, saves it with the licence question
// and the proposed names, asks before a modified result closes, and opens the print dialog. Its
// view is a CRstFrame holding the CRstView. GUI thread.
class CRstDoc : public ConsoleDocument
{
    Q_OBJECT

public:
    // Now, for the proposed file names; tests set it.
    using Clock = std::function<QDateTime()>;
    using DialogRunner = std::function<int(QDialog &dialog)>;

    // What a save asks of the view (CRstView::ValidateBaseInfo, CRstView::SyncRowOrder).
    struct ViewHooks
    {
        // Shows the company form and stores "#BASEINFO"; false when it is not valid (told why).
        std::function<bool()> validateBaseInfo;
        // Reorders "#SWLIST" to the order the view shows.
        std::function<void()> syncRowOrder;
    };

    // What the print dialog needs beside the result; without printers 57607 stays disabled.
    struct PrintContext
    {
        std::function<PageSetup()> pageSetup;
        PrinterFactory *printers = nullptr; // must outlive the document
        DialogRunner runDialog;
    };

    static constexpr int kSaveCommand = 57603;
    static constexpr int kSaveAsCommand = 57604;
    static constexpr int kPrintCommand = 57607;
    inline static const QString kSaveText = QStringLiteral("저장(&S)\tCtrl+S");
    inline static const QString kSaveAsText = QStringLiteral("다른 이름으로 저장(&A)...");
    inline static const QString kPrintText = QStringLiteral("인쇄(&P)...");
    inline static const QString kSaveFilter = QStringLiteral("RST 문서 (*.rst)");
    inline static const QString kSaveAsTitle = QStringLiteral("다른이름 저장");
    // The date of a first save's proposed name, and the time of a save as's.
    inline static const QString kSaveDateFormat = QStringLiteral("yyyyMMdd");
    inline static const QString kSaveAsTimeFormat = QStringLiteral("yyyyMMdd_HHmmss");

    explicit CRstDoc(UserPrompt &prompt, QObject *parent = nullptr);
    ~CRstDoc() override;

    // A new result: "#HEADER" kResultHeaderVersion, every table empty.
    void OnNewDocument();
    // A result made elsewhere (from totals): shown as a new, modified document.
    void TakeResult(std::unique_ptr<CFileRST> result);

    CFileRST &GetRst();
    const CFileRST &GetRst() const;
    // The view or the form changed the result.
    void SetModified(bool modified = true);

    void SetClock(Clock clock) { m_clock = std::move(clock); }
    // Where a first save closes this document and opens the saved file again; without one the
    // document stays open under its new path.
    void SetRegistry(DocumentRegistry *registry) { m_registry = registry; }
    // The view that saves ask, with both hooks set; without a view a save fails with kRstNoViewMessage,
    // as it does once view is destroyed.
    void SetView(QObject *view, ViewHooks hooks);
    void SetPrintContext(PrintContext context);
    // Shows the main frame's checklist dialog bound to a view ("검색하기"); may be empty.
    void SetChecklistOpener(ChecklistOpener opener) { m_checklistOpener = std::move(opener); }
    const ChecklistOpener &Opener() const { return m_checklistOpener; }

    // ConsoleDocument.
    DocumentType Type() const override { return DocumentType::Rst; }
    QString Path() const override;
    QString Title() const override;
    bool IsModified() const override { return m_modified; }
    // Replaces the result by the file at path (the modified flag cleared); kRstOpenFailedMessage.
    bool Open(const QString &path, UserPrompt &prompt) override;
    // A CRstFrame; it carries Commands() and sets the view.
    QWidget *CreateView(QWidget *parent) override;
    // Modified: asks kRstCloseQuestion; Yes saves (false keeps it open), No closes, Cancel keeps it.
    bool CanClose(UserPrompt &prompt) override;

    // kSaveCommand (enabled while modified), kSaveAsCommand (always), kPrintCommand (once the
    // result has a path and printing is set up); objectName is the number.
    QList<QAction *> Commands() const;

    // kSaveCommand: true when the result was written. A first save asks where, closes this
    // document and opens the saved file again.
    bool SaveDocument();
    // kSaveAsCommand: asks where, writes there, closes this document and opens the saved file.
    void OnFileSaveAs();
    // kPrintCommand: the print dialog on the result.
    void OnFilePrint();

private:
    void saveFromCommand();
    bool saveWith(UserPrompt &prompt);
    // Save steps 1 to 3: a view, the RST folder, valid company data.
    bool prepareSave(UserPrompt &prompt);
    bool saveAs(UserPrompt &prompt, const QString &timeFormat);
    // Written to path for the first time: shown again from the file.
    void reopen(const QString &path);
    QString proposedName(const QString &timeFormat) const;
    QAction *addCommand(int id, const QString &text, void (CRstDoc::*command)());
    void updateCommands();

    UserPrompt &m_prompt;
    Clock m_clock;
    std::unique_ptr<CFileRST> m_file;
    bool m_modified = false;
    DocumentRegistry *m_registry = nullptr;
    QPointer<QObject> m_view;
    ViewHooks m_viewHooks;
    PrintContext m_print;
    ChecklistOpener m_checklistOpener;
    QAction *m_save;
    QAction *m_saveAs;
    QAction *m_printCommand;
};
