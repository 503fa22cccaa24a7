#include "tests/support/data_file_download_fixture.h"

#include "common/net/data_file_download.h"
#include "common/net/update_server.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/sample_data_files.h"

#include <QFile>
#include <QFileInfo>

QByteArray DataFileDownloadFixture::Served(const QString &fileName, const QByteArray &key) const
{
    return ScrambleSampleSource(m_sampleFolder, fileName, key);
}

QByteArray DataFileDownloadFixture::Local(const QString &fileName) const
{
    QFile source(m_sampleFolder + QStringLiteral("/data-src/") + QFileInfo(fileName).completeBaseName()
                 + QStringLiteral(".txt"));
    if (!source.open(QIODevice::ReadOnly))
        return QByteArray();
    return ScrambleFixture(QString::fromUtf8(source.readAll()).replace(kServedVersion, kLocalVersion));
}

void DataFileDownloadFixture::ServeAll(LoopbackHttpServer &server) const
{
    for (const QString &name : DownloadedDataFileNames())
        server.SetReply(Target(name), LoopbackHttpServer::Body(Served(name)));
}

bool DataFileDownloadFixture::WriteAllLocal(const QString &folder) const
{
    for (const QString &name : DownloadedDataFileNames()) {
        QFile file(folder + name);
        const QByteArray bytes = Local(name);
        if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

QString DataFileDownloadFixture::Target(const QString &fileName)
{
    return QString::fromUtf16(kDataFileDownloadPath) + fileName;
}
