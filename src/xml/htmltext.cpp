#include "xml/htmltext.h"

#include "xml/document.h"
#include "xml/parsererrors.h"

#include <QList>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>

#include <libxml/HTMLparser.h>
#include <libxml/SAX2.h>
#include <libxml/encoding.h>
#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace Xml {

namespace {

// Deeper than any page nests its elements; past it the HTML parser's search for the element
// an end tag closes would make nested markup cost the square of its length.
constexpr int maxMarkupDepth = 256;

struct DocDeleter
{
    void operator()(xmlDoc *doc) const { xmlFreeDoc(doc); }
};
using DocPtr = std::unique_ptr<xmlDoc, DocDeleter>;

constexpr int htmlOptions
    = HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_COMPACT;

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

QString nameOf(const xmlNode *node)
{
    return node->name ? QString::fromUtf8(reinterpret_cast<const char *>(node->name)).toLower()
                      : QString();
}

QString attributeOf(xmlNode *node, const char *name)
{
    xmlChar *value = xmlGetProp(node, reinterpret_cast<const xmlChar *>(name));
    const QString text
        = value ? QString::fromUtf8(reinterpret_cast<const char *>(value)) : QString();
    xmlFree(value);
    return text;
}

bool isHtmlSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Lays text out in lines as a browser lays out the flow of a page.
class TextLayout
{
public:
    void add(const xmlChar *utf8)
    {
        if (!utf8)
            return;
        for (const QChar c : QString::fromUtf8(reinterpret_cast<const char *>(utf8))) {
            if (isHtmlSpace(c.unicode())) {
                m_space = !m_line.isEmpty();
                continue;
            }
            if (m_space)
                m_line += u' ';
            m_space = false;
            m_line += c;
        }
    }
    void separateWords() { m_space = !m_line.isEmpty(); }
    // A block ends the line it is on; a br ends it even when empty.
    void endLine(bool evenEmpty)
    {
        if (evenEmpty || !m_line.isEmpty())
            m_lines.append(m_line);
        m_line.clear();
        m_space = false;
    }
    QString text()
    {
        endLine(false);
        while (!m_lines.isEmpty() && m_lines.front().isEmpty())
            m_lines.removeFirst();
        while (!m_lines.isEmpty() && m_lines.back().isEmpty())
            m_lines.removeLast();
        return m_lines.join(u'\n');
    }

private:
    QStringList m_lines;
    QString m_line;
    bool m_space = false;
};

enum class Kind
{
    Inline,
    Block,
    LineBreak,
    Cell,
    Hidden,
};

Kind kindOf(const xmlNode *element)
{
    static const std::unordered_map<std::string_view, Kind> kinds = [] {
        std::unordered_map<std::string_view, Kind> table;
        for (const char *block :
            { "p", "div", "li", "tr", "h1", "h2", "h3", "h4", "h5", "h6", "ul", "ol", "dl", "dt",
                "dd", "table", "thead", "tbody", "tfoot", "caption", "blockquote", "pre", "hr",
                "section", "article", "header", "footer", "nav", "aside", "address", "figure",
                "figcaption", "main", "center", "form", "fieldset", "body", "html" })
            table.emplace(block, Kind::Block);
        // An inline SVG is a picture, which shows no text here, as an img shows none; of
        // MathML, the annotations are not shown, the formula is.
        for (const char *hidden :
            { "script", "style", "template", "head", "svg", "annotation", "annotation-xml" })
            table.emplace(hidden, Kind::Hidden);
        table.emplace("br", Kind::LineBreak);
        table.emplace("td", Kind::Cell);
        table.emplace("th", Kind::Cell);
        return table;
    }();
    if (!element->name)
        return Kind::Inline;
    // HTML's parser gives names in lower case, and XHTML writes them so.
    const auto found = kinds.find(reinterpret_cast<const char *>(element->name));
    return found == kinds.end() ? Kind::Inline : found->second;
}

void layOut(xmlNode *parent, TextLayout &layout, int entityDepth);

// Walks the tree without recursion (an HTML page may nest as deep as it likes); only an
// entity reference, whose expansion the document's loader has bounded, recurses.
void layOut(xmlNode *parent, TextLayout &layout, int entityDepth)
{
    const auto leave = [&](xmlNode *element) {
        const Kind kind = kindOf(element);
        if (kind == Kind::Block)
            layout.endLine(false);
    };
    xmlNode *node = parent->children;
    while (node) {
        bool descend = false;
        switch (node->type) {
        case XML_TEXT_NODE:
        case XML_CDATA_SECTION_NODE:
            layout.add(node->content);
            break;
        case XML_ENTITY_REF_NODE:
            if (node->children && entityDepth < 64)
                layOut(node->children, layout, entityDepth + 1);
            break;
        case XML_ELEMENT_NODE:
            switch (kindOf(node)) {
            case Kind::LineBreak:
                layout.endLine(true);
                break;
            case Kind::Hidden:
                break;
            case Kind::Block:
                layout.endLine(false);
                descend = true;
                break;
            case Kind::Cell:
                layout.separateWords();
                descend = true;
                break;
            case Kind::Inline:
                descend = true;
                break;
            }
            break;
        default:
            break;
        }
        if (descend && node->children) {
            node = node->children;
            continue;
        }
        if (descend)
            leave(node);
        while (node && node != parent && !node->next) {
            node = node->parent;
            if (node && node != parent && node->type == XML_ELEMENT_NODE)
                leave(node);
        }
        node = node && node != parent ? node->next : nullptr;
    }
}

void startWithinDepth(void *context, const xmlChar *name, const xmlChar **attributes)
{
    auto *parser = static_cast<xmlParserCtxt *>(context);
    if (parser->nameNr > maxMarkupDepth) {
        xmlStopParser(parser);
        return;
    }
    xmlSAX2StartElement(context, name, attributes);
}

// The page's head is all that announces its feeds; the parse ends where its body begins.
void startInHead(void *context, const xmlChar *name, const xmlChar **attributes)
{
    auto *parser = static_cast<xmlParserCtxt *>(context);
    if (xmlStrcasecmp(name, reinterpret_cast<const xmlChar *>("body")) == 0) {
        xmlStopParser(parser);
        return;
    }
    startWithinDepth(context, name, attributes);
}

// An element's href as a browser reads an address: no tab or line break counts, inside it or
// around it.
QString addressOf(xmlNode *element)
{
    static const QRegularExpression breaks(QStringLiteral("[\t\n\r]"));
    return attributeOf(element, "href").remove(breaks).trimmed();
}

// The charset that a page's <meta> declares, found as a browser looks for it: in the first
// 1024 bytes, before anything is parsed. Empty when none does.
QByteArray metaCharset(QByteArrayView page)
{
    static const QRegularExpression declaration(
        QStringLiteral("<meta\\s[^>]*?charset\\s*=\\s*[\"']?\\s*([-\\w.:]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QString start = QString::fromLatin1(page.first(std::min<qsizetype>(page.size(), 1024)));
    return declaration.match(start).captured(1).toLatin1();
}

// A page in the charset it declares, decoded to its end as browsers decode it, into UTF-8:
// a byte that charset cannot decode is a replacement character, where the parser's own
// converters would stop there. None when the page declares no charset that the decoder
// knows, or begins with a byte-order mark, which outranks any declaration.
std::optional<QByteArray> pageAsUtf8(QByteArrayView page, QByteArrayView contentType)
{
    if (page.startsWith("\xEF\xBB\xBF") || page.startsWith("\xFE\xFF")
        || page.startsWith("\xFF\xFE"))
        return std::nullopt;
    QByteArray charset = charsetParameter(contentType);
    if (charset.isEmpty())
        charset = metaCharset(page);
    if (charset.isEmpty())
        return std::nullopt;
    QStringDecoder decoder(charset.constData());
    if (!decoder.isValid())
        return std::nullopt;
    return QString(decoder(page)).toUtf8();
}

// Elements that the parser's table of HTML 4 leaves out: HTML's newer ones that the layout
// knows, and the roots of inline SVG and MathML, which HTML takes in as they are.
bool isNewerHtmlElement(QByteArrayView name)
{
    static const std::vector<QByteArrayView> names { "article", "aside", "figcaption", "figure",
        "footer", "header", "main", "math", "nav", "section", "svg", "template" };
    return std::find(names.cbegin(), names.cend(), name) != names.cend();
}

xmlNode *childNamed(xmlNode *parent, const char *name)
{
    for (xmlNode *child = parent ? parent->children : nullptr; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE
            && xmlStrcasecmp(child->name, reinterpret_cast<const xmlChar *>(name)) == 0)
            return child;
    }
    return nullptr;
}

} // namespace

bool holdsHtmlElement(QStringView text)
{
    qsizetype from = 0;
    while ((from = text.indexOf(u'<', from)) >= 0) {
        ++from;
        qsizetype start = from;
        if (start < text.size() && text[start] == u'/')
            ++start;
        qsizetype end = start;
        while (end < text.size() && (isAsciiLetter(text[end]) || text[end].isDigit()))
            ++end;
        if (end == start || !isAsciiLetter(text[start]))
            continue;
        const QByteArray name = text.sliced(start, end - start).toLatin1().toLower();
        if (htmlTagLookup(reinterpret_cast<const xmlChar *>(name.constData()))
            || isNewerHtmlElement(name))
            return true;
    }
    return false;
}

void HtmlReader::ContextDeleter::operator()(_xmlParserCtxt *context) const
{
    htmlFreeParserCtxt(context);
}

HtmlReader::HtmlReader() = default;

HtmlReader::~HtmlReader() = default;

std::optional<QString> HtmlReader::text(QStringView markup)
{
    const QByteArray utf8 = markup.toUtf8();
    // The parser is made for the first text that needs it: most feeds have no markup.
    if (!m_context) {
        m_context.reset(htmlNewParserCtxt());
        if (m_context)
            m_context->sax->startElement = startWithinDepth;
    }
    if (!m_context || utf8.size() > std::numeric_limits<int>::max())
        return std::nullopt;
    const Detail::ParserErrors quiet(m_context.get());
    const DocPtr doc(htmlCtxtReadMemory(
        m_context.get(), utf8.constData(), int(utf8.size()), nullptr, "UTF-8", htmlOptions));
    if (m_context->errNo == XML_ERR_USER_STOP)
        return std::nullopt;
    if (!doc)
        return QString();
    TextLayout layout;
    layOut(reinterpret_cast<xmlNode *>(doc.get()), layout, 0);
    return layout.text();
}

PageFeeds announcedFeeds(
    QByteArrayView page, QByteArrayView contentType, const std::vector<QString> &types)
{
    const std::optional<QByteArray> decoded = pageAsUtf8(page, contentType);
    const QByteArrayView bytes = decoded ? QByteArrayView(*decoded) : page;
    if (bytes.size() > std::numeric_limits<int>::max())
        return {};
    const std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxt *)> context(
        htmlNewParserCtxt(), htmlFreeParserCtxt);
    if (!context)
        return {};
    context->sax->startElement = startInHead;
    const Detail::ParserErrors quiet(context.get());
    // Decoded, the page is UTF-8; else the parser may still know the charset it is served in.
    const QByteArray charset = decoded ? QByteArray("UTF-8") : charsetParameter(contentType);
    // Only a name the parser knows is passed on; the handler that found it is let go.
    const std::unique_ptr<xmlCharEncodingHandler, int (*)(xmlCharEncodingHandler *)> handler(
        charset.isEmpty() ? nullptr : xmlFindCharEncodingHandler(charset.constData()),
        xmlCharEncCloseFunc);
    const bool knownCharset = handler != nullptr;
    const DocPtr doc(htmlCtxtReadMemory(context.get(), bytes.data(), int(bytes.size()), "page.html",
        knownCharset ? charset.constData() : nullptr, htmlOptions));
    xmlNode *head = childNamed(xmlDocGetRootElement(doc.get()), "head");
    PageFeeds found;
    for (xmlNode *element = head ? head->children : nullptr; element; element = element->next) {
        if (element->type != XML_ELEMENT_NODE)
            continue;
        // An empty href is the page's own address, as no <base> at all.
        if (nameOf(element) == u"base" && found.baseHref.isEmpty()) {
            found.baseHref = addressOf(element);
            continue;
        }
        if (nameOf(element) != u"link")
            continue;
        const QStringList rel
            = attributeOf(element, "rel")
                  .toLower()
                  .split(QRegularExpression(QStringLiteral("[ \t\r\n\f]+")), Qt::SkipEmptyParts);
        const QString type = attributeOf(element, "type").section(u';', 0, 0).trimmed().toLower();
        const QString href = addressOf(element);
        if (rel.contains(u"alternate") && !href.isEmpty()
            && std::find(types.cbegin(), types.cend(), type) != types.cend())
            found.feeds.push_back({ type, href });
    }
    return found;
}

namespace Detail {

QString renderedText(_xmlNode *element)
{
    TextLayout layout;
    if (element)
        layOut(element, layout, 0);
    return layout.text();
}

} // namespace Detail

} // namespace Xml
