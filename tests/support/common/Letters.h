#pragma once

#include <QString>
#include <QStringList>

// A word split into its letters, as the round logic hands it to the board.
inline QStringList lettersOf(const QString &word)
{
    QStringList letters;
    for (const QChar c : word)
        letters.append(QString(c));
    return letters;
}
