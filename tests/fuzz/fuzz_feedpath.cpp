/*
 * libFuzzer entry: passes each generated input, unchanged, as a byte view to runFeedPath.
 */
#include "feedpath.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzFeed::runFeedPath(
        QByteArrayView(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    return 0;
}
