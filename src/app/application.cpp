#include "app/application.hpp"

#include <nlohmann/json.hpp>

#include "engine/animation/rig.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

namespace lw {
namespace {

void BuildPlaceholderScene(Node& canvas) {
    constexpr TextStyle Title{.size = 66, .outline = Color::Rgb(0x2B1B3D)};
    canvas.Add<Image>({.anchor = Anchors::Fill}, "backdrop/sky");
    Node& panel = canvas.Add<Image>({.size = {1010, 900}, .anchor = Anchors::Center}, "ui/panel");
    panel.Add<Label>({.name = "titleText", .at = {0, -340}}, "Launchworks", Title);
    panel.Add<Rig>({.at = {0, 80}, .scale = 2}, "minions/earth-common", "skin_2");
    auto& button = panel.Add<Button>({.name = "countButton", .at = {0, 280}, .size = {670, 200}});
    button.SetFace("ui/button-green");
    auto& text = button.Add<Label>({.name = "countText"}, "0", Title);
    button.subscriptions +=
        button.clicked.Subscribe([&text, count = 0]() mutable { text.SetText(std::to_string(++count)); });
}

}  // namespace

Application::Application(const Ports& ports)
    : ports_(ports), assets_(ports.assetsFolder, ports.font), stage_(scheduler_, assets_) {
    stage_.SetHeight(ports.canvasHeight);
    BuildPlaceholderScene(stage_.Canvas());
}

Application::~Application() = default;

void Application::Frame(double seconds) {
    stage_.Tick(seconds);
}

bool Application::HasFocus() const {
    return scheduler_.hasFocus.Get();
}

void Application::SetFocus(bool focused) {
    if (!focused) stage_.pointer.Cancel();
    scheduler_.hasFocus.Set(focused);
    if (!focused) FinishFileWork();
}

void Application::FinishFileWork() {}

void Application::Close() {
    SetFocus(false);
}

nlohmann::json Application::StateJson() const {
    return {{"save", nullptr}, {"prefs", nlohmann::json::object()}};
}

}  // namespace lw
