#pragma once

#include "engine/ui/label.hpp"

namespace lw {

/// The colour of a button, bar, badge, ribbon or panel header.
/// Among buttons, green buys, blue opens, gold is selected, red closes and purple plays an ad.
enum class Tone { Green, Blue, Gold, Orange, Red, Purple, Teal, Slate, Cream, Night };

/// The named colours, type and spacings that all layouts are made of.
namespace Theme {

/// A popup's header says what the popup is about. An offer's popup takes the colour of the offer's banner instead.
namespace Header {
/// Running the base: upgrades, managers, workers, settings and notes.
inline constexpr Tone Base = Tone::Blue;
/// What speeds the base up for a while.
inline constexpr Tone Booster = Tone::Orange;
/// Something found, earned or given.
inline constexpr Tone Reward = Tone::Gold;
/// The sky: the Moon event, the UFO and ad breaks.
inline constexpr Tone Sky = Tone::Purple;
/// The developer's tools, which players never see.
inline constexpr Tone Tools = Tone::Night;
}  // namespace Header

inline constexpr Color White{};
inline constexpr Color Ink = Color::Rgb(0x2B1B3D);
inline constexpr Color Night = Color::Rgb(0x15123F);
inline constexpr Color Slate = Color::Rgb(0x4A4F86);
inline constexpr Color Cream = Color::Rgb(0xFFF1D4);
inline constexpr Color Gold = Color::Rgb(0xFFC72E);
inline constexpr Color LightGold = Color::Rgb(0xFFEE8C);
inline constexpr Color LightGreen = Color::Rgb(0xB0F566);
inline constexpr Color LightBlue = Color::Rgb(0x8ADBFF);
inline constexpr Color Gain = Color::Rgb(0x1F8A2E);
inline constexpr Color Faint = Color::Rgb(0xBBAA94);
inline constexpr Color Link = Color::Rgb(0x2372D2);
inline constexpr Color Dimmer = Night.WithAlpha(0.72F);

/// White with an ink outline, for any coloured ground.
inline constexpr TextStyle Hero{84, White, Ink};
inline constexpr TextStyle Title{66, White, Ink};
inline constexpr TextStyle Heading{50, White, Ink};
inline constexpr TextStyle Tag{36, White, Ink};
inline constexpr TextStyle Caption{28, White, Ink};

/// Plain, for cream panels and cards.
inline constexpr TextStyle Value{58, Ink};
inline constexpr TextStyle Body = TextStyle{42, Ink}.Wrapped();
inline constexpr TextStyle Note{36, Slate};

/// Plain, for dark pills.
inline constexpr TextStyle OnDark{46, White};

inline constexpr float Gap = 24;
inline constexpr float Margin = 44;
inline constexpr float PanelWidth = 1020;
inline constexpr float ContentWidth = PanelWidth - 2 * Margin;
inline constexpr Vec2 MainButtonSize{620, 170};
inline constexpr Vec2 HalfButtonSize{(ContentWidth - Gap) / 2, 160};

/// What the wallet and the bottom panel cover of the main screen.
inline constexpr float TopBarHeight = 168;
inline constexpr float BottomBarHeight = 196;

}  // namespace Theme
}  // namespace lw
