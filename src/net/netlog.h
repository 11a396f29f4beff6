#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QUrl>

namespace Net {

// What the network layer says on stderr: why a fetch failed (warnings, on by default) and,
// for --verbose or QT_LOGGING_RULES="stumpticker.*.info=true", every fetch (info).
Q_DECLARE_LOGGING_CATEGORY(netLog)

// An address as the log writes it: without its password, since stderr may end up in the
// journal or ~/.xsession-errors. The user name stays, so the line still tells which account.
QString loggedAddress(const QUrl &address);

} // namespace Net
