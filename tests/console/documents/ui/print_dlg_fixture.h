#pragma once

#include "common/platform/module_folder.h"
#include "common/platform/profile_file.h"
#include "console/documents/core/print_page_setup.h"
#include "console/documents/ui/print/all_print.h"
#include "console/documents/ui/print/page_setup_dlg.h"
#include "console/documents/ui/print/print_dlg.h"
#include "console/documents/ui/print/print_ids.h"
#include "console/documents/ui/print/report_viewer.h"
#include "tests/console/documents/ui/pdf_printer_factory.h"
#include "tests/console/documents/ui/usage_result.h"
#include "tests/support/scripted_prompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

// The print dialog over UsageResult in a program folder of its own, with scripted answers: the
// prompt, PDF printers, and a dialog runner that never shows a modal box. The print prompt is
// answered with printAnswer, the page setup dialog is edited by editPageSetup and answered with
// pageSetupAnswer, the preview is painted as when shown (its page count kept in previewPages).
class PrintDlgFixture
{
public:
    PrintDlgFixture() : m_printers(m_folder.path())
    {
        SetModuleFolder(m_folder.path());
        m_filled = UsageResult::Fill(m_result);
    }
    ~PrintDlgFixture()
    {
        // A print window still open would tell the prompt after the fixture is gone.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QString::number(kIddAllPrint))
                delete window;
        }
        SetModuleFolder({});
    }
    PrintDlgFixture(const PrintDlgFixture &) = delete;
    PrintDlgFixture &operator=(const PrintDlgFixture &) = delete;

    bool IsFilled() const { return m_filled; }
    QString RstFolder() const { return CheckOutSubfolder(QString::fromUtf16(kRstFolder)); }
    QString PropertyPath() const { return GetModuleFolder() + QString::fromUtf16(kPropertyFileName); }

    std::unique_ptr<CPrintDlg> Open()
    {
        auto dialog = std::make_unique<CPrintDlg>(m_result, prompt, DefaultPageSetup(), m_printers);
        dialog->SetDialogRunner([this](QDialog &modal) { return run(modal); });
        dialog->show();
        return dialog;
    }

    // Open print windows (CAllPrint).
    static int PrintWindows()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return static_cast<int>(std::count_if(windows.begin(), windows.end(), [](const QWidget *window) {
            return window->objectName() == QString::number(kIddAllPrint);
        }));
    }

    ScriptedPrompt prompt;
    PdfPrinterFactory &Printers() { return m_printers; }
    int printAnswer = QDialog::Accepted;
    int pageSetupAnswer = QDialog::Accepted;
    std::function<void(CPageSetupDlg &)> editPageSetup = [](CPageSetupDlg &) {};
    int previewPages = -1;
    // The class of every modal dialog the print dialog ran.
    QStringList ranDialogs;

private:
    int run(QDialog &modal)
    {
        ranDialogs << QString::fromLatin1(modal.metaObject()->className());
        if (auto *setup = qobject_cast<CPageSetupDlg *>(&modal)) {
            editPageSetup(*setup);
            return pageSetupAnswer;
        }
        if (qobject_cast<QPrintPreviewDialog *>(&modal)) {
            auto *preview = modal.findChild<QPrintPreviewWidget *>();
            preview->updatePreview();
            previewPages = preview->pageCount();
            return QDialog::Accepted;
        }
        return printAnswer;
    }

    QTemporaryDir m_folder;
    CFileRST m_result;
    PdfPrinterFactory m_printers;
    bool m_filled = false;
};

// The widget of a dialog that carries id as objectName.
template <typename Widget> Widget *Numbered(const QWidget &dialog, int id)
{
    return dialog.findChild<Widget *>(QString::number(id));
}

inline QCheckBox *ColumnBox(const QWidget &dialog, int index)
{
    return Numbered<QCheckBox>(dialog, kIdcColumnBoxes[index]);
}

// The captions of the shown column boxes in column order; with checkedOnly those that are checked.
inline QStringList ColumnCaptions(const QWidget &dialog, bool checkedOnly)
{
    QStringList captions;
    for (std::size_t index = 0; index < kIdcColumnBoxes.size(); ++index) {
        const QCheckBox *box = ColumnBox(dialog, static_cast<int>(index));
        if (box->isVisible() && (!checkedOnly || box->isChecked()))
            captions << box->text();
    }
    return captions;
}

inline QString ViewerText(const QWidget &dialog)
{
    return Numbered<ReportViewer>(dialog, kIdcReportViewer)->toPlainText();
}

inline void Click(const QWidget &dialog, int id)
{
    QTest::mouseClick(Numbered<QAbstractButton>(dialog, id), Qt::LeftButton);
}

// Chooses report in the report list with the keyboard, as the user does.
inline void ChooseReport(const QWidget &dialog, UsageReport report)
{
    auto *list = Numbered<QComboBox>(dialog, kIdcReportList);
    QTest::keyClick(list, report == UsageReport::Pc ? Qt::Key_Down : Qt::Key_Up);
}
