// SPDX-License-Identifier: MIT
#include "lib_qelvan/xmlnode.h"

#include "lib_qelvan/exception.h"
#include "lib_qelvan/file.h"

#include <new>
#include <stdexcept>

namespace qelvan {

namespace {

bool isBlank(char c)
{
    // Every control character and the space count as blank, not only the usual whitespace.
    return static_cast<unsigned char>(c) < 33;
}

bool endsName(char c)
{
    return c == ' ' || c == '/' || c == '>' || c == '\t' || c == '\r' || c == '\n';
}

void trimLeading(std::string &text)
{
    size_t start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    text.erase(0, start);
}

void trimTrailing(std::string &text)
{
    size_t end = text.size();
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    text.resize(end);
}

void trim(std::string &text)
{
    trimTrailing(text);
    trimLeading(text);
}

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

void replaceAll(std::string &text, const std::string &from, const std::string &to)
{
    std::string result;
    size_t pos = 0;
    for (;;) {
        const size_t found = text.find(from, pos);
        if (found == std::string::npos)
            break;
        result.append(text, pos, found - pos);
        result += to;
        pos = found + from.size();
    }
    // pos is 0 only when nothing matched, so the text is left as it was without a copy; replaced
    // text is never searched again.
    if (pos == 0)
        return;
    result.append(text, pos, std::string::npos);
    text.swap(result);
}

// Removes every construct that begins with start, through the first endMark found from
// that start (or to the end of the text). Removing one can join the bytes on either side
// into a new start; the scan catches that as a repeated search from the beginning would,
// in one pass.
std::string removeConstructs(const std::string &text, const std::string &start, const std::string &endMark)
{
    std::string out;
    out.reserve(text.size());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        out += text[i];
        // The match is tested on out, so bytes kept before a removed construct join the ones after
        // it: for "<<!--a->!--b->" the first removal leaves "<", then "!--" completes a second
        // "<!--" and the result is empty.
        if (out.size() >= start.size() && out.compare(out.size() - start.size(), start.size(), start) == 0) {
            // The end mark may begin inside the start itself ("<!-->").
            std::string probe = start;
            // The probe adds endMark.size()-1 bytes after the start, enough to catch an end mark
            // overlapping the start's tail: "<!-->" ends at its '>'.
            const size_t keep = endMark.size() - 1;
            // A count past the end of text stops at its end.
            probe.append(text, i + 1, keep);
            size_t endAt = std::string::npos;
            const size_t inProbe = probe.find(endMark);
            if (inProbe != std::string::npos) {
                endAt = i + (inProbe + endMark.size()) - start.size();
            } else {
                const size_t found = text.find(endMark, i + 1);
                // endAt is the index of the end mark's last byte, so scanning resumes just after
                // it.
                if (found != std::string::npos)
                    endAt = found + endMark.size() - 1;
            }
            out.resize(out.size() - start.size());
            // An unterminated construct removes everything through the end of the text.
            if (endAt == std::string::npos)
                break;
            i = endAt + 1;
            continue;
        }
        ++i;
    }
    return out;
}

// The position of c in [from, to), or to.
size_t findIn(const std::string &text, char c, size_t from, size_t to)
{
    while (from < to && text[from] != c)
        ++from;
    return from;
}

size_t nameEnd(const std::string &text, size_t tagStart, size_t tagEnd)
{
    size_t pos = tagStart + 1;
    while (pos < tagEnd && !endsName(text[pos]))
        ++pos;
    return pos;
}

bool writtenAsAttribute(const XmlNode &child, int level)
{
    // Only in compact output (level -1) is a child with no children written as an attribute;
    // indented output writes every child as an element.
    return level == -1 && child.childCount() == 0;
}

// Writes straight into out, so that a deep tree is not copied once per level.
void write(const XmlNode &node, std::string &out, int level, bool closeEmpty)
{
    // Level -1 means compact: no indentation and no line breaks, and it stays -1 for every nested
    // element.
    const std::string indent = level >= 0 ? std::string(static_cast<size_t>(level), '\t') : std::string();
    const char *newline = level >= 0 ? "\r\n" : "";

    bool hasElements = false;
    out += indent;
    out += '<';
    out += node.name();
    for (int i = 0; i < node.childCount(); ++i) {
        const XmlNode &child = *node.childAt(i);
        if (!writtenAsAttribute(child, level)) {
            hasElements = true;
            continue;
        }
        out += ' ';
        out += child.name();
        out += "=\"";
        out += XmlNode::escape(child.value());
        out += '"';
    }

    // The tag closes itself only without element children and value, and only when the caller asks
    // for it.
    if (!hasElements && node.value().empty() && closeEmpty) {
        out += "/>";
    } else {
        out += '>';
        if (hasElements) {
            out += newline;
            for (int i = 0; i < node.childCount(); ++i) {
                const XmlNode &child = *node.childAt(i);
                if (!writtenAsAttribute(child, level))
                    write(child, out, level >= 0 ? level + 1 : -1, true);
            }
            out += indent;
        }
        if (!node.value().empty()) {
            // In indented output a value that follows child elements gets one more tab than the
            // tags around it.
            if (hasElements && level >= 0)
                out += '\t';
            out += XmlNode::escape(node.value());
            if (hasElements) {
                out += newline;
                out += indent;
            }
        }
        out += "</";
        out += node.name();
        out += '>';
    }
    out += newline;
}

} // namespace

// Works on positions in the cleaned text so that a large document costs time in
// proportion to its size.
class XmlParser
{
public:
    explicit XmlParser(const std::string &text) : text(text) {}

    bool parseElements(XmlNode &node, size_t &cursor, int depth);

private:
    bool parseAttributes(XmlNode &node, size_t tagStart, size_t tagEnd);

    const std::string &text;
    bool tooDeep = false;
};

bool XmlParser::parseElements(XmlNode &node, size_t &cursor, int depth)
{
    while (cursor < text.size()) {
        const size_t open = text.find('<', cursor);
        if (open == std::string::npos)
            return true;
        const size_t close = text.find('>', open);
        if (close == std::string::npos)
            return false;

        if (open > cursor) {
            // Text pieces between child elements are appended to the value, which is trimmed after
            // each piece.
            node.nodeValue += XmlNode::unescape(text.substr(cursor, open - cursor));
            trim(node.nodeValue);
        }

        cursor = close + 1;
        // close was found at or after open and text[open] is '<', so open+1 is still inside the
        // text.
        const char second = text[open + 1];
        // Declarations and processing instructions left after the removal passes are skipped.
        if (second == '!' || second == '?')
            continue;
        // A closing tag ends this element; its name is not compared with the opening one.
        if (second == '/')
            return true;

        std::string name = text.substr(open + 1, nameEnd(text, open, close) - open - 1);
        trim(name);
        XmlNode *target = &node;
        // With an empty name (the root after parseText clears it) the node takes the first
        // element's name; later elements, top-level ones included, become children of that node.
        if (!node.nodeName.empty())
            target = node.addChild(name);
        else
            node.nodeName = name;

        parseAttributes(*target, open, close);
        // A tag ending in "/>" has no contents to parse.
        if (close - open >= 2 && text[close - 1] == '/')
            continue;
        // Each open element costs a level of recursion: a hostile document must not
        // be able to exhaust the stack.
        if (depth >= XmlNode::MaxDepth) {
            tooDeep = true;
            return false;
        }
        // The nested call returns after the element's closing tag with cursor past it; only
        // tooDeep stops this level too.
        parseElements(*target, cursor, depth + 1);
        if (tooDeep)
            return false;
    }
    return true;
}

// The text of the tag after its name: name="value" pairs, each quoted with ' or ".
bool XmlParser::parseAttributes(XmlNode &node, size_t tagStart, size_t tagEnd)
{
    // Attributes start after the character that ended the name; end includes the '>' so the search
    // covers the whole tag.
    size_t pos = nameEnd(text, tagStart, tagEnd) + 1;
    const size_t end = tagEnd + 1;
    while (pos < end && isBlank(text[pos]))
        ++pos;
    for (;;) {
        const size_t equals = findIn(text, '=', pos, end);
        if (equals == end)
            return true;
        // An '=' at the very end of the tag has no quoted value after it.
        if (equals + 1 >= end)
            return false;
        const char quote = text[equals + 1];
        if (quote != '"' && quote != '\'')
            return false;
        const size_t closing = findIn(text, quote, equals + 2, end);
        if (closing == end)
            return false;
        // Each attribute is stored as a leaf child node, the form that compact output writes back
        // as an attribute; the name is the text from pos up to '=' without trimming.
        XmlNode *child = node.addChild(text.substr(pos, equals - pos));
        child->nodeValue = XmlNode::unescape(text.substr(equals + 2, closing - equals - 2));
        pos = closing + 1;
        while (pos < end && isBlank(text[pos]))
            ++pos;
    }
}

// A default-made node is named "xml".
XmlNode::XmlNode() : nodeName("xml")
{
}

XmlNode::XmlNode(std::string name, std::string value) : nodeName(std::move(name)), nodeValue(std::move(value))
{
}

XmlNode::~XmlNode()
{
    clearChildren();
}

void XmlNode::setValue(int32_t number)
{
    nodeValue = std::to_string(number);
}

void XmlNode::setValue(int64_t number)
{
    nodeValue = std::to_string(number);
}

void XmlNode::setValue(uint64_t number)
{
    nodeValue = std::to_string(number);
}

void XmlNode::setValue(bool flag)
{
    // Booleans are written as "yes" and "no".
    nodeValue = flag ? "yes" : "no";
}

XmlNode *XmlNode::addChild(const std::string &name)
{
    try {
        // Room is made on first use and grows like the library's arrays: doubling up
        // to 1000 entries, then by a half, above 10000 by a quarter.
        if (children.size() == children.capacity()) {
            const size_t capacity = children.capacity();
            size_t grown = 4;
            if (capacity >= 10000)
                grown = capacity + capacity / 4;
            else if (capacity >= 1000)
                grown = capacity + capacity / 2;
            else if (capacity > 0)
                grown = capacity * 2 < 1000 ? capacity * 2 : 1000;
            children.reserve(grown);
        }
        // Room was reserved first, so push_back cannot throw after the child is allocated and leak
        // it.
        XmlNode *child = new XmlNode(name);
        children.push_back(child);
        return child;
    } catch (const std::bad_alloc &) {
        QELVAN_RAISE(MemoryException);
    } catch (const std::length_error &) {
        QELVAN_RAISE(MemoryException);
    }
}

int XmlNode::findChild(const std::string &name) const
{
    // An empty name never matches.
    if (name.empty())
        return -1;
    for (size_t i = 0; i < children.size(); ++i) {
        const std::string &candidate = children[i]->nodeName;
        if (candidate.size() != name.size())
            continue;
        size_t k = 0;
        // Names compare case-insensitively for ASCII letters only; with duplicate names the first
        // child wins.
        while (k < name.size() && lowerAscii(candidate[k]) == lowerAscii(name[k]))
            ++k;
        if (k == name.size())
            return static_cast<int>(i);
    }
    return -1;
}

XmlNode *XmlNode::child(const std::string &name)
{
    const int index = findChild(name);
    // A missing child is created, so this never returns null.
    return index >= 0 ? children[static_cast<size_t>(index)] : addChild(name);
}

void XmlNode::clearChildren()
{
    for (XmlNode *child : children)
        delete child;
    children.clear();
}

std::string XmlNode::toString(int level, bool closeEmpty) const
{
    try {
        std::string out;
        // Any negative level becomes -1, the compact form.
        write(*this, out, level < 0 ? -1 : level, closeEmpty);
        return out;
    } catch (const std::bad_alloc &) {
        QELVAN_RAISE(MemoryException);
    }
}

bool XmlNode::parse(const std::string &source)
{
    try {
        return parseText(source);
    } catch (const std::bad_alloc &) {
        QELVAN_RAISE(MemoryException);
    }
}

bool XmlNode::parseText(const std::string &source)
{
    if (source.empty())
        return false;
    // The text ends at the first NUL byte, as every search in it does.
    std::string text = source.substr(0, source.find('\0'));
    // Comments go first with their own end mark; the "<!" pass alone would cut a comment at its
    // first '>'.
    text = removeConstructs(text, "<!--", "->");
    text = removeConstructs(text, "<?", ">");
    text = removeConstructs(text, "<!", ">");
    trimTrailing(text);

    // The node is cleared before parsing, so a failed parse leaves what was read up to the
    // failure.
    clearChildren();
    nodeName.clear();
    nodeValue.clear();

    XmlParser parser(text);
    size_t cursor = 0;
    // False for an unclosed tag or for elements nested deeper than XmlNode::MaxDepth.
    return parser.parseElements(*this, cursor, 0);
}

bool XmlNode::load(const std::string &path)
{
    std::string text;
    // parse() runs only if the whole file was read.
    return File::readAll(path, text) && parse(text);
}

bool XmlNode::save(const std::string &path, bool compact) const
{
    // Compact output uses level -1, otherwise indentation starts at 0; empty elements close
    // themselves.
    return File::writeAll(path, toString(compact ? -1 : 0, true));
}

std::string XmlNode::escape(const std::string &text)
{
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        case '\'':
            result += "&apos;";
            break;
        case '"':
            result += "&quot;";
            break;
        default:
            result += c;
        }
    }
    return result;
}

std::string XmlNode::unescape(const std::string &text)
{
    if (text.find('&') == std::string::npos)
        return text;
    // "&amp;" last, so "&amp;lt;" stays "&lt;".
    std::string result = text;
    replaceAll(result, "&lt;", "<");
    replaceAll(result, "&gt;", ">");
    replaceAll(result, "&apos;", "'");
    replaceAll(result, "&quot;", "\"");
    replaceAll(result, "&amp;", "&");
    return result;
}

} // namespace qelvan
