/*
 * Fetches an address and emits loaded with the parsed document, and true only when both the
 * download and the XML parse succeed.
 */
#include "xml/documentloader.h"

namespace Xml {

DocumentLoader::DocumentLoader(QObject *parent, FetchLimits limits)
    : QObject(parent)
    , m_fetch(this, limits)
{
    connect(&m_fetch, &HttpFetch::finished, this, [this](const ServedBody &body, bool fetched) {
        Document document;
        // A failed fetch is never parsed, so loaded then carries an empty document.
        const bool ok = fetched && document.loadXml(body.bytes, body.contentType);
        emit loaded(document, ok);
    });
}

void DocumentLoader::load(const QUrl &address)
{
    m_fetch.get(address);
}

} // namespace Xml
