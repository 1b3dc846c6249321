/*
 * Takes word list files one at a time from choice to storage, showing what each holds before
 * anything is written. A file reaches showFile from the data value or from the dialog, and the
 * phase it sets decides what the texts return and what the main button does. Each change of name
 * sorts the words again against the store, and only the main button in the Summary phase stores
 * them. Every way out goes through moveOn, which hands the files still waiting to a new screen of
 * this kind before the editor gets its turn.
 */
#include "views/editor/importCategory.h"

#include "framework/ScreenNavigator.h"
#include "store/SharedFiles.h"
#include "views/ScreenNames.h"
#include "views/editor/InputScreen.h"
#include "views/editor/addNewCategory.h"

importCategory::importCategory(Services &services, const QVariant &dataValue)
    : Screen(services, dataValue),
      m_pending(dataValue.toStringList()),
      m_validator(InputRestriction(addNewCategory::allowedCharacters, InputScreen::capacity))
{
}

// Taking the first location out leaves m_pending with only the files after this one, which is what
// moveOn passes on.
void importCategory::setUp()
{
    // Without a file given, the look opens the dialog as it comes.
    if (m_pending.isEmpty())
        setChoosing(true);
    else
        showFile(m_pending.takeFirst());
}

void importCategory::setChoosing(bool choosing)
{
    if (choosing == m_choosing)
        return;
    m_choosing = choosing;
    emit showsDialogChanged();
}

QStringList importCategory::locationsOf(const QList<QUrl> &urls)
{
    QStringList locations;
    for (const QUrl &url : urls)
        if (const QString location = SharedFiles::locationOf(url); !location.isEmpty())
            locations.append(location);
    return locations;
}

// The order matters: sortForName needs m_import and m_name, and the announcement reads the phase
// and the summary that sorting has just filled in. A refused file has no summary to announce, so
// its targetText gives the reason instead.
void importCategory::showFile(const QString &location)
{
    m_import = CategoryImport::fromFile(location);
    m_phase = m_import.refusal() == WordFile::Refusal::None ? Phase::Summary : Phase::Refused;
    m_name = m_import.suggestedName();
    m_notice.clear();
    sortForName();
    // Said once as the file's contents come, not again with each letter of a new name.
    m_announcement = m_phase == Phase::Summary ? spokenTogether({fileLine(), summaryText(), targetText()})
                                               : spokenTogether({fileLine(), targetText()});
    emit changed();
}

void importCategory::fileDialog_acceptedHandler(const QUrl &file)
{
    // Cleared before the checks, so that showsDialog turns false even when the answer itself is
    // ignored.
    setChoosing(false);
    if (!acceptsInput() || changingScreens())
        return;
    showFile(SharedFiles::locationOf(file));
}

void importCategory::fileDialog_rejectedHandler()
{
    setChoosing(false);
    // Nothing chosen and nothing shown: the player has changed their mind.
    if (acceptsInput() && m_phase == Phase::Choosing)
        moveOn(false);
}

void importCategory::input_changeHandler(const QString &text)
{
    if (!acceptsInput() || text == m_name)
        return;
    m_name = text;
    // Cleared directly, not through setNotice, so that changed is emitted once, after the new
    // sorting. The same notice can then be set and announced again for the new name.
    m_notice.clear();
    sortForName();
    emit changed();
}

void importCategory::mainButton_clickHandler()
{
    if (!acceptsInput() || changingScreens())
        return;
    if (m_phase != Phase::Summary) {
        setChoosing(true);
        emit fileWanted();
        return;
    }
    // Comes before the check, which reads m_name.
    commitComposingText();
    switch (m_import.check(store(), m_name)) {
    case CategoryImport::Stored::Done:
        break;
    case CategoryImport::Stored::NothingToAdd:
        setNotice(QStringLiteral("Ingen av ordene kan legges til."));
        return;
    case CategoryImport::Stored::NoRoom:
        setNotice(InputScreen::storeFullNotice());
        return;
    case CategoryImport::Stored::NotPossible:
        setNotice(targetText());
        return;
    }
    const QString shown = m_import.targetName(store(), m_name);
    // The screen change first, so that a second tap never stores twice.
    moveOn(true);
    // When moveOn started no screen change, nothing is stored and the player can tap again.
    if (!changingScreens())
        return;
    m_import.store(store(), m_name);
    // The name is handed over only when the editor comes next; with files waiting, the next screen
    // is another import.
    if (m_pending.isEmpty())
        services().navigator.handOver(shown);
}

void importCategory::cancelButton_clickHandler()
{
    if (acceptsInput())
        moveOn(false);
}

// Given files A, B and C, setUp takes A and this passes on [B, C], whether A was stored or
// cancelled. After C, a stored list puts the editor on top, while a cancelled one slides back to
// it.
void importCategory::moveOn(bool stored)
{
    // The files given after this one each come in turn.
    if (!m_pending.isEmpty())
        replaceWith(ScreenName::importCategory, m_pending);
    else if (stored)
        pushOnTop(ScreenName::editKategorien);
    else
        replaceWith(ScreenName::editKategorien, {}, Slide::Back);
}

void importCategory::sortForName()
{
    // Once a change of the name: a long list takes a while to sort, and four texts show it.
    const WordFile::Sorted sorted = m_import.sorted(store(), m_name);
    m_summary = WordFile::summary(sorted);
    m_details = WordFile::leftOutDetails(sorted);
}

void importCategory::setNotice(const QString &notice)
{
    // Repeating the same notice emits nothing. Clearing one leaves the last announcement as it
    // was.
    if (notice == m_notice)
        return;
    m_notice = notice;
    if (!notice.isEmpty())
        m_announcement = notice;
    emit changed();
}

QString importCategory::backTarget() const
{
    return ScreenName::editKategorien;
}

QString importCategory::fileLine() const
{
    return m_phase == Phase::Choosing ? QString() : QStringLiteral("Fra filen %1").arg(m_import.fileName());
}

QString importCategory::inputName() const
{
    return QStringLiteral("Kategorinavn");
}

QString importCategory::targetText() const
{
    switch (m_phase) {
    case Phase::Choosing:
        return QStringLiteral("Velg en tekstfil med ett ord på hver linje.");
    case Phase::Refused:
        return m_import.refusalText();
    case Phase::Summary:
        break;
    }
    // Worked out from the store and the current name at each call, so the text follows every edit.
    const QString shown = m_import.targetName(store(), m_name);
    switch (m_import.target(store(), m_name)) {
    case CategoryImport::Target::NewCategory:
        return QStringLiteral("Ordene blir en ny kategori, «%1».").arg(shown);
    case CategoryImport::Target::Existing:
        return QStringLiteral("«%1» finnes allerede. Ordene legges til der, eller skriv et annet navn.").arg(shown);
    case CategoryImport::Target::NoName:
        return QStringLiteral("Skriv et navn på kategorien.");
    case CategoryImport::Target::Reserved:
        return addNewCategory::reservedNameNotice();
    case CategoryImport::Target::Refused:
        break;
    }
    return m_import.refusalText();
}

QString importCategory::summaryText() const
{
    return m_phase == Phase::Summary ? m_summary : QString();
}

QString importCategory::detailsText() const
{
    return m_phase == Phase::Summary ? m_details : QString();
}

QString importCategory::mainText() const
{
    switch (m_phase) {
    case Phase::Choosing:
        return QStringLiteral("Velg fil");
    case Phase::Refused:
        return QStringLiteral("Velg en annen fil");
    case Phase::Summary:
        break;
    }
    return m_import.target(store(), m_name) == CategoryImport::Target::Existing ? QStringLiteral("Legg til")
                                                                                : QStringLiteral("Importer");
}

QString importCategory::cancelText() const
{
    return QStringLiteral("Avbryt");
}

void importCategory::layOut()
{
    setLayout(m_layout, ImportLayout::forScreen(*metrics()));
}
