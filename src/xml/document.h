#pragma once

#include <QByteArrayView>
#include <QString>

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

struct _xmlNode;

namespace Xml {

namespace Detail {
struct DocumentData;
}

// What a document operation raises when asked of no node, or of an item past a list's end.
class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class NodeList;

// An element of a document. It keeps its whole document alive, so it stays usable after
// whoever loaded the document has moved on to a newer one. A default Node is no node.
class Node
{
public:
    Node() = default;

    bool isNull() const { return m_node == nullptr; }
    // The element's text content (CDATA included), without leading or trailing XML white
    // space (space, tab, CR, LF); other spaces, a no-break space say, stay.
    QString text() const;
    // The element's content read as HTML markup is read (see HtmlReader): for XHTML held
    // inline, as Atom's type="xhtml" holds it.
    QString markupText() const;
    QString name() const;
    // The element's namespace name; empty for an element in no namespace.
    QString namespaceUri() const;
    // The value of the attribute of that name in no namespace; empty when there is none.
    QString attribute(const QString &name) const;
    // The first child element, and all child elements in document order, with that local
    // name (UTF-8) in that namespace (empty for none). Walks the children, no path.
    Node child(QByteArrayView localName, QByteArrayView namespaceUri) const;
    NodeList children(QByteArrayView localName, QByteArrayView namespaceUri) const;
    // The elements that a path of child steps with those local names, all in that namespace,
    // leads to from this one, in document order: {"channel", "item"} takes every item of
    // every channel. Walks the children.
    NodeList childrenAlong(
        std::initializer_list<QByteArrayView> localNames, QByteArrayView namespaceUri) const;

private:
    friend class Document;
    friend class NodeList;
    Node(std::shared_ptr<Detail::DocumentData> document, _xmlNode *node);

    std::shared_ptr<Detail::DocumentData> m_document;
    _xmlNode *m_node = nullptr;
};

// Nodes that a path selected, in document order; it keeps their document alive too.
class NodeList
{
public:
    NodeList() = default;

    qsizetype length() const { return static_cast<qsizetype>(m_nodes.size()); }
    Node item(qsizetype index) const;

private:
    friend class Document;
    friend class Node;
    NodeList(std::shared_ptr<Detail::DocumentData> document, std::vector<_xmlNode *> nodes);

    std::shared_ptr<Detail::DocumentData> m_document;
    std::vector<_xmlNode *> m_nodes;
};

// An XML document, parsed from bytes that nobody vouches for, and read by walking its elements.
// Copies share one document. A document that failed to load holds no elements.
class Document
{
public:
    Document();

    // Parses body, replacing what the document held. Nothing outside the body is ever
    // read: no network, no files, no external entities or DTDs, and entity expansion is
    // bounded. An HTML 4 / XHTML 1 entity name that the body uses without declaring it
    // stands for its character. On failure the document is left empty and false comes back.
    //
    // The encoding is decided as RFC 7303 orders it: a byte-order mark, then the charset
    // of contentType (the Content-Type header the body was served with, when it names an
    // XML, plain text or HTML type and a charset the parser knows), then the body's XML
    // declaration, then UTF-8.
    bool loadXml(QByteArrayView body, QByteArrayView contentType = {});
    // Why the last load failed, in one line: the parser's first message with the line of the
    // body it names ("line 3: ..."), or the limit the body went past. libxml2 itself prints
    // nothing, to stderr or elsewhere.
    QString errorString() const;

    bool hasElements() const;
    // The root element; a null Node when the document holds none.
    Node root() const;
    // Name of the root element without its prefix; empty when the document holds none.
    QString rootName() const;
    // Namespace name of the root element; empty when it is in none or there is none.
    QString rootNamespaceUri() const;

private:
    std::shared_ptr<Detail::DocumentData> m_data;
};

// The character that windows-1252 has at byte, as the parser's own converters read it; none
// for a byte it leaves unassigned or when the parser has no windows-1252.
std::optional<char16_t> windows1252Character(unsigned char byte);

// text without the XML white space (space, tab, CR, LF) at its ends; the other spaces that
// Unicode knows (U+0085, U+00A0, ...) are text to XML and stay.
QString trimmedXmlSpace(const QString &text);

// The charset parameter of a Content-Type header's value, unquoted; empty when it has none.
QByteArray charsetParameter(QByteArrayView contentType);

} // namespace Xml
