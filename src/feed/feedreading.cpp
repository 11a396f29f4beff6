#include "feed/feedreading.h"

#include "feed/feedshape.h"
#include "texts/texts.h"
#include "xml/document.h"
#include "xml/htmltext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringDecoder>

#include <optional>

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

// HTML markup as its text; markup nested deeper than a page would be is shown as written. The
// parser is made on first use and kept for the texts that follow.
class MarkupReader
{
public:
    QString text(const QString &markup)
    {
        if (!m_html)
            m_html.emplace();
        return m_html->text(markup).value_or(markup);
    }

private:
    std::optional<Xml::HtmlReader> m_html;
};

// Writes the matches in document order, each with the details it reads from when shown.
class MatchWriter
{
public:
    MatchWriter(FeedContent &content, std::shared_ptr<const MatchDetails> details)
        : m_content(content)
        , m_details(std::move(details))
    {
        m_content.isFeed = true;
    }

    bool full() const { return m_content.matches.size() >= std::size_t(maxRows); }
    void expect(qsizetype matches)
    {
        m_content.matches.reserve(std::size_t(std::min<qsizetype>(matches, maxRows)));
    }
    void add(QString title)
    {
        const auto index = qsizetype(m_content.matches.size());
        m_content.matches.emplace_back(rowText(std::move(title)), m_details, index);
    }

private:
    FeedContent &m_content;
    std::shared_ptr<const MatchDetails> m_details;
};

QString plainText(const Xml::Node &node)
{
    return node.isNull() ? QString() : finished(node.text());
}

// An RSS description is HTML when it holds an element HTML knows, however the publisher
// escaped it: as character references or in a CDATA section, it is the same HTML to RSS.
QString rssDescription(const Xml::Node &node, MarkupReader &markup)
{
    if (node.isNull())
        return {};
    const QString text = node.text();
    if (text.contains(u'<') && Xml::holdsHtmlElement(text))
        return finished(markup.text(text));
    return finished(text);
}

QString withoutParameters(const QString &mediaType)
{
    return mediaType.section(u';', 0, 0).trimmed();
}

// An Atom 1.0 type that is a media type neither of text nor of XML: the content is base64
// (RFC 4287, 4.1.3.3).
bool isBase64Type(const QString &type)
{
    const QString bare = withoutParameters(type);
    return bare.contains(u'/') && !bare.startsWith(u"text/") && !bare.endsWith(u"/xml")
        && !bare.endsWith(u"+xml");
}

// Content that Atom carries in base64, decoded and then read by its media type: HTML as
// text, plain text as it is, and anything else (a picture, a program) as nothing to show.
QString base64Text(const Xml::Node &node, const QString &type, MarkupReader &markup)
{
    QString encoded = node.text();
    encoded.removeIf([](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; });
    const auto decoded = QByteArray::fromBase64Encoding(
        encoded.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return {};
    const QString bare = withoutParameters(type);
    const bool html = bare == u"text/html" || bare == u"application/xhtml+xml";
    if (!html && !bare.startsWith(u"text/"))
        return {};
    const QByteArray charset = Xml::charsetParameter(type.toLatin1());
    QStringDecoder decoder(charset.isEmpty() ? "UTF-8" : charset.constData());
    const QString text
        = decoder.isValid() ? QString(decoder(*decoded)) : QString::fromUtf8(*decoded);
    return finished(html ? markup.text(text) : text);
}

// An Atom text construct: plain text, escaped HTML, or XHTML inline in a div (Atom 1.0), or
// by MIME type and mode (Atom 0.3).
QString atomText(const Xml::Node &node, bool atom03, MarkupReader &markup)
{
    if (node.isNull())
        return {};
    const QString type = node.attribute(QStringLiteral("type")).trimmed().toLower();
    if (atom03) {
        const QString mode = node.attribute(QStringLiteral("mode")).trimmed().toLower();
        // Atom 0.3's type defaults to plain text, in any mode.
        if (mode == u"base64")
            return base64Text(node, type.isEmpty() ? QStringLiteral("text/plain") : type, markup);
        if (type == u"application/xhtml+xml" || (type == u"text/html" && mode == u"xml"))
            return finished(node.markupText());
        if (type == u"text/html")
            return finished(markup.text(node.text()));
        return plainText(node);
    }
    if (type == u"html" || type == u"text/html")
        return finished(markup.text(node.text()));
    if (type == u"xhtml" || type == u"application/xhtml+xml") {
        const Xml::Node div = node.child("div", xhtmlNamespace);
        return finished(div.isNull() ? node.markupText() : div.markupText());
    }
    if (isBase64Type(type))
        return base64Text(node, type, markup);
    return plainText(node);
}

// The items of an RSS 2.0, 1.0 or 0.90 feed; the details are an item's description.
class RssDetails final : public MatchDetails
{
public:
    RssDetails(Xml::NodeList items, QByteArray ns)
        : items(std::move(items))
        , ns(std::move(ns))
    { }

    QString tail(qsizetype match) const override
    {
        MarkupReader markup;
        return detailTail(rssDescription(items.item(match).child("description", ns), markup));
    }

    QString item(qsizetype match) const override
    {
        const Xml::Node node = items.item(match);
        for (const QByteArrayView name : { "guid", "link" }) {
            const Xml::Node child = node.child(name, ns);
            if (const QString text = child.isNull() ? QString() : child.text().trimmed();
                !text.isEmpty())
                return text;
        }
        return {};
    }

    const Xml::NodeList items;
    const QByteArray ns;
};

void readRssItems(std::shared_ptr<const RssDetails> details, FeedContent &content)
{
    const Xml::NodeList &items = details->items;
    const QByteArray &ns = details->ns;
    MatchWriter writer(content, std::move(details));
    writer.expect(items.length());
    for (qsizetype k = 0; k < items.length() && !writer.full(); ++k)
        writer.add(plainText(items.item(k).child("title", ns)));
}

void readRss(const Xml::Document &document, FeedContent &content)
{
    // Channels, items, titles and descriptions are read in the namespace of the rss element,
    // none for ordinary RSS; elements of any other namespace (dc:title, ...) never count.
    const Xml::Node root = document.root();
    const QByteArray ns = document.rootNamespaceUri().toUtf8();
    if (root.child("channel", ns).isNull()) {
        content.reason = QStringLiteral("not a feed: <rss> without a <channel>");
        return;
    }
    readRssItems(
        std::make_shared<const RssDetails>(root.childrenAlong({ "channel", "item" }, ns), ns),
        content);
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
    readRssItems(
        std::make_shared<const RssDetails>(root.children("item", ns), ns.toByteArray()), content);
}

// The entries of an Atom feed; the details are an entry's summary, else (when it has none,
// or an empty one) its content.
class AtomDetails final : public MatchDetails
{
public:
    AtomDetails(Xml::NodeList entries, QByteArray ns)
        : entries(std::move(entries))
        , ns(std::move(ns))
        , atom03(this->ns == atom03Namespace)
    { }

    QString tail(qsizetype match) const override
    {
        const Xml::Node entry = entries.item(match);
        MarkupReader markup;
        const QString summary = atomText(entry.child("summary", ns), atom03, markup);
        return detailTail(
            summary.isEmpty() ? atomText(entry.child("content", ns), atom03, markup) : summary);
    }

    QString item(qsizetype match) const override
    {
        const Xml::Node entry = entries.item(match);
        const Xml::Node id = entry.child("id", ns);
        if (const QString text = id.isNull() ? QString() : id.text().trimmed(); !text.isEmpty())
            return text;
        const Xml::Node link = entry.child("link", ns);
        return link.isNull() ? QString() : link.attribute(QStringLiteral("href")).trimmed();
    }

    const Xml::NodeList entries;
    const QByteArray ns;
    const bool atom03;
};

void readAtom(const Xml::Node &root, const QByteArray &ns, FeedContent &content)
{
    const auto details = std::make_shared<const AtomDetails>(root.children("entry", ns), ns);
    const Xml::NodeList &entries = details->entries;
    MatchWriter writer(content, details);
    writer.expect(entries.length());
    MarkupReader markup;
    for (qsizetype k = 0; k < entries.length() && !writer.full(); ++k) {
        writer.add(oneLine(atomText(entries.item(k).child("title", ns), details->atom03, markup)));
    }
}

// The items of a JSON Feed; the details are an item's summary, else its content_text, else
// its content_html: the first of them that has text.
class JsonFeedDetails final : public MatchDetails
{
public:
    explicit JsonFeedDetails(QJsonArray items)
        : items(std::move(items))
    { }

    QString tail(qsizetype match) const override
    {
        const QJsonObject item = items.at(match).toObject();
        for (const QLatin1StringView key : { QLatin1StringView("summary"),
                 QLatin1StringView("content_text"), QLatin1StringView("content_html") }) {
            const QJsonValue value = item.value(key);
            if (!value.isString())
                continue;
            const QString text = value.toString();
            MarkupReader markup;
            const QString details
                = finished(key == QLatin1StringView("content_html") ? markup.text(text) : text);
            if (!details.isEmpty())
                return detailTail(details);
        }
        return {};
    }

    QString item(qsizetype match) const override
    {
        const QJsonObject item = items.at(match).toObject();
        const QJsonValue id = item.value(QLatin1StringView("id"));
        if (id.isString() && !id.toString().trimmed().isEmpty())
            return id.toString().trimmed();
        if (id.isDouble())
            return QString::number(id.toDouble(), 'g', 17);
        return item.value(QLatin1StringView("url")).toString().trimmed();
    }

    const QJsonArray items;
};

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
    const auto details = std::make_shared<const JsonFeedDetails>(items.toArray());
    const QJsonArray &array = details->items;
    MatchWriter writer(content, details);
    writer.expect(array.size());
    for (qsizetype k = 0; k < array.size() && !writer.full(); ++k) {
        // A title that is not a string is no title.
        writer.add(finished(array.at(k).toObject().value(QLatin1StringView("title")).toString()));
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

bool isWeb(const QUrl &url)
{
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https")
        && !url.host().isEmpty();
}

void readPage(
    QByteArrayView body, QByteArrayView contentType, const QUrl &address, FeedContent &content)
{
    const Xml::PageFeeds page = Xml::announcedFeeds(body, contentType, feedTypes());
    if (page.feeds.empty()) {
        content.reason = QStringLiteral("not a feed: a web page that announces no feed");
        return;
    }
    content.announcedFeed = page.feeds.front().href;
    content.reason
        = QStringLiteral("a web page that announces the feed %1").arg(content.announcedFeed);
    // As a browser: the page's <base href>, itself relative to the page's address, is what its
    // links are relative to; a <base> whose address is not one leaves the page's.
    const QUrl base = address.resolved(QUrl(page.baseHref));
    const QUrl feed = (base.isValid() ? base : address).resolved(QUrl(content.announcedFeed));
    if (!isWeb(feed))
        return;
    if (address.scheme() == u"https" && feed.scheme() == u"http") {
        content.clearTextFeed = feed;
        content.reason = Texts::clearTextFeedReason(feed.toDisplayString());
        return;
    }
    content.feedToFollow = feed;
}

} // namespace

FeedContent readFeed(QByteArrayView body, QByteArrayView contentType, const QUrl &address)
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
        readPage(body, contentType, address, content);
    return content;
}

} // namespace Feed
