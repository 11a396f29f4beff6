#pragma once

#include <QByteArrayView>

namespace FuzzFeed {

// Takes body bytes the way the window does, from the download to the list rows and the
// detail texts, and checks what must hold whatever the bytes are. A broken rule aborts, so
// the fuzzer and the replay driver both stop on it.
// An input that starts with a line "Content-Type: ..." is served with that header.
void runFeedPath(QByteArrayView input);

} // namespace FuzzFeed
