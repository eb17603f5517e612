#pragma once

#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"
#include "shell/attribution/i_attribution_service.hpp"

namespace lw {

class Log;
class Scheduler;

/// Asks nobody: a frame after its start it reports the given media source, or an organic install if that is empty.
class LocalAttributionService final : public IAttributionService, Pinned {
public:
    LocalAttributionService(std::string mediaSource, Scheduler& scheduler, Log& log);

    void Start(const AttributionAccount& account, IConversionDataListener* listener) override;
    void Stop() override { report_.Cancel(); }
    void LogCall(std::string_view method, std::string_view text) override;

private:
    std::string mediaSource_;
    Scheduler& scheduler_;
    Log& log_;
    bool isDebug_ = false;
    Subscription report_;
};

}  // namespace lw
