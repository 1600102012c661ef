// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace qelvan {

// One node of the library's small XML tree. Attributes and child elements are not told
// apart: an attribute a="1" is a child named a with value 1 and no children. A node owns
// its children. Names and values are bytes (UTF-8), values stored unescaped.
class XmlNode final
{
public:
    XmlNode(); // a document: root named "xml"
    explicit XmlNode(std::string name, std::string value = std::string());
    ~XmlNode();
    XmlNode(const XmlNode &) = delete;
    XmlNode &operator=(const XmlNode &) = delete;

    const std::string &name() const { return nodeName; }
    void setName(const std::string &name) { nodeName = name; }

    const std::string &value() const { return nodeValue; }
    void setValue(const std::string &value) { nodeValue = value; }
    void setValue(const char *value) { nodeValue = value ? value : ""; }
    void setValue(int32_t number);
    void setValue(int64_t number);
    void setValue(uint64_t number);
    void setValue(bool flag); // "yes" or "no"
    // Any other integer type (qint64, unsigned, ...), written as decimal.
    template<typename T,
             std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>, int> = 0>
    void setValue(T number)
    {
        nodeValue = std::to_string(number);
    }

    // Appends a new empty child; never checks for an existing one.
    XmlNode *addChild(const std::string &name);
    // Index of the first child of that name (ASCII case-insensitive), or -1; -1 for "".
    int findChild(const std::string &name) const;
    // The child of that name, added empty when missing (the readers' find-else-add).
    XmlNode *child(const std::string &name);
    XmlNode *childAt(int index) const { return children[static_cast<size_t>(index)]; }
    int childCount() const { return static_cast<int>(children.size()); }
    // Room for children currently allocated; 0 until the first child is added.
    int childCapacity() const { return static_cast<int>(children.capacity()); }
    void clearChildren();

    // Level -1: one line, leaves as attributes. Level >= 0: indented with TABs, CR LF ends.
    // A failed allocation raises MemoryException from these two.
    std::string toString(int level = -1, bool closeEmpty = true) const;
    bool parse(const std::string &text);
    bool load(const std::string &path);
    bool save(const std::string &path, bool compact) const;

    static std::string escape(const std::string &text);
    static std::string unescape(const std::string &text);

    // Deeper documents are refused by the parser.
    static constexpr int MaxDepth = 256;

private:
    friend class XmlParser;

    bool parseText(const std::string &text);

    std::string nodeName;
    std::string nodeValue;
    std::vector<XmlNode *> children; // room made on first use, grown by addChild's rule
};

} // namespace qelvan
