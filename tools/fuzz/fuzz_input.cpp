/*
 * Turns fuzzer bytes into JSON that stays close to a valid document. The edits share one Bytes
 * cursor: each takes a byte for every level it walks down and one more for what to do there, so
 * the same input gives the same text.
 */
#include "fuzz/fuzz_input.hpp"

#include <nlohmann/json.hpp>

namespace lw {
namespace {

using nlohmann::json;

const json& AwkwardValues() {
    static const json values = json::parse(R"([
        null, true, false, 0, 1, 2, 3, 5, 10, 15, 30, 999, -1, -3, 0.5, 1e-300, 1e38, 1e308, -1e308,
        2147483647, -2147483648, 4294967296, 9223372036854775807, -9223372036854775808, 1768392000, 1768400000,
        "", "x", "01/14/2026 13:00:00", "12/31/9999 23:59:59", "01/01/0001 00:00:00", "99/99/2026 00:00:00",
        [], {}, [{}], [null], [5, 5, 5], {"coefficient": 999, "magnitude": 2147483647}, {"coefficient": -1, "magnitude": 3}
    ])");
    return values;
}

class Bytes {
public:
    explicit Bytes(std::string_view input) : input_(input) {}

    bool AreLeft() const { return !input_.empty(); }

    /// Zero once the input has run out.
    std::size_t Take() {
        if (input_.empty()) return 0;
        const auto byte = static_cast<unsigned char>(input_.front());
        input_.remove_prefix(1);
        return byte;
    }

private:
    std::string_view input_;
};

/// Walks down as the bytes say, then replaces, removes or doubles what it has come to.
void Edit(json& parent, Bytes& bytes) {
    // Earlier edits may have removed every child, and the remainder by size below must not divide
    // by zero.
    if (parent.empty()) return;
    const std::size_t choice = bytes.Take();
    // The low seven bits choose the child, and a set top bit ends the walk. With three children, 5
    // enters child 2 if that has contents, while 133 edits child 2 itself.
    const auto child = std::next(parent.begin(), static_cast<long>(choice % 128 % parent.size()));
    if (choice < 128 && child->is_structured() && !child->empty()) return Edit(*child, bytes);

    const std::size_t action = bytes.Take();
    if (action < 128) {
        *child = AwkwardValues()[action % AwkwardValues().size()];
    } else if (action < 224) {
        *child = action - 128;
    } else if (action < 240 || !parent.is_array()) {
        // Objects come here from 240 upwards too, as they cannot take a second copy without a key.
        parent.erase(child);
    } else {
        // The copy is made first, because growing the array may move the element that child points
        // to.
        parent.push_back(json(*child));
    }
}

}  // namespace

std::string FuzzedJson(const std::string& valid, std::string_view input) {
    constexpr int MaxEdits = 24;
    if (input.starts_with('{')) return std::string(input);
    json document = json::parse(valid);
    Bytes bytes(input);
    for (int edit = 0; edit < MaxEdits && bytes.AreLeft(); ++edit) Edit(document, bytes);
    return document.dump();
}

}  // namespace lw
