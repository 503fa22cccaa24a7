#pragma once

// Fixtures of the software scan: PE files with a version resource of given texts, list files in
// readable form, a small inspected system in a temporary folder and a receiver that records the
// messages of a run. The engine parts are inline, so that only the tests that link the engine
// use them.

#include "agent/engine/scan/inspect_event_finding.h"
#include "agent/engine/scan/inspect_event_status.h"
#include "agent/engine/system/wine_prefix_system.h"
#include "common/table/table.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/memory_registry.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <utility>

// The texts of a version resource: name ("CompanyName", ...) and value.
using VersionStrings = QList<std::pair<QString, QString>>;

// A minimal PE32 image whose only resource is a version resource with one string table (US
// English, Unicode) holding strings.
QByteArray MakeVersionedPe(const VersionStrings &strings);

// MakeVersionedPe of the four texts the scan reads; a null text is left out of the table.
QByteArray MakeProgramPe(const QString &company, const QString &product, const QString &version,
                         const QString &originalFile);

// One message a RecordingReceiver got.
struct RecordedMessage
{
    int message = 0;
    qint64 param = 0;
    QString text;
    bool isStatus = false; // carried by an InspectEventStatus
    // Carried by an InspectEventFinding: the row and its SHA-1 part (nullopt: a bare row).
    std::optional<FindingRow> finding;
    std::optional<QString> sha1;

    // The finding's cells joined by TAB, as the inspection file stores the row; "" for other messages.
    QString RowText() const { return finding ? finding->Cells().join(QLatin1Char('\t')) : QString(); }
};

// Records every InspectEvent posted to it, in the order of delivery.
class RecordingReceiver : public QObject
{
public:
    QList<RecordedMessage> messages;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() < QEvent::User)
            return QObject::event(event);
        const auto *inspect = static_cast<const InspectEvent *>(event);
        RecordedMessage recorded;
        recorded.message = inspect->Message();
        recorded.param = inspect->Param();
        recorded.text = inspect->Text();
        recorded.isStatus = dynamic_cast<const InspectEventStatus *>(event) != nullptr;
        if (const auto *found = dynamic_cast<const InspectEventFinding *>(event)) {
            recorded.finding = found->Row();
            recorded.sha1 = found->Sha1();
        }
        messages.append(recorded);
        return true;
    }
};

// The messages of a run spelled by spell, without the throttled status texts of the walk
// (progress without a step), which depend on the clock.
QStringList SpelledRun(const QList<RecordedMessage> &messages, QString (*spell)(const RecordedMessage &));
// The finding rows of a run's finding messages (kMsgFinding), each as RowText.
QStringList FindingRows(const QList<RecordedMessage> &messages);
// The records of the history log, without their times and byte-order marks.
QStringList HistoryLogTexts();

// A small inspected system: a Wine-style prefix in a temporary folder with drive C: (drive_c),
// files that the test writes, and a registry that the test builds before Open.
class ScanTestSystem
{
public:
    ScanTestSystem() : m_registry(std::make_unique<MemoryRegistry>())
    {
        QDir(m_prefix.path()).mkpath(QStringLiteral("drive_c/Windows"));
    }

    // The registry, until Open takes it.
    MemoryRegistry &Registry() { return *m_registry; }

    // Writes bytes to the file at windowsPath ("C:\Program Files\x.exe"), creating its folders.
    bool WriteFile(const QString &windowsPath, const QByteArray &bytes)
    {
        const QString path = HostPathOf(windowsPath);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }

    // A file of size bytes that holds no data (a hole), so that a huge file costs no disk space.
    bool WriteSparseFile(const QString &windowsPath, qint64 size)
    {
        const QString path = HostPathOf(windowsPath);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(size);
    }

    // Where windowsPath (on C:) lies in the prefix; its folders spelled as given.
    QString HostPathOf(const QString &windowsPath) const
    {
        QString rest = windowsPath.mid(3);
        rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return m_prefix.path() + QStringLiteral("/drive_c/") + rest;
    }

    // Opens the prefix with the registry built so far; null when it cannot be opened.
    const TargetSystem *Open()
    {
        m_system = WinePrefixSystem::Open(m_prefix.path(), std::move(m_registry));
        return m_system.get();
    }
    const TargetSystem &System() const { return *m_system; }

private:
    QTemporaryDir m_prefix;
    std::unique_ptr<MemoryRegistry> m_registry;
    std::unique_ptr<WinePrefixSystem> m_system;
};

// Loads a list of type List from its readable text with the test key in force; null when it
// cannot be loaded.
template <typename List> std::shared_ptr<const List> LoadListFixture(const QString &text)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("list.dat"));
    auto list = std::make_shared<List>();
    if (!WriteScrambledFixture(path, text) || !list->Load(path))
        return nullptr;
    return list;
}
