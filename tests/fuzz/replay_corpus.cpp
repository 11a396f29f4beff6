#include "feedpath.h"

#include <QDirIterator>
#include <QFile>

#include <cstdio>

// Feeds every file under the folders named on the command line to the fuzz target's path,
// with the normal compiler, so the seeds and every saved crash stay fixed in normal runs.
int main(int argc, char **argv)
{
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        QDirIterator files(QFile::decodeName(argv[i]), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
                return 1;
            }
            FuzzFeed::runFeedPath(file.readAll());
            ++replayed;
        }
    }
    std::printf("replayed %d inputs\n", replayed);
    return replayed > 0 ? 0 : 1;
}
