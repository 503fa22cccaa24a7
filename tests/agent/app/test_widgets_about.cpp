/*
 * Builds the about dialog with different version data and compares its three labels and the title.
 * The program version travels through QCoreApplication, while the two checklist values go in
 * through the constructor.
 */
#include "agent/app/ui/about/about_dlg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>

class TestWidgetsAbout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsVersions_data();
    void showsVersions();
};

void TestWidgetsAbout::showsVersions_data()
{
    QTest::addColumn<QString>("programVersion");
    QTest::addColumn<QString>("checklistVersion");
    QTest::addColumn<QString>("checklistDate");

    QTest::newRow("all known") << u"1.0.3.0"_qs << u"20240105"_qs << u"2024-01-05"_qs;
    QTest::newRow("no checklist: version 0, no date") << u"1.0.3.0"_qs << u"0"_qs << QString();
    QTest::newRow("nothing known") << QString() << QString() << QString();
    QTest::newRow("markup in a data file stays text") << u"1.0"_qs << u"<b>9</b>"_qs << u"<i>d</i>"_qs;
}

void TestWidgetsAbout::showsVersions()
{
    QFETCH(QString, programVersion);
    QFETCH(QString, checklistVersion);
    QFETCH(QString, checklistDate);

    // This value is global to the process, so each row sets it again, and it must be set before
    // the dialog is built.
    QCoreApplication::setApplicationVersion(programVersion);
    agent::CAboutDlg dialog(checklistVersion, checklistDate);
    // A label that is missing or not in plain text mode yields a text that matches no row, so the
    // comparison fails. Plain mode is what keeps "<b>9</b>" readable as typed.
    const auto shown = [&dialog](const char *name) {
        const auto *label = dialog.findChild<QLabel *>(QString::fromLatin1(name));
        return label && label->textFormat() == Qt::PlainText ? label->text() : u"(not plain text)"_qs;
    };
    const auto orDash = [](const QString &text) { return text.isEmpty() ? u"-"_qs : text; };

    QCOMPARE(shown("programVersion"), orDash(programVersion));
    QCOMPARE(shown("checklistVersion"), orDash(checklistVersion));
    QCOMPARE(shown("checklistDate"), orDash(checklistDate));
    QCOMPARE(dialog.windowTitle(), u"QuillmarkAgent 정보"_qs);
}

QTEST_MAIN(TestWidgetsAbout)
#include "test_widgets_about.moc"
