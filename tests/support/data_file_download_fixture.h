#pragma once

#include "tests/support/data_file_fixture.h"

#include <QByteArray>
#include <QString>

class LoopbackHttpServer;

// Data files for download tests, made from the sample sources (<sample folder>/data-src) and
// scrambled with the test key: the server's copy carries the sample's version, the program
// folder's older copy another one.
class DataFileDownloadFixture
{
public:
    static inline const QString kServedVersion = QStringLiteral("2024-06-01");
    static inline const QString kLocalVersion = QStringLiteral("2023-01-01");

    // sampleFolder: the project's sample/ folder.
    explicit DataFileDownloadFixture(QString sampleFolder) : m_sampleFolder(std::move(sampleFolder)) {}

    // The data file fileName as the server holds it (version kServedVersion), scrambled with key.
    QByteArray Served(const QString &fileName, const QByteArray &key = kTestDataFileKey) const;
    // The data file fileName as the program folder holds it before an update (version kLocalVersion).
    QByteArray Local(const QString &fileName) const;

    // Scripts server to serve every downloaded data file whole.
    void ServeAll(LoopbackHttpServer &server) const;
    // Writes Local of every downloaded data file into folder; false when one cannot be written.
    bool WriteAllLocal(const QString &folder) const;

    // The request target of fileName's download.
    static QString Target(const QString &fileName);

private:
    QString m_sampleFolder;
};
