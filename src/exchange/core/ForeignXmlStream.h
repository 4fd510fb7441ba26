// Reads other programs' XML as a stream of events, without building a tree,
// with the safety of TForeignXmlDocument: no network access, no DTD loading,
// no entity substitution, a DOCTYPE that declares an entity refused, the
// encoding from the byte-order mark or the declaration, the parser's size
// limits kept. A reader derives from it and overrides the hooks.
#pragma once

#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

class TForeignXmlStream {
public:
    struct TAttribute {
        std::string_view Name;  // local name
        std::string_view Value;
    };

    TForeignXmlStream() = default;
    virtual ~TForeignXmlStream() = default;
    TForeignXmlStream(const TForeignXmlStream&) = delete;
    TForeignXmlStream& operator=(const TForeignXmlStream&) = delete;

    // Runs the hooks over the document, EndDocument after a complete read.
    // False for a document that is not well-formed or is refused: Error()
    // and ErrorLine() say why and where (the hooks may have seen its start).
    // A hook that raises ends the read and its exception leaves Parse.
    [[nodiscard]] bool Parse(std::string_view bytes);
    const std::string& Error() const { return FError; }
    int ErrorLine() const { return FErrorLine; }

protected:
    // Names are local names (no prefix). The views last for the call only.
    virtual void StartElement(std::string_view name, std::span<const TAttribute> attributes) = 0;
    virtual void EndElement(std::string_view name) = 0;
    // Text and CDATA in document order, possibly in several pieces.
    virtual void Characters(std::string_view text) = 0;
    virtual void EndDocument() {}

private:
    friend struct TForeignXmlStreamHooks;

    std::vector<TAttribute> FAttributes;
    std::exception_ptr FFailure;
    bool FEntityDeclared = false;
    bool FSawElement = false;
    std::string FError;
    int FErrorLine = 0;
};

}  // namespace nv
