/*
 * Turns a flat list of paths and bytes into a compound file through libgsf. BuildCompoundFile sets
 * up a memory sink and a root, WriteEntries creates the storages and streams under it, and closing
 * the root completes the bytes in the sink. WriteCompoundFile then puts the same bytes on disk. An
 * empty array stands for failure all the way up.
 */
#include "tests/support/compound_file_writer.h"

#include <QFile>
#include <QStringList>

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

#include <map>

namespace {

constexpr unsigned kMiniSectorSize = 64;

// The storages of one file being written, by their path. Close() closes them children first (each
// is created after its parent), the root last, which writes the file to its sink.
class OpenStorages
{
public:
    explicit OpenStorages(GsfOutfile *root) { m_order.push_back(root); }
    // Closes what an early return left open, then drops the references, the root's included.
    ~OpenStorages()
    {
        Close();
        for (GsfOutfile *storage : m_order)
            g_object_unref(storage);
    }
    OpenStorages(const OpenStorages &) = delete;
    OpenStorages &operator=(const OpenStorages &) = delete;

    // The storage at the folder path (storage names), created with its parents as needed.
    GsfOutfile *At(const QStringList &names)
    {
        GsfOutfile *parent = m_order.front();
        QString path;
        for (const QString &name : names) {
            // The key is the whole path, so equal names under different parents stay apart: {"A",
            // "B"} gives "/A", then "/A/B".
            path += u'/' + name;
            auto found = m_byPath.find(path);
            if (found == m_byPath.end()) {
                GsfOutput *child = gsf_outfile_new_child(parent, name.toUtf8().constData(), TRUE);
                if (!child)
                    return nullptr;
                // Appended after its parent, which is what lets Close() walk the list backwards.
                m_order.push_back(GSF_OUTFILE(child));
                found = m_byPath.emplace(path, GSF_OUTFILE(child)).first;
            }
            parent = found->second;
        }
        return parent;
    }

    bool Close()
    {
        bool closed = true;
        // Storages already closed are skipped, so the destructor can call this again after an
        // explicit Close().
        for (auto it = m_order.rbegin(); it != m_order.rend(); ++it)
            if (!gsf_output_is_closed(GSF_OUTPUT(*it)))
                closed = gsf_output_close(GSF_OUTPUT(*it)) && closed;
        return closed;
    }

private:
    std::vector<GsfOutfile *> m_order;
    std::map<QString, GsfOutfile *> m_byPath;
};

bool WriteStream(GsfOutfile *storage, const QString &name, const QByteArray &bytes)
{
    GsfOutput *stream = gsf_outfile_new_child(storage, name.toUtf8().constData(), FALSE);
    if (!stream)
        return false;
    const bool written = gsf_output_write(stream, static_cast<size_t>(bytes.size()),
                                          reinterpret_cast<const guint8 *>(bytes.constData()));
    // Closed even when the write failed, since the stream is released next.
    const bool closed = gsf_output_close(stream);
    g_object_unref(stream);
    return written && closed;
}

// Writes entries into root and closes it; takes over the caller's reference to root.
bool WriteEntries(GsfOutfile *root, const std::vector<CompoundFileEntry> &entries)
{
    OpenStorages storages(root);
    for (const CompoundFileEntry &entry : entries) {
        QStringList names = entry.path.split(u'/', Qt::SkipEmptyParts);
        if (names.isEmpty())
            return false;
        // For a stream the last name is split off: "A/B/C" opens storage A/B and writes stream C.
        // For a storage the whole path is opened, and a stream with a single name goes into the
        // root.
        const QString leaf = entry.storage ? QString() : names.takeLast();
        GsfOutfile *storage = storages.At(names);
        if (!storage || (!entry.storage && !WriteStream(storage, leaf, entry.bytes)))
            return false;
    }
    // Closed here rather than left to the destructor, which would lose the result.
    return storages.Close();
}

} // namespace

QByteArray BuildCompoundFile(const std::vector<CompoundFileEntry> &entries, unsigned sectorSize)
{
    gsf_init();
    GsfOutput *sink = gsf_output_memory_new();
    GsfOutfile *root = gsf_outfile_msole_new_full(sink, sectorSize, kMiniSectorSize);
    QByteArray bytes;
    // Closing the root writes the file and closes the sink.
    if (root && WriteEntries(root, entries))
        bytes =
            QByteArray(reinterpret_cast<const char *>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink))),
                       static_cast<qsizetype>(gsf_output_size(sink)));
    // The bytes were copied out above, so the sink's buffer is no longer needed.
    g_object_unref(sink);
    return bytes;
}

bool WriteCompoundFile(const QString &path, const std::vector<CompoundFileEntry> &entries,
                       unsigned sectorSize)
{
    const QByteArray bytes = BuildCompoundFile(entries, sectorSize);
    QFile file(path);
    // With no bytes the file is not opened, so an existing one is not truncated; flush() brings
    // out write errors that buffering would hide.
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(bytes) == bytes.size() && file.flush();
}
