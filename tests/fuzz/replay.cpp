// Runs a fuzz target's function once over each file in the given folders (the target's
// seeds and the crashes fuzzing has found), so the normal tests replay them with the
// normal compiler. A file that breaks a property aborts the run and fails the test.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

int main(int argc, char *argv[])
{
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const QDir folder(QString::fromLocal8Bit(argv[i]));
        if (!folder.exists()) {
            std::fprintf(stderr, "replay: no folder %s\n", argv[i]);
            return 2;
        }
        // Hidden files (such as .gitkeep) only keep an empty folder in git.
        const QFileInfoList files = folder.entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo &info : files) {
            QFile file(info.filePath());
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "replay: cannot read %s\n", qPrintable(info.filePath()));
                return 2;
            }
            const QByteArray bytes = file.readAll();
            std::printf("replay: %s\n", qPrintable(info.filePath()));
            std::fflush(stdout);
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                   std::size_t(bytes.size()));
            ++replayed;
        }
    }
    std::printf("replay: %d inputs, every property kept\n", replayed);
    return 0;
}
