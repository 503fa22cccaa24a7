#include "widgets/app/korean_ui.h"

#include "common/platform/debug_log.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString kTranslationName = QStringLiteral("qtbase_ko");

QStringList koreanFamilies()
{
    return {QStringLiteral("NanumGothic"), QStringLiteral("Noto Sans CJK KR")};
}

void useKoreanFont()
{
    for (const QString &name : {QStringLiteral("Arial"), QStringLiteral("굴림"), QStringLiteral("Gulim")})
        QFont::insertSubstitutions(name, koreanFamilies());
    QFont font = QApplication::font();
    font.setFamilies(koreanFamilies());
    QApplication::setFont(font);
}

// The translator is a child of the application, named after its file, so that it lives as long as
// the application and is installed once.
bool installTranslation()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (application->findChild<QTranslator *>(kTranslationName, Qt::FindDirectChildrenOnly))
        return true;
    auto *translator = new QTranslator(application);
    translator->setObjectName(kTranslationName);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(kTranslationName, folder)) {
        DebugLog(QStringLiteral("no Korean translation of Qt in %1").arg(folder));
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace

bool LoadKoreanUi()
{
    useKoreanFont();
    return installTranslation();
}
