/*
 * Builds the hire popup's nodes once and hands back references to the parts that change. One
 * picture for each kind of manager is made up front, and the presenter later picks the one to show
 * by flipping their visibility. The title, description and price begin without an offer's text,
 * because the presenter fills them each time the popup opens.
 */
#include "floor/managers/manager_popup_layout.hpp"

#include "engine/animation/rig.hpp"
#include "floor/managers/manager_presenter.hpp"
#include "screens/tutorial/tutor_arrow.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/widgets/moving_pictures.hpp"
#include "shell/widgets/popup_frame.hpp"

namespace lw {
namespace {

/// The manager, between two signs for the job.
Node* AddPicture(Node& body, const AssetsProvider& art, const std::string& name, ManagerType type, Tone tone,
                 std::string_view leftIcon, std::string_view rightIcon) {
    auto& showcase = body.Add<Showcase>({.name = name}, "", tone);
    AddTwinkle(showcase);
    showcase.Add<Medal>({.at = {-310, 0}, .scale = 1.3F}, Tone::Gold, art.Sprite(leftIcon));
    showcase.Add<Medal>({.at = {310, 0}, .scale = 1.3F}, Tone::Green, art.Sprite(rightIcon));
    // ManagerRig also dresses the manager on the floor, so the popup and the building show the
    // same figure.
    showcase.Add<Rig>({.at = {-14, 196}, .scale = 1.75F}, art.Rig(ManagerRig(type)), "idle");
    return &showcase;
}

}  // namespace

ManagerPopupLayout BuildManagerPopupLayout(Node& root, const AssetsProvider& art) {
    PopupFrame& frame = AddPopupFrame(root, "");
    // The order has to follow the numeric values of ManagerType, since the presenter indexes this
    // array with the type cast to a number. A picture out of place would appear under another
    // manager's title.
    const std::array pictures{
        AddPicture(frame.body, art, "managerCatwalk", ManagerType::catwalk, Tone::Purple, "icons/conveyor",
                   "icons/infinity"),
        AddPicture(frame.body, art, "managerLift", ManagerType::lift, Tone::Blue, "icons/elevator", "icons/infinity"),
        AddPicture(frame.body, art, "managerShop", ManagerType::shop, Tone::Teal, "icons/warehouse", "icons/shop")};
    Label& description = AddParagraph(frame.body, "descriptionText", "");
    auto& hireButton = frame.body.Add<BuyButton>({.name = "hireButton"}, "Hire", art.CashIcon(), "priceText");
    return {.title = frame.title,
            .cancelButton = frame.AddCloseButton("cancelButton"),
            .pictures = pictures,
            .descriptionText = description,
            .hireButton = hireButton,
            .tutorialReminder = AddHint(hireButton, "tutorialReminder", {-320, -10}, ArrowPosition::left)};
}

}  // namespace lw
