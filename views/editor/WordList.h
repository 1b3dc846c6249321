#pragma once

#include "views/shared/ListModel.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// One row of a category's word list, and the data value the edit-word screen is
// opened with: the word shown and, for a word of the stored list, its place there.
struct WordListEntry
{
    Q_GADGET
    Q_PROPERTY(QString deutsch MEMBER deutsch)
    Q_PROPERTY(int position MEMBER position)
public:
    // Add opens the new-word screen; Placeholder stands in for a list that is not there.
    enum class Kind { Add, Word, Placeholder };

    Kind kind = Kind::Word;
    QString deutsch; // not "German": the row's word, in whatever language
    // The index of the word in the stored list; -1 for a row that is no stored word.
    int position = -1;

    static inline const QString addText = QStringLiteral("Legg ord");
    static inline const QString placeholderText = QStringLiteral("Eksempel");

    static WordListEntry add() { return {Kind::Add, addText, -1}; }
    static WordListEntry word(const QString &text, int position) { return {Kind::Word, text, position}; }
    static WordListEntry placeholder() { return {Kind::Placeholder, placeholderText, -1}; }

    // A data value read as a text gives the word, read as a map its two fields, so
    // a screen needs nothing of this type to read what it was handed.
    static void registerConversions();

    friend bool operator==(const WordListEntry &, const WordListEntry &) = default;
};
Q_DECLARE_METATYPE(WordListEntry)

// The rows of a word list: the add entry, then the stored words in stored order, or
// the placeholder when there is no list.
QList<WordListEntry> wordListEntries(const QStringList *words);

// The rows of a word list as the look draws them: "deutsch" and "isAdd".
#ifndef Q_MOC_RUN
class WordListModel : public ListModel<WordListEntry>
#else
class WordListModel : public EntryListModel // for moc: see ListModel.h
#endif
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by a list screen")
public:
    explicit WordListModel(QObject *parent = nullptr);
};
