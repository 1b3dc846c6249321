#include "store/PropertyStore.h"

#include "store/PrivateFiles.h"
#include "store/StoreFile.h"
#include "store/StoreLog.h"
#include "store/StoreWriter.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>

// Warnings (every failed load, save and keep-aside) are on; the debug messages of
// every load and save are off unless QT_LOGGING_RULES="quibbet.store.debug=true".
Q_LOGGING_CATEGORY(lcStore, "quibbet.store", QtWarningMsg)

bool StoreValue::isSet() const
{
    if (isText())
        return !text().isEmpty();
    if (isNumber())
        return std::get<qint64>(m_value) != 0;
    return hasValue();
}

std::optional<qint64> StoreValue::toWholeNumber() const
{
    if (isNumber())
        return std::get<qint64>(m_value);
    if (!isText())
        return std::nullopt;
    // Leading digits, as parseInt reads them: optional blanks and sign first.
    const QString &t = std::get<QString>(m_value);
    qsizetype i = 0;
    while (i < t.size() && t.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < t.size() && (t.at(i) == u'-' || t.at(i) == u'+'))
        negative = t.at(i++) == u'-';
    const qsizetype digitsStart = i;
    qint64 value = 0;
    for (; i < t.size() && t.at(i) >= u'0' && t.at(i) <= u'9'; ++i) {
        if (value > (std::numeric_limits<qint64>::max() - 9) / 10)
            return std::nullopt; // too large to be a counter
        value = value * 10 + (t.at(i).unicode() - u'0');
    }
    if (i == digitsStart)
        return std::nullopt;
    return negative ? -value : value;
}

qint64 StoreValue::positiveOrZero() const
{
    const auto n = toWholeNumber();
    return n && *n > 0 ? *n : 0;
}

bool operator==(const StoreValue &a, const StoreValue &b)
{
    if (a.isList() && b.isList())
        return *a.list() == *b.list();
    return a.m_value == b.m_value;
}

PropertyStore::PropertyStore(QString filePath, QObject *parent)
    : QObject(parent), m_filePath(filePath.isEmpty() ? defaultFilePath() : std::move(filePath))
{
    load();
    m_writer = std::make_unique<StoreWriter>([this] {
        // Results go back to the store's own thread, where its state lives.
        QMetaObject::invokeMethod(
            this, [this] { collectResults(); }, Qt::QueuedConnection);
    });
}

PropertyStore::~PropertyStore()
{
    handOver();
    m_writer->waitUntilIdle();
    collectResults(false); // said in the log; nobody is left to tell
    m_writer.reset();
}

QString PropertyStore::defaultFilePath()
{
    return PrivateFiles::appDataFolder() + QStringLiteral("/store.json");
}

StoreValue PropertyStore::read(const QString &key) const
{
    return key.isEmpty() ? StoreValue() : m_values.value(key);
}

void PropertyStore::write(const QString &key, const StoreValue &value)
{
    if (key.isEmpty())
        return; // no key names nothing: it holds no value
    // The value found under the key is about to go from the file: the file as it is goes
    // aside first (at the next save), so nothing the game could not read is lost.
    if (m_unreadable.contains(key)) {
        m_unreadable.remove(key);
        m_keepAsideBeforeSave = true;
    }
    if (value.hasValue())
        m_values.insert(key, value);
    else
        m_values.remove(key);
}

bool PropertyStore::hasRoomFor(const QList<std::pair<QString, StoreValue>> &changes) const
{
    QHash<QString, StoreValue> values = m_values;
    QJsonObject unreadable = m_unreadable;
    for (const auto &[key, value] : changes) {
        if (key.isEmpty())
            continue;
        unreadable.remove(key);
        if (value.hasValue())
            values.insert(key, value);
        else
            values.remove(key);
    }
    // Counted first, which is quick; encoded only where the count comes near the limit.
    if (PrivateFiles::fitsInFile(StoreFile::sizeBound(values, unreadable) + roomForPlay))
        return true;
    return PrivateFiles::fitsInFile(StoreFile::encode(values, unreadable).size() + roomForPlay);
}

qint64 PropertyStore::raiseCounter(const QString &key)
{
    const qint64 current = read(key).positiveOrZero();
    const qint64 next = current > 0 ? current + 1 : 1;
    write(key, next);
    requestSave();
    return next;
}

QStringList PropertyStore::keys() const
{
    QStringList all = m_values.keys();
    all.sort();
    return all;
}

void PropertyStore::load()
{
    const PrivateFiles::ReadResult found = PrivateFiles::readRegular(m_filePath);
    if (found.outcome == PrivateFiles::ReadResult::Missing) {
        qCDebug(lcStore, "no store file yet at %s", qUtf8Printable(m_filePath));
        return;
    }
    if (found.outcome == PrivateFiles::ReadResult::Unusable) {
        // There, but not one the game can read (permissions, a storage fault, a FIFO, a
        // device, a folder, a file far too large): the game runs on what it has in memory
        // and leaves what is there as it is.
        m_keepFileUntouched = true;
        qCWarning(lcStore, "cannot use %s: %s; this run leaves it as it is and saves nothing",
                  qUtf8Printable(m_filePath), qUtf8Printable(found.why));
        return;
    }
    const QByteArray &bytes = found.bytes;

    const auto contents = StoreFile::decode(bytes);
    if (!contents) {
        // Keep the player's file whole under a telling name and start afresh. Where it
        // cannot be moved, it stays where it is and this run saves nothing over it.
        QString why;
        const QString aside = PrivateFiles::keepAside(m_filePath, StoreFiles::keptAsideLabel, PrivateFiles::Keep::Move,
                                                      &why);
        if (!aside.isEmpty()) {
            m_damagedKeptAt = aside;
            m_keptFile = KeptFile::ReplacedByFresh;
            qCWarning(lcStore, "the store file %s is damaged; kept aside as %s, and the game starts afresh",
                      qUtf8Printable(m_filePath), qUtf8Printable(aside));
        } else {
            m_keepFileUntouched = true;
            qCWarning(lcStore,
                      "the store file %s is damaged and cannot be kept aside (%s); this run leaves it as it is "
                      "and saves nothing",
                      qUtf8Printable(m_filePath), qUtf8Printable(why));
        }
        return;
    }
    m_values = contents->values;
    m_unreadable = contents->unreadable;
    if (contents->newerVersion) {
        // What it holds beyond this version's keys would go with the first save: the game
        // plays from what it can read and never saves over it.
        m_madeByNewerVersion = true;
        m_keepFileUntouched = true;
        qCWarning(lcStore,
                  "the store file %s was made by a newer version of the game; this run plays from it and "
                  "saves nothing over it",
                  qUtf8Printable(m_filePath));
        return;
    }
    if (!contents->readInPart.isEmpty()) {
        // The next save writes these lists without their other entries: the file as
        // found goes aside first.
        m_keepAsideBeforeSave = true;
        qCWarning(lcStore,
                  "the store file %s holds lists with entries that are not texts; their texts are kept, "
                  "and the file as found is kept aside at the next save: %s",
                  qUtf8Printable(m_filePath), qUtf8Printable(contents->readInPart.join(QStringLiteral(", "))));
    }
    if (contents->duplicateKeys) {
        // The reader kept the last of each: what the others held would be gone for good.
        m_keepAsideBeforeSave = true;
        qCWarning(lcStore,
                  "the store file %s holds keys given more than once; the last of each is read, and the file as "
                  "found is kept aside at the next save",
                  qUtf8Printable(m_filePath));
    }
    if (!m_unreadable.isEmpty())
        qCWarning(lcStore, "the store file %s holds values of a shape the game does not know, kept as found: %s",
                  qUtf8Printable(m_filePath), qUtf8Printable(m_unreadable.keys().join(QStringLiteral(", "))));
    qCDebug(lcStore, "read %d values from %s", int(m_values.size()), qUtf8Printable(m_filePath));
}

void PropertyStore::requestSave()
{
    m_dirty = true;
    if (m_handOverPosted)
        return;
    m_handOverPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_handOverPosted = false;
            handOver();
        },
        Qt::QueuedConnection);
}

bool PropertyStore::save()
{
    m_dirty = true;
    return flush();
}

void PropertyStore::saveInBackground()
{
    m_dirty = true;
    handOver();
}

bool PropertyStore::flush(std::chrono::milliseconds bound)
{
    handOver();
    if (!m_writer->waitUntilIdle(bound))
        return false;
    collectResults();
    return true;
}

bool PropertyStore::flush()
{
    handOver();
    m_writer->waitUntilIdle();
    collectResults();
    return !m_lastSaveFailed;
}

void PropertyStore::handOver()
{
    if (!m_dirty)
        return;
    m_dirty = false;
    // The snapshot is taken here, on the store's thread; only the bytes travel.
    StoreWrite write;
    write.path = m_filePath;
    write.bytes = StoreFile::encode(m_values, m_unreadable);
    write.keepAsideFirst = m_keepAsideBeforeSave;
    write.keepFileUntouched = m_keepFileUntouched;
    write.mayWrite = m_mayWrite;
    m_writer->submit(std::move(write));
    m_keepAsideBeforeSave = false;
}

void PropertyStore::collectResults(bool announce)
{
    for (const StoreWriteResult &result : m_writer ? m_writer->takeResults() : std::vector<StoreWriteResult>()) {
        if (!result.keptAsideAt.isEmpty()) {
            m_damagedKeptAt = result.keptAsideAt;
            m_keptFile = KeptFile::CopyKept;
            qCWarning(lcStore,
                      "the store file %s as found, with values the game could not read whole, is kept aside as %s",
                      qUtf8Printable(m_filePath), qUtf8Printable(result.keptAsideAt));
        }
        if (result.refusedToOtherRun && !m_folderTakenByAnotherRun) {
            // Its file is the other run's now, newer than anything here: never saved over.
            m_folderTakenByAnotherRun = true;
            m_keepFileUntouched = true;
            qCWarning(lcStore, "another run of the game has taken the data folder of %s; this run saves nothing more",
                      qUtf8Printable(m_filePath));
        }
        if (result.succeeded)
            qCDebug(lcStore, "saved the store to %s", qUtf8Printable(m_filePath));
        else if (!m_keepFileUntouched)
            qCWarning(lcStore,
                      "cannot save the store to %s (%s); the game keeps every value and tries again at the next save",
                      qUtf8Printable(m_filePath), qUtf8Printable(result.why));
        m_lastSaveError = result.succeeded ? QString() : result.why;
        const bool failedBefore = m_lastSaveFailed;
        m_lastSaveFailed = !result.succeeded;
        if (!announce)
            continue;
        if (result.madeFolder)
            emit folderRemade();
        emit saved(result.succeeded);
        if (m_lastSaveFailed != failedBefore)
            emit lastSaveFailedChanged();
    }
}
