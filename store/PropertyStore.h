#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

// A list held by the store. Reads hand out the same list, so a change made in
// place is a change in the store, and two keys written with one list share it.
using TextList = std::shared_ptr<QStringList>;

inline TextList makeTextList(QStringList words = {})
{
    return std::make_shared<QStringList>(std::move(words));
}

// One stored value: nothing, a text, a whole number or a list of texts.
class StoreValue
{
public:
    StoreValue() = default;
    StoreValue(const QString &text) : m_value(text) {}
    StoreValue(const char *text) : m_value(QString::fromUtf8(text)) {}
    StoreValue(qint64 number) : m_value(number) {}
    StoreValue(int number) : m_value(qint64(number)) {}
    StoreValue(TextList list) : m_value(list ? Value(std::move(list)) : Value()) {}

    bool hasValue() const { return !std::holds_alternative<std::monostate>(m_value); }
    bool isText() const { return std::holds_alternative<QString>(m_value); }
    bool isNumber() const { return std::holds_alternative<qint64>(m_value); }
    bool isList() const { return std::holds_alternative<TextList>(m_value); }

    // The readers' one rule for "set": no value, an empty text and the number 0 are not set.
    bool isSet() const;

    // A number unchanged, a text by its leading digits; anything else is not a number.
    std::optional<qint64> toWholeNumber() const;
    // The parsed number when it is above 0, else 0: how counters and records read.
    qint64 positiveOrZero() const;

    QString text() const { return isText() ? std::get<QString>(m_value) : QString(); }
    TextList list() const { return isList() ? std::get<TextList>(m_value) : TextList(); }

    friend bool operator==(const StoreValue &a, const StoreValue &b);

private:
    using Value = std::variant<std::monostate, QString, qint64, TextList>;
    Value m_value;
};

class StoreWriter;

// The game's persistent key-value store: texts, whole numbers and lists of texts
// under text keys, kept in memory and written whole to one JSON file. The file is
// written on a thread of its own, one snapshot at a time and in order.
class PropertyStore : public QObject
{
    Q_OBJECT
public:
    // The file lives in the platform's application-data folder unless a path is given.
    explicit PropertyStore(QString filePath = {}, QObject *parent = nullptr);
    // Writes what was asked to be saved and waits for it.
    ~PropertyStore() override;

    static QString defaultFilePath();

    StoreValue read(const QString &key) const;
    void write(const QString &key, const StoreValue &value);
    // Asks for a save at the end of this turn of the event loop: however many a handler
    // asks for, the store is written once, and off this thread.
    void requestSave();
    // Saves now and waits until the file holds it (and everything asked before); true when
    // it does.
    bool save();
    // Hands the whole store to the writer now and returns at once; the writer goes on in the
    // background (leaving the foreground, where the disk may be slow).
    void saveInBackground();
    // Hands over what was asked to be saved and waits for every write; true when the last
    // write succeeded (or there was none and the last save had not failed).
    bool flush();
    // Hands over what was asked to be saved and waits at most `bound` for every write; true
    // when the writer is done by then (whether the writes succeeded, lastSaveFailed() says),
    // false when it is still at work.
    bool flush(std::chrono::milliseconds bound);

    // Room kept below the largest file the game reads back for what playing writes (the
    // used-word lists, counters and records), which is never refused.
    static constexpr qint64 roomForPlay = qint64(1) << 20;
    // Whether the file would still leave roomForPlay with these values written (as write()
    // would); what the editor asks before it adds a word or a category. It counts the file's
    // size from above, and encodes the store only where that count comes near the limit.
    bool hasRoomFor(const QList<std::pair<QString, StoreValue>> &changes) const;
    // Asked on the writer's thread before every write: false when another run of the game has
    // taken the data folder. From then on this run saves nothing (keepsFileUntouched()).
    void setWriteGuard(std::function<bool()> mayWrite) { m_mayWrite = std::move(mayWrite); }
    // Another run of the game took the data folder while this one ran; this one saves nothing.
    bool folderTakenByAnotherRun() const { return m_folderTakenByAnotherRun; }

    // Raises a lifetime counter: its number plus one, or 1 when it is not above 0; then asks
    // for a save.
    qint64 raiseCounter(const QString &key);

    QStringList keys() const;
    QString filePath() const { return m_filePath; }
    // Where the store file was kept aside, if that happened: an unreadable one before a
    // fresh start, or a copy of one with values the game could not read whole, before a
    // save changed them.
    QString damagedFileKeptAt() const { return m_damagedKeptAt; }
    // What was done with that file: replaced by a fresh store (it was moved aside whole), or
    // played on from, with a copy kept (values it could not read were replaced).
    enum class KeptFile { None, ReplacedByFresh, CopyKept };
    KeptFile keptFile() const { return m_keptFile; }
    // True when the file is there but could not be opened, or was damaged and could not be
    // moved aside: this run never saves over it.
    bool keepsFileUntouched() const { return m_keepFileUntouched; }
    // True when the file was written by a newer version of the game: played from, never
    // saved over (keepsFileUntouched() is true too).
    bool madeByNewerVersion() const { return m_madeByNewerVersion; }
    // Whether the last save failed (the values stay in memory and the next save tries
    // again), and why; what a notice to the player needs.
    bool lastSaveFailed() const { return m_lastSaveFailed; }
    QString lastSaveError() const { return m_lastSaveError; }

signals:
    // After every write of the file, with its result.
    void saved(bool succeeded);
    void lastSaveFailedChanged();
    // A save had to make the store's folder anew (it was removed while the game ran).
    void folderRemade();

private:
    void load();
    void handOver();
    void collectResults(bool announce = true);

    QString m_filePath;
    QHash<QString, StoreValue> m_values;
    // Entries of a shape the game does not know, kept as found so that saving never drops them.
    QJsonObject m_unreadable;
    QString m_damagedKeptAt;
    KeptFile m_keptFile = KeptFile::None;
    bool m_keepFileUntouched = false;
    bool m_madeByNewerVersion = false;
    bool m_folderTakenByAnotherRun = false;
    std::function<bool()> m_mayWrite;
    // The file holds what the next save would drop or change unread: a copy goes aside first.
    bool m_keepAsideBeforeSave = false;
    bool m_lastSaveFailed = false;
    QString m_lastSaveError;
    // Values changed and a save asked for, not yet handed to the writer.
    bool m_dirty = false;
    bool m_handOverPosted = false;
    // Last, so that it stops (having written everything) before the rest goes.
    std::unique_ptr<StoreWriter> m_writer;
};
