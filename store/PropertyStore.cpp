#include "PropertyStore.h"

#include "PrivateFiles.h"
#include "StoreFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString keepAsidePath(const QString &path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString candidate = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = path + QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(n);
    return candidate;
}

} // namespace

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
}

QString PropertyStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/store.json");
}

StoreValue PropertyStore::read(const QString &key) const
{
    return key.isEmpty() ? StoreValue() : m_values.value(key);
}

void PropertyStore::write(const QString &key, const StoreValue &value)
{
    if (key.isEmpty())
        return; // no key names nothing: it holds no value
    m_unreadable.remove(key);
    if (value.hasValue())
        m_values.insert(key, value);
    else
        m_values.remove(key);
}

qint64 PropertyStore::raiseCounter(const QString &key)
{
    const qint64 current = read(key).positiveOrZero();
    const qint64 next = current > 0 ? current + 1 : 1;
    write(key, next);
    save();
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
    QFile file(m_filePath);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        // There, but not readable now (permissions, a storage fault): the game runs on
        // what it has in memory and leaves the player's file as it is.
        m_keepFileUntouched = true;
        return;
    }

    const auto contents = StoreFile::decode(file.readAll());
    file.close();
    if (!contents) {
        // Keep the player's file whole under a telling name and start afresh. Where it
        // cannot be moved, it stays where it is and this run saves nothing over it.
        const QString aside = keepAsidePath(m_filePath);
        if (QFile::rename(m_filePath, aside))
            m_damagedKeptAt = aside;
        else
            m_keepFileUntouched = true;
        return;
    }
    m_values = contents->values;
    m_unreadable = contents->unreadable;
}

bool PropertyStore::save()
{
    if (m_keepFileUntouched)
        return false;
    const QFileInfo info(m_filePath);
    if (!info.dir().exists()) {
        if (!QDir().mkpath(info.absolutePath()))
            return false;
        QFile::setPermissions(info.absolutePath(), ownerOnly | QFileDevice::ExeOwner);
    }

    return PrivateFiles::writeWhole(m_filePath, StoreFile::encode(m_values, m_unreadable));
}
