/*
 * Sends libxml2's error reports into one ParserErrors object for as long as it lives, so none are
 * printed. A parse's structured errors reach it through the context's private pointer. Other
 * structured and generic errors reach it through the thread's global handlers, which the
 * constructor saves and the destructor puts back. Only the first message's text and the first line
 * above zero are kept.
 */
#include "xml/parsererrors.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <cstdarg>
#include <cstdio>

namespace Xml::Detail {

namespace {

void takeStructured(void *collector, xmlError *error)
{
    if (!collector || !error || !error->message)
        return;
    static_cast<ParserErrors *>(collector)->record(QString::fromUtf8(error->message), error->line);
}

// A parser error arrives with its context as the data; the context leads to the collector.
void takeFromContext(void *context, xmlError *error)
{
    auto *parser = static_cast<xmlParserCtxt *>(context);
    takeStructured(parser ? parser->_private : nullptr, error);
}

// A generic message has no line, so it is recorded with 0. Its text is cut at 511 bytes.
void takeGeneric(void *collector, const char *format, ...)
{
    if (!collector || !format)
        return;
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    static_cast<ParserErrors *>(collector)->record(QString::fromUtf8(text), 0);
}

} // namespace

ParserErrors::ParserErrors(_xmlParserCtxt *context)
    : m_context(context)
    , m_structuredContext(xmlStructuredErrorContext)
    , m_structuredHandler(xmlStructuredError)
    , m_genericContext(xmlGenericErrorContext)
    , m_genericHandler(xmlGenericError)
{
    if (m_context) {
        m_context->_private = this;
        m_context->sax->serror = takeFromContext;
    }
    xmlSetStructuredErrorFunc(this, takeStructured);
    xmlSetGenericErrorFunc(this, takeGeneric);
}

ParserErrors::~ParserErrors()
{
    // A context can be used again after this object is gone, as HtmlReader's is, so it must no
    // longer lead here.
    if (m_context) {
        m_context->sax->serror = nullptr;
        m_context->_private = nullptr;
    }
    xmlSetStructuredErrorFunc(m_structuredContext, m_structuredHandler);
    xmlSetGenericErrorFunc(m_genericContext, m_genericHandler);
}

void ParserErrors::record(const QString &message, int line)
{
    if (m_first.isEmpty())
        m_first = message.simplified();
    // A message without a line leaves this open, so the first later message that has one supplies
    // the line shown with the first message's text.
    if (m_firstLine <= 0)
        m_firstLine = line;
}

QString ParserErrors::firstMessage() const
{
    if (m_first.isEmpty())
        return {};
    int line = m_firstLine;
    if (line <= 0 && m_context && m_context->input)
        line = m_context->input->line;
    return line > 0 ? QStringLiteral("line %1: %2").arg(line).arg(m_first) : m_first;
}

} // namespace Xml::Detail
