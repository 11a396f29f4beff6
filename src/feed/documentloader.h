#pragma once

#include "net/httpfetch.h"
#include "xml/document.h"

#include <QObject>

namespace Feed {

// Loads a document from a web address: fetches it without blocking the window thread and
// parses it, in the encoding its server names, into a new document, which loaded() hands over with
// the success flag and the fetch's report. A failed load hands over a document without elements.
class DocumentLoader : public QObject
{
    Q_OBJECT

public:
    explicit DocumentLoader(QObject *parent = nullptr, Net::FetchLimits limits = {});

    void load(const QUrl &address);
    bool isLoading() const { return m_fetch.isRunning(); }
    void abort() { m_fetch.abort(); }
    // What the servers have asked of the fetch so far, and its clock.
    Net::HttpFetch &fetch() { return m_fetch; }

signals:
    void loaded(const Xml::Document &document, bool ok, const Net::FetchReport &report);

private:
    Net::HttpFetch m_fetch;
};

} // namespace Feed
