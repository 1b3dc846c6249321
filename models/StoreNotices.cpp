/*
 * Chooses the one notice to show from the store's state and two flags for what has been told.
 * text() works it out at each call, accept() sets the flag behind the notice showing, and the
 * store's signals make bound screens read the text again. A kept file goes before a save problem,
 * which then shows once the first is accepted.
 */
#include "models/StoreNotices.h"

#include "store/PropertyStore.h"

StoreNotices::StoreNotices(PropertyStore &store, QObject *parent) : QObject(parent), m_store(store)
{
    connect(&store, &PropertyStore::saved, this, [this](bool succeeded) {
        if (succeeded)
            m_toldOfSaveFailure = false; // a later failure is news again
        // A save may have kept the file as found aside, or found the folder taken: news too.
        emit textChanged();
    });
    connect(&store, &PropertyStore::lastSaveFailedChanged, this, &StoreNotices::textChanged);
}

bool StoreNotices::keptFileToTell() const
{
    // The flag is never cleared, so this notice stays closed for the rest of the run.
    return !m_store.damagedFileKeptAt().isEmpty() && !m_toldOfKeptFile;
}

QString StoreNotices::text() const
{
    if (keptFileToTell())
        return m_store.keptFile() == PropertyStore::KeptFile::CopyKept ? copyKeptNotice() : freshStartNotice();
    // The three save notices share one flag, so accepting one silences the others until a save
    // succeeds. The particular causes are asked first, and the general failure text is what
    // remains.
    if ((m_store.lastSaveFailed() || m_store.keepsFileUntouched()) && !m_toldOfSaveFailure)
        return m_store.madeByNewerVersion()        ? newerVersionNotice()
               : m_store.folderTakenByAnotherRun() ? anotherRunNotice()
                                                   : saveFailureNotice();
    return {};
}

bool StoreNotices::accept()
{
    // Tested in the same order as in text(), so that the flag set belongs to the notice the player
    // saw. In the next branch a text can only be a save notice, as the kept file is ruled out
    // here.
    if (keptFileToTell())
        m_toldOfKeptFile = true;
    else if (!text().isEmpty())
        m_toldOfSaveFailure = true;
    else
        return false;
    emit textChanged();
    return true;
}

QString StoreNotices::freshStartNotice()
{
    return QStringLiteral("Lagringsfilen var skadet. Den er lagt til side, og spillet startet på nytt.");
}

QString StoreNotices::copyKeptNotice()
{
    return QStringLiteral(
        "Noe av det som var lagret, kunne ikke leses og er erstattet. En kopi av filen slik den var, er tatt vare på.");
}

QString StoreNotices::newerVersionNotice()
{
    return QStringLiteral("Lagringsfilen er laget av en nyere versjon av Quibbet. Du kan spille videre, men ingenting "
                          "blir lagret før spillet er oppdatert.");
}

QString StoreNotices::saveFailureNotice()
{
    return QStringLiteral("Spillet får ikke lagret. Det du gjør nå, kan gå tapt når spillet lukkes.");
}

QString StoreNotices::anotherRunNotice()
{
    return QStringLiteral("Quibbet er åpnet i et annet vindu, som nå tar vare på lagringen. Det du gjør her, blir "
                          "ikke lagret.");
}
