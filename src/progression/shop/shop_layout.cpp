#include "progression/shop/shop_layout.hpp"

#include "engine/ui/scroll_view.hpp"
#include "progression/shop/slot_layout.hpp"
#include "screens/tabs/tab_page_layout.hpp"
#include "shell/assets/assets_provider.hpp"

namespace lw {
namespace {

ShopLayout::Section AddSection(Node& content, const std::string& name, std::string_view title, Tone tone,
                               Vec2 cell = ShopLayout::SlotSize) {
    const int columns = static_cast<int>(ShopLayout::Width / cell.x);
    auto& section = content.Add<Column>({}, 10, 12);
    return {section.Add<Ribbon>({.name = name}, title, tone),
            section.Add<Grid>({}, columns, cell, Vec2{Theme::Gap, Theme::Gap})};
}

}  // namespace

ShopLayout BuildShopLayout(Node& page, const AssetsProvider& art) {
    AddTabBackground(page, art, "screens/shop");
    auto& scroll = page.Add<ScrollView>({.name = "shopScroll",
                                         .at = {0, (Theme::TopBarHeight - Theme::BottomBarHeight) / 2},
                                         .size = {0, -Theme::TopBarHeight - Theme::BottomBarHeight},
                                         .anchor = Anchors::Fill},
                                        Theme::Gap, ShopLayout::Overhang + 12);
    page.Add<Image>(
        {.at = {0, Theme::TopBarHeight - 48}, .size = {1128, 142}, .anchor = Anchors::Top, .pivot = Pivots::Top},
        "screens/awning");
    Node& content = scroll.Content();
    return {
        .scroll = scroll,
        .offerShelf = content.Add<Column>({}, Theme::Gap),
        .instantCash = AddSection(content, "instantCashHeader", "Instant Cash", CashTone(art.Location())),
        .eggs = AddSection(content, "eggsHeader", "Eggs", Tone::Blue, ShopLayout::EggSlotSize),
        .boosters = AddSection(content, "boostersHeader", "Income Boosters", Tone::Red),
        .uranium = AddSection(content, "uraniumHeader", "Uranium", Tone::Gold),
    };
}

}  // namespace lw
