/*
 * Builds the texts put to the user during a merge, inserting the file name, path or reason into
 * each.
 */
#include "common/datafile/merge_prompt.h"

QString AddFailureQuestion(const QString &name)
{
    return QStringLiteral("%1 파일을 취합할 수 없습니다. 중지하시겠습니까?").arg(name);
}

QString MergeFailureQuestion(const QString &path)
{
    return QStringLiteral("%1 파일을 병합할 수 없습니다. 중지하시겠습니까?").arg(path);
}

QString TlsCreateFailureMessage(const QString &reason)
{
    return QStringLiteral("MAKE TLS FAIL.\r\n\r\n") + reason;
}
