#pragma once

#include "toolkit/operationerror.h"

#include <exception>
#include <utility>

namespace Toolkit {

// Runs one statement of an event handler. A statement that fails is abandoned and the
// handler goes on with its next one, so a handler is a plain sequence of these calls.
// Nothing escapes into Qt's event dispatch.
template <typename Statement> void resumeNext(Statement &&statement) noexcept
{
    try {
        std::forward<Statement>(statement)();
    } catch (const std::exception &) {
        // Failures are silent by design: the window shows how far the handler got.
    }
}

} // namespace Toolkit
