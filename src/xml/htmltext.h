#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

struct _xmlNode;
struct _xmlParserCtxt;

namespace Xml {

// True when text holds a start or end tag of an element that HTML knows (<p>, <br/>, </b>,
// <section>, ...), inline SVG's and MathML's (<svg>, <math>) among them. "Team A <3 Team B",
// "5 < 6" and "<team>" hold none.
bool holdsHtmlElement(QStringView text);

// Reads HTML markup as the text a browser would show: br, p, div, li, tr, headings and the
// like end a line, script, style, comments and pictures (an img, an inline SVG) give
// nothing, MathML gives its formula's text, character references are decoded, and a run of
// white space inside a line is one space. Lines end with "\n"; the text has no empty line at
// either end. Nothing outside the markup is ever read. One reader keeps its parser from one
// text to the next.
class HtmlReader
{
public:
    HtmlReader();
    ~HtmlReader();
    HtmlReader(const HtmlReader &) = delete;
    HtmlReader &operator=(const HtmlReader &) = delete;

    // None when the markup nests deeper than a page would (the parser stops there).
    std::optional<QString> text(QStringView markup);

private:
    struct ContextDeleter
    {
        void operator()(_xmlParserCtxt *context) const;
    };
    std::unique_ptr<_xmlParserCtxt, ContextDeleter> m_context;
};

// A feed that a web page announces in its head, as <link rel="alternate" type="..."
// href="..."> does.
struct AnnouncedFeed
{
    QString type; // the link's type, lower case, without parameters
    QString href; // as written; relative to the page's address when relative
};

// What the head of an HTML page says of its feeds.
struct PageFeeds
{
    // The feeds it announces, in document order.
    std::vector<AnnouncedFeed> feeds;
    // The href of its first <base> that has one, as written: what relative addresses in the
    // page are relative to, itself relative to the page's address. Empty when none has one.
    QString baseHref;
};

// The feeds that an HTML page announces in its head, in document order, with a type among
// types (lower case), and its <base href>. Decoded as a browser decodes a page, to its end:
// in the charset that contentType names, else the one its <meta> names, a byte that charset
// cannot decode being a replacement character; without either, in the parser's own guess.
// Nothing is fetched and nothing printed.
PageFeeds announcedFeeds(
    QByteArrayView page, QByteArrayView contentType, const std::vector<QString> &types);

namespace Detail {
// The text a browser would show for the content of element, by HtmlReader's rules.
QString renderedText(_xmlNode *element);
} // namespace Detail

} // namespace Xml
