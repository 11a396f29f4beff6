#pragma once

#include <QString>

struct _xmlError;
struct _xmlParserCtxt;

namespace Xml::Detail {

// Keeps libxml2 from printing anything while one parse runs, and remembers its first message
// as one line with the line of the body it names. The parser's own messages come through
// its context; the few that libxml2 raises without one (a converter meeting a byte it has no
// character for) through the thread's error handlers, which are given back afterwards.
class ParserErrors
{
public:
    explicit ParserErrors(_xmlParserCtxt *context = nullptr);
    ~ParserErrors();
    ParserErrors(const ParserErrors &) = delete;
    ParserErrors &operator=(const ParserErrors &) = delete;

    // "line 3: Opening and ending tag mismatch: item line 2 and channel"; empty when libxml2
    // said nothing.
    QString firstMessage() const;
    // A message that libxml2 raised without its parser context knows no line (0); the next
    // message that knows one gives it, as a converter that fails stops the parse right there.
    void record(const QString &message, int line);

private:
    _xmlParserCtxt *m_context;
    void *m_structuredContext;
    void (*m_structuredHandler)(void *, _xmlError *);
    void *m_genericContext;
    void (*m_genericHandler)(void *, const char *, ...);
    QString m_first;
    int m_firstLine = 0;
};

} // namespace Xml::Detail
