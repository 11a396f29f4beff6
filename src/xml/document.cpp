#include "xml/document.h"

#include "xml/htmltext.h"
#include "xml/parsererrors.h"

#include <QList>

#include <libxml/HTMLparser.h>
#include <libxml/SAX2.h>
#include <libxml/encoding.h>
#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <limits>
#include <unordered_map>

namespace Xml {

namespace {

using OperationError = Xml::Error;

// Text that entity references may add up to. Plain text can never exceed the body, so
// only a document built to blow up (nested or repeated entities) comes near it.
constexpr std::size_t maxExpandedText = 16 * 1024 * 1024;
constexpr int maxEntityDepth = 32;

struct ParserContextDeleter
{
    void operator()(xmlParserCtxt *context) const { xmlFreeParserCtxt(context); }
};
struct EncodingHandlerDeleter
{
    void operator()(xmlCharEncodingHandler *handler) const { xmlCharEncCloseFunc(handler); }
};
struct DocDeleter
{
    void operator()(xmlDoc *doc) const { xmlFreeDoc(doc); }
};
struct BufferDeleter
{
    void operator()(xmlBuffer *buffer) const { xmlBufferFree(buffer); }
};
struct XmlCharDeleter
{
    void operator()(xmlChar *text) const { xmlFree(text); }
};

using ParserContextPtr = std::unique_ptr<xmlParserCtxt, ParserContextDeleter>;
using EncodingHandlerPtr = std::unique_ptr<xmlCharEncodingHandler, EncodingHandlerDeleter>;
using DocPtr = std::unique_ptr<xmlDoc, DocDeleter>;
using XmlCharPtr = std::unique_ptr<xmlChar, XmlCharDeleter>;
using BufferPtr = std::unique_ptr<xmlBuffer, BufferDeleter>;

xmlParserInputPtr refuseExternalResource(const char *, const char *, xmlParserCtxtPtr)
{
    return nullptr;
}

// libxml2 keeps its entity loader process-wide; ours refuses every external resource, so
// not even a parser option set by mistake could make a feed reach for a file or a host.
void configureLibxml()
{
    static const bool configured = [] {
        xmlInitParser();
        xmlSetExternalEntityLoader(refuseExternalResource);
        return true;
    }();
    Q_UNUSED(configured);
}

// Measures the text a document would give when every entity reference is expanded, without
// expanding anything. Each entity is measured once, so a billion laughs costs microseconds.
class ExpansionMeter
{
public:
    bool withinLimit(xmlNode *root)
    {
        std::size_t total = 0;
        return measureChildren(root, 0, total);
    }

private:
    bool measureChildren(xmlNode *parent, int depth, std::size_t &size)
    {
        for (xmlNode *child = parent->children; child; child = child->next) {
            if (!measure(child, depth, size))
                return false;
        }
        return true;
    }

    bool measure(xmlNode *node, int depth, std::size_t &size)
    {
        switch (node->type) {
        case XML_TEXT_NODE:
        case XML_CDATA_SECTION_NODE:
            return add(size, node->content ? xmlStrlen(node->content) : 0);
        case XML_ENTITY_REF_NODE:
            return add(size, entitySize(reinterpret_cast<xmlEntity *>(node->children), depth));
        case XML_ELEMENT_NODE:
            return measureChildren(node, depth, size);
        default:
            return true;
        }
    }

    std::size_t entitySize(xmlEntity *entity, int depth)
    {
        constexpr std::size_t tooLarge = std::numeric_limits<std::size_t>::max();
        if (!entity || entity->type != XML_ENTITY_DECL)
            return 0;
        if (const auto known = m_entitySizes.find(entity); known != m_entitySizes.end())
            return known->second;
        if (depth >= maxEntityDepth)
            return tooLarge;
        m_entitySizes[entity] = tooLarge; // a loop through this entity is too large
        std::size_t size = 0;
        const bool ok = measureChildren(reinterpret_cast<xmlNode *>(entity), depth + 1, size);
        m_entitySizes[entity] = ok ? size : tooLarge;
        return m_entitySizes[entity];
    }

    bool add(std::size_t &size, std::size_t more)
    {
        if (more > maxExpandedText - size)
            return false;
        size += more;
        return true;
    }

    std::unordered_map<xmlEntity *, std::size_t> m_entitySizes;
};

// The encoding that the server's Content-Type decides for a body, as RFC 7303 orders it: a
// byte-order mark outranks the header, and the header outranks the XML declaration. Empty
// when the body decides (byte-order mark, declaration, else UTF-8).
class ServedEncoding
{
public:
    ServedEncoding(QByteArrayView body, QByteArrayView contentType)
    {
        if (contentType.isEmpty() || startsWithByteOrderMark(body))
            return;
        const QByteArray charset = charsetOf(contentType);
        // A name the parser does not know leaves the choice to the document itself.
        if (!charset.isEmpty()
            && EncodingHandlerPtr(xmlFindCharEncodingHandler(charset.constData())))
            m_name = charset;
    }

    const char *name() const { return m_name.isEmpty() ? nullptr : m_name.constData(); }

private:
    static bool startsWithByteOrderMark(QByteArrayView body)
    {
        return body.startsWith("\xEF\xBB\xBF") || body.startsWith("\xFE\xFF")
            || body.startsWith("\xFF\xFE");
    }

    // The charset parameter of an XML media type, or of the plain text and HTML types that
    // servers put on feeds by mistake; other types say nothing about an XML body.
    static QByteArray charsetOf(QByteArrayView contentType)
    {
        const QList<QByteArray> parts = contentType.toByteArray().split(';');
        const QByteArray type = parts.front().trimmed().toLower();
        if (type != "text/xml" && type != "application/xml" && !type.endsWith("+xml")
            && type != "text/plain" && type != "text/html")
            return {};
        return charsetParameter(contentType);
    }

    QByteArray m_name;
};

// The parser's entity lookup: the document's own declarations first, then, for a name it
// uses without declaring, the HTML 4 / XHTML 1 entity of that name. That one is declared in
// the document as XHTML's DTD declares it, a character reference, so it expands, and is
// measured, like any entity the document declares; other names stay undeclared.
xmlEntity *resolveEntity(void *parserContext, const xmlChar *name)
{
    if (xmlEntity *declared = xmlSAX2GetEntity(parserContext, name))
        return declared;
    const htmlEntityDesc *html = htmlEntityLookup(name);
    xmlDoc *doc = static_cast<xmlParserCtxt *>(parserContext)->myDoc;
    if (!html || !doc)
        return nullptr;
    if (!doc->intSubset && !xmlCreateIntSubset(doc, nullptr, nullptr, nullptr))
        return nullptr;
    const QByteArray reference = "&#" + QByteArray::number(html->value) + ';';
    return xmlAddDocEntity(doc, name, XML_INTERNAL_GENERAL_ENTITY, nullptr, nullptr,
        reinterpret_cast<const xmlChar *>(reference.constData()));
}

const xmlChar *toXmlChar(const QByteArray &text)
{
    return reinterpret_cast<const xmlChar *>(text.constData());
}

QString fromXmlChar(const xmlChar *text)
{
    return text ? QString::fromUtf8(reinterpret_cast<const char *>(text)) : QString();
}

// XML's own white space; the spaces Unicode adds (U+0085, U+00A0, ...) are text to XML.
bool isXmlSpace(QChar c)
{
    const char16_t code = c.unicode();
    return code == u' ' || code == u'\t' || code == u'\r' || code == u'\n';
}

bool sameName(const xmlChar *name, QByteArrayView wanted)
{
    return name && QByteArrayView(reinterpret_cast<const char *>(name)) == wanted;
}

bool inNamespace(const xmlNode *node, QByteArrayView wanted)
{
    if (!node->ns || !node->ns->href)
        return wanted.isEmpty();
    return QByteArrayView(reinterpret_cast<const char *>(node->ns->href)) == wanted;
}

bool isElementNamed(const xmlNode *node, QByteArrayView localName, QByteArrayView namespaceUri)
{
    return node->type == XML_ELEMENT_NODE && sameName(node->name, localName)
        && inNamespace(node, namespaceUri);
}

} // namespace

namespace Detail {

struct DocumentData
{
    DocPtr doc;
    // Why the last load failed.
    QString error;
};

} // namespace Detail

Node::Node(std::shared_ptr<Detail::DocumentData> document, _xmlNode *node)
    : m_document(std::move(document))
    , m_node(node)
{ }

QString Node::text() const
{
    if (isNull())
        throw OperationError("no node");
    // Most elements hold one text or CDATA node: read it where it is, without a copy.
    const xmlNode *only = m_node->children;
    if (!only)
        return {};
    if (!only->next && (only->type == XML_TEXT_NODE || only->type == XML_CDATA_SECTION_NODE))
        return trimmedXmlSpace(fromXmlChar(only->content));
    const XmlCharPtr content(xmlNodeGetContent(m_node));
    return trimmedXmlSpace(fromXmlChar(content.get()));
}

QString Node::markupText() const
{
    if (isNull())
        throw OperationError("no node");
    return Detail::renderedText(m_node);
}

QString Node::attribute(const QString &name) const
{
    if (isNull())
        throw OperationError("no node");
    const XmlCharPtr value(xmlGetNoNsProp(m_node, toXmlChar(name.toUtf8())));
    return fromXmlChar(value.get());
}

Node Node::child(QByteArrayView localName, QByteArrayView namespaceUri) const
{
    if (isNull())
        throw OperationError("no node");
    for (xmlNode *child = m_node->children; child; child = child->next) {
        if (isElementNamed(child, localName, namespaceUri))
            return Node(m_document, child);
    }
    return {};
}

NodeList Node::children(QByteArrayView localName, QByteArrayView namespaceUri) const
{
    return childrenAlong({ localName }, namespaceUri);
}

NodeList Node::childrenAlong(
    std::initializer_list<QByteArrayView> localNames, QByteArrayView namespaceUri) const
{
    if (isNull())
        throw OperationError("no node");
    std::vector<xmlNode *> nodes { m_node };
    for (const QByteArrayView localName : localNames) {
        std::vector<xmlNode *> next;
        for (xmlNode *parent : nodes) {
            for (xmlNode *child = parent->children; child; child = child->next) {
                if (isElementNamed(child, localName, namespaceUri))
                    next.push_back(child);
            }
        }
        nodes = std::move(next);
    }
    return NodeList(m_document, std::move(nodes));
}

QString Node::name() const
{
    return isNull() ? QString() : fromXmlChar(m_node->name);
}

QString Node::namespaceUri() const
{
    return isNull() || !m_node->ns ? QString() : fromXmlChar(m_node->ns->href);
}

NodeList::NodeList(std::shared_ptr<Detail::DocumentData> document, std::vector<_xmlNode *> nodes)
    : m_document(std::move(document))
    , m_nodes(std::move(nodes))
{ }

Node NodeList::item(qsizetype index) const
{
    if (index < 0 || index >= length())
        throw OperationError("node index out of range");
    return Node(m_document, m_nodes[static_cast<std::size_t>(index)]);
}

Document::Document()
    : m_data(std::make_shared<Detail::DocumentData>())
{
    configureLibxml();
}

bool Document::loadXml(QByteArrayView body, QByteArrayView contentType)
{
    m_data->doc.reset();
    m_data->error.clear();

    // Refused on purpose: NOENT, DTDLOAD, DTDVALID, HUGE and RECOVER. Entities stay
    // references (measured below), nothing external is loaded and broken XML fails.
    constexpr int options
        = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_COMPACT;
    const auto fail = [this](const QString &why) {
        m_data->error = why;
        return false;
    };
    if (body.isEmpty())
        return fail(QStringLiteral("empty body"));
    if (body.size() > std::numeric_limits<int>::max())
        return fail(QStringLiteral("body too large"));
    const ParserContextPtr parser(xmlNewParserCtxt());
    if (!parser)
        return fail(QStringLiteral("out of memory"));
    parser->sax->getEntity = resolveEntity;
    DocPtr doc;
    {
        const Detail::ParserErrors errors(parser.get());
        doc.reset(xmlCtxtReadMemory(parser.get(), body.data(), static_cast<int>(body.size()),
            "feed.xml", ServedEncoding(body, contentType).name(), options));
        if (!doc || !parser->wellFormed) {
            const QString message = errors.firstMessage();
            return fail(message.isEmpty() ? QStringLiteral("not well-formed XML") : message);
        }
    }
    xmlNode *root = xmlDocGetRootElement(doc.get());
    if (!root)
        return fail(QStringLiteral("no root element"));
    // Without a DTD there is no entity to expand (the HTML ones get one when used).
    if ((doc->intSubset || doc->extSubset)
        && !ExpansionMeter().withinLimit(reinterpret_cast<xmlNode *>(doc.get())))
        return fail(QStringLiteral("entity references expand past %1 MiB")
                        .arg(maxExpandedText / (1024 * 1024)));
    m_data->doc = std::move(doc);
    return true;
}

QString Document::errorString() const
{
    return m_data->error;
}

Node Document::root() const
{
    xmlNode *root = m_data->doc ? xmlDocGetRootElement(m_data->doc.get()) : nullptr;
    return root ? Node(m_data, root) : Node();
}

bool Document::hasElements() const
{
    return m_data->doc && xmlDocGetRootElement(m_data->doc.get());
}

QString Document::rootName() const
{
    if (!m_data->doc)
        return {};
    const xmlNode *root = xmlDocGetRootElement(m_data->doc.get());
    return root ? fromXmlChar(root->name) : QString();
}

QString Document::rootNamespaceUri() const
{
    const xmlNode *root = m_data->doc ? xmlDocGetRootElement(m_data->doc.get()) : nullptr;
    return root && root->ns ? fromXmlChar(root->ns->href) : QString();
}

std::optional<char16_t> windows1252Character(unsigned char byte)
{
    configureLibxml();
    const Detail::ParserErrors quiet;
    const EncodingHandlerPtr handler(xmlFindCharEncodingHandler("windows-1252"));
    const BufferPtr in(xmlBufferCreate());
    const BufferPtr out(xmlBufferCreate());
    if (!handler || !in || !out || xmlBufferAdd(in.get(), &byte, 1) != 0
        || xmlCharEncInFunc(handler.get(), out.get(), in.get()) <= 0)
        return std::nullopt;
    const QString character = QString::fromUtf8(
        reinterpret_cast<const char *>(xmlBufferContent(out.get())), xmlBufferLength(out.get()));
    if (character.size() != 1)
        return std::nullopt;
    return character.front().unicode();
}

QString trimmedXmlSpace(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isXmlSpace(text[begin]))
        ++begin;
    while (end > begin && isXmlSpace(text[end - 1]))
        --end;
    return begin == 0 && end == text.size() ? text : text.sliced(begin, end - begin);
}

QByteArray charsetParameter(QByteArrayView contentType)
{
    const QList<QByteArray> parts = contentType.toByteArray().split(';');
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray parameter = parts.at(i).trimmed();
        const qsizetype equals = parameter.indexOf('=');
        if (equals < 0 || parameter.left(equals).trimmed().toLower() != "charset")
            continue;
        QByteArray value = parameter.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

} // namespace Xml
