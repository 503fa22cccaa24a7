/*
 * Checks how page margins travel between the inch texts of PageSetup and the whole millimetres of
 * the profile, and when a page setup is saved. The margin tests call the conversion functions
 * directly. The saving tests hand SavePageSetup a setup from before and one from after an edit,
 * with a ProfileFile in a temporary folder, then look at the returned state and, where it matters,
 * at the file itself.
 */
#include "common/platform/profile_file.h"
#include "common/text/code_page.h"
#include "console/documents/core/page_margins.h"
#include "console/documents/core/print_page_setup.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray readFile(const QString &path)
{
    // A file that cannot be opened reads as empty, so the comparison in the caller fails instead
    // of this helper.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Opened without text mode, so the \r\n line ends reach the disk unchanged on every platform.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestPrintPageSetup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void marginInProfile_data();
    void marginInProfile();
    void editedMarginKeepsAMarginLeftAlone_data();
    void editedMarginKeepsAMarginLeftAlone();
    void defaultPageSetupIs19MillimetresWithoutTexts();
    void unchangedWritesNothing();
    void changedTopMarginWritesAllSixAndKeepsOtherLines();
    void unwritableFileIsAFailure();
};

void TestPrintPageSetup::marginInProfile_data()
{
    QTest::addColumn<QString>("inches");
    QTest::addColumn<QString>("profile");

    // 0.74803 × 25.4 is 18.99996, so the conversion has to round; cutting the fraction off would
    // give 18.
    QTest::newRow("19 mm as ReadPageSetup gives it") << u"0.74803"_s << u"19"_s;
    QTest::newRow("25 mm") << MillimetresToInchesText(25) << u"25"_s;
    QTest::newRow("an inch") << u"1"_s << u"25"_s;
    QTest::newRow("0.75 inch rounds up") << u"0.75"_s << u"19"_s;
    QTest::newRow("no margin") << u"0.00000"_s << u"0"_s;
    QTest::newRow("not a number: the default") << u"abc"_s << u"19"_s;
}

void TestPrintPageSetup::marginInProfile()
{
    QFETCH(QString, inches);
    QTEST(MarginProfileText(inches), "profile");
}

void TestPrintPageSetup::editedMarginKeepsAMarginLeftAlone_data()
{
    QTest::addColumn<QString>("inches");
    QTest::addColumn<int>("millimetres");
    QTest::addColumn<QString>("edited");

    // 0.75 inch is 19.05 mm and shows as 19. Getting 19 back means no edit, so the text must not
    // turn into 0.74803, the inches of exactly 19 mm.
    QTest::newRow("shown millimetres: the text stays") << u"0.75"_s << 19 << u"0.75"_s;
    // 25 / 25.4 gives 0.98425, with five decimals.
    QTest::newRow("other millimetres: new inches") << u"0.75"_s << 25 << u"0.98425"_s;
    QTest::newRow("to no margin") << u"0.74803"_s << 0 << u"0.00000"_s;
}

void TestPrintPageSetup::editedMarginKeepsAMarginLeftAlone()
{
    QFETCH(QString, inches);
    QFETCH(int, millimetres);
    QTEST(EditedMarginText(inches, millimetres), "edited");
}

void TestPrintPageSetup::defaultPageSetupIs19MillimetresWithoutTexts()
{
    const PageSetup setup = DefaultPageSetup();
    for (const QString &margin : {setup.marginTop, setup.marginBottom, setup.marginLeft, setup.marginRight})
        QCOMPARE(margin, u"0.74803"_s);
    QVERIFY(setup.header.isEmpty() && setup.footer.isEmpty());
}

void TestPrintPageSetup::unchangedWritesNothing()
{
    const QTemporaryDir folder;
    ProfileFile property(folder.filePath(u"property.ini"_s));
    const PageSetup setup{u"0.75"_s, u"0.75"_s, u"0.75"_s, u"0.75"_s, u"&d"_s, u"&w&b&p/&P"_s};
    QCOMPARE(SavePageSetup(property, setup, setup), PageSetupSave::Unchanged);
    // The file never existed, so its absence proves that an unchanged setup does not even create
    // one.
    QVERIFY(!QFile::exists(property.Path()));
}

void TestPrintPageSetup::changedTopMarginWritesAllSixAndKeepsOtherLines()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"property.ini"_s);
    // Only margin_top is present beforehand; the comment line and the section [Other] are there to
    // show that saving leaves them alone.
    QVERIFY(writeFile(path, "; console\r\n[Other]\r\nkey=1\r\n[Print]\r\nmargin_top=19\r\n"));
    ProfileFile property(path);
    const PageSetup before = DefaultPageSetup();
    PageSetup after = before;
    after.marginTop = EditedMarginText(before.marginTop, 25);
    after.header = u"머리글 &w"_s;

    QCOMPARE(SavePageSetup(property, before, after), PageSetupSave::Written);
    // margin_top is replaced where it stands and the five missing keys follow it in the section.
    // The header only compares equal if the file was written in code page 949.
    QCOMPARE(FromCp949(readFile(path)), u"; console\r\n[Other]\r\nkey=1\r\n[Print]\r\nmargin_top=25\r\n"
                                        "margin_bottom=19\r\nmargin_left=19\r\nmargin_right=19\r\nfooter=\r\n"
                                        "header=머리글 &w\r\n"_s);
}

void TestPrintPageSetup::unwritableFileIsAFailure()
{
    const QTemporaryDir folder;
    // The folder "missing" is never created, so the file cannot be either.
    ProfileFile property(folder.filePath(u"missing/property.ini"_s));
    PageSetup after = DefaultPageSetup();
    // Without a difference from the default the save would end as Unchanged before it tried to
    // write.
    after.footer = u"&d"_s;
    QCOMPARE(SavePageSetup(property, DefaultPageSetup(), after), PageSetupSave::Failed);
}

QTEST_GUILESS_MAIN(TestPrintPageSetup)
#include "test_print_page_setup.moc"
