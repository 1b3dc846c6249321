#pragma once

#include "views/board/GameBoard.h"

#include <QObject>
#include <QString>
#include <QStringList>

// What a player sees of a game screen's board, read from the board as its look draws it,
// and how many word rows the round dealt onto it.
class BoardWatch
{
public:
    explicit BoardWatch(const GameBoard &watched)
        : board(watched), counting(QObject::connect(&watched, &GameBoard::wordRowBuilt, [this] { ++rowsBuilt; }))
    {
    }
    ~BoardWatch() { QObject::disconnect(counting); }
    BoardWatch(const BoardWatch &) = delete;
    BoardWatch &operator=(const BoardWatch &) = delete;

    const GameBoard &board;
    int rowsBuilt = 0; // words dealt onto the board, the same word dealt again included

    // The word row as seen: found letters as the slots show them ("Katt" once its first
    // letter is found), "_" for a hidden one.
    QString shownWord() const
    {
        QString seen;
        for (int i = 0; i < board.dashCount(); ++i)
            seen += board.slotShown().value(i) ? board.slotTexts().value(i) : QStringLiteral("_");
        return seen;
    }
    // The word the row holds, shown or not, as dealt (lower case).
    QString dealtWord() const { return board.slotTexts().mid(0, board.dashCount()).join(QString()).toLower(); }
    int shownKeyCount() const { return int(board.keyShown().count(true)); }
    // Everything a player sees of the board at once, to tell that nothing changed.
    QString seen() const
    {
        QStringList keys;
        for (const QString &letter : GameBoard::letters())
            if (board.isKeyShown(letter))
                keys.append(letter);
        return QStringLiteral("%1 | %2 | stage %3 | %4 | %5")
            .arg(shownWord(), keys.join(QString()))
            .arg(board.gallowsStage())
            .arg(board.roundText(), board.recordText());
    }

private:
    QMetaObject::Connection counting;
};
