#pragma once

#include "playtest/driver.hpp"
#include "playtest/veteran.hpp"

namespace lw {

class MainScene;

/// The circumstances under which screens are pictured.
struct Variant {
    LocationType location = LocationType::Earth;
    PixelSize size;
    /// With the largest amounts, or else with the smallest.
    bool isRich = false;
};

/// One game that poses for a numbered series of pictures.
class Sitting : Pinned {
public:
    /// The name of each picture's file begins with `stem`. Against the plain way, each picture is drawn plainly too,
    /// and must not differ by more than `PlainSlack` in any channel of any pixel.
    Sitting(const Variant& circumstances, std::filesystem::path stem, bool againstPlain = false);

    static constexpr int PlainSlack = 2;

    /// Opens the floor of that player on the variant's location.
    void StartAs(Veteran veteran);
    /// Lets transitions end first.
    void Shoot(std::string_view name, double afterSeconds = 0.7);
    /// Pictures the popup that was just opened, and closes it.
    void ShootPopup(std::string_view name, double afterSeconds = 0.7);
    void Press(std::string_view name);
    /// Drags whatever is in the middle of the screen, so that what lies that many canvas pixels lower comes there.
    void Scroll(float pixels);

    MainScene& Main();

    const Variant variant;
    Driver driver;

private:
    std::filesystem::path stem_;
    bool againstPlain_;
    int count_ = 0;
};

}  // namespace lw
