// A store in a process of its own, driven line by line on standard input, so a test can
// give it a full disk (a file-size limit for this process alone) while it saves.
//   limit BYTES | limit none   sets the largest file this process may write
//   fill KEY COUNT             writes a list of COUNT words under KEY
//   save                       saves, and answers "saved" or "failed"
// Every command is answered on standard output ("ok" when it has no other answer).
#include "store/PropertyStore.h"

#include <QCoreApplication>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    // A write past the limit then fails with EFBIG instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    PropertyStore store(QString::fromLocal8Bit(argv[1]));

    QTextStream in(stdin);
    QTextStream out(stdout);
    QString line;
    while (in.readLineInto(&line)) {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        const QString command = words.value(0);
        if (command == QLatin1String("limit") && words.size() == 2) {
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = words[1] == QLatin1String("none") ? limit.rlim_max : rlim_t(words[1].toULongLong());
            out << (setrlimit(RLIMIT_FSIZE, &limit) == 0 ? "ok" : "refused") << Qt::endl;
        } else if (command == QLatin1String("fill") && words.size() == 3) {
            QStringList list;
            for (int i = 0; i < words[2].toInt(); ++i)
                list.append(QStringLiteral("ord%1").arg(i));
            store.write(words[1], makeTextList(list));
            out << "ok" << Qt::endl;
        } else if (command == QLatin1String("save")) {
            out << (store.save() ? "saved" : "failed") << Qt::endl;
        } else {
            out << "unknown" << Qt::endl;
        }
    }
    return 0;
}
