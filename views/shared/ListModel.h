#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include <utility>

// What every list model shows the look besides its rows: how many there are.
class EntryListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using QAbstractListModel::QAbstractListModel;

    virtual int count() const = 0;
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : count(); }

signals:
    void countChanged();
};

// The rows of a list screen, one entry each. The roles are given once per entry type,
// each as a name and the entry's value under it; the display role reads one of them.
// A model class names EntryListModel as its base to moc (#ifdef Q_MOC_RUN): a template
// has no meta-object of its own, and the QML type registrar cannot look one up for it,
// so the model's QML type would lose its base and its count.
template<typename Entry>
class ListModel : public EntryListModel
{
public:
    struct Role
    {
        QByteArray name;
        QVariant (*value)(const Entry &);
    };

    // Resets the rows; the count is told only when it changes.
    void setEntries(QList<Entry> entries)
    {
        const bool countChanges = entries.size() != m_entries.size();
        beginResetModel();
        m_entries = std::move(entries);
        endResetModel();
        if (countChanges)
            emit countChanged();
    }
    const Entry *entryAt(int row) const { return row >= 0 && row < m_entries.size() ? &m_entries[row] : nullptr; }
    const QList<Entry> &entries() const { return m_entries; }
    int count() const override { return int(m_entries.size()); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const Entry *entry = index.isValid() ? entryAt(index.row()) : nullptr;
        const qsizetype at = (role == Qt::DisplayRole ? m_displayRole : role) - firstRole;
        if (!entry || at < 0 || at >= m_roles.size())
            return {};
        return m_roles[at].value(*entry);
    }
    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        for (qsizetype i = 0; i < m_roles.size(); ++i)
            names.insert(firstRole + int(i), m_roles[i].name);
        return names;
    }

protected:
    // The display role reads the role at this index of the list.
    ListModel(QList<Role> roles, qsizetype displayRole, QObject *parent)
        : EntryListModel(parent), m_roles(std::move(roles)), m_displayRole(firstRole + int(displayRole))
    {
    }

private:
    static constexpr int firstRole = Qt::UserRole + 1;

    QList<Role> m_roles;
    int m_displayRole;
    QList<Entry> m_entries;
};
