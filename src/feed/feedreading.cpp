#include "feed/feedreading.h"

#include "feed/feedshape.h"
#include "xml/document.h"
#include "xml/htmltext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace Feed {

namespace {

constexpr QByteArrayView rdfNamespace = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
constexpr QByteArrayView rss10Namespace = "http://purl.org/rss/1.0/";
constexpr QByteArrayView rss090Namespace = "http://my.netscape.com/rdf/simple/0.9/";
constexpr QByteArrayView atom10Namespace = "http://www.w3.org/2005/Atom";
constexpr QByteArrayView atom03Namespace = "http://purl.org/atom/ns#";
constexpr QByteArrayView xhtmlNamespace = "http://www.w3.org/1999/xhtml";

const QString jsonFeed10 = QStringLiteral("https://jsonfeed.org/version/1");
const QString jsonFeed11 = QStringLiteral("https://jsonfeed.org/version/1.1");

// The feed types a page may announce, in the words of its <link type="...">.
const std::vector<QString> &feedTypes()
{
    static const std::vector<QString> types { QStringLiteral("application/rss+xml"),
        QStringLiteral("application/atom+xml"), QStringLiteral("application/feed+json") };
    return types;
}

// A title or description as the window shows it, after any markup was read: C1 controls
// repaired, then trimmed of XML white space only.
QString finished(const QString &text)
{
    return trimmedXmlSpace(shownText(text));
}

// A title that markup gave lines to is one row.
QString oneLine(QString text)
{
    return text.replace(u'\n', u' ');
}

// Writes the matches, reading the markup of every one with the same HTML parser.
class MatchWriter
{
public:
    explicit MatchWriter(FeedContent &content)
        : m_content(content)
    {
        m_content.isFeed = true;
    }

    bool full() const { return m_content.matches.size() >= std::size_t(maxRows); }
    void expect(qsizetype matches)
    {
        m_content.matches.reserve(std::size_t(std::min<qsizetype>(matches, maxRows)));
    }
    void add(QString title, QString description)
    {
        m_content.matches.push_back(
            { rowText(std::move(title)), detailTail(std::move(description)) });
    }
    // HTML markup as its text; markup nested past reason is shown as written.
    QString html(const QString &markup) { return m_html.text(markup).value_or(markup); }

private:
    FeedContent &m_content;
    Xml::HtmlReader m_html;
};

QString plainText(const Xml::Node &node)
{
    return node.isNull() ? QString() : finished(node.text());
}

// An RSS description is HTML when it holds an element HTML knows outside CDATA sections; a
// CDATA section is the publisher's way of saying "this text as written".
QString rssDescription(const Xml::Node &node, MatchWriter &writer)
{
    if (node.isNull())
        return {};
    const QString text = node.text();
    if (text.contains(u'<') && Xml::holdsHtmlElement(node.textOutsideCdata()))
        return finished(writer.html(text));
    return finished(text);
}

// An Atom text construct: plain text, escaped HTML, or XHTML inline in a div (Atom 1.0), or
// by MIME type and mode (Atom 0.3).
QString atomText(const Xml::Node &node, bool atom03, MatchWriter &writer)
{
    if (node.isNull())
        return {};
    const QString type = node.attribute(QStringLiteral("type")).trimmed().toLower();
    if (atom03) {
        const QString mode = node.attribute(QStringLiteral("mode")).trimmed().toLower();
        if (type == u"application/xhtml+xml" || (type == u"text/html" && mode == u"xml"))
            return finished(node.markupText());
        if (type == u"text/html")
            return finished(writer.html(node.text()));
        return plainText(node);
    }
    if (type == u"html" || type == u"text/html")
        return finished(writer.html(node.text()));
    if (type == u"xhtml" || type == u"application/xhtml+xml") {
        const Xml::Node div = node.child("div", xhtmlNamespace);
        return finished(div.isNull() ? node.markupText() : div.markupText());
    }
    return plainText(node);
}

void readRss(const Xml::Document &document, FeedContent &content)
{
    const FeedReader feed(document);
    if (!feed.isFeed()) {
        content.reason = QStringLiteral("not a feed: <rss> without a <channel>");
        return;
    }
    MatchWriter writer(content);
    const Xml::NodeList items = feed.items();
    writer.expect(items.length());
    const QByteArray ns = document.rootNamespaceUri().toUtf8();
    for (qsizetype k = 0; k < items.length() && !writer.full(); ++k) {
        const Xml::Node item = items.item(k);
        writer.add(plainText(item.child("title", ns)),
            rssDescription(item.child("description", ns), writer));
    }
}

void readRdf(const Xml::Node &root, FeedContent &content)
{
    QByteArrayView ns;
    for (const QByteArrayView candidate : { rss10Namespace, rss090Namespace }) {
        if (!root.child("channel", candidate).isNull()) {
            ns = candidate;
            break;
        }
    }
    if (ns.isEmpty()) {
        content.reason = QStringLiteral("not a feed: <RDF> without an RSS 1.0 or 0.90 <channel>");
        return;
    }
    MatchWriter writer(content);
    const Xml::NodeList items = root.children("item", ns);
    writer.expect(items.length());
    for (qsizetype k = 0; k < items.length() && !writer.full(); ++k) {
        const Xml::Node item = items.item(k);
        writer.add(plainText(item.child("title", ns)),
            rssDescription(item.child("description", ns), writer));
    }
}

void readAtom(const Xml::Node &root, QByteArrayView ns, FeedContent &content)
{
    const bool atom03 = ns == atom03Namespace;
    MatchWriter writer(content);
    const Xml::NodeList entries = root.children("entry", ns);
    writer.expect(entries.length());
    for (qsizetype k = 0; k < entries.length() && !writer.full(); ++k) {
        const Xml::Node entry = entries.item(k);
        const Xml::Node summary = entry.child("summary", ns);
        const Xml::Node details = summary.isNull() ? entry.child("content", ns) : summary;
        writer.add(oneLine(atomText(entry.child("title", ns), atom03, writer)),
            atomText(details, atom03, writer));
    }
}

// The first of keys whose value is a string, read as the window shows it; empty when none.
template <typename Read>
QString firstString(
    const QJsonObject &item, std::initializer_list<QLatin1StringView> keys, Read read)
{
    for (const QLatin1StringView key : keys) {
        if (const QJsonValue value = item.value(key); value.isString())
            return read(key, value.toString());
    }
    return {};
}

void readJsonFeed(QByteArrayView body, FeedContent &content)
{
    QJsonParseError error;
    const QJsonDocument document
        = QJsonDocument::fromJson(QByteArray::fromRawData(body.data(), body.size()), &error);
    if (error.error != QJsonParseError::NoError) {
        content.reason = QStringLiteral("not a feed: JSON error at byte %1: %2")
                             .arg(error.offset)
                             .arg(error.errorString());
        return;
    }
    const QJsonObject feed = document.object();
    const QString version = feed.value(QLatin1StringView("version")).toString();
    if (version != jsonFeed10 && version != jsonFeed11) {
        content.reason = QStringLiteral("not a feed: a JSON object without a JSON Feed version");
        return;
    }
    const QJsonValue items = feed.value(QLatin1StringView("items"));
    if (!items.isArray()) {
        content.reason = QStringLiteral("not a feed: a JSON Feed without an items array");
        return;
    }
    MatchWriter writer(content);
    const QJsonArray array = items.toArray();
    writer.expect(array.size());
    for (const QJsonValue &value : array) {
        if (writer.full())
            break;
        const QJsonObject item = value.toObject();
        const QString description = firstString(item,
            { QLatin1StringView("summary"), QLatin1StringView("content_text"),
                QLatin1StringView("content_html") },
            [&](QLatin1StringView key, const QString &text) {
                return finished(
                    key == QLatin1StringView("content_html") ? writer.html(text) : text);
            });
        const QString title = firstString(item, { QLatin1StringView("title") },
            [](QLatin1StringView, const QString &text) { return finished(text); });
        writer.add(title, description);
    }
}

QByteArrayView withoutLeadingSpace(QByteArrayView body)
{
    if (body.startsWith("\xEF\xBB\xBF"))
        body = body.sliced(3);
    qsizetype i = 0;
    while (i < body.size()
        && (body[i] == ' ' || body[i] == '\t' || body[i] == '\r' || body[i] == '\n'))
        ++i;
    return body.sliced(i);
}

QByteArray mediaType(QByteArrayView contentType)
{
    const qsizetype semicolon = contentType.indexOf(';');
    return (semicolon < 0 ? contentType : contentType.first(semicolon))
        .toByteArray()
        .trimmed()
        .toLower();
}

// A web page by its Content-Type, or by how it begins.
bool isWebPage(QByteArrayView body, QByteArrayView contentType, const Xml::Document &document)
{
    const QByteArray type = mediaType(contentType);
    if (type == "text/html" || type == "application/xhtml+xml")
        return true;
    if (document.rootName().compare(u"html", Qt::CaseInsensitive) == 0)
        return true;
    const QByteArray start = withoutLeadingSpace(body)
                                 .first(std::min<qsizetype>(withoutLeadingSpace(body).size(), 15))
                                 .toByteArray()
                                 .toLower();
    return start.startsWith("<!doctype html") || start.startsWith("<html");
}

void readPage(QByteArrayView body, QByteArrayView contentType, FeedContent &content)
{
    const std::vector<Xml::AnnouncedFeed> feeds
        = Xml::announcedFeeds(body, contentType, feedTypes());
    if (feeds.empty()) {
        content.reason = QStringLiteral("not a feed: a web page that announces no feed");
        return;
    }
    content.announcedFeed = feeds.front().href;
    content.reason
        = QStringLiteral("a web page that announces the feed %1").arg(content.announcedFeed);
}

} // namespace

FeedContent readFeed(QByteArrayView body, QByteArrayView contentType)
{
    FeedContent content;
    const QByteArray type = mediaType(contentType);
    if (withoutLeadingSpace(body).startsWith('{') || type == "application/json"
        || type.endsWith("+json")) {
        readJsonFeed(body, content);
        return content;
    }

    Xml::Document document;
    if (document.loadXml(body, contentType)) {
        const Xml::Node root = document.root();
        const QString name = root.name();
        const QByteArray ns = root.namespaceUri().toUtf8();
        if (name == u"rss")
            readRss(document, content);
        else if (name == u"RDF" && ns == rdfNamespace)
            readRdf(root, content);
        else if (name == u"feed" && (ns == atom10Namespace || ns == atom03Namespace))
            readAtom(root, ns, content);
        else
            content.reason = ns.isEmpty()
                ? QStringLiteral("not a feed: root element <%1>").arg(name)
                : QStringLiteral("not a feed: root element <%1> in namespace %2")
                      .arg(name, QString::fromUtf8(ns));
    } else {
        content.reason = document.errorString();
    }
    if (!content.isFeed && isWebPage(body, contentType, document))
        readPage(body, contentType, content);
    return content;
}

} // namespace Feed
