// Privacy deletion on the result of RstFixture: which "#USERINFO" columns each box of dialog 311
// blanks, in every PC, and that nothing else of the result changes.

#include "common/datafile/file_rst.h"
#include "console/documents/core/privacy_deletion.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/rst_fixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(PrivacyColumns)

namespace {

// The order matches the four flags of PrivacyColumns as the rows below set them. The test only
// asks whether a name is contained, so the order has no effect on the result.
const QStringList kPersonalColumns = {u"GROUP_NAME"_s, u"PC_IP"_s, u"PC_NAME"_s, u"USER_NAME"_s};

} // namespace

class TestPrivacyDeletion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void blanks_data();
    void blanks();

private:
    std::unique_ptr<ScopedDataFileKey> m_key;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CFileRST> m_result;
};

// Runs before every data row, so each one starts from a freshly written result and no blanked cell
// carries over. The key object comes first because the fixture is scrambled and opened while it
// exists.
void TestPrivacyDeletion::init()
{
    m_key = std::make_unique<ScopedDataFileKey>();
    m_dir = std::make_unique<QTemporaryDir>();
    const QString path = m_dir->filePath(u"result.rst"_s);
    QVERIFY(WriteScrambledFixture(path, RstFixture::ResultText()));
    m_result = std::make_unique<CFileRST>();
    QVERIFY(m_result->Open(path, true));
}

void TestPrivacyDeletion::cleanup()
{
    // Released in the reverse order of init(): the result before the folder that holds its file,
    // the key last.
    m_result.reset();
    m_dir.reset();
    m_key.reset();
}

void TestPrivacyDeletion::blanks_data()
{
    QTest::addColumn<PrivacyColumns>("columns");
    QTest::addColumn<QStringList>("blanked");
    QTest::newRow("nothing ticked: nothing changes") << PrivacyColumns{} << QStringList{};
    QTest::newRow("그룹(회사)명 only")
        << PrivacyColumns{true, false, false, false} << QStringList{u"GROUP_NAME"_s};
    QTest::newRow("IP only") << PrivacyColumns{false, true, false, false} << QStringList{u"PC_IP"_s};
    QTest::newRow("컴퓨터명 only") << PrivacyColumns{false, false, true, false} << QStringList{u"PC_NAME"_s};
    QTest::newRow("사용자명 only") << PrivacyColumns{false, false, false, true}
                                   << QStringList{u"USER_NAME"_s};
    QTest::newRow("all four") << PrivacyColumns{true, true, true, true} << kPersonalColumns;
}

void TestPrivacyDeletion::blanks()
{
    QFETCH(PrivacyColumns, columns);
    QFETCH(QStringList, blanked);
    const CTableMulti &users = *m_result->UserInfo();
    // "users" refers to the live table that the deletion changes, so the cells are copied first.
    QList<QStringList> usersBefore;
    for (int row = 0; row < users.GetRowCount(); ++row)
        usersBefore << *users.GetRow(row);
    const QStringList programsBefore = TableRows(*m_result->SwList());
    const QStringList historyBefore = TableRows(*m_result->PcHistory());

    // The return value says whether anything was to be blanked: false with no box ticked, true
    // otherwise.
    QCOMPARE(DeletePrivacy(*m_result, columns), !blanked.isEmpty());

    // Compared before the loop, which indexes usersBefore by the row numbers of the table.
    QCOMPARE(users.GetRowCount(), static_cast<int>(usersBefore.size()));
    for (int row = 0; row < users.GetRowCount(); ++row) {
        // Goes through every column, not just the personal ones, so a cell blanked by mistake
        // shows up too.
        for (const QString &column : users.GetColumns()) {
            const QString before = usersBefore[row][users.FindColumn(column)];
            // A blanked cell holds "-", not an empty text.
            QCOMPARE(users.GetValue(row, column), blanked.contains(column) ? u"-"_s : before);
        }
    }
    QCOMPARE(TableRows(*m_result->SwList()), programsBefore);
    QCOMPARE(TableRows(*m_result->PcHistory()), historyBefore);
}

QTEST_GUILESS_MAIN(TestPrivacyDeletion)
#include "test_privacy_deletion.moc"
