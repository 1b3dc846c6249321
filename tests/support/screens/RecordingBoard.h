#pragma once

#include "views/board/GameBoard.h"

#include <QString>
#include <QStringList>

// The game screens' own board, which also counts the word rows the round built: what a
// player would see is read from the board as its look draws it.
class RecordingBoard final : public GameBoard
{
public:
    using GameBoard::GameBoard;

    int rowsBuilt = 0; // words dealt onto the board, the same word dealt again included

    // The word row as seen: found letters as the slots show them ("Katt" once its first
    // letter is found), "_" for a hidden one.
    QString shownWord() const
    {
        QString seen;
        for (int i = 0; i < dashCount(); ++i)
            seen += slotShown().value(i) ? slotTexts().value(i) : QStringLiteral("_");
        return seen;
    }
    // The word the row holds, shown or not, as dealt (lower case).
    QString dealtWord() const { return slotTexts().mid(0, dashCount()).join(QString()).toLower(); }
    int shownKeyCount() const { return int(keyShown().count(true)); }
    // Everything a player sees of the board at once, to tell that nothing changed.
    QString seen() const
    {
        QStringList keys;
        for (const QString &letter : letters())
            if (isKeyShown(letter))
                keys.append(letter);
        return QStringLiteral("%1 | %2 | stage %3 | %4 | %5")
            .arg(shownWord(), keys.join(QString()))
            .arg(gallowsStage())
            .arg(roundText(), recordText());
    }

    void buildWordRow(const QStringList &letters) override
    {
        ++rowsBuilt;
        GameBoard::buildWordRow(letters);
    }
};
