#include "agent/app/core/save_failure_text.h"

#include <QTest>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace {

const QString kQuestion = u"IPT파일을 저장하지 못하였습니다.\r\n다른 이름으로 파일을 저장하시겠습니까?"_s;

} // namespace

class TestSaveFailureText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theQuestionTellsTheReason_data()
    {
        QTest::addColumn<int>("systemError");
        QTest::addColumn<QString>("question");
        QTest::newRow("no reason known: the question alone") << 0 << kQuestion;
        QTest::newRow("full disk") << ENOSPC << kQuestion + u"\r\n\r\n(원인: 디스크 공간이 부족합니다.)"_s;
        QTest::newRow("quota") << EDQUOT << kQuestion + u"\r\n\r\n(원인: 디스크 공간이 부족합니다.)"_s;
        QTest::newRow("no permission")
            << EACCES << kQuestion + u"\r\n\r\n(원인: 파일을 저장할 권한이 없습니다.)"_s;
        QTest::newRow("read-only disk") << EROFS << kQuestion + u"\r\n\r\n(원인: 읽기 전용 디스크입니다.)"_s;
        QTest::newRow("missing folder") << ENOENT << kQuestion + u"\r\n\r\n(원인: 저장할 폴더가 없습니다.)"_s;
    }
    void theQuestionTellsTheReason()
    {
        QFETCH(int, systemError);
        QFETCH(QString, question);
        QCOMPARE(SaveFailedQuestion(systemError), question);
    }

    // Any other failure is told in the system's words rather than not at all.
    void anotherErrorIsToldAsTheSystemTellsIt()
    {
        QVERIFY(!SaveFailureReason(EIO).isEmpty());
        QVERIFY(SaveFailedQuestion(EIO).endsWith(u"(원인: "_s + SaveFailureReason(EIO) + u")"_s));
    }
};

QTEST_GUILESS_MAIN(TestSaveFailureText)
#include "test_save_failure_text.moc"
