#include "console/shell/ui/documents/console_document.h"
#include "console/shell/ui/documents/document_registry.h"
#include "tests/support/scripted_prompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

class StubDocument;

// What the stubs do; set by a test before it opens them, keyed by file name.
struct StubRules
{
    QStringList unreadable;                      // Open fails (and tells so)
    QStringList refusing;                        // CanClose answers false
    QStringList modified;                        // start modified
    std::function<void(StubDocument &)> onClose; // runs inside CanClose of every stub
};

// A document that reads no file: it takes the path, shows a label, and closes as the rules say.
class StubDocument final : public ConsoleDocument
{
public:
    StubDocument(DocumentType type, const StubRules &rules) : m_type(type), m_rules(rules) {}

    DocumentType Type() const override { return m_type; }
    QString Path() const override { return m_path; }
    QString Title() const override { return m_path.isEmpty() ? u"new"_s : QFileInfo(m_path).fileName(); }
    bool IsModified() const override { return m_modified; }

    bool Open(const QString &path, UserPrompt &prompt) override
    {
        if (m_rules.unreadable.contains(QFileInfo(path).fileName())) {
            prompt.ShowMessage(u"cannot read "_s + path);
            return false;
        }
        m_path = QFileInfo(path).absoluteFilePath();
        m_modified = m_rules.modified.contains(QFileInfo(path).fileName());
        return true;
    }
    QWidget *CreateView(QWidget *parent) override { return new QLabel(Title(), parent); }
    bool CanClose(UserPrompt &) override
    {
        ++closeQuestions;
        if (m_rules.onClose)
            m_rules.onClose(*this);
        return !m_rules.refusing.contains(QFileInfo(m_path).fileName());
    }

    // As a document does after its first save: it is no longer modified and tells so.
    void MarkSaved()
    {
        m_modified = false;
        Q_EMIT TitleChanged();
        Q_EMIT Saved(m_path);
    }
    void SetModified(bool modified)
    {
        m_modified = modified;
        Q_EMIT TitleChanged();
    }

    int closeQuestions = 0;

private:
    DocumentType m_type;
    const StubRules &m_rules;
    QString m_path;
    bool m_modified = false;
};

StubDocument *stub(ConsoleDocument *document)
{
    return static_cast<StubDocument *>(document);
}

// Deletes what closes left for later, as the event loop would.
void deleteClosed()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestConsoleDocumentsRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"QuillmarkTest"_s);
        QCoreApplication::setApplicationName(u"test_console_documents_registry"_s);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsFolder.path());
        m_area.resize(640, 420);
        m_area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_area));
    }

    void init()
    {
        QSettings().clear();
        m_rules = StubRules();
        m_prompt = ScriptedPrompt();
        m_registry = std::make_unique<DocumentRegistry>(m_area, m_prompt);
        for (const DocumentType type : {DocumentType::Ipt, DocumentType::Tls, DocumentType::Rst})
            m_registry->RegisterType(type,
                                     [this, type] { return std::make_unique<StubDocument>(type, m_rules); });
    }

    void cleanup()
    {
        m_registry.reset();
        deleteClosed();
        QCOMPARE(m_area.subWindowList().size(), 0);
    }

    void opensByExtensionInAnyCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type"); // DocumentType, -1: refused

        QTest::newRow("ipt") << u"pc.ipt"_s << int(DocumentType::Ipt);
        QTest::newRow("upper-case IPT") << u"pc.IPT"_s << int(DocumentType::Ipt);
        QTest::newRow("mixed-case Tls") << u"totals.Tls"_s << int(DocumentType::Tls);
        QTest::newRow("rSt") << u"result.rSt"_s << int(DocumentType::Rst);
        QTest::newRow("another extension") << u"notes.txt"_s << -1;
        QTest::newRow("ipt inside the name only") << u"pc.ipt.bak"_s << -1;
        QTest::newRow("no extension") << u"ipt"_s << -1;
    }

    void opensByExtensionInAnyCase()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QSignalSpy opened(m_registry.get(), &DocumentRegistry::DocumentOpened);

        const QString path = filePath(name);
        ConsoleDocument *document = m_registry->OpenDocumentFile(path);

        if (type < 0) {
            QVERIFY(!document);
            QCOMPARE(m_prompt.messages, QStringList{kUnknownDocumentTypeMessage.arg(path)});
            QVERIFY(m_registry->Documents().isEmpty());
            QCOMPARE(opened.size(), 0);
            QVERIFY(m_registry->RecentFiles().Files().isEmpty());
            return;
        }
        QVERIFY(document);
        QCOMPARE(int(document->Type()), type);
        QCOMPARE(m_registry->Documents(), QList<ConsoleDocument *>{document});
        QCOMPARE(opened.size(), 1);
        QVERIFY(m_registry->IsOpen(path));
        QCOMPARE(qobject_cast<QLabel *>(m_area.activeSubWindow()->widget())->text(), name);
        QCOMPARE(m_area.activeSubWindow()->windowTitle(), name + u"[*]"_s);
    }

    void aTypeWithoutFactoryOpensNothing()
    {
        DocumentRegistry iptOnly(m_area, m_prompt);
        iptOnly.RegisterType(DocumentType::Ipt,
                             [this] { return std::make_unique<StubDocument>(DocumentType::Ipt, m_rules); });
        QVERIFY(!iptOnly.HasType(DocumentType::Rst));
        const QString path = filePath(u"result.rst"_s);
        QVERIFY(!iptOnly.OpenDocumentFile(path));
        QVERIFY(!iptOnly.NewDocument(DocumentType::Rst));
        QCOMPARE(m_prompt.messages, QStringList{kUnknownDocumentTypeMessage.arg(path)});
    }

    void anOpenFileIsBroughtForward()
    {
        ConsoleDocument *first = m_registry->OpenDocumentFile(filePath(u"a.ipt"_s));
        ConsoleDocument *second = m_registry->OpenDocumentFile(filePath(u"b.ipt"_s));
        QVERIFY(first && second);
        QCOMPARE(m_area.activeSubWindow()->windowTitle(), u"b.ipt[*]"_s);
        QVERIFY(m_area.grab().save(QStringLiteral(QMK_BINARY_DIR "/console_documents_registry.png")));

        // The same file spelt another way.
        const QString again = m_folder.path() + u"/sub/../a.ipt"_s;
        QCOMPARE(m_registry->OpenDocumentFile(again), first);
        QCOMPARE(m_registry->Documents(), (QList<ConsoleDocument *>{first, second}));
        QCOMPARE(m_area.activeSubWindow()->windowTitle(), u"a.ipt[*]"_s);
        QCOMPARE(m_registry->RecentFiles().Files().size(), 2);
    }

    void aFileThatCannotBeReadOpensNoWindow()
    {
        m_rules.unreadable = {u"broken.ipt"_s};
        QSignalSpy opened(m_registry.get(), &DocumentRegistry::DocumentOpened);
        QVERIFY(!m_registry->OpenDocumentFile(filePath(u"broken.ipt"_s)));
        QCOMPARE(m_prompt.messages, QStringList{u"cannot read "_s + filePath(u"broken.ipt"_s)});
        QVERIFY(m_registry->Documents().isEmpty());
        QCOMPARE(m_area.subWindowList().size(), 0);
        QCOMPARE(opened.size(), 0);
        QVERIFY(m_registry->RecentFiles().Files().isEmpty());
    }

    void keepsTheFourRecentFilesInTheSettings()
    {
        QSignalSpy changed(m_registry.get(), &DocumentRegistry::RecentFilesChanged);
        for (const QString &name : {u"1.ipt"_s, u"2.tls"_s, u"3.rst"_s, u"4.ipt"_s, u"5.ipt"_s})
            QVERIFY(m_registry->OpenDocumentFile(filePath(name)));
        const QStringList expected = {filePath(u"5.ipt"_s), filePath(u"4.ipt"_s), filePath(u"3.rst"_s),
                                      filePath(u"2.tls"_s)};
        QCOMPARE(m_registry->RecentFiles().Files(), expected);
        QCOMPARE(changed.size(), 5);

        // A save puts its file first, once.
        stub(m_registry->Documents().at(1))->MarkSaved();
        const QStringList afterSave = {filePath(u"2.tls"_s), filePath(u"5.ipt"_s), filePath(u"4.ipt"_s),
                                       filePath(u"3.rst"_s)};
        QCOMPARE(m_registry->RecentFiles().Files(), afterSave);

        // The next start reads them back.
        const DocumentRegistry nextStart(m_area, m_prompt);
        QCOMPARE(nextStart.RecentFiles().Files(), afterSave);
    }

    void aSaveIsPassedOnAndRetitlesTheWindow()
    {
        m_rules.modified = {u"a.ipt"_s};
        StubDocument *document = stub(m_registry->OpenDocumentFile(filePath(u"a.ipt"_s)));
        QMdiSubWindow *window = m_area.activeSubWindow();
        QVERIFY(window->isWindowModified());
        QSignalSpy saved(m_registry.get(), &DocumentRegistry::DocumentSaved);

        document->MarkSaved();

        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.at(0).at(0).toString(), filePath(u"a.ipt"_s));
        QVERIFY(!window->isWindowModified());
    }

    void aDocumentThatRefusesStaysOpen()
    {
        m_rules.refusing = {u"keep.ipt"_s};
        ConsoleDocument *kept = m_registry->OpenDocumentFile(filePath(u"keep.ipt"_s));
        QSignalSpy closed(m_registry.get(), &DocumentRegistry::DocumentClosed);

        QVERIFY(!m_registry->Close(kept));
        // The window's close button asks the same question.
        QVERIFY(!m_area.subWindowList().at(0)->close());
        deleteClosed();

        QCOMPARE(stub(kept)->closeQuestions, 2);
        QCOMPARE(m_registry->Documents(), QList<ConsoleDocument *>{kept});
        QCOMPARE(m_area.subWindowList().size(), 1);
        QCOMPARE(closed.size(), 0);
    }

    void closeAllStopsAtTheFirstRefusal()
    {
        m_rules.refusing = {u"b.ipt"_s};
        const QPointer<ConsoleDocument> a = m_registry->OpenDocumentFile(filePath(u"a.ipt"_s));
        ConsoleDocument *b = m_registry->OpenDocumentFile(filePath(u"b.ipt"_s));
        ConsoleDocument *c = m_registry->OpenDocumentFile(filePath(u"c.ipt"_s));

        QVERIFY(!m_registry->CloseAll());
        deleteClosed();

        QVERIFY(a.isNull());
        QCOMPARE(m_registry->Documents(), (QList<ConsoleDocument *>{b, c}));
        QCOMPARE(stub(c)->closeQuestions, 0);
        QCOMPARE(m_area.subWindowList().size(), 2);
    }

    // A first save that closes the document and opens the saved file again (as a result does):
    // the close of the first pass must not touch the closed document, the next pass closes the
    // reopened one.
    void closeAllClosesADocumentThatReopenedItself()
    {
        m_rules.modified = {u"result.rst"_s};
        m_rules.onClose = [this](StubDocument &document) {
            if (!document.IsModified())
                return;
            document.MarkSaved();
            m_rules.modified.clear(); // the file read again is as saved
            QVERIFY(m_registry->Close(&document));
            QVERIFY(m_registry->OpenDocumentFile(document.Path()));
        };
        const QPointer<ConsoleDocument> first = m_registry->OpenDocumentFile(filePath(u"result.rst"_s));
        QSignalSpy opened(m_registry.get(), &DocumentRegistry::DocumentOpened);
        QSignalSpy closed(m_registry.get(), &DocumentRegistry::DocumentClosed);

        QVERIFY(m_registry->CloseAll());
        QCOMPARE(stub(first)->closeQuestions, 2); // its own save's close asks once more, then not again
        deleteClosed();

        QVERIFY(first.isNull());
        QVERIFY(m_registry->Documents().isEmpty());
        QCOMPARE(opened.size(), 1);
        QCOMPARE(closed.size(), 2);
        QCOMPARE(m_area.subWindowList().size(), 0);
    }

    void closeAllLeavesADocumentClosedByAnotherAlone()
    {
        ConsoleDocument *a = m_registry->OpenDocumentFile(filePath(u"a.ipt"_s));
        ConsoleDocument *b = m_registry->OpenDocumentFile(filePath(u"b.ipt"_s));
        m_rules.onClose = [this, a, b](StubDocument &document) {
            if (&document == a)
                QVERIFY(m_registry->Close(b));
        };

        QVERIFY(m_registry->CloseAll());

        QCOMPARE(stub(b)->closeQuestions, 1);
        QVERIFY(m_registry->Documents().isEmpty());
    }

    void closesInEitherOrder_data()
    {
        QTest::addColumn<bool>("firstOpenedFirst");
        QTest::newRow("first opened first") << true;
        QTest::newRow("last opened first") << false;
    }

    void closesInEitherOrder()
    {
        QFETCH(bool, firstOpenedFirst);
        ConsoleDocument *a = m_registry->OpenDocumentFile(filePath(u"a.tls"_s));
        ConsoleDocument *b = m_registry->NewDocument(DocumentType::Ipt);
        QVERIFY(a && b);
        QCOMPARE(m_area.activeSubWindow()->windowTitle(), u"new[*]"_s);
        QSignalSpy closed(m_registry.get(), &DocumentRegistry::DocumentClosed);
        const QList<ConsoleDocument *> order = firstOpenedFirst ? QList{a, b} : QList{b, a};

        QVERIFY(m_registry->Close(order.at(0)));
        deleteClosed();
        QCOMPARE(m_registry->Documents(), QList<ConsoleDocument *>{order.at(1)});
        QCOMPARE(m_area.subWindowList().size(), 1);
        QVERIFY(!m_registry->Close(order.at(0))); // gone: nothing to close
        QVERIFY(m_registry->Close(order.at(1)));
        deleteClosed();

        QCOMPARE(closed.size(), 2);
        QCOMPARE(closed.at(0).at(0).value<ConsoleDocument *>(), order.at(0));
        QVERIFY(m_registry->Documents().isEmpty());
        QVERIFY(!m_registry->IsOpen(filePath(u"a.tls"_s)));
    }

    void theCloseButtonClosesADocumentThatAgrees()
    {
        m_registry->OpenDocumentFile(filePath(u"a.ipt"_s));
        QSignalSpy closed(m_registry.get(), &DocumentRegistry::DocumentClosed);
        QVERIFY(m_area.subWindowList().at(0)->close());
        deleteClosed();
        QCOMPARE(closed.size(), 1);
        QVERIFY(m_registry->Documents().isEmpty());
        QCOMPARE(m_area.subWindowList().size(), 0);
    }

    void reloadReplacesOnlyAnOpenDocument()
    {
        const QPointer<ConsoleDocument> old = m_registry->OpenDocumentFile(filePath(u"a.tls"_s));
        m_registry->ReloadIfOpen(filePath(u"other.tls"_s));
        QCOMPARE(m_registry->Documents(), QList<ConsoleDocument *>{old.data()});

        m_registry->ReloadIfOpen(filePath(u"a.tls"_s));
        deleteClosed();

        QVERIFY(old.isNull());
        QCOMPARE(m_registry->Documents().size(), 1);
        QCOMPARE(m_registry->Documents().at(0)->Path(), filePath(u"a.tls"_s));
        QCOMPARE(m_area.subWindowList().size(), 1);
    }

    void addsADocumentMadeElsewhere()
    {
        auto made = std::make_unique<StubDocument>(DocumentType::Rst, m_rules);
        StubDocument *document = made.get();
        QCOMPARE(m_registry->AddDocument(std::move(made)), document);
        document->SetModified(true);
        QCOMPARE(m_area.activeSubWindow()->objectName(), QString::number(kRstTemplateId));
        QVERIFY(m_area.activeSubWindow()->isWindowModified());
        QVERIFY(!m_registry->AddDocument(nullptr));
    }

private:
    QString filePath(const QString &name) const { return m_folder.filePath(name); }

    QTemporaryDir m_folder;
    QTemporaryDir m_settingsFolder;
    QMdiArea m_area;
    ScriptedPrompt m_prompt;
    StubRules m_rules;
    std::unique_ptr<DocumentRegistry> m_registry;
};

QTEST_MAIN(TestConsoleDocumentsRegistry)
#include "test_console_documents_registry.moc"
