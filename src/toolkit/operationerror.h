#pragma once

#include <stdexcept>
#include <string>

namespace Toolkit {

// The one error that a failing toolkit or document operation raises. Nobody reads its
// text to decide anything; it only carries what went wrong for a debugger.
class OperationError : public std::runtime_error
{
public:
    explicit OperationError(const std::string &what)
        : std::runtime_error(what)
    { }
};

} // namespace Toolkit
