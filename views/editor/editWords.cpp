/*
 * Shows the words of the category selected in the editor, opens the word screens on a tap and
 * writes the list to a chosen file. Building the rows also sets m_kategorieName, the key that the
 * export and the displayed names read later. An export runs in two halves: the click handler
 * checks that there are words and emits exportWanted, then the accepted or the rejected handler
 * ends it.
 */
#include "views/editor/editWords.h"

#include "models/Models.h"
#include "rules/WordFile.h"
#include "store/Categories.h"
#include "store/PropertyStore.h"
#include "store/SharedFiles.h"
#include "store/StoreKeys.h"
#include "store/StoreLog.h"
#include "views/ScreenNames.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

editWords::editWords(Services &services, const QVariant &dataValue)
    : ListScreen(services, dataValue, ScreenName::editKategorien, ListScreenLayout::oneLineRow)
{
    // An entry travels to the edit screen inside a QVariant, so its conversions are registered
    // before a row can be tapped.
    WordListEntry::registerConversions();
}

void editWords::controllHomeButton_creationCompleteHandler()
{
    // A key of another kind (a setting, a counter, the list of own names) is no
    // category's words: showing it would offer it for editing.
    m_kategorieName = models().editorSelection.wordListKey();
    const TextList words = models().wordLists.words(m_kategorieName);
    // A null pointer, for a key without a list, gives the placeholder row; an empty list does not.
    m_list.setEntries(wordListEntries(words.get()));
}

void editWords::myList_changeHandler(int row)
{
    if (!acceptsInput() || changingScreens())
        return;
    const WordListEntry *entry = m_list.entryAt(row);
    if (!entry)
        return;
    // The row's kind decides, not its text: a stored word may read "Legg ord".
    if (entry->kind == WordListEntry::Kind::Add)
        pushOnTop(ScreenName::addNewWord);
    else
        pushOnTop(ScreenName::editTheWord, QVariant::fromValue(*entry));
}

void editWords::exportButton_clickHandler()
{
    if (!acceptsInput() || changingScreens() || showsDialog())
        return;
    const TextList words = models().wordLists.words(m_kategorieName);
    if (!words || words->isEmpty()) {
        noticeDialog()->show(QStringLiteral("Kategorien har ingen ord å lagre."));
        return;
    }
    // Set before the signal, so whoever handles it already finds the export under way.
    setExporting(true);
    emit exportWanted();
}

void editWords::exportDialog_acceptedHandler(const QUrl &file)
{
    // Cleared before the checks, so that no early return leaves the export marked as running.
    setExporting(false);
    if (!acceptsInput())
        return;
    const QString location = SharedFiles::locationOf(file);
    // Fetched again, so the file gets the list as it is now, not as it was at the click.
    const TextList words = models().wordLists.words(m_kategorieName);
    QString why;
    // The order matters: words is dereferenced only after the null check. The reason stays empty
    // when no write was tried.
    if (location.isEmpty() || !words || !SharedFiles::write(location, WordFile::write(categoryName(), *words), &why)) {
        qCWarning(lcStore, "the word list could not be written to %s: %s", qPrintable(file.toDisplayString()),
                  qPrintable(why));
        noticeDialog()->show(QStringLiteral("Listen kunne ikke lagres der. Velg et annet sted."));
        return;
    }
    noticeDialog()->show(QStringLiteral("Listen er lagret i %1.").arg(SharedFiles::fileNameOf(location)));
}

void editWords::exportDialog_rejectedHandler()
{
    setExporting(false);
}

void editWords::setExporting(bool exporting)
{
    // An unchanged state emits nothing.
    if (exporting == m_exporting)
        return;
    m_exporting = exporting;
    emit showsDialogChanged();
}

QString editWords::categoryName() const
{
    if (m_kategorieName.isEmpty())
        return {};
    // A built-in list's key is a fixed prefix followed by the category's key, so the prefix is cut
    // off for the lookup. Any other key, or one the lookup does not know, is shown as it stands.
    const BuiltInCategory *builtIn = WordLists::builtInListKey.covers(m_kategorieName)
                                         ? Categories::byKey(m_kategorieName.mid(WordLists::builtInListKey.name.size()))
                                         : nullptr;
    return builtIn ? builtIn->displayName : m_kategorieName;
}

QUrl editWords::exportFile() const
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder may be unknown or not exist; the home folder then takes its place.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QUrl::fromLocalFile(folder + u'/' + WordFile::fileNameFor(categoryName()));
}

QString editWords::listName() const
{
    if (m_kategorieName.isEmpty())
        return QStringLiteral("Ordliste");
    // A built-in list is named by its category's display name, an own one by its name.
    return QStringLiteral("Ord i %1").arg(categoryName());
}

int editWords::rowOfSaved(const QString &title) const
{
    // Searched from the bottom, so of two equal words the later wins: with the add row, Ugle, Rev,
    // Ugle, the title Ugle gives row 3. The kind check passes over the add row even when a word
    // reads the same.
    for (int row = m_list.count() - 1; row >= 0; --row)
        if (const WordListEntry *entry = m_list.entryAt(row);
            entry->kind == WordListEntry::Kind::Word && entry->deutsch == title)
            return row;
    return -1;
}
