#pragma once

#include "engine/base/log.hpp"

namespace lw {

/// The port of the social service. The game only ever starts it, on each pass through the loading scene.
class ISocialService {
public:
    virtual ~ISocialService() = default;

    virtual void Initialize() = 0;
};

/// Belongs to no network.
class LocalSocialService final : public ISocialService {
public:
    explicit LocalSocialService(Log& log) : log_(log) {}

    void Initialize() override { log_.Info("Social service started; it connects to nothing"); }

private:
    Log& log_;
};

}  // namespace lw
