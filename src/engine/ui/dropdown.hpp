#pragma once

#include "engine/signals/property.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

namespace lw {

/// A button that shows one of its options and, when tapped, lists them all over everything else.
/// The entries of the list are named after the dropdown: `themeDropdownOption0` and so on.
class Dropdown : public Button {
public:
    Dropdown(Stage& stage, std::vector<std::string> options, const TextStyle& style, std::string entrySprite);

    /// The index of the chosen option.
    Property<int> value;

private:
    void Open();
    void AddEntry(Node& list, int index);

    std::vector<std::string> options_;
    std::string entrySprite_;
    Label& label_;
    std::optional<ScopedNode> cover_;
};

}  // namespace lw
