#include "console/shell/core/document_types.h"
#include "console/shell/core/recent_file_list.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The type's extension, or "none".
QString typeName(const std::optional<DocumentType> &type)
{
    return type ? QString::fromUtf16(DocumentTypeInfoOf(*type).extension) : u"none"_s;
}

} // namespace

class TestDocumentTypes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typeOfPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("type");

        QTest::newRow("ipt") << u"/data/CheckOut/IPT/pc1.ipt"_s << u"ipt"_s;
        QTest::newRow("TLS in capitals") << u"totals.TLS"_s << u"tls"_s;
        QTest::newRow("Rst mixed case") << u"result.Rst"_s << u"rst"_s;
        QTest::newRow("Windows path") << u"C:\\점검\\pc2.IPT"_s << u"ipt"_s;
        QTest::newRow("last extension counts") << u"pc1.ipt.bak"_s << u"none"_s;
        QTest::newRow("no extension") << u"CheckOut/ipt"_s << u"none"_s;
        QTest::newRow("dot first in the name") << u"/data/.ipt"_s << u"none"_s;
        QTest::newRow("dot in a folder name only") << u"/data/old.rst/result"_s << u"none"_s;
        QTest::newRow("ends in a dot") << u"pc1."_s << u"none"_s;
    }
    void typeOfPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, type);
        QCOMPARE(typeName(DocumentTypeOfPath(path)), type);
    }

    void recentFiles_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("files");

        QTest::newRow("most recent first")
            << QStringList() << QStringList{u"a.ipt"_s, u"b.rst"_s} << QStringList{u"b.rst"_s, u"a.ipt"_s};
        QTest::newRow("four kept, the oldest goes")
            << QStringList() << QStringList{u"1.ipt"_s, u"2.ipt"_s, u"3.ipt"_s, u"4.ipt"_s, u"5.ipt"_s}
            << QStringList{u"5.ipt"_s, u"4.ipt"_s, u"3.ipt"_s, u"2.ipt"_s};
        QTest::newRow("reopened in other case: moved up, spelt as now")
            << QStringList{u"b.rst"_s, u"/x/A.ipt"_s} << QStringList{u"/x/a.IPT"_s}
            << QStringList{u"/x/a.IPT"_s, u"b.rst"_s};
        QTest::newRow("stored list with duplicates and too many: first ones win")
            << QStringList{u"a.ipt"_s, u"A.IPT"_s, u"b.ipt"_s, u"c.ipt"_s, u"d.ipt"_s, u"e.ipt"_s}
            << QStringList() << QStringList{u"a.ipt"_s, u"b.ipt"_s, u"c.ipt"_s, u"d.ipt"_s};
    }
    void recentFiles()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, added);
        QFETCH(QStringList, files);
        RecentFileList recent(stored);
        for (const QString &path : added)
            recent.Add(path);
        QCOMPARE(recent.Files(), files);
    }
};

QTEST_GUILESS_MAIN(TestDocumentTypes)
#include "test_document_types.moc"
