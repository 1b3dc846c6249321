// Saves the store at the given path over and over, each time with different
// contents, until it is killed. Prints "ready" once the first save is done. Every other
// round asks for the save as the screens do and lets the writer thread write it while
// the loop goes on, so a kill also lands in the middle of those writes.
#include "store/PropertyStore.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    PropertyStore store(QString::fromLocal8Bit(argv[1]));
    for (qint64 round = 1;; ++round) {
        QStringList words;
        for (qint64 i = 0; i < 200 + round % 300; ++i)
            words.append(QStringLiteral("ord%1_%2").arg(round).arg(i));
        store.write(QStringLiteral("round"), round);
        store.write(QStringLiteral("words"), makeTextList(words));
        store.write(QStringLiteral("wordsAgain"), store.read(QStringLiteral("words")));
        if (round % 2 == 0) {
            store.requestSave();
            QCoreApplication::processEvents();
        } else {
            store.save();
        }
        if (round == 1) {
            std::puts("ready");
            std::fflush(stdout);
        }
    }
}
